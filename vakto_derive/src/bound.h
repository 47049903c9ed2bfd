// Generics of generated impls: defaults removed, the user's `bound`
// predicates added, and bounds inferred for the type parameters that the
// (de)serialized fields really use. Every operation returns a new value.
#pragma once

#include "internals/ast.h"
#include "syn/syn.h"
#include "tokens/vec.h"

namespace vakto_derive::bound {

using Predicates = tok::Vec<syn::WherePredicate>;
using FieldBound = const Predicates* (*)(const internals::attr::Field&);
using VariantBound = const Predicates* (*)(const internals::attr::Variant&);
// Whether a field (in its variant, if any) takes part in bound inference.
using FieldFilter = bool (*)(const internals::attr::Field&, const internals::attr::Variant*);

syn::Generics without_defaults(const syn::Generics& generics);
syn::Generics with_where_predicates(const syn::Generics& generics, const Predicates& predicates);
syn::Generics with_where_predicates_from_fields(const internals::ast::Container& cont,
                                                const syn::Generics& generics, FieldBound from_field);
syn::Generics with_where_predicates_from_variants(const internals::ast::Container& cont,
                                                  const syn::Generics& generics, VariantBound from_variant);
syn::Generics with_bound(const internals::ast::Container& cont, const syn::Generics& generics,
                         FieldFilter filter, const syn::Path& bound);
syn::Generics with_self_bound(const internals::ast::Container& cont, const syn::Generics& generics,
                              const syn::Path& bound);
// `param` before the existing parameters.
syn::Generics with_param_first(const syn::Generics& generics, syn::GenericParam param);
// `'__a` first, and every lifetime and type parameter outliving it.
syn::Generics with_lifetime_bound(const syn::Generics& generics, tok::Str lifetime);
// Every `Self` in the where clause and the parameter bounds replaced by
// `Ident<'a, T, N>`: generated helper types are declared with these
// generics, and inside them `Self` would name the helper.
syn::Generics with_self_named(const internals::ast::Container& cont, syn::Generics generics);
// `Ident<'a, T>`, angle brackets even when empty. A const parameter stops the
// derive: the type cannot be named without its value.
syn::Type type_of_item(const internals::ast::Container& cont);

}  // namespace vakto_derive::bound
