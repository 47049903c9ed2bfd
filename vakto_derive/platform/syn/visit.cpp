/*
 * Walks a type tree depth first, in source order, with each default method handing children to the
 * matching virtual method, so an override also sees nodes nested deep inside. Lifetimes and macros
 * are the leaves, where the defaults do nothing.
 */
#include "syn/syn.h"

namespace syn {

void Visitor::visit_type(const Type& t) {
  switch (t.kind) {
    case Type::Kind::Path:
      // For `<T as Trait>::X` this visits T first, then the path holding Trait and X.
      if (t.qself) visit_qself(*t.qself);
      visit_path(t.path);
      return;
    case Type::Kind::Reference:
      if (t.lifetime) visit_lifetime(*t.lifetime);
      break;
    case Type::Kind::BareFn:
      for (const auto& l : t.bound_lifetimes) visit_lifetime(l);
      for (const auto& e : t.elems) visit_type(e);
      for (const auto& o : t.output) visit_type(o);
      return;
    case Type::Kind::TraitObject: case Type::Kind::ImplTrait:
      for (const auto& b : t.bounds) visit_type_param_bound(b);
      return;
    case Type::Kind::Macro:
      // The macro's own path is not passed to visit_path.
      visit_type_macro(t);
      return;
    default:
      break;
  }
  // An array `[T; N]` reaches T here, but its length is a bare token slice and is not walked.
  for (const auto& e : t.elems) visit_type(e);
}

void Visitor::visit_path(const Path& p) {
  for (const auto& s : p.segments) visit_path_segment(s);
}

void Visitor::visit_path_segment(const PathSegment& s) {
  const PathArguments& a = s.arguments;
  for (const auto& g : a.args) visit_generic_argument(g);
  for (const auto& t : a.inputs) visit_type(t);
  for (const auto& t : a.output) visit_type(t);
}

void Visitor::visit_generic_argument(const GenericArgument& a) {
  switch (a.kind) {
    case GenericArgument::Kind::Lifetime: visit_lifetime(a.lifetime); return;
    // Names used inside a const argument such as `{ N + 1 }` are not visited.
    case GenericArgument::Kind::Const: return;
    default: break;
  }
  for (const auto& g : a.generics) visit_generic_argument(g);
  for (const auto& t : a.ty) visit_type(t);
  for (const auto& b : a.bounds) visit_type_param_bound(b);
}

void Visitor::visit_type_param_bound(const TypeParamBound& b) {
  if (b.kind == TypeParamBound::Kind::Lifetime) return visit_lifetime(b.lifetime);
  if (b.kind == TypeParamBound::Kind::Trait) {
    // `for<'a> Fn(&'a T)` reports 'a twice, at the binder and at its use.
    for (const auto& l : b.bound_lifetimes) visit_lifetime(l);
    visit_path(b.path);
  }
}

void Visitor::visit_qself(const QSelf& q) {
  for (const auto& t : q.ty) visit_type(t);
}

void Visitor::visit_lifetime(const Lifetime&) {}

void Visitor::visit_type_macro(const Type&) {}

}  // namespace syn
