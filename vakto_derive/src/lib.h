// The two derive entry points, as the bridge calls them.
#pragma once

#include "syn/syn.h"
#include "tokens/token.h"
#include "tokens/vec.h"

namespace vakto_derive {

tok::TokenStream derive_serialize(tok::TokenStream input);
tok::TokenStream derive_deserialize(tok::TokenStream input);

// One `compile_error!` invocation per message, in order, and nothing else.
tok::TokenStream to_compile_errors(tok::Vec<syn::Error> errors);

}  // namespace vakto_derive
