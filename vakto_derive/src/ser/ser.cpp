/*
 * Turns a parsed type into its generated `Serialize` code. `expand_derive_serialize` checks the
 * input into a model, returns the errors if that fails, derives `Parameters` from the model,
 * builds the body through `serialize_body` and sets it in an impl. The bounds chosen in
 * `build_generics` and the calls made by the body generators must agree: a generic field that is
 * serialized without its bound would not compile. The helpers for newtype variants also serve the
 * enum generator, so both see the same effective style.
 */
#include "ser.h"

#include "bound.h"
#include "dummy.h"
#include "internals/ast.h"
#include "internals/ctxt.h"
#include "internals/internals.h"
#include "pretend.h"
#include "quote/quote.h"
#include "ser/ser_internal.h"
#include "tokens/vec.h"

namespace vakto_derive::ser {

using internals::Derive;
using ast::Style;

namespace {

syn::Path framework_serialize_path() {
  syn::Path p;
  p.segments.push_back(syn::PathSegment{quote::ident("_vakto"), {}});
  p.segments.push_back(syn::PathSegment{quote::ident("Serialize"), {}});
  return p;
}

}  // namespace

Parameters::Parameters(const ast::Container& cont)
    : self_var(quote::ident(cont.attrs.remote() ? "__self" : "self")),
      this_(target_path(cont)),
      generics(build_generics(cont)),
      is_remote(cont.attrs.remote() != nullptr),
      is_packed(cont.attrs.is_packed()) {}

tok::String Parameters::type_name() const { return last_segment_name(this_); }

// Handed to `checked_model` as a callback; it reports through `cx` and returns normally.
void precondition(const Ctxt& cx, const ast::Container& cont) {
  switch (cont.attrs.identifier()) {
    case attr::Identifier::No: break;
    case attr::Identifier::Field:
      cx.error_spanned_by(*cont.original, "field identifiers cannot be serialized");
      break;
    case attr::Identifier::Variant:
      cx.error_spanned_by(*cont.original, "variant identifiers cannot be serialized");
      break;
  }
}

// A field asks for a bound only when it is serialized by the default call. In `A(T,
// #[vakto(skip_serializing)] U)` the field of type `T` qualifies and that of type `U` does not.
// With a null `variant` the field's own attributes decide alone.
bool needs_serialize_bound(const attr::Field& field, const attr::Variant* variant) {
  return !field.skip_serializing() && !field.serialize_with() && !field.ser_bound() &&
         (!variant || (!variant->skip_serializing() && !variant->serialize_with() && !variant->ser_bound()));
}

namespace {
// A newtype struct serializes its one field whatever its skip attributes.
bool needs_newtype_serialize_bound(const attr::Field& field, const attr::Variant*) {
  return !field.serialize_with() && !field.ser_bound();
}
}  // namespace

static syn::Generics build_generics_as_written(const ast::Container& cont) {
  // Rust does not allow parameter defaults such as `T = u8` on an impl, so they are dropped first.
  syn::Generics generics = bound::without_defaults(*cont.generics);
  generics = bound::with_where_predicates_from_fields(cont, generics,
                                                      [](const attr::Field& f) { return f.ser_bound(); });
  generics = bound::with_where_predicates_from_variants(cont, generics,
                                                        [](const attr::Variant& v) { return v.ser_bound(); });
  // A bound on the container ends the inference: predicates written on fields and variants stay,
  // but none is added for the remaining fields.
  if (const auto* predicates = cont.attrs.ser_bound()) return bound::with_where_predicates(generics, *predicates);
  // `transparent` and the conversion type are excluded because `serialize_body` tries them first,
  // and then the newtype body that ignores skip attributes is not used.
  const bool serializes_newtype = !cont.data.is_enum() && cont.data.style == Style::Newtype &&
                                  !cont.attrs.transparent() && !cont.attrs.type_into();
  return bound::with_bound(cont, generics, serializes_newtype ? needs_newtype_serialize_bound : needs_serialize_bound,
                           framework_serialize_path());
}

syn::Generics build_generics(const ast::Container& cont) {
  // Where the user writes `Self` it names the container; the generated
  // helper types carry these generics too.
  return bound::with_self_named(cont, build_generics_as_written(cont));
}

// Throws on a malformed model, so callers never take `front()` of an empty list.
const ast::Field& newtype_field(const ast::Variant& variant) {
  if (variant.fields.size() != 1) throw tok::InternalError("a newtype variant without exactly one field");
  return variant.fields.front();
}

// `A(#[vakto(skip_serializing)] u8)` gives `Unit`, while tuple and struct variants keep their
// style however many fields are skipped. A `serialize_with` on the variant is not considered, so
// callers test for it first.
Style effective_style(const ast::Variant& variant) {
  if (variant.style == Style::Newtype && newtype_field(variant).attrs.skip_serializing()) return Style::Unit;
  return variant.style;
}

Fragment serialize_body(const ast::Container& cont, const Parameters& params) {
  // The order matters: `transparent` and the conversion type replace the body whatever the shape
  // of the data, so they come before the enum and struct cases.
  if (cont.attrs.transparent()) return serialize_transparent(cont, params);
  if (const syn::Type* into = cont.attrs.type_into()) return serialize_into(params, *into);
  if (cont.data.is_enum()) return serialize_enum(params, cont.data.variants, cont.attrs);
  switch (cont.data.style) {
    case Style::Struct: return serialize_struct(params, cont.data.fields, cont.attrs);
    case Style::Tuple: return serialize_tuple_struct(params, cont.data.fields, cont.attrs);
    case Style::Newtype:
      if (cont.data.fields.empty()) throw tok::InternalError("a newtype struct without its field");
      return serialize_newtype_struct(params, cont.data.fields.front(), cont.attrs);
    case Style::Unit: return serialize_unit_struct(cont.attrs);
  }
  throw tok::InternalError("internal error: entered unreachable code");
}

Checked<tok::TokenStream> expand_derive_serialize(const syn::DeriveInput& input) {
  auto model = checked_model(input, Derive::Serialize, precondition);
  if (!model.ok()) return std::move(model.errors());
  // `cont` points into `model`, which must stay alive until the tokens are built.
  const ast::Container* cont = &model.value();

  const Parameters params(*cont);
  const fragment::Stmts body = Stmts(serialize_body(*cont, params));
  const syn::Path vakto_path = cont->attrs.vakto_path();
  const auto impl_generics = params.generics.impl_generics();
  const auto ty_generics = params.generics.type_generics();
  const auto where_clause = params.generics.where_view();

  tok::TokenStream item;
  // Rust forbids implementing a foreign trait for a foreign type. A remote derive therefore puts a
  // plain associated function on the local type, which takes the remote value as `__self` and has
  // the visibility of the local type.
  if (const syn::Path* remote = cont->attrs.remote()) {
    const tok::TokenStream pretend = pretend::pretend_used(*cont);
    item = quote::quote(R"(
      impl #impl_generics #ident #ty_generics #where_clause {
          #vis fn serialize<__S>(__self: &#remote #ty_generics, __serializer: __S)
              -> #vakto_path::export::Result<__S::Ok, __S::Error>
          where
              __S: #vakto_path::Serializer,
          {
              #pretend
              #body
          }
      }
    )", {{"impl_generics", impl_generics}, {"ident", cont->ident}, {"ty_generics", ty_generics},
         {"where_clause", where_clause}, {"vis", input.vis}, {"remote", *remote}, {"vakto_path", vakto_path},
         {"pretend", pretend}, {"body", body}});
  } else {
    item = quote::quote(R"(
      #[automatically_derived]
      impl #impl_generics #vakto_path::Serialize for #ident #ty_generics #where_clause {
          fn serialize<__S>(&self, __serializer: __S) -> #vakto_path::export::Result<__S::Ok, __S::Error>
          where
              __S: #vakto_path::Serializer,
          {
              #body
          }
      }
    )", {{"impl_generics", impl_generics}, {"vakto_path", vakto_path}, {"ident", cont->ident},
         {"ty_generics", ty_generics}, {"where_clause", where_clause}, {"body", body}});
  }
  return dummy::wrap_in_const(cont->attrs.custom_vakto_path(), std::move(item));
}

}  // namespace vakto_derive::ser
