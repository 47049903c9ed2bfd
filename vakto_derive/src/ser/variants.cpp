/*
 * Builds the Rust tokens for the body of a match arm that serializes a tuple or struct variant.
 * The arm has already bound the fields to local names, and the statements come from the same
 * visitors as for structs, called with `is_enum` true. The tagging kind decides which serializer
 * call opens the state and whether the variant's name is written. A flattened field sends a struct
 * variant to the map form, and with external tagging that map needs a local wrapper type.
 */
#include "bound.h"
#include "internals/receiver.h"
#include "quote/quote.h"
#include "ser/ser_internal.h"
#include "tokens/vec.h"

namespace vakto_derive::ser {

namespace {

// `N` and `if skip(binding) { 0 } else { 1 }` for each conditional field,
// over the fields the arm bound: `__field{i}` in a tuple variant, the
// field's name in a struct one.
tok::TokenStream variant_len(const tok::Vec<ast::Field>& fields, bool is_struct) {
  // Plays the part that `length` has for structs, but hands the predicate a binding instead of a
  // member access. Its filters have to match the visitors', or the announced length differs from
  // what is written.
  size_t always = 0;
  tok::Vec<tok::TokenStream> conditional;
  for (size_t i = 0; i < fields.size(); ++i) {
    const ast::Field& field = fields[i];
    if (field.attrs.skip_serializing()) continue;
    if (const syn::ExprPath* skip_path = field.attrs.skip_serializing_if()) {
      // `i` advances over skipped fields as well, so the name agrees with the one the tuple
      // visitor uses.
      tok::TokenStream binding = is_struct ? tok::to_token_stream(field.member)
                                           : tok::to_token_stream(quote::ident("__field", i));
      conditional.push_back(quote::quote("if #skip_path(#binding) { 0 } else { 1 }",
                                         {{"skip_path", *skip_path}, {"binding", binding}}));
    } else {
      ++always;
    }
  }
  return length_expr({}, always, conditional);
}

}  // namespace

// The external form passes the enum's name with the variant's index and name. The other form is a
// bare tuple that holds just the elements.
Fragment serialize_tuple_variant(const TupleVariant& context, const Parameters& params,
                                 const tok::Vec<ast::Field>& fields) {
  const bool external = context.kind == TupleVariant::Kind::ExternallyTagged;
  // The trait chosen here has to fit the call that opens the state below, as each statement names
  // the trait in its path.
  tok::Vec<tok::TokenStream> statements = serialize_tuple_struct_visitor(
      fields, params, true, external ? TupleTrait::SerializeTupleVariant : TupleTrait::SerializeTuple);
  const tok::Opt<tok::Ident> let_mut = mut_if(any_serialized(fields));
  const tok::TokenStream len = variant_len(fields, false);
  if (external) {
    return Fragment::block(quote::quote(R"(
      let #let_mut __vakto_state = try!(_vakto::Serializer::serialize_tuple_variant(
          __serializer, #container_name, #variant_index, #variant_name, #len));
      #(#statements)*
      _vakto::ser::SerializeTupleVariant::end(__vakto_state)
    )", {{"let_mut", let_mut}, {"container_name", quote::lit_str(context.type_name)},
         {"variant_index", quote::lit_u32(context.variant_index)},
         {"variant_name", quote::lit_str(context.variant_name)}, {"len", len}, {"statements", statements}}));
  }
  return Fragment::block(quote::quote(R"(
    let #let_mut __vakto_state = try!(_vakto::Serializer::serialize_tuple(__serializer, #len));
    #(#statements)*
    _vakto::ser::SerializeTuple::end(__vakto_state)
  )", {{"let_mut", let_mut}, {"len", len}, {"statements", statements}}));
}

Fragment serialize_struct_variant(const StructVariant& context, const Parameters& params,
                                  const tok::Vec<ast::Field>& fields, const tok::String& name) {
  // One flattened field is enough to turn the whole variant into a map.
  for (const ast::Field& f : fields)
    if (f.attrs.flatten()) return serialize_struct_variant_with_flatten(context, params, fields, name);

  // The internally tagged and untagged forms look like ordinary structs to the serializer, so they
  // share a trait.
  const StructTrait struct_trait = context.kind == StructVariant::Kind::ExternallyTagged
                                       ? StructTrait::SerializeStructVariant
                                       : StructTrait::SerializeStruct;
  tok::Vec<tok::TokenStream> statements = serialize_struct_visitor(fields, params, true, struct_trait);
  const tok::Opt<tok::Ident> let_mut = mut_if(any_serialized(fields));
  const tok::TokenStream len = variant_len(fields, true);
  const tok::Literal struct_name = quote::lit_str(name);
  const tok::Literal variant_name = quote::lit_str(context.variant_name);

  switch (context.kind) {
    case StructVariant::Kind::ExternallyTagged:
      return Fragment::block(quote::quote(R"(
        let #let_mut __vakto_state = try!(_vakto::Serializer::serialize_struct_variant(
            __serializer, #struct_name, #variant_index, #variant_name, #len,));
        #(#statements)*
        _vakto::ser::SerializeStructVariant::end(__vakto_state)
      )", {{"let_mut", let_mut}, {"struct_name", struct_name},
           {"variant_index", quote::lit_u32(context.variant_index)}, {"variant_name", variant_name},
           {"len", len}, {"statements", statements}}));
    case StructVariant::Kind::InternallyTagged:
      // The tag is held as an optional and is required for this kind alone.
      if (!context.tag) throw tok::InternalError("an internally tagged struct variant without its tag");
      // The added 1 is the tag: two plain fields give `2 + 1`. The tag write always borrows the
      // state mutably, so `mut` is fixed here and `let_mut` is not consulted.
      return Fragment::block(quote::quote(R"(
        let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(
            __serializer, #struct_name, #len + 1,));
        try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, #tag, #variant_name,));
        #(#statements)*
        _vakto::ser::SerializeStruct::end(__vakto_state)
      )", {{"struct_name", struct_name}, {"len", len}, {"tag", quote::lit_str(*context.tag)},
           {"variant_name", variant_name}, {"statements", statements}}));
    // Nothing in the output says which variant was written.
    case StructVariant::Kind::Untagged:
      return Fragment::block(quote::quote(R"(
        let #let_mut __vakto_state = try!(_vakto::Serializer::serialize_struct(
            __serializer, #struct_name, #len,));
        #(#statements)*
        _vakto::ser::SerializeStruct::end(__vakto_state)
      )", {{"let_mut", let_mut}, {"struct_name", struct_name}, {"len", len}, {"statements", statements}}));
  }
  throw tok::InternalError("internal error: entered unreachable code");
}

// A struct variant call takes a length up front, which flattened entries do not have. The untagged
// and internally tagged kinds become a map of unknown length, and the external kind a newtype
// variant whose value is such a map.
Fragment serialize_struct_variant_with_flatten(const StructVariant& context, const Parameters& params,
                                               const tok::Vec<ast::Field>& fields, const tok::String& name) {
  tok::Vec<tok::TokenStream> statements = serialize_struct_visitor(fields, params, true, StructTrait::SerializeMap);
  const tok::Opt<tok::Ident> let_mut = mut_if(any_serialized(fields));

  switch (context.kind) {
    case StructVariant::Kind::Untagged:
      return Fragment::block(quote::quote(R"(
        let #let_mut __vakto_state = try!(_vakto::Serializer::serialize_map(__serializer, _vakto::export::None));
        #(#statements)*
        _vakto::ser::SerializeMap::end(__vakto_state)
      )", {{"let_mut", let_mut}, {"statements", statements}}));
    case StructVariant::Kind::InternallyTagged:
      if (!context.tag) throw tok::InternalError("an internally tagged struct variant without its tag");
      // The tag is the first entry, ahead of the fields.
      return Fragment::block(quote::quote(R"(
        let mut __vakto_state = try!(_vakto::Serializer::serialize_map(__serializer, _vakto::export::None));
        try!(_vakto::ser::SerializeMap::serialize_entry(&mut __vakto_state, #tag, #variant_name,));
        #(#statements)*
        _vakto::ser::SerializeMap::end(__vakto_state)
      )", {{"tag", quote::lit_str(*context.tag)}, {"variant_name", quote::lit_str(context.variant_name)},
           {"statements", statements}}));
    case StructVariant::Kind::ExternallyTagged:
      break;
  }

  // The map is the value of a newtype variant: a local type borrows the
  // arm's bindings and rebinds them under the same names to write it.
  const syn::Generics wrapper_generics = bound::with_lifetime_bound(params.generics, "'__a");
  // These lists hold pointers into `fields` and `params`, which is enough because the tokens are
  // built before the function returns. Inside the wrapper a `Self` in a field type would mean the
  // wrapper, so each type travels with the enum's path and generics.
  tok::Vec<internals::TypeInItem> field_types;
  tok::Vec<Ref<ast::Member>> members;
  field_types.reserve(fields.size());
  members.reserve(fields.size());
  // Skipped fields are included: types and names pair up by position, and the arm has to bind all
  // of them.
  for (const ast::Field& f : fields) {
    field_types.push_back({f.ty, &params.this_, &params.generics});
    members.push_back(Ref<ast::Member>{&f.member});
  }
  // `data` is a tuple of shared references, so it can be copied out of `&self`. The comma after
  // each item makes a single field a tuple too: `(a,)`. `PhantomData` mentions the enum with its
  // generics, as Rust rejects a struct with type parameters that no field uses. The enum takes
  // `ty_generics`, without the added `'__a`, while the wrapper takes its own. Skipped members are
  // bound but unused, hence the `allow`.
  return Fragment::block(quote::quote(R"(
    struct __EnumFlatten #wrapper_generics #where_clause {
        data: (#(&'__a #field_types,)*),
        phantom: _vakto::export::PhantomData<#this #ty_generics>,
    }

    impl #wrapper_impl_generics _vakto::Serialize for __EnumFlatten #wrapper_ty_generics #where_clause {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            #[allow(unused_variables)]
            let (#(#members,)*) = self.data;
            let #let_mut __vakto_state = try!(_vakto::Serializer::serialize_map(
                __serializer, _vakto::export::None));
            #(#statements)*
            _vakto::ser::SerializeMap::end(__vakto_state)
        }
    }

    _vakto::Serializer::serialize_newtype_variant(
        __serializer,
        #struct_name,
        #variant_index,
        #variant_name,
        &__EnumFlatten {
            data: (#(#members,)*),
            phantom: _vakto::export::PhantomData::<#this #ty_generics>,
        })
  )", {{"wrapper_generics", wrapper_generics.impl_generics()},
       {"where_clause", params.generics.where_view()},
       {"field_types", field_types},
       {"this", params.this_},
       {"ty_generics", params.generics.type_generics()},
       {"wrapper_impl_generics", wrapper_generics.impl_generics()},
       {"wrapper_ty_generics", wrapper_generics.type_generics()},
       {"members", members},
       {"let_mut", let_mut},
       {"statements", statements},
       {"struct_name", quote::lit_str(name)},
       {"variant_index", quote::lit_u32(context.variant_index)},
       {"variant_name", quote::lit_str(context.variant_name)}}));
}

}  // namespace vakto_derive::ser
