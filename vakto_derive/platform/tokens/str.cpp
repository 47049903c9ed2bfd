/*
 * Holds Str's longer searches and the parts of String that allocate or shift characters. The
 * inline append, push_back and reserve come here only when room runs out; grow then replaces the
 * block, and its caller writes the new text. Edits done in place finish with set_size, which puts
 * the NUL back after the last character.
 */
#include "tokens/str.h"

#include <new>

#include "tokens/token.h"

namespace tok {

size_t Str::find(Str s, size_t pos) const {
  // Once pos is known to fit, n_ - pos cannot wrap. An empty needle is found at pos itself, even
  // at the end.
  if (pos > n_ || s.n_ > n_ - pos) return npos;
  for (size_t i = pos; i <= n_ - s.n_; ++i)
    if (std::memcmp(p_ + i, s.p_, s.n_) == 0) return i;
  return npos;
}

size_t Str::rfind(char c, size_t pos) const {
  if (n_ == 0) return npos;
  // pos + 1 is taken only below n_, so npos does not wrap to 0.
  for (size_t i = pos < n_ ? pos + 1 : n_; i-- > 0;)
    if (p_[i] == c) return i;
  return npos;
}

size_t Str::rfind(Str s, size_t pos) const {
  if (s.n_ > n_) return npos;
  size_t i = n_ - s.n_;
  if (pos < i) i = pos;
  for (;; --i) {
    if (std::memcmp(p_ + i, s.p_, s.n_) == 0) return i;
    // Tested before the decrement, since i is unsigned and would wrap.
    if (i == 0) return npos;
  }
}

size_t Str::find_first_not_of(Str set, size_t pos) const {
  for (size_t i = pos; i < n_; ++i)
    if (!set.n_ || !std::memchr(set.p_, p_[i], set.n_)) return i;
  return npos;
}

String::String(size_t n, char c) {
  if (n > kSmall) {
    p_ = allocate(n);
    cap_ = n;
  }
  std::memset(p_, c, n);
  set_size(n);
}

char* String::allocate(size_t cap) {
  if (cap > kMaxSize) throw InternalError("tok::String: too long");
  return static_cast<char*>(::operator new(cap + 1));
}

void String::release(char* p) noexcept { ::operator delete(p); }

void String::grow(size_t want, bool exact) {
  size_t cap = capacity();
  if (want <= cap) return;
  if (!exact) {
    // From the inline 15, one more character asks for 16, doubling gives 30 and the floor makes it
    // 31; the next such growth gives 62.
    const size_t doubled = cap > kMaxSize / 2 ? kMaxSize : 2 * cap;
    if (want < doubled) want = doubled;
    if (want < 31) want = 31;
  }
  // Allocated first, so a throw leaves the string as it was. cap_ shares its bytes with small_, so
  // it is written only after the text is copied out.
  char* fresh = allocate(want);
  std::memcpy(fresh, p_, n_ + 1);
  free();
  p_ = fresh;
  cap_ = want;
}

void String::make_room(size_t extra) {
  // Compared by subtraction, as n_ + extra could wrap.
  if (extra > kMaxSize - n_) throw InternalError("tok::String: too long");
  grow(n_ + extra, false);
}

String& String::append_slow(const char* p, size_t n) {
  // `p` may point into this string's own room, which growing frees.
  if (p >= p_ && p < p_ + n_) {
    String copy(p, n);
    make_room(n);
    std::memcpy(p_ + n_, copy.p_, n);
  } else {
    make_room(n);
    std::memcpy(p_ + n_, p, n);
  }
  set_size(n_ + n);
  return *this;
}

String& String::append(size_t n, char c) {
  if (n > capacity() - n_) make_room(n);
  std::memset(p_ + n_, c, n);
  set_size(n_ + n);
  return *this;
}

String& String::assign(Str s) {
  if (s.size() > capacity()) {
    String fresh(s);
    *this = static_cast<String&&>(fresh);
    return *this;
  }
  // memmove: `s` may be a part of this string.
  if (!s.empty()) std::memmove(p_, s.data(), s.size());
  set_size(s.size());
  return *this;
}

void String::resize(size_t n, char c) {
  if (n > n_) append(n - n_, c);
  else set_size(n);
}

String& String::insert(size_t pos, Str s) {
  if (pos > n_) throw InternalError("tok::String::insert: position past the end");
  // Built aside, so `s` may view this string: its characters stay put until the final move.
  String out;
  out.reserve(n_ + s.size());
  out.append(Str(p_, pos)).append(s).append(Str(p_ + pos, n_ - pos));
  *this = static_cast<String&&>(out);
  return *this;
}

String& String::erase(size_t pos, size_t n) {
  if (pos > n_) throw InternalError("tok::String::erase: position past the end");
  if (n > n_ - pos) n = n_ - pos;
  std::memmove(p_ + pos, p_ + pos + n, n_ - pos - n);
  set_size(n_ - n);
  return *this;
}

String to_string_unsigned(unsigned long long v) {
  // Twenty digits hold the largest 64-bit value.
  char buf[20];
  size_t at = sizeof buf;
  do {
    buf[--at] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v);
  return String(buf + at, sizeof buf - at);
}

String to_string_signed(long long v) {
  if (v >= 0) return to_string_unsigned(static_cast<unsigned long long>(v));
  // Negated as unsigned, because -LLONG_MIN does not fit a long long.
  return '-' + to_string_unsigned(0ULL - static_cast<unsigned long long>(v));
}

// append returns a reference, which a plain return would copy; the cast moves instead.
String operator+(String a, const String& b) { return static_cast<String&&>(a.append(Str(b))); }
String operator+(String a, Str b) { return static_cast<String&&>(a.append(b)); }
String operator+(String a, const char* b) { return static_cast<String&&>(a.append(Str(b))); }
String operator+(String a, char b) { return static_cast<String&&>(a += b); }
String operator+(const char* a, Str b) { return String(a) + b; }
String operator+(const char* a, const String& b) { return String(a) + Str(b); }
String operator+(char a, Str b) { return String(1, a) + b; }
String operator+(Str a, const char* b) { return String(a) + b; }

}  // namespace tok
