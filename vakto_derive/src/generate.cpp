/*
 * Supplies the steps both derives share: building a checked model of the input, and finding the
 * names and spans that generated code refers to.
 */
#include "generate.h"

#include "internals/internals.h"
#include "tokens/vec.h"

namespace vakto_derive {

namespace {
tok::Span first_token_span(const syn::TokenSlice& t) {
  return t.empty() ? tok::Span::call_site() : (*t.src)[t.begin].span;
}
}  // namespace

// The field's own start, after its attributes: the compiler labels the call
// at this one token, and `#[vakto(...)]` would say nothing about the type.
tok::Span field_span(const internals::ast::Field& field) {
  // The first part present wins: `pub x: u8` gives the span of `pub`, `x: u8` that of `x`, and an
  // unnamed `u8` that of the type.
  const syn::Field& f = *field.original;
  if (!f.vis.empty()) return first_token_span(f.vis);
  if (f.ident) return f.ident->span;
  return first_token_span(f.ty.tokens);
}

syn::Path target_path(const internals::ast::Container& cont) {
  return cont.attrs.remote() ? *cont.attrs.remote() : internals::ident_path(cont.ident);
}

tok::String last_segment_name(const syn::Path& path) {
  if (path.segments.empty()) throw tok::InternalError("called `Option::unwrap()` on a `None` value");
  const tok::Ident& id = path.segments.back().ident;
  // The prefix is stored as a flag, so `a::r#type` has to be put back together as `r#type`.
  return id.raw ? "r#" + id.name : id.name;
}

Checked<internals::ast::Container> checked_model(const syn::DeriveInput& input, internals::Derive derive,
                                                 Precondition precondition) {
  Ctxt cx;
  tok::Opt<internals::ast::Container> cont = internals::ast::Container::from_ast(cx, input, derive);
  if (!cont) {
    if (auto errors = cx.check()) return std::move(*errors);
    throw tok::InternalError("no model and no error recorded");
  }
  // Runs even when from_ast has recorded errors, so a precondition must cope with a faulty model;
  // its own errors are returned together with the earlier ones.
  precondition(cx, *cont);
  if (auto errors = cx.check()) return std::move(*errors);
  return std::move(*cont);
}

}  // namespace vakto_derive
