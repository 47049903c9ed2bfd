// The Deserialize generator.
#pragma once

#include "internals/ctxt.h"
#include "syn/syn.h"
#include "tokens/vec.h"

namespace vakto_derive::de {

Checked<tok::TokenStream> expand_derive_deserialize(const syn::DeriveInput& input);

}  // namespace vakto_derive::de
