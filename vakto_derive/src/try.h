// The local error-propagation macro of generated code.
#pragma once

#include "tokens/token.h"

namespace vakto_derive::try_ {

// `macro_rules! try`, returning an error exactly as received: generated code
// never converts errors, so it must not use the question-mark operator.
tok::TokenStream replacement();

}  // namespace vakto_derive::try_
