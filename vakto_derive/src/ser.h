// The Serialize generator.
#pragma once

#include <variant>
#include <vector>

#include "syn/syn.h"

namespace vakto_derive::ser {

std::variant<tok::TokenStream, std::vector<syn::Error>> expand_derive_serialize(const syn::DeriveInput& input);

}  // namespace vakto_derive::ser
