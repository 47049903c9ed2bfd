// Type predicates behind borrowing and `remote = "Self"`.
#pragma once

#include <set>
#include <string_view>

#include "internals/ctxt.h"
#include "syn/syn.h"
#include "tokens/opt.h"

namespace vakto_derive::internals::attr {

// Lifetimes order by name without the apostrophe, byte-wise.
struct LifetimeLess {
  bool operator()(const syn::Lifetime& a, const syn::Lifetime& b) const {
    return a.ident.name < b.ident.name;
  }
};
using LifetimeSet = std::set<syn::Lifetime, LifetimeLess>;

using TypePredicate = bool (*)(const syn::Type&);

// `&str`, `&[u8]` (shared, any lifetime), or an Option of one of them.
bool is_implicitly_borrowed(const syn::Type& ty);
bool is_implicitly_borrowed_reference(const syn::Type& ty);
// `...::Cow<'a, T>` with `elem(T)`; the prefix of the path is not looked at.
bool is_cow(const syn::Type& ty, TypePredicate elem);
// `...::Option<T>` with `elem(T)`.
bool is_option(const syn::Type& ty, TypePredicate elem);
// `&T` or `&'a T`, not `mut`, with `elem(T)`.
bool is_reference(const syn::Type& ty, TypePredicate elem);
bool is_str(const syn::Type& ty);
bool is_slice_u8(const syn::Type& ty);
// A path type without qualified self whose path is exactly `primitive`.
bool is_primitive_type(const syn::Type& ty, std::string_view primitive);
// No leading `::`, one segment named `primitive`, no arguments.
bool is_primitive_path(const syn::Path& path, std::string_view primitive);

// The lifetimes of the field's type; when there are none, reports
// "field `name` has no lifetimes to borrow" at the field and fails.
tok::Opt<LifetimeSet> borrowable_lifetimes(const Ctxt& cx, std::string_view name,
                                                const syn::Field& field);
// Adds the lifetimes written in `ty`; function pointers, trait objects,
// `impl` types and macros are not looked into.
void collect_lifetimes(const syn::Type& ty, LifetimeSet& out);

}  // namespace vakto_derive::internals::attr
