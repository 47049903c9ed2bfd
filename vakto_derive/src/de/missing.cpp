#include "de/de_internal.h"

namespace vakto_derive::de {

tok::Ident field_i(size_t i) {
  throw tok::InternalError("not built yet: field_i");
}

Wrapper wrap_deserialize_with(const Parameters& params, const tok::TokenStream& value_ty,
                              const syn::ExprPath& deserialize_with) {
  throw tok::InternalError("not built yet: wrap_deserialize_with");
}

Wrapper wrap_deserialize_field_with(const Parameters& params, const syn::Type& field_ty,
                                    const syn::ExprPath& deserialize_with) {
  throw tok::InternalError("not built yet: wrap_deserialize_field_with");
}

VariantWrapper wrap_deserialize_variant_with(const Parameters& params, const ast::Variant& variant,
                                             const syn::ExprPath& deserialize_with) {
  throw tok::InternalError("not built yet: wrap_deserialize_variant_with");
}

Fragment expr_is_missing(const ast::Field& field, const attr::Container& cattrs) {
  throw tok::InternalError("not built yet: expr_is_missing");
}

ast::Style effective_style(const ast::Variant& variant) {
  throw tok::InternalError("not built yet: effective_style");
}

}  // namespace vakto_derive::de
