/*
 * Generates the deserialize code for enums, starting from how the variant is tagged in the data.
 * `deserialize_enum` picks the generator for the tag kind, and the externally tagged one is
 * written out here. That one gets the variant identifier `__Field` from
 * `prepare_enum_variant_enum`, adds a match arm for each kept variant and wraps both in a visitor.
 * Identifier and arms are built in separate loops, so they must skip the same variants and number
 * the rest alike.
 */
#include "de/de_internal.h"
#include "quote/quote.h"
#include "tokens/vec.h"

namespace vakto_derive::de {

using internals::TagType;

Fragment deserialize_enum(const Parameters& params, const tok::Vec<ast::Variant>& variants,
                          const attr::Container& cattrs) {
  // `tag.tag` is passed on just for the Internal and Adjacent kinds, and `tag.content` for
  // Adjacent alone.
  const TagType& tag = cattrs.tag();
  switch (tag.kind) {
    case TagType::Kind::External: return deserialize_externally_tagged_enum(params, variants, cattrs);
    case TagType::Kind::Internal: return deserialize_internally_tagged_enum(params, variants, cattrs, tag.tag);
    case TagType::Kind::Adjacent:
      return deserialize_adjacently_tagged_enum(params, variants, cattrs, tag.tag, tag.content);
    case TagType::Kind::None: return deserialize_untagged_enum(params, variants, cattrs);
  }
  throw tok::InternalError("internal error: entered unreachable code");
}

VariantEnum prepare_enum_variant_enum(const tok::Vec<ast::Variant>& variants, const attr::Container& cattrs) {
  tok::Vec<IdentifierEntry> entries;
  tok::Vec<tok::Literal> names;
  // Stays empty when no kept variant is marked as other; if several are, the first one counts.
  tok::Opt<size_t> other_idx;
  for (size_t i = 0; i < variants.size(); ++i) {
    const ast::Variant& variant = variants[i];
    if (variant.attrs.skip_deserializing()) continue;
    // Counted among the kept variants: the identifier knows no others.
    if (!other_idx && variant.attrs.other()) other_idx = entries.size();
    const tok::String& name = variant.attrs.name().deserialize_name();
    // Only the main name goes into `__VARIANTS`. Aliases are handed to the identifier below, so
    // they are accepted in the input without being listed.
    names.push_back(quote::lit_str(name));
    // The identifier is numbered by the position among all variants, unlike `other_idx`, which
    // counts the kept ones. With A skipped, B plain and C marked other, the entries are B with
    // `field_i(1)` and C with `field_i(2)`, and `other_idx` is 1.
    entries.push_back(IdentifierEntry{name, field_i(i), variant.attrs.aliases()});
  }
  return VariantEnum{
      quote::quote("const __VARIANTS: &'static [&'static str] = &[#(#names),*];", {{"names", names}}),
      Stmts(deserialize_generated_identifier(entries, cattrs, true, other_idx)),
  };
}

Fragment deserialize_externally_tagged_enum(const Parameters& params, const tok::Vec<ast::Variant>& variants,
                                            const attr::Container& cattrs) {
  const VariantEnum variant_enum = prepare_enum_variant_enum(variants, cattrs);

  // Empty when there are no variants or all are skipped. The code below then has to spell out
  // `variant::<__Field>`, as there are no arm patterns from which Rust could infer the type.
  tok::Vec<tok::TokenStream> arms;
  for (size_t i = 0; i < variants.size(); ++i) {
    const ast::Variant& variant = variants[i];
    if (variant.attrs.skip_deserializing()) continue;
    const fragment::Match block{deserialize_externally_tagged_variant(params, variant, cattrs)};
    // Uses the same `field_i(i)` as the identifier entries. Numbering only the kept variants here
    // would make an arm name a wrong or undeclared `__Field` case after the first skipped variant.
    arms.push_back(quote::quote("(__Field::#field_ident, __variant) => #block",
                                {{"field_ident", field_i(i)}, {"block", block}}));
  }

  // With no variant to name, `__Field` is empty and only the access's
  // error can come back.
  const tok::TokenStream visit_enum_body =
      arms.empty()
          ? quote::quote(R"(
              _vakto::export::Result::map(
                  _vakto::de::EnumAccess::variant::<__Field>(__data),
                  |(__impossible, _)| match __impossible {})
            )")
          : quote::quote("match try!(_vakto::de::EnumAccess::variant(__data)) { #(#arms)* }", {{"arms", arms}});

  // The expecting text uses the Rust name of the type, such as `enum E`, while the call below
  // passes the deserialize name, so a rename changes only the latter.
  const tok::TokenStream methods = quote::quote(R"(
    #expecting_method
    fn visit_enum<__A>(self, __data: __A) -> _vakto::export::Result<Self::Value, __A::Error>
    where
        __A: _vakto::de::EnumAccess<#delife>,
    {
        #visit_enum_body
    }
  )", {{"expecting_method", expecting_method("enum " + params.type_name())},
       {"delife", params.borrowed.de_lifetime()}, {"visit_enum_body", visit_enum_body}});

  // The `deserialize_enum` call must stay last and without a semicolon: it is the value of the
  // block, and the items above it exist to serve it.
  return Fragment::block(quote::quote(R"(
    #identifier_items
    #visitor_struct
    #visitor_impl
    #variants_const
    _vakto::Deserializer::deserialize_enum(__deserializer, #container_name, __VARIANTS, #visitor_value,)
  )", {{"identifier_items", variant_enum.identifier_items},
       {"visitor_struct", visitor_struct(params)},
       {"visitor_impl", visitor_impl(params, methods)},
       {"variants_const", variant_enum.variants_const},
       {"container_name", container_name(cattrs)},
       {"visitor_value", visitor_value(params)}}));
}

}  // namespace vakto_derive::de
