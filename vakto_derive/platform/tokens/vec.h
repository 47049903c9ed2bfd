// The core's growable array. std::vector costs every unit that instantiates
// it for another element type far more compile time than the core's few
// uses need; here iterators are plain pointers and all reallocation goes
// through one out-of-line function, told the element size and how to move
// elements, so an element type instantiates only the small members it calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

namespace tok {

template <class T>
class Vec;

namespace vec_detail {

// Moves `n` elements from `src` into raw room at `dst` and ends their
// lifetime in `src`. Null for element types that memcpy can move.
using Relocate = void (*)(void* dst, void* src, size_t n) noexcept;

// Moves the `size` live elements of `data` into new room for at least
// `want` elements (exactly `want` when `exact`, else growing
// geometrically), frees the old room, sets `cap`, and returns the new room.
void* grow(void* data, size_t size, size_t& cap, size_t want, bool exact, size_t elem_size, Relocate relocate);
void release(void* data) noexcept;

// Copy construction and destruction do nothing beyond the bytes.
template <class T>
inline constexpr bool kBitwise = std::is_trivially_copy_constructible_v<T> && std::is_trivially_move_constructible_v<T> &&
                                 std::is_trivially_destructible_v<T>;

// Whether copying the bytes and forgetting the source moves a T. A type
// whose move copies its bytes and leaves the source with nothing to free
// says so with a specialisation before its first Vec grows: growing then
// moves all its elements with one memcpy.
template <class T>
inline constexpr bool kRelocatable = kBitwise<T>;
template <class T>
inline constexpr bool kRelocatable<Vec<T>> = true;

template <class T>
void relocate(void* dst, void* src, size_t n) noexcept {
  T* d = static_cast<T*>(dst);
  T* s = static_cast<T*>(src);
  for (size_t i = 0; i < n; ++i) {
    ::new (static_cast<void*>(d + i)) T(static_cast<T&&>(s[i]));
    s[i].~T();
  }
}

template <class T>
constexpr Relocate relocator() {
  // A move that throws halfway would leave both rooms half full.
  static_assert(std::is_nothrow_move_constructible_v<T>, "tok::Vec needs elements that move without throwing");
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "tok::Vec allocates with the default alignment");
  if constexpr (kRelocatable<T>) return nullptr;
  else return &relocate<T>;
}

// Copying from `U` into `T` is a copy of the bytes (bool excepted: not every
// byte is one).
template <class T, class U>
inline constexpr bool kByteCopy =
    kBitwise<T> && (std::is_same_v<T, U> || (std::is_integral_v<T> && std::is_integral_v<U> && sizeof(T) == sizeof(U) &&
                                             !std::is_same_v<T, bool> && !std::is_same_v<U, bool>));

}  // namespace vec_detail

// Owns the room and its live prefix, so that a constructor of Vec that
// throws while copying elements frees exactly what it had built.
template <class T>
class VecStore {
 protected:
  VecStore() = default;
  VecStore(const VecStore&) = delete;
  VecStore& operator=(const VecStore&) = delete;
  ~VecStore() {
    truncate(0);
    vec_detail::release(data_);
  }

  // Destroys the elements from `n` on. The loops here and below keep
  // their bounds in locals: an element's constructor or destructor may
  // write any memory, so members would be reloaded at every element.
  void truncate(size_t n) noexcept {
    T* p = data_ + n;
    T* const end = data_ + size_;
    size_ = n;
    if constexpr (!std::is_trivially_destructible_v<T>)
      for (; p != end; ++p) p->~T();
  }
  void grow_to(size_t want, bool exact) {
    data_ = static_cast<T*>(vec_detail::grow(data_, size_, cap_, want, exact, sizeof(T), vec_detail::relocator<T>()));
  }

  T* data_ = nullptr;
  size_t size_ = 0;
  size_t cap_ = 0;
};

template <class T>
class Vec : private VecStore<T> {
  using VecStore<T>::data_;
  using VecStore<T>::size_;
  using VecStore<T>::cap_;
  using VecStore<T>::truncate;
  using VecStore<T>::grow_to;

 public:
  using value_type = T;
  using size_type = size_t;
  using difference_type = ptrdiff_t;
  using reference = T&;
  using const_reference = const T&;
  using pointer = T*;
  using const_pointer = const T*;
  using iterator = T*;
  using const_iterator = const T*;

  Vec() = default;
  Vec(std::initializer_list<T> items) { append(items.begin(), items.end()); }
  template <class It>
    requires(!std::is_integral_v<It>)
  Vec(It first, It last) {
    append(first, last);
  }
  explicit Vec(size_t n) { resize(n); }
  Vec(size_t n, const T& v) { assign(n, v); }
  Vec(const Vec& o) { append(o.data_, o.data_ + o.size_); }
  Vec(Vec&& o) noexcept { take(o); }
  Vec& operator=(const Vec& o) {
    if (this == &o) return *this;
    if constexpr (vec_detail::kBitwise<T>) {
      // Keeps the room, as the byte buffers reused across a loop expect.
      clear();
      append(o.data_, o.data_ + o.size_);
    } else {
      Vec copy(o);
      swap(copy);
    }
    return *this;
  }
  Vec& operator=(Vec&& o) noexcept {
    if (this != &o) {
      truncate(0);
      vec_detail::release(data_);
      data_ = nullptr;
      cap_ = 0;
      take(o);
    }
    return *this;
  }
  Vec& operator=(std::initializer_list<T> items) { return *this = Vec(items); }

  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  T* data() { return data_; }
  const T* data() const { return data_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  template <class U>
  bool contains(const U& x) const {
    for (const T& e : *this)
      if (e == x) return true;
    return false;
  }
  size_t capacity() const { return cap_; }
  T& operator[](size_t i) { return data_[i]; }
  const T& operator[](size_t i) const { return data_[i]; }
  T& front() { return data_[0]; }
  const T& front() const { return data_[0]; }
  T& back() { return data_[size_ - 1]; }
  const T& back() const { return data_[size_ - 1]; }

  void reserve(size_t n) {
    if (n > cap_) grow_to(n, true);
  }
  void clear() { truncate(0); }
  void swap(Vec& o) noexcept {
    std::swap(data_, o.data_);
    std::swap(size_, o.size_);
    std::swap(cap_, o.cap_);
  }

  void push_back(const T& v) { emplace_back(v); }
  void push_back(T&& v) { emplace_back(static_cast<T&&>(v)); }
  template <class... A>
  T& emplace_back(A&&... a) {
    if (size_ == cap_) return emplace_grown(std::forward<A>(a)...);
    ::new (static_cast<void*>(data_ + size_)) T(std::forward<A>(a)...);
    return data_[size_++];
  }
  void pop_back() { truncate(size_ - 1); }

  T* insert(const T* pos, const T& v) { return insert_one(pos, T(v)); }
  T* insert(const T* pos, T&& v) { return insert_one(pos, static_cast<T&&>(v)); }
  template <class It>
    requires(!std::is_integral_v<It>)
  T* insert(const T* pos, It first, It last) {
    const size_t at = static_cast<size_t>(pos - data_);
    const size_t mid = size_;
    append(first, last);
    rotate(at, mid);
    return data_ + at;
  }

  T* erase(const T* pos) { return erase(pos, pos + 1); }
  T* erase(const T* first, const T* last) {
    T* hole = data_ + (first - data_);
    const size_t n = static_cast<size_t>(last - first);
    if (n) {
      for (T *p = hole, *end = data_ + size_ - n; p != end; ++p) *p = static_cast<T&&>(p[n]);
      truncate(size_ - n);
    }
    return hole;
  }

  // New elements are value-initialised, as std::vector makes them.
  void resize(size_t n) {
    if (n <= size_) return truncate(n);
    if (n > cap_) grow_to(n, false);
    if constexpr (vec_detail::kBitwise<T> && std::is_trivially_default_constructible_v<T>) {
      std::memset(static_cast<void*>(data_ + size_), 0, (n - size_) * sizeof(T));
      size_ = n;
    } else {
      while (size_ < n) emplace_back();
    }
  }
  void assign(size_t n, const T& v) {
    Vec fresh;
    fresh.reserve(n);
    while (fresh.size_ < n) fresh.emplace_back(v);
    swap(fresh);
  }
  template <class It>
    requires(!std::is_integral_v<It>)
  void assign(It first, It last) {
    Vec fresh(first, last);
    swap(fresh);
  }

  friend bool operator==(const Vec& a, const Vec& b) {
    if (a.size_ != b.size_) return false;
    for (size_t i = 0; i < a.size_; ++i)
      if (!(a.data_[i] == b.data_[i])) return false;
    return true;
  }

 private:
  void take(Vec& o) noexcept {
    data_ = o.data_;
    size_ = o.size_;
    cap_ = o.cap_;
    o.data_ = nullptr;
    o.size_ = 0;
    o.cap_ = 0;
  }

  // The arguments may refer into this vector, which growing frees: the
  // element is built before the room moves. Kept out of line, so that
  // every push costs its caller only the check and the construction.
  template <class... A>
  [[gnu::noinline]] T& emplace_grown(A&&... a) {
    T v(std::forward<A>(a)...);
    grow_to(size_ + 1, false);
    ::new (static_cast<void*>(data_ + size_)) T(static_cast<T&&>(v));
    return data_[size_++];
  }

  T* insert_one(const T* pos, T&& v) {
    const size_t at = static_cast<size_t>(pos - data_);
    emplace_back(static_cast<T&&>(v));
    for (size_t i = size_ - 1; i > at; --i) std::swap(data_[i], data_[i - 1]);
    return data_ + at;
  }

  // Appends [first, last) or nothing: an element copy that throws takes
  // the ones appended before it back out.
  template <class It>
  void append(It first, It last) {
    if constexpr (requires { static_cast<size_t>(last - first); }) {
      const size_t n = static_cast<size_t>(last - first);
      if (size_ + n > cap_) {
        if constexpr (std::is_pointer_v<It>) {
          // A range of this vector's own elements would move with the room.
          const auto lo = reinterpret_cast<uintptr_t>(data_), hi = reinterpret_cast<uintptr_t>(data_ + size_);
          const auto p = reinterpret_cast<uintptr_t>(first);
          if (n && p >= lo && p < hi) {
            Vec copy(first, last);
            reserve_more(n);
            for (T& v : copy) ::new (static_cast<void*>(data_ + size_++)) T(static_cast<T&&>(v));
            return;
          }
        }
        reserve_more(n);
      }
      if constexpr (std::is_pointer_v<It>) {
        if constexpr (vec_detail::kByteCopy<T, std::remove_cv_t<std::remove_pointer_t<It>>>) {
          if (n) std::memcpy(static_cast<void*>(data_ + size_), first, n * sizeof(T));
          size_ += n;
          return;
        }
      }
      T* const dst = data_ + size_;
      size_t built = 0;
      try {
        for (; first != last; ++first, ++built) ::new (static_cast<void*>(dst + built)) T(*first);
      } catch (...) {
        for (size_t i = 0; i < built; ++i) dst[i].~T();
        throw;
      }
      size_ += built;
    } else {
      const size_t old = size_;
      try {
        for (; first != last; ++first) emplace_back(*first);
      } catch (...) {
        truncate(old);
        throw;
      }
    }
  }

  void reserve_more(size_t n) {
    if (size_ + n > cap_) grow_to(size_ + n, false);
  }

  // Moves the elements from `mid` on to `at`, keeping both runs in order.
  void rotate(size_t at, size_t mid) {
    if (at == mid || mid == size_) return;
    reverse(at, mid);
    reverse(mid, size_);
    reverse(at, size_);
  }
  void reverse(size_t lo, size_t hi) {
    while (lo + 1 < hi) std::swap(data_[lo++], data_[--hi]);
  }
};

}  // namespace tok
