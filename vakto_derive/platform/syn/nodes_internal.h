#pragma once
// Defines the copy, move and destruction members that syn.h declares for
// each node: one group of nodes per unit, so that they compile in parallel.
#include <utility>

#include "syn/syn.h"

#define VAKTO_SYN_NODE_DEFAULTS(T)         \
  T::T() = default;                        \
  T::T(const T&) = default;                \
  T::T(T&&) noexcept = default;            \
  T& T::operator=(T&&) noexcept = default; \
  T::~T() = default;
// Copy assignment goes through a copy and a move: far less code than
// assigning member by member, for the same result.
#define VAKTO_SYN_NODE_COPY_ASSIGN(T) \
  T& T::operator=(const T& o) { return *this = T(o); }
