// Binary search over the core's constant tables, without <algorithm>: in
// C++20 mode that header costs every unit that includes it a fifth of a
// second.
#pragma once

#include <cstddef>

namespace tok {

// The first element of the sorted `table` that `value` orders before
// (`before(value, element)`), or its end: std::upper_bound.
template <class T, size_t N, class V, class Before>
const T* upper_bound(const T (&table)[N], const V& value, Before before) {
  size_t lo = 0, hi = N;
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    if (before(value, table[mid])) hi = mid;
    else lo = mid + 1;
  }
  return table + lo;
}

}  // namespace tok
