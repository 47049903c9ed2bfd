// The core's optional value. <optional> costs every unit that includes it,
// and every value type it wraps, more compile time than the core's uses
// need: storage and a flag, the few members called, and for a trivially
// copyable T an Opt<T> that is trivially copyable too.
#pragma once

#include <new>
#include <type_traits>

namespace tok {

// The empty value: `return tok::none;`, `opt = tok::none;`. Not default
// constructible, so that `opt = {}` means an empty Opt, never this tag.
struct None {
  explicit constexpr None(int) {}
};
inline constexpr None none{0};

namespace opt_detail {

// Out of line: the throw and the error type stay out of every unit.
[[noreturn]] void empty_access();

template <class T, class... A>
void put(T& slot, bool& full, A&&... args) {
  ::new (static_cast<void*>(&slot)) T(static_cast<A&&>(args)...);
  full = true;
}
template <class T, class U>
void set(T& slot, bool& full, U&& v) {
  if (full) slot = static_cast<U&&>(v);
  else put(slot, full, static_cast<U&&>(v));
}
template <class T>
void clear(T& slot, bool& full) noexcept {
  if constexpr (!std::is_trivially_destructible_v<T>)
    if (full) slot.~T();
  full = false;
}

// The value's room and its flag. For a trivially copyable T every special
// member stays implicit, hence trivial; constrained defaulted members would
// say so in one class, but clang before 16 cannot choose among them.
template <class T, bool = std::is_trivially_copyable_v<T>>
struct Store {
  Store() noexcept {}
  union {
    T val_;
  };
  bool full_ = false;
};

template <class T>
struct Store<T, false> {
  Store() noexcept {}
  Store(const Store& o) {
    if (o.full_) put(val_, full_, o.val_);
  }
  Store(Store&& o) noexcept(std::is_nothrow_move_constructible_v<T>) {
    if (o.full_) put(val_, full_, static_cast<T&&>(o.val_));
  }
  Store& operator=(const Store& o) {
    if (this == &o) return *this;
    if (o.full_) set(val_, full_, o.val_);
    else clear(val_, full_);
    return *this;
  }
  Store& operator=(Store&& o) noexcept(std::is_nothrow_move_constructible_v<T> && std::is_nothrow_move_assignable_v<T>) {
    if (this == &o) return *this;
    if (o.full_) set(val_, full_, static_cast<T&&>(o.val_));
    else clear(val_, full_);
    return *this;
  }
  ~Store() { clear(val_, full_); }

  union {
    T val_;
  };
  bool full_ = false;
};

}  // namespace opt_detail

template <class T>
class Opt : private opt_detail::Store<T> {
  using opt_detail::Store<T>::val_;
  using opt_detail::Store<T>::full_;

 public:
  using value_type = T;

  Opt() noexcept = default;
  Opt(None) noexcept {}
  Opt(const T& v) { opt_detail::put(val_, full_, v); }
  Opt(T&& v) { opt_detail::put(val_, full_, static_cast<T&&>(v)); }

  Opt& operator=(None) noexcept {
    reset();
    return *this;
  }
  Opt& operator=(const T& v) {
    opt_detail::set(val_, full_, v);
    return *this;
  }
  Opt& operator=(T&& v) {
    opt_detail::set(val_, full_, static_cast<T&&>(v));
    return *this;
  }

  bool has_value() const noexcept { return full_; }
  explicit operator bool() const noexcept { return full_; }

  // Unchecked, as on std::optional; value() is the checked access.
  T& operator*() & noexcept { return val_; }
  const T& operator*() const& noexcept { return val_; }
  T&& operator*() && noexcept { return static_cast<T&&>(val_); }
  T* operator->() noexcept { return &val_; }
  const T* operator->() const noexcept { return &val_; }

  T& value() & {
    if (!full_) opt_detail::empty_access();
    return val_;
  }
  const T& value() const& {
    if (!full_) opt_detail::empty_access();
    return val_;
  }
  T&& value() && {
    if (!full_) opt_detail::empty_access();
    return static_cast<T&&>(val_);
  }

  template <class U>
  T value_or(U&& fallback) const& {
    return full_ ? val_ : static_cast<T>(static_cast<U&&>(fallback));
  }
  template <class U>
  T value_or(U&& fallback) && {
    return full_ ? static_cast<T&&>(val_) : static_cast<T>(static_cast<U&&>(fallback));
  }

  template <class... A>
  T& emplace(A&&... args) {
    reset();
    opt_detail::put(val_, full_, static_cast<A&&>(args)...);
    return val_;
  }

  void reset() noexcept { opt_detail::clear(val_, full_); }
};

}  // namespace tok
