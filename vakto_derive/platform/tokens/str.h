// The core's text: `Str`, a view of characters owned elsewhere, and
// `String`, characters of its own. In C++20 mode the standard string
// headers cost every unit a third of a second before a line of its own
// code; these cost next to nothing and do what the core asks of text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>

namespace tok {

class Str {
 public:
  static constexpr size_t npos = static_cast<size_t>(-1);

  constexpr Str() = default;
  constexpr Str(const char* p, size_t n) : p_(p), n_(n) {}
  constexpr Str(const char* s) : p_(s), n_(__builtin_strlen(s)) {}
  // Anything that lays out its characters contiguously: String, token
  // text, and the standard strings of tests and tools.
  template <class S>
    requires requires(const S& s) {
      static_cast<const char*>(s.data());
      static_cast<size_t>(s.size());
    }
  constexpr Str(const S& s) : p_(s.data()), n_(s.size()) {}

  constexpr const char* data() const { return p_; }
  constexpr size_t size() const { return n_; }
  constexpr size_t length() const { return n_; }
  constexpr bool empty() const { return n_ == 0; }
  constexpr char operator[](size_t i) const { return p_[i]; }
  constexpr char front() const { return p_[0]; }
  constexpr char back() const { return p_[n_ - 1]; }
  constexpr const char* begin() const { return p_; }
  constexpr const char* end() const { return p_ + n_; }

  // A `pos` past the end gives an empty view, where the standard's throws.
  constexpr Str substr(size_t pos, size_t n = npos) const {
    if (pos > n_) pos = n_;
    return Str(p_ + pos, n > n_ - pos ? n_ - pos : n);
  }
  constexpr void remove_prefix(size_t n) { p_ += n, n_ -= n; }

  constexpr bool starts_with(Str s) const { return n_ >= s.n_ && Str(p_, s.n_).compare(s) == 0; }
  constexpr bool starts_with(char c) const { return n_ && p_[0] == c; }
  constexpr bool ends_with(Str s) const { return n_ >= s.n_ && Str(p_ + n_ - s.n_, s.n_).compare(s) == 0; }
  constexpr bool ends_with(char c) const { return n_ && p_[n_ - 1] == c; }

  size_t find(char c, size_t pos = 0) const {
    if (pos >= n_) return npos;
    const void* at = std::memchr(p_ + pos, c, n_ - pos);
    return at ? static_cast<size_t>(static_cast<const char*>(at) - p_) : npos;
  }
  size_t find(Str s, size_t pos = 0) const;
  size_t rfind(char c, size_t pos = npos) const;
  size_t rfind(Str s, size_t pos = npos) const;
  size_t find_first_not_of(Str set, size_t pos = 0) const;

  // Bytewise, as `memcmp`: negative, zero or positive.
  constexpr int compare(Str o) const {
    const size_t n = n_ < o.n_ ? n_ : o.n_;
    for (size_t i = 0; i < n; ++i) {
      const auto a = static_cast<unsigned char>(p_[i]), b = static_cast<unsigned char>(o.p_[i]);
      if (a != b) return a < b ? -1 : 1;
    }
    return n_ == o.n_ ? 0 : n_ < o.n_ ? -1 : 1;
  }
 private:
  const char* p_ = "";
  size_t n_ = 0;
};

// At namespace scope, so that String, token text and the standard strings
// of tests all compare through them.
constexpr bool operator==(Str a, Str b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}
constexpr bool operator<(Str a, Str b) { return a.compare(b) < 0; }

// Characters of its own, 15 of them without allocating; always followed
// by a NUL, for `c_str`.
class String {
 public:
  static constexpr size_t npos = Str::npos;

  String() { small_[0] = '\0'; }
  String(const char* s) : String(Str(s)) {}
  String(const char* p, size_t n) : String(Str(p, n)) {}
  explicit String(Str s) { init(s.data(), s.size()); }
  String(size_t n, char c);
  String(const String& o) { init(o.p_, o.n_); }
  String(String&& o) noexcept { take(o); }
  String& operator=(const String& o) {
    if (this != &o) assign(Str(o));
    return *this;
  }
  String& operator=(String&& o) noexcept {
    if (this != &o) {
      free();
      take(o);
    }
    return *this;
  }
  String& operator=(Str s) { return assign(s); }
  String& operator=(const char* s) { return assign(Str(s)); }
  ~String() { free(); }

  const char* data() const { return p_; }
  char* data() { return p_; }
  const char* c_str() const { return p_; }
  size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  size_t capacity() const { return is_small() ? kSmall : cap_; }
  Str view() const { return Str(p_, n_); }

  char& operator[](size_t i) { return p_[i]; }
  char operator[](size_t i) const { return p_[i]; }
  char& front() { return p_[0]; }
  char front() const { return p_[0]; }
  char& back() { return p_[n_ - 1]; }
  char back() const { return p_[n_ - 1]; }
  char* begin() { return p_; }
  char* end() { return p_ + n_; }
  const char* begin() const { return p_; }
  const char* end() const { return p_ + n_; }

  void reserve(size_t n) {
    if (n > capacity()) grow(n, true);
  }
  void clear() { set_size(0); }
  void resize(size_t n, char c = '\0');
  String& assign(Str s);
  String& append(Str s) {
    if (s.size() > capacity() - n_) return append_slow(s.data(), s.size());
    if (!s.empty()) std::memcpy(p_ + n_, s.data(), s.size());
    set_size(n_ + s.size());
    return *this;
  }
  String& append(const char* p, size_t n) { return append(Str(p, n)); }
  String& append(size_t n, char c);
  void push_back(char c) {
    if (n_ == capacity()) grow(n_ + 1, false);
    p_[n_] = c;
    set_size(n_ + 1);
  }
  void pop_back() { set_size(n_ - 1); }
  String& insert(size_t pos, Str s);
  String& erase(size_t pos, size_t n = npos);
  String& operator+=(Str s) { return append(s); }
  String& operator+=(const char* s) { return append(Str(s)); }
  String& operator+=(char c) {
    push_back(c);
    return *this;
  }
  void swap(String& o) noexcept {
    String t(static_cast<String&&>(o));
    o = static_cast<String&&>(*this);
    *this = static_cast<String&&>(t);
  }

  String substr(size_t pos, size_t n = npos) const { return String(view().substr(pos, n)); }
  size_t find(char c, size_t pos = 0) const { return view().find(c, pos); }
  size_t find(Str s, size_t pos = 0) const { return view().find(s, pos); }
  size_t rfind(Str s, size_t pos = npos) const { return view().rfind(s, pos); }
  bool starts_with(Str s) const { return view().starts_with(s); }
  bool ends_with(Str s) const { return view().ends_with(s); }

 private:
  static constexpr size_t kSmall = 15;
  static constexpr size_t kMaxSize = static_cast<size_t>(PTRDIFF_MAX) - 1;

  bool is_small() const { return p_ == small_; }
  void set_size(size_t n) {
    n_ = n;
    p_[n] = '\0';
  }
  void init(const char* p, size_t n) {
    if (n > kSmall) {
      p_ = allocate(n);
      cap_ = n;
    }
    if (n) std::memcpy(p_, p, n);
    set_size(n);
  }
  void take(String& o) noexcept {
    n_ = o.n_;
    if (o.is_small()) {
      p_ = small_;
      std::memcpy(small_, o.small_, kSmall + 1);
    } else {
      p_ = o.p_;
      cap_ = o.cap_;
      o.p_ = o.small_;
    }
    o.n_ = 0;
    o.small_[0] = '\0';
  }
  void free() {
    if (!is_small()) release(p_);
  }
  static char* allocate(size_t cap);
  static void release(char* p) noexcept;
  // Room for at least `want` characters; geometrically more unless `exact`.
  void grow(size_t want, bool exact);
  // Room for `extra` more characters, growing geometrically.
  void make_room(size_t extra);
  String& append_slow(const char* p, size_t n);

  char* p_ = small_;
  size_t n_ = 0;
  union {
    size_t cap_;
    char small_[kSmall + 1];
  };
};

// Compiled once: messages are most of their callers, and inline each
// would be emitted again in every unit that builds one.
String operator+(String a, const String& b);
String operator+(String a, Str b);
String operator+(String a, const char* b);
String operator+(String a, char b);
String operator+(const char* a, Str b);
String operator+(const char* a, const String& b);
String operator+(char a, Str b);
String operator+(Str a, const char* b);

// For tests and tools; the plug-in never prints to a stream.
std::ostream& operator<<(std::ostream& os, Str s);

// Decimal digits of an integer.
String to_string_signed(long long v);
String to_string_unsigned(unsigned long long v);
inline String to_string(int v) { return to_string_signed(v); }
inline String to_string(long v) { return to_string_signed(v); }
inline String to_string(long long v) { return to_string_signed(v); }
inline String to_string(unsigned v) { return to_string_unsigned(v); }
inline String to_string(unsigned long v) { return to_string_unsigned(v); }
inline String to_string(unsigned long long v) { return to_string_unsigned(v); }

}  // namespace tok
