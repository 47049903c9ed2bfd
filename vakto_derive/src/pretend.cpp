/*
 * Generates Rust code that mentions the fields and variants of a container without doing any work
 * at run time. pretend_used joins two parts: a match whose patterns name the fields, and one match
 * per enum variant whose arm constructs it. Both match on a `None`, so the `Some` arms are
 * type-checked but never run. Placeholder names and member lists are built in field order, so the
 * quote templates can pair them by position.
 */
#include "pretend.h"

#include "quote/quote.h"
#include "tokens/vec.h"

namespace vakto_derive::pretend {
namespace {

using internals::ast::Container;
using internals::ast::Field;
using internals::ast::Member;
using internals::ast::Style;

// For n = 2 this gives __v0 and __v1. The names restart at 0 on each call, which is fine because
// each use sits in its own pattern or match arm.
tok::Vec<tok::Ident> placeholders(size_t n) {
  tok::Vec<tok::Ident> out;
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) out.push_back(quote::ident("__v", i));
  return out;
}

tok::Vec<Member> members(const tok::Vec<Field>& fields) {
  tok::Vec<Member> out;
  out.reserve(fields.size());
  for (const Field& f : fields) out.push_back(f.member);
  return out;
}

}  // namespace

tok::TokenStream struct_pattern(const tok::Vec<Field>& fields) {
  return quote::quote("{ #(#members: ref #placeholders),* }",
                      {{"members", members(fields)}, {"placeholders", placeholders(fields.size())}});
}

namespace {
// A reference to a field of a packed struct does not compile, `ref` in a
// pattern included; matching the owned value by value names the fields
// just the same.
tok::TokenStream packed_struct_pattern(const tok::Vec<Field>& fields) {
  return quote::quote("{ #(#members: #placeholders),* }",
                      {{"members", members(fields)}, {"placeholders", placeholders(fields.size())}});
}
}  // namespace

tok::TokenStream pretend_fields_used(const Container& cont) {
  const tok::Ident& type_ident = cont.ident;
  tok::Vec<tok::TokenStream> patterns;
  if (!cont.data.is_enum()) {
    // Tuple and unit structs produce no field patterns, so the result is an empty stream rather
    // than a match.
    if (cont.data.style != Style::Struct) return {};
    const tok::TokenStream pat =
        cont.attrs.is_packed() ? packed_struct_pattern(cont.data.fields) : struct_pattern(cont.data.fields);
    patterns.push_back(quote::quote("#type_ident #pat", {{"type_ident", type_ident}, {"pat", pat}}));
  } else {
    for (const auto& v : cont.data.variants) {
      // Variants of other styles are skipped here; an enum without any braced variant still gets
      // the match, holding just the `_` arm.
      if (v.style != Style::Struct) continue;
      patterns.push_back(quote::quote("#type_ident::#variant_ident #pat",
                                      {{"type_ident", type_ident},
                                       {"variant_ident", v.ident},
                                       {"pat", struct_pattern(v.fields)}}));
    }
  }
  // The explicit type on `None` fixes what the patterns are matched against. `enum E { A { x: u8 }
  // }` yields the arm `Some(E::A { x: ref __v0 }) => {}`, with `Some` reached through the export
  // path.
  return quote::quote(R"(
    match _vakto::export::None::<#type_ident #type_generics> {
        #(_vakto::export::Some(#patterns) => {})*
        _ => {}
    }
  )", {{"type_ident", type_ident}, {"type_generics", cont.generics->type_generics()}, {"patterns", patterns}});
}

tok::TokenStream pretend_variants_used(const Container& cont) {
  tok::TokenStream out;
  if (!cont.data.is_enum()) return out;
  // The generics follow the variant in an expression, where Rust needs the `::<...>` form.
  const auto turbofish = cont.generics->type_generics().as_turbofish();
  for (const auto& v : cont.data.variants) {
    tok::Vec<tok::Ident> vars = placeholders(v.fields.size());
    tok::TokenStream pat;
    switch (v.style) {
      case Style::Struct:
        // This is a construction, not a pattern, so the placeholders appear without `ref`.
        pat = quote::quote("{ #(#members: #placeholders),* }",
                           {{"members", members(v.fields)}, {"placeholders", vars}});
        break;
      case Style::Tuple:
      case Style::Newtype:
        pat = quote::quote("(#(#placeholders),*)", {{"placeholders", vars}});
        break;
      // pat stays empty, and the generated expression is the bare variant path.
      case Style::Unit:
        break;
    }
    // The placeholders get their types from the constructor they are passed to. The comma after
    // each one matters: a single field gives `(__v0,)`, a one-element tuple, where `(__v0)` would
    // be just a parenthesized binding; no fields give `()`.
    quote::quote_into(out, R"(
      match _vakto::export::None {
          _vakto::export::Some((#(#placeholders,)*)) => {
              let _ = #type_ident::#variant_ident #turbofish #pat;
          }
          _ => {}
      }
    )", {{"placeholders", vars}, {"type_ident", cont.ident}, {"variant_ident", v.ident},
         {"turbofish", turbofish}, {"pat", pat}});
  }
  return out;
}

tok::TokenStream pretend_used(const Container& cont) {
  tok::TokenStream out = pretend_fields_used(cont);
  out.append(pretend_variants_used(cont));
  return out;
}

}  // namespace vakto_derive::pretend
