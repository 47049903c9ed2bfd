/*
 * Builds the generics and where clauses for generated Rust impls from those of the item being
 * derived. The functions that return generics edit their own copy, so the caller's stay as they
 * were and calls can be chained. with_bound walks the chosen fields with FindTyParams to learn
 * which parameters need a trait bound; with_self_bound relies on type_of_item, and
 * with_lifetime_bound finishes through with_param_first.
 */
#include "bound.h"

#include "internals/internals.h"
#include "internals/receiver.h"
#include "tokens/vec.h"

namespace vakto_derive::bound {
namespace {

using internals::ast::Container;
using internals::ast::Field;
using internals::ident_path;

syn::Type path_type(syn::Path path) {
  syn::Type t;
  t.kind = syn::Type::Kind::Path;
  t.path = std::move(path);
  return t;
}

// New predicates go behind those already in the clause, in the order given.
void append_predicates(syn::Generics& g, const Predicates& predicates) {
  auto& clause = g.make_where_clause().predicates;
  clause.insert(clause.end(), predicates.begin(), predicates.end());
}

// Few names each: a list beats a hash table, and costs no header.
struct NameSet {
  tok::Vec<tok::String> names;
  bool contains(tok::Str name) const {
    for (const tok::String& n : names)
      if (n == name) return true;
    return false;
  }
  void insert(const tok::String& name) {
    if (!contains(name)) names.push_back(name);
  }
};

// Collects the type parameters that a field's type names, looking through
// everything but `PhantomData<...>` and macro invocations.
class FindTyParams : public syn::Visitor {
 public:
  explicit FindTyParams(const NameSet& all) : all_type_params(all) {}

  // A reference to the caller's set, which must outlive the visitor.
  const NameSet& all_type_params;
  NameSet relevant_type_params;
  // Pointers to types held elsewhere. Repeats are kept: two fields of type `T::Item` yield two
  // predicates.
  tok::Vec<const syn::Type*> associated_type_usage;

  void visit_field(const syn::Field& field) {
    const syn::Type& ty = internals::ungroup(field.ty);
    // A field typed `T::Item` needs the bound on that type, not on T, so the whole type is
    // recorded. Only the field's outermost type is tested here: `Vec<T::Item>` starts with Vec and
    // is not recorded.
    if (ty.kind == syn::Type::Kind::Path && ty.path.segments.size() > 1 &&
        all_type_params.contains(ty.path.segments[0].ident.name))
      associated_type_usage.push_back(&ty);
    visit_type(field.ty);
  }

  void visit_path(const syn::Path& path) override {
    // Returning before the base visit keeps T in `PhantomData<T>` from counting. The last segment
    // is compared, so `std::marker::PhantomData<T>` is left out as well.
    if (!path.segments.empty() && path.segments.back().ident.name == "PhantomData") return;
    // A type parameter is written as one bare name; `::T` or `m::T` names something else.
    if (!path.leading_colon && path.segments.size() == 1 && all_type_params.contains(path.segments[0].ident.name))
      relevant_type_params.insert(path.segments[0].ident.name);
    syn::Visitor::visit_path(path);
  }
  // Whatever a macro expands to is unknown here; its tokens are not types.
  void visit_type_macro(const syn::Type&) override {}
};

bool mentions_self(const tok::TokenStream& s) {
  for (const tok::Token& t : s.tokens())
    if (t.is_ident("Self")) return true;
  return false;
}

}  // namespace

// Rewrites `Self` in type parameter bounds and where predicates to the item's own type: for
// `struct Node<T: Link<Self>>` the bound becomes `Link<Node<T>>`.
syn::Generics with_self_named(const Container& cont, syn::Generics g) {
  // Made on the first `Self`: most definitions have none.
  tok::TokenStream self_ty;
  // self_ty is built once and then reused. Editing bounds meanwhile does not affect it, since the
  // parameters keep their names.
  auto named = [&](const tok::TokenStream& tokens) {
    if (self_ty.empty()) {
      self_ty = tok::to_token_stream(cont.ident);
      to_tokens(g.type_generics(), self_ty);
    }
    return internals::replace_self(tokens, self_ty);
  };
  // Reparsed from the replaced tokens; what parsed once parses again, so a
  // failure keeps the predicate as written.
  for (syn::GenericParam& p : g.params) {
    if (p.kind != syn::GenericParam::Kind::Type || p.bounds.empty()) continue;
    tok::TokenStream bounds;
    for (size_t i = 0; i < p.bounds.size(); ++i) {
      if (i) bounds.push_punct('+');
      to_tokens(p.bounds[i], bounds);
    }
    if (!mentions_self(bounds)) continue;
    auto parsed = syn::parse_bounds(syn::share(named(bounds)));
    if (!parsed) continue;
    p.bounds = std::move(parsed.value());
    // These separators belonged to the bound list just replaced.
    p.plus_tokens.clear();
  }
  if (!g.where_clause) return g;
  for (syn::WherePredicate& pred : g.where_clause->predicates) {
    tok::TokenStream tokens = tok::to_token_stream(pred);
    if (!mentions_self(tokens)) continue;
    tok::TokenStream clause;
    // The parser takes a whole clause, so the single predicate is given its keyword back.
    clause.push_ident("where");
    clause.append(named(tokens));
    auto parsed = syn::parse_where_clause(syn::share(std::move(clause)));
    // The result replaces one predicate in place, so it must be exactly one.
    if (!parsed || parsed.value().predicates.size() != 1) continue;
    pred = std::move(parsed.value().predicates.front());
  }
  return g;
}

// Rust allows `struct S<T = u8>` but no default in the parameters of an impl, so only `T` may
// remain there.
syn::Generics without_defaults(const syn::Generics& generics) {
  syn::Generics g = generics;
  for (syn::GenericParam& p : g.params)
    if (p.kind == syn::GenericParam::Kind::Type) p.default_ty.clear();
  return g;
}

syn::Generics with_where_predicates(const syn::Generics& generics, const Predicates& predicates) {
  syn::Generics g = generics;
  g.make_where_clause();
  append_predicates(g, predicates);
  return g;
}

syn::Generics with_where_predicates_from_fields(const Container& cont, const syn::Generics& generics,
                                                FieldBound from_field) {
  syn::Generics g = generics;
  g.make_where_clause();
  // from_field returns null for a field that adds no predicates.
  for (const Field* f : cont.data.all_fields())
    if (const Predicates* p = from_field(f->attrs)) append_predicates(g, *p);
  return g;
}

syn::Generics with_where_predicates_from_variants(const Container& cont, const syn::Generics& generics,
                                                  VariantBound from_variant) {
  syn::Generics g = generics;
  if (!cont.data.is_enum()) return g;
  g.make_where_clause();
  for (const auto& v : cont.data.variants)
    if (const Predicates* p = from_variant(v.attrs)) append_predicates(g, *p);
  return g;
}

// Bounds only what the chosen fields use. With fields `Vec<A>`, `B::Item` and `PhantomData<C>`,
// the clause gains `A: Bound` and `B::Item: Bound`, and nothing for C.
syn::Generics with_bound(const Container& cont, const syn::Generics& generics, FieldFilter filter,
                         const syn::Path& bound) {
  NameSet all;
  for (const syn::GenericParam& p : generics.params)
    if (p.kind == syn::GenericParam::Kind::Type) all.insert(p.ident.name);

  FindTyParams visitor(all);
  if (cont.data.is_enum()) {
    for (const auto& v : cont.data.variants)
      for (const Field& f : v.fields)
        if (filter(f.attrs, &v.attrs)) visitor.visit_field(*f.original);
  } else {
    // Outside an enum there is no variant, so the filter gets null as its second argument and has
    // to accept it.
    for (const Field& f : cont.data.fields)
      if (filter(f.attrs, nullptr)) visitor.visit_field(*f.original);
  }

  Predicates predicates;
  // Walking the parameters rather than the names found gives declaration order, whatever order the
  // fields use them in.
  for (const syn::GenericParam& p : generics.params)
    if (p.kind == syn::GenericParam::Kind::Type && visitor.relevant_type_params.contains(p.ident.name))
      predicates.push_back(syn::WherePredicate::bound(path_type(ident_path(p.ident)), bound));
  for (const syn::Type* ty : visitor.associated_type_usage)
    predicates.push_back(syn::WherePredicate::bound(*ty, bound));

  syn::Generics g = generics;
  g.make_where_clause();
  append_predicates(g, predicates);
  return g;
}

// The bounded type takes its arguments from cont.generics, not from the generics passed in.
syn::Generics with_self_bound(const Container& cont, const syn::Generics& generics, const syn::Path& bound) {
  syn::Generics g = generics;
  g.make_where_clause().predicates.push_back(syn::WherePredicate::bound(type_of_item(cont), bound));
  return g;
}

// Makes the new lifetime one that all the item's lifetimes and type parameters outlive: with `'x`,
// `<'a, T: Tr>` becomes `<'x, 'a: 'x, T: Tr + 'x>`.
syn::Generics with_lifetime_bound(const syn::Generics& generics, tok::Str lifetime) {
  syn::Lifetime bound = syn::Lifetime::from_text(lifetime);
  syn::Generics g = generics;
  for (syn::GenericParam& p : g.params) {
    if (p.kind == syn::GenericParam::Kind::Lifetime) {
      p.lifetime_bounds.push_back(bound);
    } else if (p.kind == syn::GenericParam::Kind::Type) {
      syn::TypeParamBound b;
      b.kind = syn::TypeParamBound::Kind::Lifetime;
      b.lifetime = bound;
      p.bounds.push_back(std::move(b));
    }
  }
  // Added after the loop, so that the new lifetime is not bounded by itself.
  syn::GenericParam first;
  first.kind = syn::GenericParam::Kind::Lifetime;
  first.lifetime = bound;
  return with_param_first(g, std::move(first));
}

// The front suits a lifetime, which Rust requires ahead of type and const parameters.
syn::Generics with_param_first(const syn::Generics& generics, syn::GenericParam param) {
  syn::Generics g = generics;
  g.params.insert(g.params.begin(), std::move(param));
  // The separator before each old parameter moves one place on.
  g.comma_tokens.insert(g.comma_tokens.begin(), tok::Punct{',', tok::Spacing::Alone, {}});
  return g;
}

// Spells the item as a type by parameter names alone, without bounds or defaults: `struct S<'a, T:
// Tr>` gives `S<'a, T>`.
syn::Type type_of_item(const Container& cont) {
  syn::PathSegment seg{cont.ident, {}};
  seg.arguments.kind = syn::PathArguments::Kind::AngleBracketed;
  for (const syn::GenericParam& p : cont.generics->params) {
    syn::GenericArgument arg;
    switch (p.kind) {
      case syn::GenericParam::Kind::Type:
        arg.kind = syn::GenericArgument::Kind::Type;
        arg.ty.push_back(path_type(ident_path(p.ident)));
        break;
      case syn::GenericParam::Kind::Lifetime:
        arg.kind = syn::GenericArgument::Kind::Lifetime;
        arg.lifetime = p.lifetime;
        break;
      case syn::GenericParam::Kind::Const:
        // One const parameter is enough to end up here, so with_self_bound throws for such an item
        // too.
        throw tok::InternalError("Vakto does not support const generics yet");
    }
    seg.arguments.args.push_back(std::move(arg));
  }
  syn::Path path;
  path.segments.push_back(std::move(seg));
  return path_type(std::move(path));
}

}  // namespace vakto_derive::bound
