#include "de/de_internal.h"

namespace vakto_derive::de {

Fragment deserialize_adjacently_tagged_enum(const Parameters& params, const std::vector<ast::Variant>& variants,
                                            const attr::Container& cattrs, const std::string& tag,
                                            const std::string& content) {
  throw tok::InternalError("not built yet: deserialize_adjacently_tagged_enum");
}

}  // namespace vakto_derive::de
