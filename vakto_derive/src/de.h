// The Deserialize generator.
#pragma once

#include <variant>
#include <vector>

#include "syn/syn.h"

namespace vakto_derive::de {

std::variant<tok::TokenStream, std::vector<syn::Error>> expand_derive_deserialize(const syn::DeriveInput& input);

}  // namespace vakto_derive::de
