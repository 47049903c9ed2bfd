/*
 * Judges types purely by how they are written and gathers the lifetimes that appear in them; an
 * alias is not seen through. is_option, is_cow and is_reference take a predicate for the inner
 * type, so they combine with is_str or is_slice_u8. The shape tests call ungroup first, because a
 * type handed over by a macro may sit inside an invisible group. collect_lifetimes recurses
 * through a type into a LifetimeSet, and borrowable_lifetimes turns an empty set into an error on
 * the Ctxt.
 */
#include "internals/attr/borrow.h"

#include "internals/internals.h"
#include "tokens/str.h"
#include "tokens/vec.h"

namespace vakto_derive::internals::attr {

using TypeKind = syn::Type::Kind;
using ArgKind = syn::GenericArgument::Kind;

bool is_implicitly_borrowed(const syn::Type& ty) {
  // Option is peeled once only: the inner test is the reference test, not this function, so
  // Option<Option<&str>> is false.
  return is_implicitly_borrowed_reference(ty) || is_option(ty, is_implicitly_borrowed_reference);
}

bool is_implicitly_borrowed_reference(const syn::Type& ty) {
  return is_reference(ty, is_str) || is_reference(ty, is_slice_u8);
}

namespace {

// The angle-bracketed arguments of the last segment of a path type called
// `name`; null otherwise.
const tok::Vec<syn::GenericArgument>* last_segment_args(const syn::Type& ty,
                                                           tok::Str name) {
  const syn::Type& t = ungroup(ty);
  // back() below needs at least one segment, so the emptiness test must stay ahead of it.
  if (t.kind != TypeKind::Path || t.path.segments.empty()) return nullptr;
  const syn::PathSegment& seg = t.path.segments.back();
  if (!ident_is(seg.ident, name) || seg.arguments.kind != syn::PathArguments::Kind::AngleBracketed)
    return nullptr;
  return &seg.arguments.args;
}

bool is_type_arg(const syn::GenericArgument& a, TypePredicate elem) {
  // front() is reached only when the argument does hold a type.
  return a.kind == ArgKind::Type && !a.ty.empty() && elem(a.ty.front());
}

}  // namespace

bool is_cow(const syn::Type& ty, TypePredicate elem) {
  const auto* args = last_segment_args(ty, "Cow");
  // The count is checked before indexing: Cow<str> has one argument and Cow<'a, str, X> has three,
  // and both stop here.
  return args && args->size() == 2 && (*args)[0].kind == ArgKind::Lifetime &&
         is_type_arg((*args)[1], elem);
}

bool is_option(const syn::Type& ty, TypePredicate elem) {
  const auto* args = last_segment_args(ty, "Option");
  return args && args->size() == 1 && is_type_arg((*args)[0], elem);
}

bool is_reference(const syn::Type& ty, TypePredicate elem) {
  const syn::Type& t = ungroup(ty);
  return t.kind == TypeKind::Reference && !t.mutability && !t.elems.empty() && elem(t.elems.front());
}

bool is_str(const syn::Type& ty) { return is_primitive_type(ty, "str"); }

bool is_slice_u8(const syn::Type& ty) {
  const syn::Type& t = ungroup(ty);
  // An array is a different kind from a slice, so [u8; 4] is false.
  return t.kind == TypeKind::Slice && !t.elems.empty() && is_primitive_type(t.elems.front(), "u8");
}

bool is_primitive_type(const syn::Type& ty, tok::Str primitive) {
  const syn::Type& t = ungroup(ty);
  return t.kind == TypeKind::Path && !t.qself && is_primitive_path(t.path, primitive);
}

bool is_primitive_path(const syn::Path& path, tok::Str primitive) {
  return !path.leading_colon && path.segments.size() == 1 &&
         ident_is(path.segments[0].ident, primitive) &&
         path.segments[0].arguments.kind == syn::PathArguments::Kind::None;
}

bool LifetimeSet::insert(const syn::Lifetime& lifetime) {
  // Finds the first held name not below the new one, which keeps items_ sorted: with a and c held,
  // b stops at index 1 and goes in before c.
  size_t at = 0;
  while (at < items_.size() && items_[at].ident.name < lifetime.ident.name) ++at;
  if (at < items_.size() && items_[at].ident.name == lifetime.ident.name) return false;
  items_.insert(items_.begin() + at, &lifetime, &lifetime + 1);
  return true;
}

bool LifetimeSet::contains(const syn::Lifetime& lifetime) const {
  for (const syn::Lifetime& l : items_)
    if (l.ident.name == lifetime.ident.name) return true;
  return false;
}

tok::Opt<LifetimeSet> borrowable_lifetimes(const Ctxt& cx, tok::Str name,
                                                const syn::Field& field) {
  LifetimeSet lifetimes;
  collect_lifetimes(field.ty, lifetimes);
  if (lifetimes.empty()) {
    cx.error_spanned_by(field, "field `" + tok::String(name) + "` has no lifetimes to borrow");
    return tok::none;
  }
  return lifetimes;
}

void collect_lifetimes(const syn::Type& ty, LifetimeSet& out) {
  switch (ty.kind) {
    case TypeKind::Slice:
    case TypeKind::Array:
    case TypeKind::Ptr:
    case TypeKind::Paren:
    case TypeKind::Group:
      for (const syn::Type& e : ty.elems) collect_lifetimes(e, out);
      return;
    case TypeKind::Reference:
      // A reference without a written lifetime adds nothing itself, but its target is still
      // walked.
      if (ty.lifetime) out.insert(*ty.lifetime);
      for (const syn::Type& e : ty.elems) collect_lifetimes(e, out);
      return;
    case TypeKind::Tuple:
      for (const syn::Type& e : ty.elems) collect_lifetimes(e, out);
      return;
    case TypeKind::Path:
      // In <&'q T as Tr<'r>>::Assoc the type before `as` is kept in qself, outside the segments,
      // so 'q would be lost without this walk.
      if (ty.qself)
        for (const syn::Type& q : ty.qself->ty) collect_lifetimes(q, out);
      for (const syn::PathSegment& seg : ty.path.segments) {
        // Parenthesized arguments, as in Fn(&'a str), are passed over here.
        if (seg.arguments.kind != syn::PathArguments::Kind::AngleBracketed) continue;
        for (const syn::GenericArgument& arg : seg.arguments.args) {
          switch (arg.kind) {
            case ArgKind::Lifetime:
              out.insert(arg.lifetime);
              break;
            case ArgKind::Type:
            // A binding such as Item = &'t u8 keeps its right-hand side in arg.ty too, whereas a
            // constraint such as Item: Tr<'a> reaches the default case.
            case ArgKind::AssocType:
              for (const syn::Type& t : arg.ty) collect_lifetimes(t, out);
              break;
            default:
              break;
          }
        }
      }
      return;
    default:
      return;
  }
}

}  // namespace vakto_derive::internals::attr
