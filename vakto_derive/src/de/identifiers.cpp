#include "de/de_internal.h"

namespace vakto_derive::de {

Fragment deserialize_generated_identifier(const std::vector<IdentifierEntry>& fields, const attr::Container& cattrs,
                                          bool is_variant, std::optional<size_t> other_idx) {
  throw tok::InternalError("not built yet: deserialize_generated_identifier");
}

Fragment deserialize_custom_identifier(const Parameters& params, const std::vector<ast::Variant>& variants,
                                       const attr::Container& cattrs) {
  throw tok::InternalError("not built yet: deserialize_custom_identifier");
}

Fragment deserialize_identifier(const tok::TokenStream& this_, const std::vector<IdentifierEntry>& fields,
                                bool is_variant, const std::optional<tok::TokenStream>& fallthrough,
                                bool collect_other_fields) {
  throw tok::InternalError("not built yet: deserialize_identifier");
}

}  // namespace vakto_derive::de
