#include "de/de_internal.h"

namespace vakto_derive::de {

Fragment deserialize_enum(const Parameters& params, const std::vector<ast::Variant>& variants,
                          const attr::Container& cattrs) {
  throw tok::InternalError("not built yet: deserialize_enum");
}

VariantEnum prepare_enum_variant_enum(const std::vector<ast::Variant>& variants, const attr::Container& cattrs) {
  throw tok::InternalError("not built yet: prepare_enum_variant_enum");
}

Fragment deserialize_externally_tagged_enum(const Parameters& params, const std::vector<ast::Variant>& variants,
                                            const attr::Container& cattrs) {
  throw tok::InternalError("not built yet: deserialize_externally_tagged_enum");
}

}  // namespace vakto_derive::de
