#include "de/de_internal.h"
#include "quote/quote.h"
#include "tokens/vec.h"

namespace vakto_derive::de {

Fragment deserialize_internally_tagged_enum(const Parameters& params, const tok::Vec<ast::Variant>& variants,
                                            const attr::Container& cattrs, const tok::String& tag) {
  const VariantEnum variant_enum = prepare_enum_variant_enum(variants, cattrs);

  tok::Vec<tok::TokenStream> arms;
  for (size_t i = 0; i < variants.size(); ++i) {
    const ast::Variant& variant = variants[i];
    if (variant.attrs.skip_deserializing()) continue;
    tok::TokenStream deserializer =
        quote::quote("_vakto::private::de::ContentDeserializer::<__D::Error>::new(__tagged.content)");
    const fragment::Match block{deserialize_internally_tagged_variant(params, variant, cattrs, std::move(deserializer))};
    arms.push_back(quote::quote("__Field::#field_ident => #block", {{"field_ident", field_i(i)}, {"block", block}}));
  }

  return Fragment::block(quote::quote(R"(
    #identifier_items

    #variants_const

    let __tagged = try!(_vakto::Deserializer::deserialize_any(
        __deserializer,
        _vakto::private::de::TaggedContentVisitor::<__Field>::new(#tag)));

    match __tagged.tag {
        #(#arms)*
    }
  )", {{"identifier_items", variant_enum.identifier_items}, {"variants_const", variant_enum.variants_const},
       {"tag", quote::lit_str(tag)}, {"arms", arms}}));
}

Fragment deserialize_untagged_enum(const Parameters& params, const tok::Vec<ast::Variant>& variants,
                                   const attr::Container& cattrs) {
  tok::Vec<fragment::Expr> attempts;
  for (const ast::Variant& variant : variants) {
    if (variant.attrs.skip_deserializing()) continue;
    tok::TokenStream deserializer =
        quote::quote("_vakto::private::de::ContentRefDeserializer::<__D::Error>::new(&__content)");
    attempts.push_back(fragment::Expr{deserialize_untagged_variant(params, variant, cattrs, std::move(deserializer))});
  }

  // Every attempt reads the same buffer from its start; their own errors
  // say nothing about the input as a whole, so only this one is reported.
  const tok::Literal message = quote::lit_str("data did not match any variant of untagged enum " + params.type_name());
  return Fragment::block(quote::quote(R"(
    let __content = try!(<_vakto::private::de::Content as _vakto::Deserialize>::deserialize(__deserializer));

    #(
        if let _vakto::export::Ok(__ok) = #attempts {
            return _vakto::export::Ok(__ok);
        }
    )*

    _vakto::export::Err(_vakto::de::Error::custom(#message))
  )", {{"attempts", attempts}, {"message", message}}));
}

}  // namespace vakto_derive::de
