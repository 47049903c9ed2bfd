#include "de/de_internal.h"

namespace vakto_derive::de {

Fragment deserialize_internally_tagged_enum(const Parameters& params, const std::vector<ast::Variant>& variants,
                                            const attr::Container& cattrs, const std::string& tag) {
  throw tok::InternalError("not built yet: deserialize_internally_tagged_enum");
}

Fragment deserialize_untagged_enum(const Parameters& params, const std::vector<ast::Variant>& variants,
                                   const attr::Container& cattrs) {
  throw tok::InternalError("not built yet: deserialize_untagged_enum");
}

}  // namespace vakto_derive::de
