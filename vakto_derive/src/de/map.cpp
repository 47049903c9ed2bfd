#include "de/de_internal.h"

namespace vakto_derive::de {

Fragment deserialize_map(const tok::TokenStream& struct_path, const Parameters& params,
                         const std::vector<ast::Field>& fields, const attr::Container& cattrs) {
  throw tok::InternalError("not built yet: deserialize_map");
}

}  // namespace vakto_derive::de
