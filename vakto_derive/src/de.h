// The Deserialize generator.
#pragma once

#include <variant>

#include "syn/syn.h"
#include "tokens/vec.h"

namespace vakto_derive::de {

std::variant<tok::TokenStream, tok::Vec<syn::Error>> expand_derive_deserialize(const syn::DeriveInput& input);

}  // namespace vakto_derive::de
