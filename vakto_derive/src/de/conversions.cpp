/*
 * Generates the bodies for types that are read through something simpler: a transparent struct
 * through its one field, a type converted from another through `From` or `TryFrom`, and a unit
 * struct through a visitor. Each function returns a block that expects `__deserializer` in scope
 * and evaluates to the result.
 */
#include "de/de_internal.h"
#include "quote/quote.h"
#include "tokens/vec.h"

namespace vakto_derive::de {

Fragment deserialize_transparent(const ast::Container& cont, const Parameters& params) {
  if (cont.data.is_enum()) throw tok::InternalError("internal error: entered unreachable code");
  const ast::Field* transparent = nullptr;
  // Iterates by reference because the address of the field found is kept and compared again below;
  // a copy would never match.
  for (const ast::Field& f : cont.data.fields) {
    if (f.attrs.transparent()) {
      transparent = &f;
      break;
    }
  }
  if (!transparent) throw tok::InternalError("a transparent struct without its transparent field");

  // Without a custom function, the call carries the field's span, so an error about a missing
  // `Deserialize` points at that field.
  const tok::TokenStream deserialize_fn =
      transparent->attrs.deserialize_with()
          ? tok::to_token_stream(*transparent->attrs.deserialize_with())
          : quote::quote_spanned(field_span(*transparent), "_vakto::Deserialize::deserialize");
  tok::Vec<tok::TokenStream> assigns;
  // A Rust struct literal must name every field, so the others are filled in as well: by
  // `Default`, by the given path, or else by `PhantomData`, which compiles only for a field of
  // that type. With a transparent `a` and a marker `b`, the literal holds `a: __transparent` and
  // `b: PhantomData`.
  for (const ast::Field& f : cont.data.fields) {
    const attr::Default& d = f.attrs.default_();
    if (&f == transparent) {
      assigns.push_back(quote::quote("#member: __transparent", {{"member", f.member}}));
    } else if (d.is_default()) {
      assigns.push_back(quote::quote("#member: _vakto::export::Default::default()", {{"member", f.member}}));
    } else if (const syn::ExprPath* path = d.as_path()) {
      assigns.push_back(quote::quote("#member: #path()", {{"member", f.member}, {"path", *path}}));
    } else {
      assigns.push_back(quote::quote("#member: _vakto::export::PhantomData", {{"member", f.member}}));
    }
  }
  return Fragment::block(quote::quote(
      "_vakto::export::Result::map(#deserialize_fn(__deserializer), |__transparent| #this { #(#assigns),* })",
      {{"deserialize_fn", deserialize_fn}, {"this", params.this_}, {"assigns", assigns}}));
}

// `From` cannot fail, so `map` is enough, and errors can come only from reading the source type.
// The target of the conversion is inferred from the expected result.
Fragment deserialize_from(const syn::Type& type_from) {
  return Fragment::block(quote::quote(R"(
    _vakto::export::Result::map(
        <#from_type as _vakto::Deserialize>::deserialize(__deserializer),
        _vakto::export::From::from)
  )", {{"from_type", type_from}}));
}

// A closure parameter is a pattern: a plain `v` would match a constant `v`
// in scope rather than bind.
Fragment deserialize_try_from(const syn::Type& type_try_from) {
  // The conversion returns a `Result` of its own, so `and_then` keeps the two from nesting. Its
  // error is turned into the deserializer's error type by `custom`.
  return Fragment::block(quote::quote(R"(
    _vakto::export::Result::and_then(
        <#try_from_type as _vakto::Deserialize>::deserialize(__deserializer),
        |__value| _vakto::export::TryFrom::try_from(__value).map_err(_vakto::de::Error::custom))
  )", {{"try_from_type", type_try_from}}));
}

// The two forms share `visit_unit` and differ only in how the visitor is declared. The expecting
// text uses the type's name, while the deserializer receives the container name, which an
// attribute may have changed.
Fragment deserialize_unit_struct(const Parameters& params, const attr::Container& cattrs) {
  const tok::String expecting = "unit struct " + params.type_name();
  const tok::TokenStream methods = quote::quote(R"(
    #expecting_method

    #[inline]
    fn visit_unit<__E>(self) -> _vakto::export::Result<Self::Value, __E>
    where
        __E: _vakto::de::Error,
    {
        _vakto::export::Ok(#this)
    }
  )", {{"expecting_method", expecting_method(expecting)}, {"this", params.this_}});
  if (!params.generics.params.empty()) {
    // Only const parameters can go unused; the visitor needs them to name
    // the type, so it is the standard one.
    return Fragment::block(quote::quote(R"(
      #visitor_struct
      #visitor_impl
      _vakto::Deserializer::deserialize_unit_struct(__deserializer, #name, #visitor_value)
    )", {{"visitor_struct", visitor_struct(params)}, {"visitor_impl", visitor_impl(params, methods)},
         {"name", container_name(cattrs)}, {"visitor_value", visitor_value(params)}}));
  }
  // Without generics the visitor needs no fields or markers, so a unit struct does, and `'de` is
  // introduced by the impl alone.
  return Fragment::block(quote::quote(R"(
    struct __Visitor;

    impl<'de> _vakto::de::Visitor<'de> for __Visitor {
        type Value = #this;

        #methods
    }

    _vakto::Deserializer::deserialize_unit_struct(__deserializer, #name, __Visitor)
  )", {{"this", params.this_}, {"methods", methods}, {"name", container_name(cattrs)}}));
}

}  // namespace vakto_derive::de
