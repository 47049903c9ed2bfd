/*
 * Supplies pieces that the struct and enum generators share: field names, wrappers for user-given
 * deserialize functions, and the expression for a field that was not in the input. A wrapper is a
 * local Rust type whose Deserialize impl calls the user's function, which lets that function be
 * used where the framework expects a type. For variants a closure is added that turns the wrapped
 * value back into the variant.
 */
#include "de/de_internal.h"
#include "quote/quote.h"
#include "tokens/vec.h"

namespace vakto_derive::de {

// The number is the declaration index, with skipped fields counted. The same identifier names the
// slot variable and the __Field variant in the map code, so both sides must use this function.
tok::Ident field_i(size_t i) { return quote::ident("__field", i); }

// Returns the wrapper's items and its type separately: the items must be emitted in a scope that
// encloses each use of the type. The value type may be any type that the user's function returns.
Wrapper wrap_deserialize_with(const Parameters& params, const tok::TokenStream& value_ty,
                              const syn::ExprPath& deserialize_with) {
  const SplitGenerics split = split_with_de_lifetime(params);
  const syn::Lifetime delife = params.borrowed.de_lifetime();
  Wrapper w;
  // Rust rejects a struct with unused type or lifetime parameters. The two PhantomData members use
  // the generics of the target type and the deserializer lifetime, whatever value_ty mentions, and
  // hold no data.
  w.items = quote::quote(R"(
    struct __DeserializeWith #de_impl_generics #where_clause {
        value: #value_ty,
        phantom: _vakto::export::PhantomData<#this #ty_generics>,
        lifetime: _vakto::export::PhantomData<&#delife ()>,
    }

    impl #de_impl_generics _vakto::Deserialize<#delife> for __DeserializeWith #de_ty_generics #where_clause {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<#delife>,
        {
            _vakto::export::Ok(__DeserializeWith {
                value: try!(#deserialize_with(__deserializer)),
                phantom: _vakto::export::PhantomData,
                lifetime: _vakto::export::PhantomData,
            })
        }
    }
  )", {{"de_impl_generics", split.de_impl_generics}, {"where_clause", split.where_clause},
       {"value_ty", value_ty}, {"this", params.this_}, {"ty_generics", split.ty_generics}, {"delife", delife},
       {"de_ty_generics", split.de_ty_generics}, {"deserialize_with", deserialize_with}});
  w.type = quote::quote("__DeserializeWith #de_ty_generics", {{"de_ty_generics", split.de_ty_generics}});
  return w;
}

Wrapper wrap_deserialize_field_with(const Parameters& params, const syn::Type& field_ty,
                                    const syn::ExprPath& deserialize_with) {
  return wrap_deserialize_with(params, tok::to_token_stream(internals::TypeInItem{&field_ty, &params.this_, &params.generics}),
                              deserialize_with);
}

// All fields of the variant are read by a single call of the user's function, so their types are
// joined in one value type: () for no fields, T for one, and (T, U) for two.
VariantWrapper wrap_deserialize_variant_with(const Parameters& params, const ast::Variant& variant,
                                             const syn::ExprPath& deserialize_with) {
  tok::Vec<internals::TypeInItem> field_tys;
  tok::Vec<Ref<ast::Member>> members;
  tok::Vec<tok::Literal> positions;
  for (size_t n = 0; n < variant.fields.size(); ++n) {
    field_tys.push_back(field_type(params, variant.fields[n]));
    members.push_back(Ref<ast::Member>{&variant.fields[n].member});
    // Tuple access needs a bare number, as in value.0; a suffixed literal such as 0usize is not
    // accepted there.
    positions.push_back(quote::lit_unsuffixed(n));
  }
  // No trailing comma is written, so one field gives ( T ), which Rust reads as plain T and not as
  // a tuple. The closures below depend on that.
  const tok::TokenStream value_ty = quote::quote("( #(#field_tys),* )", {{"field_tys", field_tys}});
  Wrapper w = wrap_deserialize_with(params, value_ty, deserialize_with);

  const quote::Args names = {{"this", params.this_}, {"variant", variant.ident}};
  tok::TokenStream unwrap;
  switch (variant.style) {
    case ast::Style::Struct:
      // With one field the wrapped value is the field itself, so .0 would be wrong; with two or
      // more fields each member takes its position in the tuple.
      if (variant.fields.size() == 1) {
        unwrap = quote::quote("|__wrap| #this::#variant { #member: __wrap.value }",
                              {{"this", params.this_}, {"variant", variant.ident}, {"member", members.front()}});
      } else {
        unwrap = quote::quote("|__wrap| #this::#variant { #(#members: __wrap.value.#positions),* }",
                              {{"this", params.this_}, {"variant", variant.ident}, {"members", members},
                               {"positions", positions}});
      }
      break;
    case ast::Style::Tuple:
      unwrap = quote::quote("|__wrap| #this::#variant(#(__wrap.value.#positions),*)",
                            {{"this", params.this_}, {"variant", variant.ident}, {"positions", positions}});
      break;
    case ast::Style::Newtype: unwrap = quote::quote("|__wrap| #this::#variant(__wrap.value)", names); break;
    // The wrapped value is () and is dropped; the user's function has still run and may have
    // failed.
    case ast::Style::Unit: unwrap = quote::quote("|__wrap| #this::#variant", names); break;
  }
  return VariantWrapper{std::move(w.items), std::move(w.type), std::move(unwrap)};
}

// Picks the value by priority: the field's own default, its default function, the container
// default, and last the missing-field path. The last two kinds of expression can leave the
// generated function early, so the result belongs inside a function that returns a Result.
Fragment expr_is_missing(const ast::Field& field, const attr::Container& cattrs) {
  const attr::Default& own = field.attrs.default_();
  if (own.is_default()) {
    tok::TokenStream func = quote::quote_spanned(field_span(field), "_vakto::export::Default::default");
    return Fragment::expr(quote::quote("#func()", {{"func", func}}));
  }
  if (const syn::ExprPath* path = own.as_path()) return Fragment::expr(quote::quote("#path()", {{"path", *path}}));
  // The expression takes one member out of __default, so let_container_default must have been
  // emitted earlier in the same scope.
  if (!cattrs.default_().is_none())
    return Fragment::expr(quote::quote("__default.#member", {{"member", field.member}}));
  const tok::Literal name = quote::lit_str(field.attrs.name().deserialize_name());
  // A field with its own deserialize function reports the missing field directly. This form names
  // __A, so it fits only where that type parameter is in scope.
  if (field.attrs.deserialize_with())
    return Fragment::expr(quote::quote(
        "return _vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field(#name))", {{"name", name}}));
  tok::TokenStream func = quote::quote_spanned(field_span(field), "_vakto::private::de::missing_field");
  return Fragment::expr(quote::quote("try!(#func(#name))", {{"func", func}, {"name", name}}));
}

// A newtype variant whose field is skipped has nothing to read from the input and is treated as a
// unit variant. Struct and tuple variants keep their style even if all their fields are skipped.
ast::Style effective_style(const ast::Variant& variant) {
  if (variant.style == ast::Style::Newtype && !variant.fields.empty() &&
      variant.fields.front().attrs.skip_deserializing())
    return ast::Style::Unit;
  return variant.style;
}

}  // namespace vakto_derive::de
