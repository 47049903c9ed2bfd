#include "de/de_internal.h"

namespace vakto_derive::de {

Fragment deserialize_tuple(const std::optional<tok::Ident>& variant_ident, const Parameters& params,
                           const std::vector<ast::Field>& fields, const attr::Container& cattrs,
                           std::optional<tok::TokenStream> deserializer) {
  throw tok::InternalError("not built yet: deserialize_tuple");
}

Fragment deserialize_seq(const tok::TokenStream& type_path, const Parameters& params,
                         const std::vector<ast::Field>& fields, bool is_struct, const attr::Container& cattrs,
                         const std::string& expecting) {
  throw tok::InternalError("not built yet: deserialize_seq");
}

tok::TokenStream deserialize_newtype_struct(const tok::TokenStream& type_path, const Parameters& params,
                                            const ast::Field& field) {
  throw tok::InternalError("not built yet: deserialize_newtype_struct");
}

}  // namespace vakto_derive::de
