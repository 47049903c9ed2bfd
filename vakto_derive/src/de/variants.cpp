#include "de/de_internal.h"

namespace vakto_derive::de {

Fragment deserialize_externally_tagged_variant(const Parameters& params, const ast::Variant& variant,
                                               const attr::Container& cattrs) {
  throw tok::InternalError("not built yet: deserialize_externally_tagged_variant");
}

Fragment deserialize_internally_tagged_variant(const Parameters& params, const ast::Variant& variant,
                                               const attr::Container& cattrs, tok::TokenStream deserializer) {
  throw tok::InternalError("not built yet: deserialize_internally_tagged_variant");
}

Fragment deserialize_untagged_variant(const Parameters& params, const ast::Variant& variant,
                                      const attr::Container& cattrs, tok::TokenStream deserializer) {
  throw tok::InternalError("not built yet: deserialize_untagged_variant");
}

Fragment deserialize_externally_tagged_newtype_variant(const tok::Ident& variant_ident, const Parameters& params,
                                                       const ast::Field& field, const attr::Container& cattrs) {
  throw tok::InternalError("not built yet: deserialize_externally_tagged_newtype_variant");
}

Fragment deserialize_untagged_newtype_variant(const tok::Ident& variant_ident, const Parameters& params,
                                              const ast::Field& field, const tok::TokenStream& deserializer) {
  throw tok::InternalError("not built yet: deserialize_untagged_newtype_variant");
}

}  // namespace vakto_derive::de
