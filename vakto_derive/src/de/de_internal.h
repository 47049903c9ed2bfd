// The pieces of the Deserialize generator, shared between its units and tests.
#pragma once

#include <cstddef>

#include "fragment.h"
#include "generate.h"
#include "internals/ast.h"
#include "internals/attr/borrow.h"
#include "internals/receiver.h"
#include "internals/ctxt.h"
#include "syn/syn.h"
#include "tokens/opt.h"
#include "tokens/token.h"
#include "tokens/vec.h"

namespace vakto_derive::de {

namespace ast = internals::ast;
namespace attr = internals::attr;

// ----------------------------------------------------------------- driver

// The lifetimes that the input lifetime must outlive: an ordered set, or
// `'static` when some deserialized field borrows `'static`.
struct BorrowedLifetimes {
  enum class Kind { Borrowed, Static };
  Kind kind = Kind::Borrowed;
  attr::LifetimeSet lifetimes;  // Borrowed

  // `'de`, or `'static`.
  syn::Lifetime de_lifetime() const;
  // `'de: 'a + 'b` (bare `'de` for an empty set); nothing for Static.
  tok::Opt<syn::GenericParam> de_lifetime_def() const;
};

// What every body generator needs to know about the derive at hand.
struct Parameters {
  tok::Ident local;       // the type the derive is written on
  syn::Path this_;        // the type produced: the remote path, or `local`
  syn::Generics generics; // defaults removed, bounds added
  BorrowedLifetimes borrowed;
  bool has_getter = false;

  explicit Parameters(const ast::Container& cont);
  // The last segment of `this_`, as written: messages name the Rust type.
  tok::String type_name() const;
};

// `#de_impl_generics` and `#de_ty_generics`: the generics with `'de` first.
struct DeImplGenerics {
  const Parameters* params;
};
struct DeTypeGenerics {
  const Parameters* params;
};
void to_tokens(const DeImplGenerics& g, tok::TokenStream& out);
void to_tokens(const DeTypeGenerics& g, tok::TokenStream& out);

struct SplitGenerics {
  DeImplGenerics de_impl_generics;
  DeTypeGenerics de_ty_generics;
  syn::Generics::TypeGenerics ty_generics;
  syn::Generics::WhereView where_clause;
};
SplitGenerics split_with_de_lifetime(const Parameters& params);

// A field's type as generated code spells it: inside the visitors and
// helper structs `Self` would name those, so it names the container.
inline internals::TypeInItem field_type(const Parameters& params, const ast::Field& field) {
  return {field.ty, &params.this_, &params.generics};
}

void precondition(const Ctxt& cx, const ast::Container& cont);
BorrowedLifetimes borrowed_lifetimes(const ast::Container& cont);
syn::Generics build_generics(const ast::Container& cont, const BorrowedLifetimes& borrowed);
bool needs_deserialize_bound(const attr::Field& field, const attr::Variant* variant);
bool requires_default(const attr::Field& field, const attr::Variant* variant);
Fragment deserialize_body(const ast::Container& cont, const Parameters& params);

// ------------------------------------- shared pieces of generated code
//
// The standard visitor declaration: every visitor of the generated code is
// declared, implemented and created this way, under the name `__Visitor`
// unless another is given.

// `struct __Visitor #de_impl_generics #where_clause { marker: ..., lifetime: ..., }`
tok::TokenStream visitor_struct(const Parameters& params, tok::Str name = "__Visitor");
// `impl #de_impl_generics _vakto::de::Visitor<#delife> for __Visitor #de_ty_generics
// #where_clause { type Value = #this #ty_generics; #methods }`; `methods` begin
// with the expecting method.
tok::TokenStream visitor_impl(const Parameters& params, const tok::TokenStream& methods,
                              tok::Str name = "__Visitor");
// `fn expecting(&self, __formatter: ...) -> ... { write_str(__formatter, "text") }`
tok::TokenStream expecting_method(const tok::String& expecting);
// `__Visitor { marker: _vakto::export::PhantomData::<#this #ty_generics>, lifetime: ..., }`
tok::TokenStream visitor_value(const Parameters& params, tok::Str name = "__Visitor");
// `#[inline] fn visit_seq<__A>(self, #seq_var: __A) -> ... { #seq_body }`; the
// parameter is `_` when no field of the sequence is read.
tok::TokenStream visit_seq_method(const Parameters& params, const tok::Vec<ast::Field>& fields,
                                  const Fragment& seq_body);
// Whether every field is skip_deserializing (also when there is none).
bool all_skipped(const tok::Vec<ast::Field>& fields);
// `#local` with getters (the body builds the local type), else `#this`;
// followed by `::#variant` for a variant.
tok::TokenStream construct_path(const Parameters& params, const tok::Opt<tok::Ident>& variant_ident);
// `_vakto::export::Into::<#this #ty_generics>::into(#value)` with getters, else `#value`.
tok::TokenStream into_target(const Parameters& params, tok::TokenStream value);
// `let __default: Self::Value = ...;` by the container default, or nothing.
tok::TokenStream let_container_default(const attr::Container& cattrs);
// The deserialize name of the container, as a string literal.
tok::Literal container_name(const attr::Container& cattrs);

// ------------------------------------------- conversions and unit structs

Fragment deserialize_transparent(const ast::Container& cont, const Parameters& params);
Fragment deserialize_from(const syn::Type& type_from);
Fragment deserialize_try_from(const syn::Type& type_try_from);
Fragment deserialize_unit_struct(const Parameters& params, const attr::Container& cattrs);

// ------------------------------------------------------ sequence visitors

Fragment deserialize_tuple(const tok::Opt<tok::Ident>& variant_ident, const Parameters& params,
                           const tok::Vec<ast::Field>& fields, const attr::Container& cattrs,
                           tok::Opt<tok::TokenStream> deserializer);
Fragment deserialize_seq(const tok::TokenStream& type_path, const Parameters& params,
                         const tok::Vec<ast::Field>& fields, bool is_struct, const attr::Container& cattrs,
                         const tok::String& expecting);
// A skipped field passes over the value and takes its default.
tok::TokenStream deserialize_newtype_struct(const tok::TokenStream& type_path, const Parameters& params,
                                            const ast::Field& field, const attr::Container& cattrs);

// -------------------------------------------------------- struct visitors

enum class Untagged { Yes, No };

// The triple that generated identifiers are built from: the deserialize
// name, the numbered identifier, and the accepted aliases.
struct IdentifierEntry {
  tok::String name;
  tok::Ident ident;
  tok::Vec<tok::String> aliases;
};

struct StructVisitorParts {
  Fragment field_identifier;
  tok::Opt<Fragment> fields_const;  // `const __FIELDS`, struct form only
  Fragment visit_map_body;
};

Fragment deserialize_struct(const tok::Opt<tok::Ident>& variant_ident, const Parameters& params,
                            const tok::Vec<ast::Field>& fields, const attr::Container& cattrs,
                            tok::Opt<tok::TokenStream> deserializer, Untagged untagged);
StructVisitorParts deserialize_struct_as_struct_visitor(const tok::TokenStream& struct_path, const Parameters& params,
                                                        const tok::Vec<ast::Field>& fields,
                                                        const attr::Container& cattrs);
StructVisitorParts deserialize_struct_as_map_visitor(const tok::TokenStream& struct_path, const Parameters& params,
                                                     const tok::Vec<ast::Field>& fields,
                                                     const attr::Container& cattrs);

// -------------------------------------------------------- struct map body

Fragment deserialize_map(const tok::TokenStream& struct_path, const Parameters& params,
                         const tok::Vec<ast::Field>& fields, const attr::Container& cattrs);

// ------------------------------------------ missing values and wrappers

tok::Ident field_i(size_t i);

struct Wrapper {
  tok::TokenStream items;  // `struct __DeserializeWith ...` and its impls
  tok::TokenStream type;   // `__DeserializeWith<'de, ...>`
};
struct VariantWrapper {
  tok::TokenStream items;
  tok::TokenStream type;
  tok::TokenStream unwrap_fn;  // a closure from the wrapper to the variant value
};
Wrapper wrap_deserialize_with(const Parameters& params, const tok::TokenStream& value_ty,
                              const syn::ExprPath& deserialize_with);
Wrapper wrap_deserialize_field_with(const Parameters& params, const syn::Type& field_ty,
                                    const syn::ExprPath& deserialize_with);
VariantWrapper wrap_deserialize_variant_with(const Parameters& params, const ast::Variant& variant,
                                             const syn::ExprPath& deserialize_with);
Fragment expr_is_missing(const ast::Field& field, const attr::Container& cattrs);
// A newtype variant whose one field is skipped deserializes as a unit variant.
ast::Style effective_style(const ast::Variant& variant);

// ----------------------------------------------------- generated identifiers

Fragment deserialize_generated_identifier(const tok::Vec<IdentifierEntry>& fields, const attr::Container& cattrs,
                                          bool is_variant, tok::Opt<size_t> other_idx);
Fragment deserialize_custom_identifier(const Parameters& params, const tok::Vec<ast::Variant>& variants,
                                       const attr::Container& cattrs);
// The visit methods of an identifier visitor: method items only.
Fragment deserialize_identifier(const tok::TokenStream& this_, const tok::Vec<IdentifierEntry>& fields,
                                bool is_variant, const tok::Opt<tok::TokenStream>& fallthrough,
                                bool collect_other_fields);

// ------------------------------------------------------------------ enums

Fragment deserialize_enum(const Parameters& params, const tok::Vec<ast::Variant>& variants,
                          const attr::Container& cattrs);
// What the tagged representations share: the names the variant identifier
// accepts, and the identifier itself, ready to print as statements.
struct VariantEnum {
  tok::TokenStream variants_const;    // `const __VARIANTS`
  fragment::Stmts identifier_items;  // the variant identifier `__Field`
};
VariantEnum prepare_enum_variant_enum(const tok::Vec<ast::Variant>& variants, const attr::Container& cattrs);
Fragment deserialize_externally_tagged_enum(const Parameters& params, const tok::Vec<ast::Variant>& variants,
                                            const attr::Container& cattrs);
Fragment deserialize_internally_tagged_enum(const Parameters& params, const tok::Vec<ast::Variant>& variants,
                                            const attr::Container& cattrs, const tok::String& tag);
Fragment deserialize_untagged_enum(const Parameters& params, const tok::Vec<ast::Variant>& variants,
                                   const attr::Container& cattrs);
Fragment deserialize_adjacently_tagged_enum(const Parameters& params, const tok::Vec<ast::Variant>& variants,
                                            const attr::Container& cattrs, const tok::String& tag,
                                            const tok::String& content);

// ---------------------------------------------------------- variant bodies

Fragment deserialize_externally_tagged_variant(const Parameters& params, const ast::Variant& variant,
                                               const attr::Container& cattrs);
Fragment deserialize_internally_tagged_variant(const Parameters& params, const ast::Variant& variant,
                                               const attr::Container& cattrs, tok::TokenStream deserializer);
Fragment deserialize_untagged_variant(const Parameters& params, const ast::Variant& variant,
                                      const attr::Container& cattrs, tok::TokenStream deserializer);
Fragment deserialize_externally_tagged_newtype_variant(const tok::Ident& variant_ident, const Parameters& params,
                                                       const ast::Field& field, const attr::Container& cattrs);
Fragment deserialize_untagged_newtype_variant(const tok::Ident& variant_ident, const Parameters& params,
                                              const ast::Field& field, const tok::TokenStream& deserializer);

}  // namespace vakto_derive::de
