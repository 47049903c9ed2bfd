// Type predicates behind borrowing and `remote = "Self"`.
#pragma once

#include "internals/ctxt.h"
#include "syn/syn.h"
#include "tokens/opt.h"
#include "tokens/vec.h"

namespace vakto_derive::internals::attr {

// Lifetimes, each once, ordered by name without the apostrophe, byte-wise.
// A sorted list: a field borrows a lifetime or two.
class LifetimeSet {
 public:
  // False, and the set unchanged, when it already holds the name.
  bool insert(const syn::Lifetime& lifetime);
  bool contains(const syn::Lifetime& lifetime) const;
  bool empty() const { return items_.empty(); }
  size_t size() const { return items_.size(); }
  const syn::Lifetime* begin() const { return items_.begin(); }
  const syn::Lifetime* end() const { return items_.end(); }

 private:
  tok::Vec<syn::Lifetime> items_;
};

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
bool is_primitive_type(const syn::Type& ty, tok::Str primitive);
// No leading `::`, one segment named `primitive`, no arguments.
bool is_primitive_path(const syn::Path& path, tok::Str primitive);

// The lifetimes of the field's type; when there are none, reports
// "field `name` has no lifetimes to borrow" at the field and fails.
tok::Opt<LifetimeSet> borrowable_lifetimes(const Ctxt& cx, tok::Str name,
                                                const syn::Field& field);
// Adds the lifetimes written in `ty`; function pointers, trait objects,
// `impl` types and macros are not looked into.
void collect_lifetimes(const syn::Type& ty, LifetimeSet& out);

}  // namespace vakto_derive::internals::attr
