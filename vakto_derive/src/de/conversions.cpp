#include "de/de_internal.h"

namespace vakto_derive::de {

Fragment deserialize_transparent(const ast::Container& cont, const Parameters& params) {
  throw tok::InternalError("not built yet: deserialize_transparent");
}

Fragment deserialize_from(const syn::Type& type_from) {
  throw tok::InternalError("not built yet: deserialize_from");
}

Fragment deserialize_try_from(const syn::Type& type_try_from) {
  throw tok::InternalError("not built yet: deserialize_try_from");
}

Fragment deserialize_unit_struct(const Parameters& params, const attr::Container& cattrs) {
  throw tok::InternalError("not built yet: deserialize_unit_struct");
}

}  // namespace vakto_derive::de
