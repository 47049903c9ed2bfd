#include "de/de_internal.h"
#include "internals/internals.h"
#include "quote/quote.h"
#include "tokens/vec.h"

namespace vakto_derive::de {

namespace {

IdentifierEntry struct_field_entry(const ast::Field& field, size_t i) {
  return IdentifierEntry{field.attrs.name().deserialize_name(), field_i(i), field.attrs.aliases()};
}

}  // namespace

Fragment deserialize_struct(const tok::Opt<tok::Ident>& variant_ident, const Parameters& params,
                            const tok::Vec<ast::Field>& fields, const attr::Container& cattrs,
                            tok::Opt<tok::TokenStream> deserializer, Untagged untagged) {
  const SplitGenerics split = split_with_de_lifetime(params);
  const syn::Lifetime delife = params.borrowed.de_lifetime();
  const tok::TokenStream struct_path = construct_path(params, variant_ident);
  const tok::String expecting = variant_ident ? "struct variant " + params.type_name() + "::" +
                                                    internals::ident_text(*variant_ident)
                                              : "struct " + params.type_name();
  const bool flatten = cattrs.has_flatten();

  const StructVisitorParts parts = flatten ? deserialize_struct_as_map_visitor(struct_path, params, fields, cattrs)
                                           : deserialize_struct_as_struct_visitor(struct_path, params, fields, cattrs);
  const tok::TokenStream value = visitor_value(params);

  tok::TokenStream dispatch;
  if (deserializer) {
    dispatch = quote::quote("_vakto::Deserializer::deserialize_any(#deserializer, #value)",
                            {{"deserializer", *deserializer}, {"value", value}});
  } else if (variant_ident && flatten) {
    dispatch = quote::quote("_vakto::de::VariantAccess::newtype_variant_seed(__variant, #value)", {{"value", value}});
  } else if (variant_ident) {
    dispatch =
        quote::quote("_vakto::de::VariantAccess::struct_variant(__variant, __FIELDS, #value)", {{"value", value}});
  } else if (flatten) {
    dispatch = quote::quote("_vakto::Deserializer::deserialize_map(__deserializer, #value)", {{"value", value}});
  } else {
    dispatch = quote::quote("_vakto::Deserializer::deserialize_struct(__deserializer, #name, __FIELDS, #value)",
                            {{"name", container_name(cattrs)}, {"value", value}});
  }

  tok::TokenStream seed_impl;
  if (variant_ident && flatten) {
    seed_impl = quote::quote(R"(
      impl #de_impl_generics _vakto::de::DeserializeSeed<#delife> for __Visitor #de_ty_generics #where_clause {
          type Value = #this #ty_generics;

          fn deserialize<__D>(self, __deserializer: __D) -> _vakto::export::Result<Self::Value, __D::Error>
          where
              __D: _vakto::Deserializer<#delife>,
          {
              _vakto::Deserializer::deserialize_map(__deserializer, self)
          }
      }
    )", {{"de_impl_generics", split.de_impl_generics}, {"delife", delife}, {"de_ty_generics", split.de_ty_generics},
         {"where_clause", split.where_clause}, {"this", params.this_}, {"ty_generics", split.ty_generics}});
  }

  tok::TokenStream methods = expecting_method(expecting);
  if (untagged == Untagged::No && !flatten)
    methods.append(
        visit_seq_method(params, fields, deserialize_seq(struct_path, params, fields, true, cattrs, expecting)));
  quote::quote_into(methods, R"(
    #[inline]
    fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
    where
        __A: _vakto::de::MapAccess<#delife>,
    {
        #visit_map_body
    }
  )", {{"delife", delife}, {"visit_map_body", Stmts(parts.visit_map_body)}});

  tok::Opt<fragment::Stmts> fields_const;
  if (parts.fields_const) fields_const = Stmts(*parts.fields_const);
  return Fragment::block(quote::quote(R"(
    #field_identifier
    #visitor_struct
    #visitor_impl
    #seed_impl
    #fields_const
    #dispatch
  )", {{"field_identifier", Stmts(parts.field_identifier)}, {"visitor_struct", visitor_struct(params)},
       {"visitor_impl", visitor_impl(params, methods)}, {"seed_impl", seed_impl}, {"fields_const", fields_const},
       {"dispatch", dispatch}}));
}

StructVisitorParts deserialize_struct_as_struct_visitor(const tok::TokenStream& struct_path, const Parameters& params,
                                                        const tok::Vec<ast::Field>& fields,
                                                        const attr::Container& cattrs) {
  if (cattrs.has_flatten()) throw tok::InternalError("assertion failed: !cattrs.has_flatten()");
  tok::Vec<IdentifierEntry> entries;
  tok::Vec<tok::Literal> names;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].attrs.skip_deserializing()) continue;
    entries.push_back(struct_field_entry(fields[i], i));
    names.push_back(quote::lit_str(entries.back().name));
  }
  Fragment fields_const =
      Fragment::block(quote::quote("const __FIELDS: &'static [&'static str] = &[#(#names),*];", {{"names", names}}));
  return StructVisitorParts{deserialize_generated_identifier(entries, cattrs, false, tok::none),
                            std::move(fields_const), deserialize_map(struct_path, params, fields, cattrs)};
}

StructVisitorParts deserialize_struct_as_map_visitor(const tok::TokenStream& struct_path, const Parameters& params,
                                                     const tok::Vec<ast::Field>& fields,
                                                     const attr::Container& cattrs) {
  tok::Vec<IdentifierEntry> entries;
  for (size_t i = 0; i < fields.size(); ++i)
    if (!fields[i].attrs.skip_deserializing() && !fields[i].attrs.flatten())
      entries.push_back(struct_field_entry(fields[i], i));
  return StructVisitorParts{deserialize_generated_identifier(entries, cattrs, false, tok::none), tok::none,
                            deserialize_map(struct_path, params, fields, cattrs)};
}

}  // namespace vakto_derive::de
