#include "de/de_internal.h"
#include "quote/quote.h"
#include "internals/internals.h"
#include "tokens/vec.h"

namespace vakto_derive::de {

// ------------------------------------- the standard visitor declaration

tok::TokenStream visitor_struct(const Parameters& params, tok::Str name) {
  const SplitGenerics split = split_with_de_lifetime(params);
  return quote::quote(R"(
    struct #name #de_impl_generics #where_clause {
        marker: _vakto::export::PhantomData<#this #ty_generics>,
        lifetime: _vakto::export::PhantomData<&#delife ()>,
    }
  )", {{"name", quote::ident(name)}, {"de_impl_generics", split.de_impl_generics},
       {"where_clause", split.where_clause}, {"this", params.this_}, {"ty_generics", split.ty_generics},
       {"delife", params.borrowed.de_lifetime()}});
}

tok::TokenStream expecting_method(const tok::String& expecting) {
  return quote::quote(R"(
    fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
        _vakto::export::Formatter::write_str(__formatter, #expecting)
    }
  )", {{"expecting", quote::lit_str(expecting)}});
}

tok::TokenStream visitor_impl(const Parameters& params, const tok::TokenStream& methods, tok::Str name) {
  const SplitGenerics split = split_with_de_lifetime(params);
  return quote::quote(R"(
    impl #de_impl_generics _vakto::de::Visitor<#delife> for #name #de_ty_generics #where_clause {
        type Value = #this #ty_generics;

        #methods
    }
  )", {{"de_impl_generics", split.de_impl_generics}, {"delife", params.borrowed.de_lifetime()},
       {"name", quote::ident(name)}, {"de_ty_generics", split.de_ty_generics}, {"where_clause", split.where_clause},
       {"this", params.this_}, {"ty_generics", split.ty_generics}, {"methods", methods}});
}

tok::TokenStream visitor_value(const Parameters& params, tok::Str name) {
  return quote::quote(R"(
    #name {
        marker: _vakto::export::PhantomData::<#this #ty_generics>,
        lifetime: _vakto::export::PhantomData,
    }
  )", {{"name", quote::ident(name)}, {"this", params.this_}, {"ty_generics", params.generics.type_generics()}});
}

bool all_skipped(const tok::Vec<ast::Field>& fields) {
  for (const ast::Field& f : fields)
    if (!f.attrs.skip_deserializing()) return false;
  return true;
}

tok::TokenStream visit_seq_method(const Parameters& params, const tok::Vec<ast::Field>& fields,
                                  const Fragment& seq_body) {
  const tok::TokenStream seq_var = all_skipped(fields) ? quote::quote("_") : quote::quote("mut __seq");
  return quote::quote(R"(
    #[inline]
    fn visit_seq<__A>(self, #seq_var: __A) -> _vakto::export::Result<Self::Value, __A::Error>
    where
        __A: _vakto::de::SeqAccess<#delife>,
    {
        #seq_body
    }
  )", {{"seq_var", seq_var}, {"delife", params.borrowed.de_lifetime()}, {"seq_body", Stmts(seq_body)}});
}

tok::TokenStream construct_path(const Parameters& params, const tok::Opt<tok::Ident>& variant_ident) {
  tok::TokenStream path = params.has_getter ? tok::to_token_stream(params.local) : tok::to_token_stream(params.this_);
  if (variant_ident) quote::quote_into(path, "::#variant", {{"variant", *variant_ident}});
  return path;
}

tok::TokenStream into_target(const Parameters& params, tok::TokenStream value) {
  if (!params.has_getter) return value;
  // The remote type takes the local type's generic arguments, which
  // inference cannot supply to a turbofish.
  return quote::quote("_vakto::export::Into::<#this #ty_generics>::into(#value)",
                      {{"this", params.this_}, {"ty_generics", params.generics.type_generics()}, {"value", value}});
}

tok::TokenStream let_container_default(const attr::Container& cattrs) {
  const attr::Default& d = cattrs.default_();
  if (d.is_default()) return quote::quote("let __default: Self::Value = _vakto::export::Default::default();");
  if (const syn::ExprPath* path = d.as_path())
    return quote::quote("let __default: Self::Value = #path();", {{"path", *path}});
  return {};
}

tok::Literal container_name(const attr::Container& cattrs) { return quote::lit_str(cattrs.name().deserialize_name()); }

// ------------------------------------------------------ sequence visitors

Fragment deserialize_tuple(const tok::Opt<tok::Ident>& variant_ident, const Parameters& params,
                           const tok::Vec<ast::Field>& fields, const attr::Container& cattrs,
                           tok::Opt<tok::TokenStream> deserializer) {
  const tok::TokenStream type_path = construct_path(params, variant_ident);
  const tok::String expecting = variant_ident
                                    ? "tuple variant " + params.type_name() + "::" + internals::ident_text(*variant_ident)
                                    : "tuple struct " + params.type_name();
  const tok::Literal n = quote::lit_usize(fields.size());

  tok::TokenStream methods = expecting_method(expecting);
  if (!variant_ident && fields.size() == 1)
    methods.append(deserialize_newtype_struct(type_path, params, fields.front(), cattrs));
  const Fragment seq_body = deserialize_seq(type_path, params, fields, false, cattrs, expecting);
  methods.append(visit_seq_method(params, fields, seq_body));

  const tok::TokenStream value = visitor_value(params);
  tok::TokenStream dispatch;
  if (deserializer) {
    dispatch = quote::quote("_vakto::Deserializer::deserialize_tuple(#deserializer, #n, #value)",
                            {{"deserializer", *deserializer}, {"n", n}, {"value", value}});
  } else if (variant_ident) {
    dispatch = quote::quote("_vakto::de::VariantAccess::tuple_variant(__variant, #n, #value)",
                            {{"n", n}, {"value", value}});
  } else if (fields.size() == 1) {
    dispatch = quote::quote("_vakto::Deserializer::deserialize_newtype_struct(__deserializer, #name, #value)",
                            {{"name", container_name(cattrs)}, {"value", value}});
  } else {
    dispatch = quote::quote("_vakto::Deserializer::deserialize_tuple_struct(__deserializer, #name, #n, #value)",
                            {{"name", container_name(cattrs)}, {"n", n}, {"value", value}});
  }

  return Fragment::block(quote::quote("#visitor_struct #visitor_impl #dispatch",
                                      {{"visitor_struct", visitor_struct(params)},
                                       {"visitor_impl", visitor_impl(params, methods)},
                                       {"dispatch", dispatch}}));
}

Fragment deserialize_seq(const tok::TokenStream& type_path, const Parameters& params,
                         const tok::Vec<ast::Field>& fields, bool is_struct, const attr::Container& cattrs,
                         const tok::String& expecting) {
  size_t count = 0;
  for (const ast::Field& f : fields)
    if (!f.attrs.skip_deserializing()) ++count;
  const tok::Literal seq_expecting =
      quote::lit_str(count == 1 ? expecting + " with 1 element"
                                : expecting + " with " + tok::to_string(count) + " elements");

  tok::Vec<tok::TokenStream> statements;
  tok::Vec<tok::Ident> vars;
  tok::Vec<Ref<ast::Member>> members;
  size_t index = 0;
  for (size_t i = 0; i < fields.size(); ++i) {
    const ast::Field& field = fields[i];
    const tok::Ident var = field_i(i);
    vars.push_back(var);
    members.push_back(Ref<ast::Member>{&field.member});
    if (field.attrs.skip_deserializing()) {
      statements.push_back(quote::quote("let #var = #missing;",
                                        {{"var", var}, {"missing", fragment::Expr{expr_is_missing(field, cattrs)}}}));
      continue;
    }
    tok::TokenStream next;
    if (const syn::ExprPath* with = field.attrs.deserialize_with()) {
      const Wrapper w = wrap_deserialize_field_with(params, *field.ty, *with);
      next = quote::quote(R"({
        #wrapper
        _vakto::export::Option::map(
            try!(_vakto::de::SeqAccess::next_element::<#wrapper_ty>(&mut __seq)),
            |__wrap| __wrap.value)
      })", {{"wrapper", w.items}, {"wrapper_ty", w.type}});
    } else {
      const tok::TokenStream next_element = quote::quote_spanned(
          field_span(field), "_vakto::de::SeqAccess::next_element::<#field_ty>", {{"field_ty", field_type(params, field)}});
      next = quote::quote("try!(#next_element(&mut __seq))", {{"next_element", next_element}});
    }
    tok::TokenStream if_none;
    const attr::Default& own = field.attrs.default_();
    if (own.is_default()) {
      if_none = quote::quote("_vakto::export::Default::default()");
    } else if (const syn::ExprPath* path = own.as_path()) {
      if_none = quote::quote("#path()", {{"path", *path}});
    } else {
      if_none = quote::quote(
          "return _vakto::export::Err(_vakto::de::Error::invalid_length(#index, &#seq_expecting));",
          {{"index", quote::lit_usize(index)}, {"seq_expecting", seq_expecting}});
    }
    statements.push_back(quote::quote(R"(
      let #var = match #next {
          _vakto::export::Some(__value) => __value,
          _vakto::export::None => {
              #if_none
          }
      };
    )", {{"var", var}, {"next", next}, {"if_none", if_none}}));
    ++index;
  }

  const tok::TokenStream result =
      is_struct ? quote::quote("#type_path { #(#members: #vars),* }",
                               {{"type_path", type_path}, {"members", members}, {"vars", vars}})
                : quote::quote("#type_path(#(#vars),*)", {{"type_path", type_path}, {"vars", vars}});
  return Fragment::block(quote::quote("#let_default #(#statements)* _vakto::export::Ok(#result)",
                                      {{"let_default", let_container_default(cattrs)}, {"statements", statements},
                                       {"result", into_target(params, result)}}));
}

tok::TokenStream deserialize_newtype_struct(const tok::TokenStream& type_path, const Parameters& params,
                                            const ast::Field& field, const attr::Container& cattrs) {
  tok::TokenStream value, let_default;
  if (field.attrs.skip_deserializing()) {
    // The field's type need not be Deserialize: the value is passed over
    // and the field takes what it takes when missing.
    value = quote::quote(
        "{ let _ = try!(<_vakto::de::IgnoredAny as _vakto::Deserialize>::deserialize(__e)); #missing }",
        {{"missing", fragment::Expr{expr_is_missing(field, cattrs)}}});
    let_default = let_container_default(cattrs);
  } else if (const syn::ExprPath* with = field.attrs.deserialize_with()) {
    value = quote::quote("try!(#path(__e))", {{"path", *with}});
  } else {
    const tok::TokenStream deserialize = quote::quote_spanned(
        field_span(field), "<#field_ty as _vakto::Deserialize>::deserialize", {{"field_ty", field_type(params, field)}});
    value = quote::quote("try!(#deserialize(__e))", {{"deserialize", deserialize}});
  }
  const tok::TokenStream result = into_target(params, quote::quote("#type_path(__field0)", {{"type_path", type_path}}));
  return quote::quote(R"(
    #[inline]
    fn visit_newtype_struct<__E>(self, __e: __E) -> _vakto::export::Result<Self::Value, __E::Error>
    where
        __E: _vakto::Deserializer<#delife>,
    {
        #let_default
        let __field0: #field_ty = #value;
        _vakto::export::Ok(#result)
    }
  )", {{"delife", params.borrowed.de_lifetime()}, {"let_default", let_default},
       {"field_ty", field_type(params, field)}, {"value", value}, {"result", result}});
}

}  // namespace vakto_derive::de
