#include "de/de_internal.h"
#include "internals/internals.h"
#include "quote/quote.h"

namespace vakto_derive::de {

using ast::Style;

namespace {

// The variant's own identifier in messages, whatever its rename.
tok::Literal variant_ident_literal(const ast::Variant& variant) {
  return quote::lit_str(internals::ident_text(variant.ident));
}

// The constructor arguments of a variant read as a unit variant: the
// missing value of a newtype variant's skipped field, or nothing.
tok::Opt<tok::TokenStream> unit_variant_skipped_value(const ast::Variant& variant,
                                                           const attr::Container& cattrs) {
  if (variant.fields.empty()) return tok::none;
  const fragment::Expr missing{expr_is_missing(variant.fields.front(), cattrs)};
  return quote::quote("(#missing)", {{"missing", missing}});
}

}  // namespace

Fragment deserialize_externally_tagged_variant(const Parameters& params, const ast::Variant& variant,
                                               const attr::Container& cattrs) {
  if (const syn::ExprPath* path = variant.attrs.deserialize_with()) {
    const VariantWrapper w = wrap_deserialize_variant_with(params, variant, *path);
    return Fragment::block(quote::quote(R"(
      #wrapper
      _vakto::export::Result::map(_vakto::de::VariantAccess::newtype_variant::<#wrapper_ty>(__variant), #unwrap_fn)
    )", {{"wrapper", w.items}, {"wrapper_ty", w.type}, {"unwrap_fn", w.unwrap_fn}}));
  }

  const tok::Ident& variant_ident = variant.ident;
  switch (variant.style) {
    case Style::Unit:
      return Fragment::block(quote::quote(R"(
        try!(_vakto::de::VariantAccess::unit_variant(__variant));
        _vakto::export::Ok(#this::#variant_ident)
      )", {{"this", params.this_}, {"variant_ident", variant_ident}}));
    case Style::Newtype:
      return deserialize_externally_tagged_newtype_variant(variant_ident, params, variant.fields.front(), cattrs);
    case Style::Tuple: return deserialize_tuple(variant_ident, params, variant.fields, cattrs, tok::none);
    case Style::Struct:
      return deserialize_struct(variant_ident, params, variant.fields, cattrs, tok::none, Untagged::No);
  }
  throw tok::InternalError("internal error: entered unreachable code");
}

Fragment deserialize_internally_tagged_variant(const Parameters& params, const ast::Variant& variant,
                                               const attr::Container& cattrs, tok::TokenStream deserializer) {
  if (variant.attrs.deserialize_with())
    return deserialize_untagged_variant(params, variant, cattrs, std::move(deserializer));

  const tok::Ident& variant_ident = variant.ident;
  switch (effective_style(variant)) {
    case Style::Unit:
      return Fragment::block(quote::quote(R"(
        try!(_vakto::Deserializer::deserialize_any(
            #deserializer,
            _vakto::private::de::InternallyTaggedUnitVisitor::new(#type_name, #variant_literal)));
        _vakto::export::Ok(#this::#variant_ident #skipped_value)
      )", {{"deserializer", deserializer}, {"type_name", quote::lit_str(params.type_name())},
           {"variant_literal", variant_ident_literal(variant)}, {"this", params.this_},
           {"variant_ident", variant_ident}, {"skipped_value", unit_variant_skipped_value(variant, cattrs)}}));
    case Style::Newtype:
      return deserialize_untagged_newtype_variant(variant_ident, params, variant.fields.front(), deserializer);
    case Style::Tuple:
      throw tok::InternalError("internal error: entered unreachable code: checked in vakto_derive_internals");
    case Style::Struct:
      return deserialize_struct(variant_ident, params, variant.fields, cattrs, std::move(deserializer), Untagged::No);
  }
  throw tok::InternalError("internal error: entered unreachable code");
}

Fragment deserialize_untagged_variant(const Parameters& params, const ast::Variant& variant,
                                      const attr::Container& cattrs, tok::TokenStream deserializer) {
  if (const syn::ExprPath* path = variant.attrs.deserialize_with()) {
    const VariantWrapper w = wrap_deserialize_variant_with(params, variant, *path);
    return Fragment::block(quote::quote(R"(
      #wrapper
      _vakto::export::Result::map(<#wrapper_ty as _vakto::Deserialize>::deserialize(#deserializer), #unwrap_fn)
    )", {{"wrapper", w.items}, {"wrapper_ty", w.type}, {"deserializer", deserializer}, {"unwrap_fn", w.unwrap_fn}}));
  }

  const tok::Ident& variant_ident = variant.ident;
  switch (effective_style(variant)) {
    case Style::Unit:
      return Fragment::expr(quote::quote(R"(
        match _vakto::Deserializer::deserialize_any(
            #deserializer,
            _vakto::private::de::UntaggedUnitVisitor::new(#type_name, #variant_literal)
        ) {
            _vakto::export::Ok(()) => _vakto::export::Ok(#this::#variant_ident #skipped_value),
            _vakto::export::Err(__err) => _vakto::export::Err(__err),
        }
      )", {{"deserializer", deserializer}, {"type_name", quote::lit_str(params.type_name())},
           {"variant_literal", variant_ident_literal(variant)}, {"this", params.this_},
           {"variant_ident", variant_ident}, {"skipped_value", unit_variant_skipped_value(variant, cattrs)}}));
    case Style::Newtype:
      return deserialize_untagged_newtype_variant(variant_ident, params, variant.fields.front(), deserializer);
    case Style::Tuple: return deserialize_tuple(variant_ident, params, variant.fields, cattrs, std::move(deserializer));
    case Style::Struct:
      return deserialize_struct(variant_ident, params, variant.fields, cattrs, std::move(deserializer), Untagged::Yes);
  }
  throw tok::InternalError("internal error: entered unreachable code");
}

Fragment deserialize_externally_tagged_newtype_variant(const tok::Ident& variant_ident, const Parameters& params,
                                                       const ast::Field& field, const attr::Container& cattrs) {
  if (field.attrs.skip_deserializing()) {
    const fragment::Expr missing{expr_is_missing(field, cattrs)};
    return Fragment::block(quote::quote(R"(
      try!(_vakto::de::VariantAccess::unit_variant(__variant));
      _vakto::export::Ok(#this::#variant_ident(#missing))
    )", {{"this", params.this_}, {"variant_ident", variant_ident}, {"missing", missing}}));
  }

  if (const syn::ExprPath* path = field.attrs.deserialize_with()) {
    const Wrapper w = wrap_deserialize_field_with(params, *field.ty, *path);
    return Fragment::block(quote::quote(R"(
      #wrapper
      _vakto::export::Result::map(
          _vakto::de::VariantAccess::newtype_variant::<#wrapper_ty>(__variant),
          |__wrapper| #this::#variant_ident(__wrapper.value))
    )", {{"wrapper", w.items}, {"wrapper_ty", w.type}, {"this", params.this_}, {"variant_ident", variant_ident}}));
  }

  const tok::TokenStream func = quote::quote_spanned(field_span(field), "_vakto::de::VariantAccess::newtype_variant::<#field_ty>",
                                                     {{"field_ty", field_type(params, field)}});
  return Fragment::expr(quote::quote("_vakto::export::Result::map(#func(__variant), #this::#variant_ident)",
                                     {{"func", func}, {"this", params.this_}, {"variant_ident", variant_ident}}));
}

Fragment deserialize_untagged_newtype_variant(const tok::Ident& variant_ident, const Parameters& params,
                                              const ast::Field& field, const tok::TokenStream& deserializer) {
  if (const syn::ExprPath* path = field.attrs.deserialize_with()) {
    return Fragment::block(quote::quote(R"(
      let __value: _vakto::export::Result<#field_ty, _> = #with_path(#deserializer);
      _vakto::export::Result::map(__value, #this::#variant_ident)
    )", {{"field_ty", field_type(params, field)}, {"with_path", *path}, {"deserializer", deserializer}, {"this", params.this_},
         {"variant_ident", variant_ident}}));
  }

  const tok::TokenStream func = quote::quote_spanned(field_span(field), "<#field_ty as _vakto::Deserialize>::deserialize",
                                                     {{"field_ty", field_type(params, field)}});
  return Fragment::expr(quote::quote("_vakto::export::Result::map(#func(#deserializer), #this::#variant_ident)",
                                     {{"func", func}, {"deserializer", deserializer}, {"this", params.this_},
                                      {"variant_ident", variant_ident}}));
}

}  // namespace vakto_derive::de
