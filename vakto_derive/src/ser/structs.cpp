/*
 * Builds the Rust tokens that serialize a struct, with one function for each shape, and the pieces
 * that the enum variant code shares. `serialize_struct` chooses between the struct and map forms.
 * A form with several fields has a visitor turn them into statements, works out the length where
 * the call takes one, and wraps both in code that opens `__vakto_state`, runs the statements and
 * ends it. The length and the statements are computed separately, so both have to skip the same
 * fields and test the same conditions.
 */
#include <cstdint>
#include <limits>

#include "quote/quote.h"
#include "ser/ser_internal.h"
#include "tokens/vec.h"

namespace vakto_derive::ser {

using internals::TagType;

// The span lands on the path, so rustc reports a field type that does not implement Serialize at
// that field. All three calls take the state, a key and a value, which lets
// `serialize_struct_visitor` use one template for them.
tok::TokenStream serialize_field(StructTrait t, tok::Span span) {
  switch (t) {
    case StructTrait::SerializeMap: return quote::quote_spanned(span, "_vakto::ser::SerializeMap::serialize_entry");
    case StructTrait::SerializeStruct:
      return quote::quote_spanned(span, "_vakto::ser::SerializeStruct::serialize_field");
    case StructTrait::SerializeStructVariant:
      return quote::quote_spanned(span, "_vakto::ser::SerializeStructVariant::serialize_field");
  }
  throw tok::InternalError("internal error: entered unreachable code");
}

// Maps have no call for a left-out entry, so they give `none`, and the visitor then emits no
// `else` branch.
tok::Opt<tok::TokenStream> skip_field(StructTrait t, tok::Span span) {
  switch (t) {
    case StructTrait::SerializeMap: return tok::none;
    case StructTrait::SerializeStruct: return quote::quote_spanned(span, "_vakto::ser::SerializeStruct::skip_field");
    case StructTrait::SerializeStructVariant:
      return quote::quote_spanned(span, "_vakto::ser::SerializeStructVariant::skip_field");
  }
  throw tok::InternalError("internal error: entered unreachable code");
}

tok::TokenStream serialize_element(TupleTrait t, tok::Span span) {
  switch (t) {
    case TupleTrait::SerializeTuple: return quote::quote_spanned(span, "_vakto::ser::SerializeTuple::serialize_element");
    case TupleTrait::SerializeTupleStruct:
      return quote::quote_spanned(span, "_vakto::ser::SerializeTupleStruct::serialize_field");
    case TupleTrait::SerializeTupleVariant:
      return quote::quote_spanned(span, "_vakto::ser::SerializeTupleVariant::serialize_field");
  }
  throw tok::InternalError("internal error: entered unreachable code");
}

// `__vakto_state` is borrowed mutably only by the field and tag calls. With none of those, a `mut`
// would give an unused_mut warning in the user's crate, so `none` leaves the word out.
tok::Opt<tok::Ident> mut_if(bool is_mut) {
  if (is_mut) return quote::ident("mut");
  return tok::none;
}

// Yields a reference to one field. For `a: u8` that is `&self.a`, or `&{self.a}` when packed; the
// block moves the value out from behind a reference, so a packed field has to be `Copy`. A remote
// derive wraps the result as `constrain::<u8>(&__self.a)`, naming the locally declared type
// because the value comes from another type.
tok::TokenStream get_member(const Parameters& params, const ast::Field& field, const ast::Member& member) {
  const tok::Ident& self_var = params.self_var;
  const syn::ExprPath* getter = field.attrs.getter();
  // A getter replaces the field access altogether, so `member` and the packed flag play no part.
  if (getter) {
    if (!params.is_remote)
      throw tok::InternalError("internal error: entered unreachable code: getter is only allowed for remote impls");
    return quote::quote("_vakto::private::ser::constrain::<#ty>(&#getter(#self_var))",
                        {{"ty", *field.ty}, {"getter", *getter}, {"self_var", self_var}});
  }
  // A packed field may be unaligned: copy it out before borrowing.
  tok::TokenStream inner = params.is_packed
                               ? quote::quote("&{#self_var.#member}", {{"self_var", self_var}, {"member", member}})
                               : quote::quote("&#self_var.#member", {{"self_var", self_var}, {"member", member}});
  if (!params.is_remote) return inner;
  return quote::quote("_vakto::private::ser::constrain::<#ty>(#inner)", {{"ty", *field.ty}, {"inner", inner}});
}

// A field with `skip_serializing_if` counts, because its guarded call is still emitted and needs a
// mutable state.
bool any_serialized(const tok::Vec<ast::Field>& fields) {
  for (const ast::Field& f : fields)
    if (!f.attrs.skip_serializing()) return true;
  return false;
}

tok::Literal container_name(const attr::Container& cattrs) {
  return quote::lit_str(cattrs.name().serialize_name());
}

namespace {

// `#base + N` with `if skip(field) { 0 } else { 1 }` for each conditional field.
tok::TokenStream length(const Parameters& params, const tok::Vec<ast::Field>& fields, const tok::TokenStream& base) {
  // Mirrors the filters of the visitors. With a plain `a`, a conditional `b` and a skipped `c`,
  // `always` ends at 1 and `conditional` holds one expression.
  size_t always = 0;
  tok::Vec<tok::TokenStream> conditional;
  for (const ast::Field& field : fields) {
    if (field.attrs.skip_serializing()) continue;
    if (const syn::ExprPath* skip_if = field.attrs.skip_serializing_if()) {
      tok::TokenStream field_expr = get_member(params, field, field.member);
      conditional.push_back(quote::quote("if #skip_if(#field_expr) { 0 } else { 1 }",
                                         {{"skip_if", *skip_if}, {"field_expr", field_expr}}));
    } else {
      ++always;
    }
  }
  return length_expr(base, always, conditional);
}

}  // namespace

// Without conditional fields the result is a plain expression, such as `2` for two fields and no
// base. With some, it is a block that adds 0 or 1 for each of them at run time, and a block can
// still stand as a call argument.
tok::TokenStream length_expr(const tok::TokenStream& base, size_t always,
                             const tok::Vec<tok::TokenStream>& conditional) {
  tok::TokenStream start;
  if (base.empty()) {
    start = tok::to_token_stream(quote::lit_unsuffixed(always));
  } else if (always == 0) {
    start = base;
  } else {
    // `as` binds tighter than `+`, so a base such as `true as usize` needs no parentheses.
    start = quote::quote("#base + #always", {{"base", base}, {"always", quote::lit_unsuffixed(always)}});
  }
  if (conditional.empty()) return start;
  return quote::quote("{ let mut __vakto_len = #start; #(__vakto_len += #conditional;)* __vakto_len }",
                      {{"start", start}, {"conditional", conditional}});
}

tok::Vec<tok::TokenStream> serialize_tuple_struct_visitor(const tok::Vec<ast::Field>& fields,
                                                             const Parameters& params, bool is_enum,
                                                             TupleTrait tuple_trait) {
  tok::Vec<tok::TokenStream> out;
  for (size_t i = 0; i < fields.size(); ++i) {
    const ast::Field& field = fields[i];
    if (field.attrs.skip_serializing()) continue;
    // The number counts skipped fields too: in `A(#[vakto(skip_serializing)] u8, u16)` the second
    // field is `__field1`, and the match arm has to bind it under that name.
    tok::TokenStream field_expr = is_enum ? tok::to_token_stream(quote::ident("__field", i))
                                          : get_member(params, field, field.member);
    tok::Opt<tok::TokenStream> skip;
    // Built before the `serialize_with` wrapper goes on, because the predicate expects a reference
    // to the field and not to the wrapper.
    if (const syn::ExprPath* skip_if = field.attrs.skip_serializing_if())
      skip = quote::quote("#skip_if(#field_expr)", {{"skip_if", *skip_if}, {"field_expr", field_expr}});
    if (const syn::ExprPath* path = field.attrs.serialize_with())
      field_expr = wrap_serialize_field_with(params, *field.ty, *path, std::move(field_expr));
    tok::TokenStream func = serialize_element(tuple_trait, field_span(field));
    tok::TokenStream ser = quote::quote("try!(#func(&mut __vakto_state, #field_expr));",
                                        {{"func", func}, {"field_expr", field_expr}});
    // Tuples have no call that reports a skipped element, so when the predicate holds the element
    // is just left out.
    out.push_back(skip ? quote::quote("if !#skip { #ser }", {{"skip", *skip}, {"ser", ser}}) : std::move(ser));
  }
  return out;
}

// Unlike the tuple visitor, it passes a key with each field that is not flattened. In an enum the
// bare member name is the binding made by the match arm.
tok::Vec<tok::TokenStream> serialize_struct_visitor(const tok::Vec<ast::Field>& fields,
                                                       const Parameters& params, bool is_enum,
                                                       StructTrait struct_trait) {
  tok::Vec<tok::TokenStream> out;
  for (const ast::Field& field : fields) {
    if (field.attrs.skip_serializing()) continue;
    tok::TokenStream field_expr =
        is_enum ? tok::to_token_stream(field.member) : get_member(params, field, field.member);
    tok::Literal key = quote::lit_str(field.attrs.name().serialize_name());
    tok::Opt<tok::TokenStream> skip;
    if (const syn::ExprPath* skip_if = field.attrs.skip_serializing_if())
      skip = quote::quote("#skip_if(#field_expr)", {{"skip_if", *skip_if}, {"field_expr", field_expr}});
    if (const syn::ExprPath* path = field.attrs.serialize_with())
      field_expr = wrap_serialize_field_with(params, *field.ty, *path, std::move(field_expr));
    const tok::Span span = field_span(field);
    tok::TokenStream write;
    // A flattened field has no key of its own: its entries go straight into the map held in
    // `__vakto_state`. This works only with a map state, so a container with such a field has to
    // be sent to the `SerializeMap` form, as `serialize_struct` does.
    if (field.attrs.flatten()) {
      tok::TokenStream ser = quote::quote_spanned(span, "_vakto::Serialize::serialize");
      write = quote::quote("try!(#ser(&#field_expr, _vakto::private::ser::FlatMapSerializer(&mut __vakto_state)));",
                           {{"ser", ser}, {"field_expr", field_expr}});
    } else {
      tok::TokenStream func = serialize_field(struct_trait, span);
      write = quote::quote("try!(#func(&mut __vakto_state, #key, #field_expr));",
                           {{"func", func}, {"key", key}, {"field_expr", field_expr}});
    }
    if (!skip) {
      out.push_back(std::move(write));
    } else if (tok::Opt<tok::TokenStream> skip_func = skip_field(struct_trait, span)) {
      // Struct serializers are told about a left-out field, so the key goes into both branches.
      out.push_back(quote::quote(R"(
        if !#skip {
            #write
        } else {
            try!(#skip_func(&mut __vakto_state, #key));
        }
      )", {{"skip", *skip}, {"write", write}, {"skip_func", *skip_func}, {"key", key}}));
    } else {
      out.push_back(quote::quote("if !#skip { #write }", {{"skip", *skip}, {"write", write}}));
    }
  }
  return out;
}

Fragment serialize_transparent(const ast::Container& cont, const Parameters& params) {
  if (cont.data.is_enum()) throw tok::InternalError("internal error: entered unreachable code");
  const ast::Field* field = nullptr;
  for (const ast::Field& f : cont.data.fields) {
    // The flag must already be set on the field by the time this runs; without it the search ends
    // in the throw below. Other fields are ignored.
    if (f.attrs.transparent()) {
      field = &f;
      break;
    }
  }
  if (!field) throw tok::InternalError("called `Option::unwrap()` on a `None` value");
  // A `serialize_with` function can be called directly here, as both the value and the serializer
  // are at hand: `m::f(&self.0, __serializer)`. No wrapper is needed, unlike in the visitors.
  tok::TokenStream ser = field->attrs.serialize_with()
                             ? tok::to_token_stream(*field->attrs.serialize_with())
                             : quote::quote_spanned(field_span(*field), "_vakto::Serialize::serialize");
  // No getter, no `constrain`: the one field is read as it is. A packed
  // field is still copied out first, as a reference to it does not compile.
  if (params.is_packed)
    return Fragment::block(quote::quote("#ser(&{#self_var.#member}, __serializer)",
                                        {{"ser", ser}, {"self_var", params.self_var}, {"member", field->member}}));
  return Fragment::block(quote::quote("#ser(&#self_var.#member, __serializer)",
                                      {{"ser", ser}, {"self_var", params.self_var}, {"member", field->member}}));
}

// `Into::into` consumes its argument while the code holds only a reference, hence the clone. The
// user's type therefore has to be `Clone` and convert into `into`, and its own fields are not
// looked at.
Fragment serialize_into(const Parameters& params, const syn::Type& into) {
  return Fragment::block(quote::quote(R"(
    _vakto::Serialize::serialize(
        &_vakto::export::Into::<#into>::into(_vakto::export::Clone::clone(#self_var)),
        __serializer)
  )", {{"into", into}, {"self_var", params.self_var}}));
}

Fragment serialize_unit_struct(const attr::Container& cattrs) {
  return Fragment::expr(quote::quote("_vakto::Serializer::serialize_unit_struct(__serializer, #container_name)",
                                     {{"container_name", container_name(cattrs)}}));
}

// There is no state to open or end: the inner value goes out in a single call.
Fragment serialize_newtype_struct(const Parameters& params, const ast::Field& field, const attr::Container& cattrs) {
  tok::TokenStream func = quote::quote_spanned(field_span(field), "_vakto::Serializer::serialize_newtype_struct");
  tok::TokenStream field_expr = get_member(params, field, field.member);
  if (const syn::ExprPath* path = field.attrs.serialize_with())
    field_expr = wrap_serialize_field_with(params, *field.ty, *path, std::move(field_expr));
  return Fragment::expr(quote::quote("#func(__serializer, #container_name, #field_expr)",
                                     {{"func", func},
                                      {"container_name", container_name(cattrs)},
                                      {"field_expr", field_expr}}));
}

Fragment serialize_tuple_struct(const Parameters& params, const tok::Vec<ast::Field>& fields,
                                const attr::Container& cattrs) {
  tok::Vec<tok::TokenStream> stmts =
      serialize_tuple_struct_visitor(fields, params, false, TupleTrait::SerializeTupleStruct);
  tok::Opt<tok::Ident> let_mut = mut_if(any_serialized(fields));
  // The empty base makes the count start from the fields alone, so a struct with all fields
  // skipped gets `0`.
  const tok::TokenStream len = length(params, fields, {});
  return Fragment::block(quote::quote(R"(
    let #let_mut __vakto_state = try!(_vakto::Serializer::serialize_tuple_struct(
        __serializer, #container_name, #len));
    #(#stmts)*
    _vakto::ser::SerializeTupleStruct::end(__vakto_state)
  )", {{"let_mut", let_mut}, {"container_name", container_name(cattrs)}, {"len", len}, {"stmts", stmts}}));
}

Fragment serialize_struct(const Parameters& params, const tok::Vec<ast::Field>& fields,
                          const attr::Container& cattrs) {
  if (static_cast<uint64_t>(fields.size()) > std::numeric_limits<uint32_t>::max())
    throw tok::InternalError("assertion failed: fields.len() as u64 <= u64::from(u32::max_value())");
  // The names and number of flattened entries are known only at run time, so they do not fit a
  // struct call with its stated length.
  if (cattrs.has_flatten()) return serialize_struct_as_map(params, fields, cattrs);
  return serialize_struct_as_struct(params, fields, cattrs);
}

// Empty unless the container is internally tagged. The callers use that emptiness to decide on
// `mut` and, in the struct form, on the length. The tag has no field in the source, hence the
// call-site span.
tok::TokenStream serialize_struct_tag_field(const attr::Container& cattrs, StructTrait struct_trait) {
  const TagType& tag = cattrs.tag();
  if (tag.kind != TagType::Kind::Internal) return {};
  tok::TokenStream func = serialize_field(struct_trait, tok::Span::call_site());
  return quote::quote("try!(#func(&mut __vakto_state, #tag, #container_name));",
                      {{"func", func}, {"tag", quote::lit_str(tag.tag)}, {"container_name", container_name(cattrs)}});
}

Fragment serialize_struct_as_struct(const Parameters& params, const tok::Vec<ast::Field>& fields,
                                    const attr::Container& cattrs) {
  tok::Vec<tok::TokenStream> stmts =
      serialize_struct_visitor(fields, params, false, StructTrait::SerializeStruct);
  tok::TokenStream tag_field = serialize_struct_tag_field(cattrs, StructTrait::SerializeStruct);
  // The flag is part of the length: an internal tag and two plain fields give `true as usize + 2`,
  // and without a tag it is `false as usize + 2`.
  tok::Ident tag_flag = quote::ident(tag_field.empty() ? "false" : "true");
  // The tag write needs `mut` even if every field is skipped.
  tok::Opt<tok::Ident> let_mut = mut_if(any_serialized(fields) || !tag_field.empty());
  const tok::TokenStream len = length(params, fields, quote::quote("#tag_flag as usize", {{"tag_flag", tag_flag}}));
  return Fragment::block(quote::quote(R"(
    let #let_mut __vakto_state = try!(_vakto::Serializer::serialize_struct(
        __serializer, #container_name, #len));
    #tag_field
    #(#stmts)*
    _vakto::ser::SerializeStruct::end(__vakto_state)
  )", {{"let_mut", let_mut}, {"container_name", container_name(cattrs)}, {"len", len},
       {"tag_field", tag_field}, {"stmts", stmts}}));
}

// The length is passed as `None`, since flattened fields add an unknown number of entries. The
// conditional fields therefore need no count either.
Fragment serialize_struct_as_map(const Parameters& params, const tok::Vec<ast::Field>& fields,
                                 const attr::Container& cattrs) {
  tok::Vec<tok::TokenStream> stmts = serialize_struct_visitor(fields, params, false, StructTrait::SerializeMap);
  tok::TokenStream tag_field = serialize_struct_tag_field(cattrs, StructTrait::SerializeMap);
  tok::Opt<tok::Ident> let_mut = mut_if(any_serialized(fields) || !tag_field.empty());
  return Fragment::block(quote::quote(R"(
    let #let_mut __vakto_state = try!(_vakto::Serializer::serialize_map(__serializer, _vakto::export::None));
    #tag_field
    #(#stmts)*
    _vakto::ser::SerializeMap::end(__vakto_state)
  )", {{"let_mut", let_mut}, {"tag_field", tag_field}, {"stmts", stmts}}));
}

}  // namespace vakto_derive::ser
