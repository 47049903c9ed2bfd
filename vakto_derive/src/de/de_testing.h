// Test support for the Deserialize generator: spanned models with its
// parameters.
#pragma once

#include "de/de_internal.h"
#include "testing.h"
#include "tokens/str.h"

namespace vakto_derive::de::testing {

using vakto_derive::testing::code;
using vakto_derive::testing::str;

using Spanned = vakto_derive::testing::Spanned<Parameters>;

inline Spanned spanned(tok::Str src) {
  return vakto_derive::testing::spanned_model<Parameters>(src, internals::Derive::Deserialize);
}

}  // namespace vakto_derive::de::testing
