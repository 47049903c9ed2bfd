/*
 * Generates a Rust block that lets a user's `serialize_with` function stand in for a `Serialize`
 * impl. The block defines a local struct borrowing the values, implements `Serialize` for it by
 * calling the function, and evaluates to a reference to an instance. The field and variant entry
 * points build parallel lists of types and expressions and pass them to `wrap_serialize_with`.
 */
#include "bound.h"
#include "internals/receiver.h"
#include "quote/quote.h"
#include "ser/ser_internal.h"
#include "tokens/vec.h"

namespace vakto_derive::ser {

// `field_expr` goes unchanged into a slot of type `&'__a T`, so it must already evaluate to a
// reference, such as `&self.x`.
tok::TokenStream wrap_serialize_field_with(const Parameters& params, const syn::Type& field_ty,
                                           const syn::ExprPath& serialize_with, tok::TokenStream field_expr) {
  tok::Vec<tok::TokenStream> field_exprs;
  field_exprs.push_back(std::move(field_expr));
  return wrap_serialize_with(params, serialize_with, {TypeRef{&field_ty}}, field_exprs);
}

// The expressions are the names bound by the surrounding match arm: `a, b` for named fields,
// `__field0, __field1` for unnamed ones. A unit variant gives two empty lists.
tok::TokenStream wrap_serialize_variant_with(const Parameters& params, const syn::ExprPath& serialize_with,
                                             const ast::Variant& variant) {
  tok::Vec<TypeRef> field_tys;
  tok::Vec<tok::TokenStream> field_exprs;
  field_tys.reserve(variant.fields.size());
  field_exprs.reserve(variant.fields.size());
  for (size_t i = 0; i < variant.fields.size(); ++i) {
    const ast::Field& field = variant.fields[i];
    field_tys.push_back(TypeRef{field.ty});
    field_exprs.push_back(field.member.is_named() ? tok::to_token_stream(*field.member.named)
                                                  : tok::to_token_stream(quote::ident("__field", i)));
  }
  return wrap_serialize_with(params, serialize_with, field_tys, field_exprs);
}

tok::TokenStream wrap_serialize_with(const Parameters& params, const syn::ExprPath& serialize_with,
                                     const tok::Vec<TypeRef>& field_tys,
                                     const tok::Vec<tok::TokenStream>& field_exprs) {
  // Types and values are expanded by separate repetitions in the template, so unequal lists would
  // yield a tuple that doesn't fit its declared type.
  if (field_tys.size() != field_exprs.size()) throw tok::InternalError("wrapped types and values differ in number");
  // Without values there is nothing to borrow, so no lifetime either.
  const syn::Generics wrapper_generics =
      field_exprs.empty() ? params.generics : bound::with_lifetime_bound(params.generics, "'__a");
  // Rust allows no suffix on a tuple index: `self.values.0` is valid, `self.values.0usize` is not.
  tok::Vec<tok::Literal> field_access;
  field_access.reserve(field_exprs.size());
  for (size_t n = 0; n < field_exprs.size(); ++n) field_access.push_back(quote::lit_unsuffixed(n));
  tok::Vec<internals::TypeInItem> wrapped_tys;
  wrapped_tys.reserve(field_tys.size());
  // These types are printed inside a nested struct, where the enclosing impl's `Self` and generics
  // are out of reach, so each travels with the target type and its generics.
  for (const TypeRef& ty : field_tys) wrapped_tys.push_back({ty.node, &params.this_, &params.generics});
  // `phantom` mentions the target type so that every generic parameter is used, which Rust demands
  // even when no wrapped field names it. The comma inside each repetition keeps a single value a
  // tuple, `(&self.x,)`, and puts `__s` last in the call.
  return quote::quote(R"({
    struct __SerializeWith #wrapper_impl_generics #where_clause {
        values: (#(&'__a #field_tys,)*),
        phantom: _vakto::export::PhantomData<#this #ty_generics>,
    }

    impl #wrapper_impl_generics _vakto::Serialize for __SerializeWith #wrapper_ty_generics #where_clause {
        fn serialize<__S>(&self, __s: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            #serialize_with(#(self.values.#field_access,)* __s)
        }
    }

    &__SerializeWith {
        values: (#(#field_exprs,)*),
        phantom: _vakto::export::PhantomData::<#this #ty_generics>,
    }
  })", {{"wrapper_impl_generics", wrapper_generics.impl_generics()},
        {"wrapper_ty_generics", wrapper_generics.type_generics()},
        {"where_clause", params.generics.where_view()},
        {"field_tys", wrapped_tys},
        {"this", params.this_},
        {"ty_generics", params.generics.type_generics()},
        {"serialize_with", serialize_with},
        {"field_access", field_access},
        {"field_exprs", field_exprs}});
}

}  // namespace vakto_derive::ser
