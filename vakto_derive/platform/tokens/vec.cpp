#include "tokens/vec.h"

#include "tokens/token.h"

namespace tok::vec_detail {

void* grow(void* data, size_t size, size_t& cap, size_t want, bool exact, size_t elem_size, Relocate relocate) {
  const size_t limit = PTRDIFF_MAX / elem_size;
  if (want > limit) throw InternalError("tok::Vec: too many elements");
  size_t n = want;
  if (!exact) {
    const size_t doubled = cap > limit / 2 ? limit : 2 * cap;
    if (n < doubled) n = doubled;
    // Most lists hold a few small elements; starting at one would
    // reallocate three times before the fourth.
    if (n < 4 && elem_size <= 64) n = 4;
  }
  void* fresh = ::operator new(n * elem_size);
  if (size) {
    if (relocate) relocate(fresh, data, size);
    else std::memcpy(fresh, data, size * elem_size);
  }
  ::operator delete(data);
  cap = n;
  return fresh;
}

void release(void* data) noexcept { ::operator delete(data); }

}  // namespace tok::vec_detail
