/*
 * Defines the Deserialize entry point, which returns an empty token stream.
 */
#include "de.h"

namespace vakto_derive::de {

std::variant<tok::TokenStream, std::vector<syn::Error>> expand_derive_deserialize(const syn::DeriveInput&) {
  return tok::TokenStream{};
}

}  // namespace vakto_derive::de
