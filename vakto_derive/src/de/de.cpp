/*
 * Turns a parsed derive input into the tokens of a `Deserialize` impl, or of an inherent
 * `deserialize` function for a remote type. `expand_derive_deserialize` gets a checked model
 * first, handing `precondition` to that check, and returns the collected errors if it fails. It
 * then builds one `Parameters`, which settles the borrowed lifetimes before the generics because
 * inferred bounds name the input lifetime. The impl header, the signature and the body generators
 * read that same object, so they agree on `'de` or `'static`. `deserialize_body` chooses a
 * generator by container attributes first and by the shape of the data last.
 */
#include "de.h"

#include "bound.h"
#include "de/de_internal.h"
#include "dummy.h"
#include "internals/internals.h"
#include "pretend.h"
#include "quote/quote.h"
#include "tokens/vec.h"

namespace vakto_derive::de {

using internals::Derive;
using ast::Style;

namespace {

syn::Path de_framework_path(std::initializer_list<tok::Str> segments) {
  syn::Path p;
  for (tok::Str s : segments) p.segments.push_back(syn::PathSegment{quote::ident(s), {}});
  return p;
}

// `_vakto::Deserialize<#delife>`
syn::Path deserialize_trait_path(const BorrowedLifetimes& borrowed) {
  syn::Path p = de_framework_path({"_vakto", "Deserialize"});
  syn::GenericArgument arg;
  arg.kind = syn::GenericArgument::Kind::Lifetime;
  // For a Static borrow this is `'static`, so an inferred bound reads `T:
  // _vakto::Deserialize<'static>` and names the same lifetime as the impl header.
  arg.lifetime = borrowed.de_lifetime();
  p.segments.back().arguments.kind = syn::PathArguments::Kind::AngleBracketed;
  p.segments.back().arguments.args.push_back(std::move(arg));
  return p;
}

void precondition_sized(const Ctxt& cx, const ast::Container& cont) {
  // The empty test also guards `back()` below, which needs at least one field.
  if (cont.data.is_enum() || cont.data.fields.empty()) return;
  // Only the last field is looked at, through any grouping: `{ a: u8, b: [u8] }` is reported here,
  // `{ a: [u8], b: u8 }` is not.
  const syn::Type& last = internals::ungroup(*cont.data.fields.back().ty);
  if (last.kind == syn::Type::Kind::Slice)
    cx.error_spanned_by(*cont.original, "cannot deserialize a dynamically sized struct");
}

void precondition_no_de_lifetime(const Ctxt& cx, const ast::Container& cont) {
  // With a Static borrow no `'de` is generated, so a user parameter of that name cannot clash with
  // it.
  if (borrowed_lifetimes(cont).kind == BorrowedLifetimes::Kind::Static) return;
  for (const syn::GenericParam& p : cont.generics->params) {
    if (p.kind != syn::GenericParam::Kind::Lifetime || p.lifetime.ident.name != "de") continue;
    cx.error_spanned_by(p.lifetime, "cannot deserialize when there is a lifetime parameter called 'de");
    return;
  }
}

}  // namespace

syn::Lifetime BorrowedLifetimes::de_lifetime() const {
  return syn::Lifetime::from_text(kind == Kind::Static ? "'static" : "'de");
}

tok::Opt<syn::GenericParam> BorrowedLifetimes::de_lifetime_def() const {
  if (kind == Kind::Static) return tok::none;
  syn::GenericParam def;
  def.kind = syn::GenericParam::Kind::Lifetime;
  def.lifetime = syn::Lifetime::from_text("'de");
  // The set is ordered, so borrows of `'b` and then `'a` still give `'de: 'a + 'b`, whatever the
  // field order.
  def.lifetime_bounds.assign(lifetimes.begin(), lifetimes.end());
  return def;
}

Parameters::Parameters(const ast::Container& cont)
    : local(cont.ident),
      this_(target_path(cont)),
      borrowed(borrowed_lifetimes(cont)),
      has_getter(cont.data.has_getter()) {
  // Assigned in the body, not in the initializer list: `generics` is declared before `borrowed`,
  // so its initializer would run while `borrowed` is still unset.
  generics = build_generics(cont, borrowed);
}

// For a remote path `a::b::Other` this gives `Other`; a rename attribute has no effect on it. A
// path without segments throws `tok::InternalError`.
tok::String Parameters::type_name() const { return last_segment_name(this_); }

void to_tokens(const DeImplGenerics& g, tok::TokenStream& out) {
  tok::Opt<syn::GenericParam> def = g.params->borrowed.de_lifetime_def();
  if (!def) return to_tokens(g.params->generics.impl_generics(), out);
  // `'de` goes in front because Rust wants lifetime parameters before type parameters. The user's
  // generics in `params` stay as they are; the addition is made on a copy.
  const syn::Generics generics = bound::with_param_first(g.params->generics, std::move(*def));
  to_tokens(generics.impl_generics(), out);
}

void to_tokens(const DeTypeGenerics& g, tok::TokenStream& out) {
  // The definition is used only to learn whether a `'de` exists. The parameter built below has no
  // bounds, since bounds belong in the impl header: `<'de: 'a, 'a>` there is `<'de, 'a>` here.
  if (!g.params->borrowed.de_lifetime_def()) return to_tokens(g.params->generics.type_generics(), out);
  syn::GenericParam bare;
  bare.kind = syn::GenericParam::Kind::Lifetime;
  bare.lifetime = syn::Lifetime::from_text("'de");
  const syn::Generics generics = bound::with_param_first(g.params->generics, std::move(bare));
  to_tokens(generics.type_generics(), out);
}

// The two `'de` entries keep a pointer to `params`, so `params` must outlive the result and must
// not change before the tokens are printed.
SplitGenerics split_with_de_lifetime(const Parameters& params) {
  return SplitGenerics{DeImplGenerics{&params}, DeTypeGenerics{&params}, params.generics.type_generics(),
                       params.generics.where_view()};
}

// Both checks run whatever the first one finds, so one type can get both errors, the unsized one
// first.
void precondition(const Ctxt& cx, const ast::Container& cont) {
  precondition_sized(cx, cont);
  precondition_no_de_lifetime(cx, cont);
}

BorrowedLifetimes borrowed_lifetimes(const ast::Container& cont) {
  BorrowedLifetimes out;
  for (const ast::Field* f : cont.data.all_fields()) {
    // A skipped field is never read from the input, so its borrows put no demand on the input
    // lifetime, not even a `'static` one.
    if (f->attrs.skip_deserializing()) continue;
    for (const syn::Lifetime& l : f->attrs.borrowed_lifetimes()) out.lifetimes.insert(l);
  }
  // One `'static` outweighs the rest: the set `'a`, `'static` becomes Static with no lifetimes,
  // and no `'de` parameter is made from it.
  for (const syn::Lifetime& l : out.lifetimes)
    if (l.ident.name == "static") return BorrowedLifetimes{BorrowedLifetimes::Kind::Static, {}};
  return out;
}

// `variant` is null for a struct field. Within an enum, a skip, a custom function or an explicit
// bound on either the field or its variant is enough to turn off the inferred `Deserialize` bound.
bool needs_deserialize_bound(const attr::Field& field, const attr::Variant* variant) {
  return !field.skip_deserializing() && !field.deserialize_with() && !field.de_bound() &&
         (!variant || (!variant->skip_deserializing() && !variant->deserialize_with() && !variant->de_bound()));
}

// True for the plain default, not for a default given as a path, which calls that function and
// needs no `Default` bound.
bool requires_default(const attr::Field& field, const attr::Variant*) { return field.default_().is_default(); }

// Each step adds to the result of the one before, so the order of calls is the order of predicates
// in the where clause. Parameter defaults go first, as Rust does not accept them in an impl
// header: `<T = i32>` becomes `<T>`.
static syn::Generics build_generics_as_written(const ast::Container& cont, const BorrowedLifetimes& borrowed) {
  syn::Generics generics = bound::without_defaults(*cont.generics);
  generics = bound::with_where_predicates_from_fields(cont, generics,
                                                      [](const attr::Field& f) { return f.de_bound(); });
  generics = bound::with_where_predicates_from_variants(cont, generics,
                                                        [](const attr::Variant& v) { return v.de_bound(); });
  // A container bound ends the work here and replaces all inference, while field and variant
  // bounds added above remain. With `U: Copy` on a field and `T: Clone` on the container, the
  // clause is `U: Copy, T: Clone`.
  if (const auto* predicates = cont.attrs.de_bound()) return bound::with_where_predicates(generics, *predicates);
  const syn::Path default_path = de_framework_path({"_vakto", "export", "Default"});
  if (cont.attrs.default_().is_default()) generics = bound::with_self_bound(cont, generics, default_path);
  generics = bound::with_bound(cont, generics, needs_deserialize_bound, deserialize_trait_path(borrowed));
  return bound::with_bound(cont, generics, requires_default, default_path);
}

// Renaming `Self` comes last so that it also covers predicates the user wrote in bound attributes.
syn::Generics build_generics(const ast::Container& cont, const BorrowedLifetimes& borrowed) {
  // Where the user writes `Self` it names the container; the generated
  // helper types carry these generics too.
  return bound::with_self_named(cont, build_generics_as_written(cont, borrowed));
}

// The order of the tests decides which attribute wins: transparent, then the two conversions, then
// identifier, and only then the data itself.
Fragment deserialize_body(const ast::Container& cont, const Parameters& params) {
  if (cont.attrs.transparent()) return deserialize_transparent(cont, params);
  if (const syn::Type* from = cont.attrs.type_from()) return deserialize_from(*from);
  if (const syn::Type* try_from = cont.attrs.type_try_from()) return deserialize_try_from(*try_from);
  // Must precede the general enum case, because an identifier container is itself an enum and
  // would otherwise be read as a tagged one.
  if (cont.attrs.identifier() != attr::Identifier::No) {
    if (!cont.data.is_enum())
      throw tok::InternalError("internal error: entered unreachable code: checked in vakto_derive_internals");
    return deserialize_custom_identifier(params, cont.data.variants, cont.attrs);
  }
  if (cont.data.is_enum()) return deserialize_enum(params, cont.data.variants, cont.attrs);
  switch (cont.data.style) {
    case Style::Struct:
      return deserialize_struct(tok::none, params, cont.data.fields, cont.attrs, tok::none, Untagged::No);
    case Style::Tuple:
    case Style::Newtype: return deserialize_tuple(tok::none, params, cont.data.fields, cont.attrs, tok::none);
    case Style::Unit: return deserialize_unit_struct(params, cont.attrs);
  }
  throw tok::InternalError("internal error: entered unreachable code");
}

Checked<tok::TokenStream> expand_derive_deserialize(const syn::DeriveInput& input) {
  auto model = checked_model(input, Derive::Deserialize, precondition);
  if (!model.ok()) return std::move(model.errors());
  const ast::Container& cont = model.value();

  const Parameters params(cont);
  const SplitGenerics split = split_with_de_lifetime(params);
  const fragment::Stmts body = Stmts(deserialize_body(cont, params));
  const syn::Lifetime delife = params.borrowed.de_lifetime();
  const syn::Path vakto_path = cont.attrs.vakto_path();

  tok::TokenStream item;
  // The remote form returns `#this`, which is not `Self`, so it cannot be the trait method. It
  // becomes an inherent function on the local type with the visibility of that type, and the
  // pretend code comes before the body.
  if (cont.attrs.remote()) {
    const tok::TokenStream pretend = pretend::pretend_used(cont);
    item = quote::quote(R"(
      impl #de_impl_generics #local #ty_generics #where_clause {
          #vis fn deserialize<__D>(__deserializer: __D)
              -> #vakto_path::export::Result<#this #ty_generics, __D::Error>
          where
              __D: #vakto_path::Deserializer<#delife>,
          {
              #pretend
              #body
          }
      }
    )", {{"de_impl_generics", split.de_impl_generics}, {"local", params.local}, {"ty_generics", split.ty_generics},
         {"where_clause", split.where_clause}, {"vis", input.vis}, {"vakto_path", vakto_path},
         {"this", params.this_}, {"delife", delife}, {"pretend", pretend}, {"body", body}});
  } else {
    item = quote::quote(R"(
      #[automatically_derived]
      impl #de_impl_generics #vakto_path::Deserialize<#delife> for #local #ty_generics #where_clause {
          fn deserialize<__D>(__deserializer: __D) -> #vakto_path::export::Result<Self, __D::Error>
          where
              __D: #vakto_path::Deserializer<#delife>,
          {
              #body
          }
      }
    )", {{"de_impl_generics", split.de_impl_generics}, {"vakto_path", vakto_path}, {"delife", delife},
         {"local", params.local}, {"ty_generics", split.ty_generics}, {"where_clause", split.where_clause},
         {"body", body}});
  }
  // The body and the inferred bounds say `_vakto`, whatever crate path the user gave. The wrapper
  // binds that name, as in `use x::y as _vakto;`, so the item must not be emitted without it.
  return dummy::wrap_in_const(cont.attrs.custom_vakto_path(), std::move(item));
}

}  // namespace vakto_derive::de
