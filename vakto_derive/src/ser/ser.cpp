#include "ser.h"

namespace vakto_derive::ser {

std::variant<tok::TokenStream, std::vector<syn::Error>> expand_derive_serialize(const syn::DeriveInput&) {
  return tok::TokenStream{};
}

}  // namespace vakto_derive::ser
