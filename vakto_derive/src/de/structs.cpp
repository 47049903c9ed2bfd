#include "de/de_internal.h"

namespace vakto_derive::de {

Fragment deserialize_struct(const std::optional<tok::Ident>& variant_ident, const Parameters& params,
                            const std::vector<ast::Field>& fields, const attr::Container& cattrs,
                            std::optional<tok::TokenStream> deserializer, Untagged untagged) {
  throw tok::InternalError("not built yet: deserialize_struct");
}

StructVisitorParts deserialize_struct_as_struct_visitor(const tok::TokenStream& struct_path, const Parameters& params,
                                                        const std::vector<ast::Field>& fields,
                                                        const attr::Container& cattrs) {
  throw tok::InternalError("not built yet: deserialize_struct_as_struct_visitor");
}

StructVisitorParts deserialize_struct_as_map_visitor(const tok::TokenStream& struct_path, const Parameters& params,
                                                     const std::vector<ast::Field>& fields,
                                                     const attr::Container& cattrs) {
  throw tok::InternalError("not built yet: deserialize_struct_as_map_visitor");
}

}  // namespace vakto_derive::de
