// The hidden constant that every successful derive returns.
#pragma once

#include "syn/syn.h"
#include "tokens/token.h"

namespace vakto_derive::dummy {

// Binds the framework as `_vakto` (or `vakto_path`, from `crate = "..."`)
// inside an anonymous constant, so that generated paths and the `try` macro
// work whatever the user's crate imports, and nothing can clash with it.
tok::TokenStream wrap_in_const(const syn::Path* vakto_path, tok::TokenStream code);

}  // namespace vakto_derive::dummy
