// The Serialize generator.
#pragma once

#include "internals/ctxt.h"
#include "syn/syn.h"
#include "tokens/vec.h"

namespace vakto_derive::ser {

Checked<tok::TokenStream> expand_derive_serialize(const syn::DeriveInput& input);

}  // namespace vakto_derive::ser
