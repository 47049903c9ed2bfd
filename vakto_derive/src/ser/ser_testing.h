// Test support for the Serialize generator: spanned models with its
// parameters.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "internals/ast.h"
#include "ser/ser_internal.h"
#include "syn/syn.h"
#include "testing.h"
#include "tokens/lexer.h"
#include "tokens/vec.h"

namespace vakto_derive::ser::testing {

using vakto_derive::testing::code;
using vakto_derive::testing::str;

using Spanned = vakto_derive::testing::Spanned<Parameters>;

inline Spanned spanned(tok::Str src) {
  return vakto_derive::testing::spanned_model<Parameters>(src, internals::Derive::Serialize);
}

}  // namespace vakto_derive::ser::testing
