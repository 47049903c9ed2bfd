/*
 * Builds the body of the generated `serialize` for an enum: one `match` with an arm for each
 * variant, in declaration order. `serialize_enum` numbers the variants and hands each to
 * `serialize_variant`, which writes the pattern that binds the fields and picks a body builder by
 * the container's tag kind. Each of the four builders first looks for a `serialize_with` on the
 * variant, then chooses by `effective_style`, leaving multi-field shapes to the shared tuple and
 * struct generators. Pattern and body are made separately and meet through the binding names,
 * `__field0`, `__field1` and so on or the members' own names, so both sides must keep the same
 * naming.
 */
#include <cstdint>
#include <limits>

#include "bound.h"
#include "internals/internals.h"
#include "internals/receiver.h"
#include "quote/quote.h"
#include "ser/ser_internal.h"
#include "tokens/vec.h"

namespace vakto_derive::ser {

using ast::Style;
using internals::TagType;

namespace {

// Names for positional bindings: `n` = 2 gives `__field0` and `__field1`, and `n` = 0 an empty
// list. The tuple pattern and the adjacently tagged helper both take their names from here, which
// is what makes them agree.
tok::Vec<tok::Ident> field_names(size_t n) {
  tok::Vec<tok::Ident> out;
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) out.push_back(quote::ident("__field", i));
  return out;
}

// The result points into `fields` instead of copying the members, so `fields` must outlive it and
// must not be resized meanwhile.
tok::Vec<Ref<ast::Member>> members(const tok::Vec<ast::Field>& fields) {
  tok::Vec<Ref<ast::Member>> out;
  out.reserve(fields.size());
  for (const ast::Field& f : fields) out.push_back(Ref<ast::Member>{&f.member});
  return out;
}

// This is the name written to the output, which `rename` can make different from the Rust
// identifier. Patterns and messages need the identifier and take `variant.ident` instead.
tok::Literal variant_name(const ast::Variant& variant) {
  return quote::lit_str(variant.attrs.name().serialize_name());
}

// `__field0`, or the `serialize_with` wrapper around it.
tok::TokenStream newtype_field_expr(const Parameters& params, const ast::Field& field) {
  // The arm's pattern binds with `ref`, so `__field0` is already a reference in the generated code
  // and is passed on without another `&`.
  tok::TokenStream field_expr = tok::to_token_stream(quote::ident("__field0"));
  if (const syn::ExprPath* path = field.attrs.serialize_with())
    return wrap_serialize_field_with(params, *field.ty, *path, std::move(field_expr));
  return field_expr;
}

// `{ "tag": "variant" }` for unit variants of the tagged representations.
Fragment tag_struct(const attr::Container& cattrs, const tok::String& tag, const ast::Variant& variant) {
  // The announced length 1 counts the tag alone. Callers choose this by effective style, so a
  // newtype variant whose field is skipped also ends here, and in the adjacent form it writes no
  // content entry at all.
  return Fragment::block(quote::quote(R"(
    let mut __struct = try!(_vakto::Serializer::serialize_struct(__serializer, #container_name, 1));
    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __struct, #tag, #variant_name));
    _vakto::ser::SerializeStruct::end(__struct)
  )", {{"container_name", container_name(cattrs)}, {"tag", quote::lit_str(tag)},
       {"variant_name", variant_name(variant)}}));
}

// Lends the arm's bindings to a local type whose `Serialize` writes the
// content, so that the content can be the value of one struct field.
Fragment adjacently_tagged_content(const Parameters& params, const ast::Variant& variant,
                                   const attr::Container& cattrs, const tok::String& tag,
                                   const tok::String& content, Fragment content_body) {
  // Each type is paired with the container's path and generics because it moves into a helper
  // struct. That struct is an item of its own, and in Rust a nested item cannot use the `Self` or
  // the type parameters of the impl around it.
  tok::Vec<internals::TypeInItem> field_types;
  field_types.reserve(variant.fields.size());
  for (const ast::Field& f : variant.fields) field_types.push_back({f.ty, &params.this_, &params.generics});
  tok::Vec<tok::TokenStream> field_bindings;
  // The declared style decides here, not the effective one, since these names must be the ones the
  // arm's pattern bound. A newtype with both `serialize_with` and a skipped field therefore still
  // lends its `__field0`.
  switch (variant.style) {
    case Style::Unit:
      // Only a variant `serialize_with` brings a unit variant here; without
      // one the unit row is taken first.
      if (!variant.attrs.serialize_with()) throw tok::InternalError("internal error: entered unreachable code");
      break;
    case Style::Newtype:
    case Style::Tuple:
      for (const tok::Ident& id : field_names(variant.fields.size())) field_bindings.push_back(tok::to_token_stream(id));
      break;
    case Style::Struct:
      for (const ast::Field& f : variant.fields) field_bindings.push_back(tok::to_token_stream(f.member));
      break;
  }
  // Rust rejects a struct with a lifetime parameter that no field uses. `'__a` is therefore added
  // only when something is borrowed; a unit variant, or one with an empty field list, keeps the
  // plain generics.
  const syn::Generics wrapper_generics =
      field_bindings.empty() ? params.generics : bound::with_lifetime_bound(params.generics, "'__a");
  const fragment::Stmts body = Stmts(std::move(content_body));
  // The bindings are used twice under the same names: outside they fill `data`, and inside the
  // `let` unpacks them, so the content body reads as if it still stood in the arm. Copying
  // `self.data` out from behind `&self` works because a tuple of shared references is `Copy`. The
  // comma inside each repetition keeps one binding a tuple, `(__field0,)`, while none gives `()`.
  // `phantom` mentions the container with its type arguments, so parameters that this variant's
  // fields do not use still count as used. The length 2 is the tag plus the content.
  return Fragment::block(quote::quote(R"(
    struct __AdjacentlyTagged #wrapper_generics #where_clause {
        data: (#(&'__a #field_types,)*),
        phantom: _vakto::export::PhantomData<#this #ty_generics>,
    }

    impl #wrapper_impl_generics _vakto::Serialize for __AdjacentlyTagged #wrapper_ty_generics #where_clause {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            #[allow(unused_variables)]
            let (#(#field_bindings,)*) = self.data;
            #content_body
        }
    }

    let mut __struct = try!(_vakto::Serializer::serialize_struct(__serializer, #container_name, 2));
    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __struct, #tag, #variant_name));
    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __struct, #content, &__AdjacentlyTagged {
        data: (#(#field_bindings,)*),
        phantom: _vakto::export::PhantomData::<#this #ty_generics>,
    }));
    _vakto::ser::SerializeStruct::end(__struct)
  )", {{"wrapper_generics", wrapper_generics.impl_generics()},
       {"where_clause", params.generics.where_view()},
       {"field_types", field_types},
       {"this", params.this_},
       {"ty_generics", params.generics.type_generics()},
       {"wrapper_impl_generics", wrapper_generics.impl_generics()},
       {"wrapper_ty_generics", wrapper_generics.type_generics()},
       {"field_bindings", field_bindings},
       {"content_body", body},
       {"container_name", container_name(cattrs)},
       {"tag", quote::lit_str(tag)},
       {"variant_name", variant_name(variant)},
       {"content", quote::lit_str(content)}}));
}

}  // namespace

// The match is on the dereferenced value, so the arms name the variants directly and take their
// fields by `ref` without moving them. With no variants the result is an empty `match`, which Rust
// accepts for an empty enum.
Fragment serialize_enum(const Parameters& params, const tok::Vec<ast::Variant>& variants,
                        const attr::Container& cattrs) {
  // The index is passed on as 32 bits, so the count is checked before the cast below could cut it
  // short.
  if (static_cast<uint64_t>(variants.size()) > std::numeric_limits<uint32_t>::max())
    throw tok::InternalError("assertion failed: variants.len() as u64 <= u64::from(u32::max_value())");
  tok::Vec<tok::TokenStream> arms;
  arms.reserve(variants.size());
  // The index is the position among all variants, skipped ones included: in `A, B, C` with `B`
  // skipped, `C` still gets 2. Leaving skipped variants out of the count would renumber those
  // after them.
  for (size_t i = 0; i < variants.size(); ++i)
    arms.push_back(serialize_variant(params, variants[i], static_cast<uint32_t>(i), cattrs));
  return Fragment::expr(quote::quote("match *#self_var { #(#arms)* }", {{"self_var", params.self_var}, {"arms", arms}}));
}

tok::TokenStream serialize_variant(const Parameters& params, const ast::Variant& variant, uint32_t variant_index,
                                   const attr::Container& cattrs) {
  const syn::Path& this_ = params.this_;
  const tok::Ident& variant_ident = variant.ident;

  // A skipped variant still needs an arm, because a Rust `match` must be exhaustive; the arm
  // returns an error when it runs. This is decided before anything else, so neither the tag kind
  // nor a `serialize_with` on the variant has an effect.
  if (variant.attrs.skip_serializing()) {
    // Stays empty for a unit variant, which has no fields to ignore.
    tok::TokenStream rest_pat;
    switch (variant.style) {
      case Style::Struct: rest_pat = quote::quote("{ .. }"); break;
      case Style::Tuple:
      case Style::Newtype: rest_pat = quote::quote("( .. )"); break;
      case Style::Unit: break;
    }
    // The message is made of Rust names, not serialize names: variant `A` of enum `E` reads `E::A`
    // even when both are renamed.
    tok::Literal message = quote::lit_str("the enum variant " + params.type_name() + "::" +
                                          internals::ident_text(variant_ident) + " cannot be serialized");
    return quote::quote(R"(
      #this::#variant_ident #rest_pat => _vakto::export::Err(_vakto::ser::Error::custom(#message)),
    )", {{"this", this_}, {"variant_ident", variant_ident}, {"rest_pat", rest_pat}, {"message", message}});
  }

  // The pattern has to fit the Rust type, so it follows the declared style and binds skipped
  // fields too. For a newtype whose field is skipped, `__field0` is bound although the body, made
  // as for a unit, does not use it.
  tok::TokenStream case_pat;
  switch (variant.style) {
    case Style::Unit:
      case_pat = quote::quote("#this::#variant_ident", {{"this", this_}, {"variant_ident", variant_ident}});
      break;
    case Style::Newtype:
      case_pat = quote::quote("#this::#variant_ident(ref __field0)", {{"this", this_}, {"variant_ident", variant_ident}});
      break;
    case Style::Tuple:
      case_pat = quote::quote("#this::#variant_ident(#(ref #field_names),*)",
                              {{"this", this_}, {"variant_ident", variant_ident},
                               {"field_names", field_names(variant.fields.size())}});
      break;
    case Style::Struct:
      case_pat = quote::quote("#this::#variant_ident { #(ref #members),* }",
                              {{"this", this_}, {"variant_ident", variant_ident}, {"members", members(variant.fields)}});
      break;
  }

  const TagType& tag = cattrs.tag();
  Fragment body;
  // Only the external form needs the index. The internal and adjacent forms identify the variant
  // by its name, and the untagged form does not identify it.
  switch (tag.kind) {
    case TagType::Kind::External: body = serialize_externally_tagged_variant(params, variant, variant_index, cattrs); break;
    case TagType::Kind::Internal: body = serialize_internally_tagged_variant(params, variant, cattrs, tag.tag); break;
    case TagType::Kind::Adjacent:
      body = serialize_adjacently_tagged_variant(params, variant, cattrs, tag.tag, tag.content);
      break;
    case TagType::Kind::None: body = serialize_untagged_variant(params, variant, cattrs); break;
  }
  // `fragment::Match` renders the fragment for use as an arm, including the comma after a bare
  // expression; the template below adds none, and the arms are joined without a separator.
  const fragment::Match arm_body{std::move(body)};
  return quote::quote("#case_pat => #arm_body", {{"case_pat", case_pat}, {"arm_body", arm_body}});
}

Fragment serialize_externally_tagged_variant(const Parameters& params, const ast::Variant& variant,
                                             uint32_t variant_index, const attr::Container& cattrs) {
  const tok::Literal type_name = container_name(cattrs);
  const tok::Literal index = quote::lit_u32(variant_index);
  const tok::Literal name = variant_name(variant);

  // A `serialize_with` on the variant overrides its shape: unit, tuple and struct variants are
  // then also written as a newtype variant around one wrapper value.
  if (const syn::ExprPath* path = variant.attrs.serialize_with()) {
    tok::TokenStream wrapper_value = wrap_serialize_variant_with(params, *path, variant);
    return Fragment::expr(quote::quote(R"(
      _vakto::Serializer::serialize_newtype_variant(
          __serializer, #type_name, #variant_index, #variant_name, #wrapper_value,
      )
    )", {{"type_name", type_name}, {"variant_index", index}, {"variant_name", name},
         {"wrapper_value", wrapper_value}}));
  }

  switch (effective_style(variant)) {
    case Style::Unit:
      return Fragment::expr(quote::quote(R"(
        _vakto::Serializer::serialize_unit_variant(__serializer, #type_name, #variant_index, #variant_name,)
      )", {{"type_name", type_name}, {"variant_index", index}, {"variant_name", name}}));
    case Style::Newtype: {
      const ast::Field& field = newtype_field(variant);
      // The path of the call takes the field's span, so that a compile error about the field's
      // type points at the field and not at the derive.
      tok::TokenStream func = quote::quote_spanned(field_span(field), "_vakto::Serializer::serialize_newtype_variant");
      return Fragment::expr(quote::quote(R"(
        #func(__serializer, #type_name, #variant_index, #variant_name, #field_expr,)
      )", {{"func", func}, {"type_name", type_name}, {"variant_index", index}, {"variant_name", name},
           {"field_expr", newtype_field_expr(params, field)}}));
    }
    case Style::Tuple:
      return serialize_tuple_variant(
          TupleVariant::externally_tagged(cattrs.name().serialize_name(), variant_index,
                                          variant.attrs.name().serialize_name()),
          params, variant.fields);
    case Style::Struct:
      return serialize_struct_variant(
          StructVariant::externally_tagged(variant_index, variant.attrs.name().serialize_name()), params,
          variant.fields, cattrs.name().serialize_name());
  }
  // Every case above returns, so this is reached only by a style value outside the enumeration.
  throw tok::InternalError("internal error: entered unreachable code");
}

Fragment serialize_internally_tagged_variant(const Parameters& params, const ast::Variant& variant,
                                             const attr::Container& cattrs, const tok::String& tag) {
  // Unlike the external form, this passes the Rust name of the type, next to the variant's
  // identifier and its serialize name. For `E` renamed to `R` the helper gets `E`, while the unit
  // and struct rows below use `R`.
  const tok::Literal type_name = quote::lit_str(params.type_name());
  const tok::Literal variant_ident_text = quote::lit_str(internals::ident_text(variant.ident));
  const tok::Literal tag_lit = quote::lit_str(tag);
  const tok::Literal name = variant_name(variant);

  if (const syn::ExprPath* path = variant.attrs.serialize_with()) {
    // The generator cannot see what the wrapped value will write, so it cannot place the tag among
    // the entries itself. The tag and its value go to a runtime helper together with the content.
    tok::TokenStream wrapper_value = wrap_serialize_variant_with(params, *path, variant);
    return Fragment::expr(quote::quote(R"(
      _vakto::private::ser::serialize_tagged_newtype(
          __serializer, #type_name, #variant_ident_text, #tag, #variant_name, #wrapper_value,
      )
    )", {{"type_name", type_name}, {"variant_ident_text", variant_ident_text}, {"tag", tag_lit},
         {"variant_name", name}, {"wrapper_value", wrapper_value}}));
  }

  switch (effective_style(variant)) {
    case Style::Unit: return tag_struct(cattrs, tag, variant);
    case Style::Newtype: {
      const ast::Field& field = newtype_field(variant);
      tok::TokenStream func = quote::quote_spanned(field_span(field), "_vakto::private::ser::serialize_tagged_newtype");
      return Fragment::expr(quote::quote(R"(
        #func(__serializer, #type_name, #variant_ident_text, #tag, #variant_name, #field_expr,)
      )", {{"func", func}, {"type_name", type_name}, {"variant_ident_text", variant_ident_text}, {"tag", tag_lit},
           {"variant_name", name}, {"field_expr", newtype_field_expr(params, field)}}));
    }
    case Style::Tuple:
      // A tuple has no named entries among which the tag could stand. A tuple variant with
      // `serialize_with` has already returned above and does not get here.
      throw tok::InternalError("internal error: entered unreachable code: checked in vakto_derive_internals");
    case Style::Struct:
      // `StructVariant` keeps the address of `tag`, not a copy, so the string must live until this
      // call returns.
      return serialize_struct_variant(StructVariant::internally_tagged(tag, variant.attrs.name().serialize_name()),
                                      params, variant.fields, cattrs.name().serialize_name());
  }
  throw tok::InternalError("internal error: entered unreachable code");
}

Fragment serialize_adjacently_tagged_variant(const Parameters& params, const ast::Variant& variant,
                                             const attr::Container& cattrs, const tok::String& tag,
                                             const tok::String& content) {
  if (const syn::ExprPath* path = variant.attrs.serialize_with()) {
    tok::TokenStream wrapper_value = wrap_serialize_variant_with(params, *path, variant);
    // This expression becomes the body of the helper type's `serialize`. Its `__serializer` is
    // therefore the one given for the content entry, not the one on which the outer struct is
    // opened.
    Fragment content_body = Fragment::expr(
        quote::quote("_vakto::Serialize::serialize(#wrapper_value, __serializer)", {{"wrapper_value", wrapper_value}}));
    return adjacently_tagged_content(params, variant, cattrs, tag, content, std::move(content_body));
  }

  switch (effective_style(variant)) {
    case Style::Unit: return tag_struct(cattrs, tag, variant);
    case Style::Newtype: {
      const ast::Field& field = newtype_field(variant);
      // One field can be the entry's value directly, so no helper type is needed. Only the content
      // call is spanned at the field; the tag call does not depend on the field's type.
      tok::TokenStream func = quote::quote_spanned(field_span(field), "_vakto::ser::SerializeStruct::serialize_field");
      return Fragment::block(quote::quote(R"(
        let mut __struct = try!(_vakto::Serializer::serialize_struct(__serializer, #container_name, 2));
        try!(_vakto::ser::SerializeStruct::serialize_field(&mut __struct, #tag, #variant_name));
        try!(#func(&mut __struct, #content, #field_expr));
        _vakto::ser::SerializeStruct::end(__struct)
      )", {{"container_name", container_name(cattrs)}, {"tag", quote::lit_str(tag)},
           {"variant_name", variant_name(variant)}, {"func", func}, {"content", quote::lit_str(content)},
           {"field_expr", newtype_field_expr(params, field)}}));
    }
    case Style::Tuple:
      // The fields are written in the untagged form because the tag already has its own entry
      // beside them.
      return adjacently_tagged_content(params, variant, cattrs, tag, content,
                                       serialize_tuple_variant(TupleVariant::untagged(), params, variant.fields));
    case Style::Struct:
      // The inner struct is given the variant's name, since the outer one already carries the
      // container's. The untagged representation has no outer struct and passes the container's
      // name.
      return adjacently_tagged_content(
          params, variant, cattrs, tag, content,
          serialize_struct_variant(StructVariant::untagged(), params, variant.fields,
                                   variant.attrs.name().serialize_name()));
  }
  throw tok::InternalError("internal error: entered unreachable code");
}

Fragment serialize_untagged_variant(const Parameters& params, const ast::Variant& variant,
                                    const attr::Container& cattrs) {
  if (const syn::ExprPath* path = variant.attrs.serialize_with()) {
    tok::TokenStream wrapper_value = wrap_serialize_variant_with(params, *path, variant);
    return Fragment::expr(
        quote::quote("_vakto::Serialize::serialize(#wrapper_value, __serializer)", {{"wrapper_value", wrapper_value}}));
  }

  switch (effective_style(variant)) {
    // Nothing in the output tells such variants apart: every unit variant, and every newtype whose
    // field is skipped, writes the same plain unit.
    case Style::Unit: return Fragment::expr(quote::quote("_vakto::Serializer::serialize_unit(__serializer)"));
    case Style::Newtype: {
      const ast::Field& field = newtype_field(variant);
      tok::TokenStream func = quote::quote_spanned(field_span(field), "_vakto::Serialize::serialize");
      return Fragment::expr(quote::quote("#func(#field_expr, __serializer)",
                                         {{"func", func}, {"field_expr", newtype_field_expr(params, field)}}));
    }
    case Style::Tuple: return serialize_tuple_variant(TupleVariant::untagged(), params, variant.fields);
    case Style::Struct:
      return serialize_struct_variant(StructVariant::untagged(), params, variant.fields,
                                      cattrs.name().serialize_name());
  }
  throw tok::InternalError("internal error: entered unreachable code");
}

}  // namespace vakto_derive::ser
