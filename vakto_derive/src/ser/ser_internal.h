// The pieces of the Serialize generator, shared between its units and tests.
#pragma once

#include <cstdint>

#include "fragment.h"
#include "generate.h"
#include "internals/ast.h"
#include "internals/ctxt.h"
#include "syn/syn.h"
#include "tokens/opt.h"
#include "tokens/token.h"
#include "tokens/vec.h"

namespace vakto_derive::ser {

namespace ast = internals::ast;
namespace attr = internals::attr;

// What every body generator needs to know about the derive at hand.
struct Parameters {
  // `self`, or `__self` for a remote derive, whose function takes the
  // remote value as its first argument.
  tok::Ident self_var;
  // The type being serialized: the remote path, or the container's name.
  syn::Path this_;
  syn::Generics generics;
  bool is_remote = false;
  bool is_packed = false;

  explicit Parameters(const ast::Container& cont);
  // The last segment of `this_`, as written: messages name the Rust type.
  tok::String type_name() const;
};

// Field and variant identifier enums exist only to be deserialized.
void precondition(const Ctxt& cx, const ast::Container& cont);
syn::Generics build_generics(const ast::Container& cont);
bool needs_serialize_bound(const attr::Field& field, const attr::Variant* variant);
Fragment serialize_body(const ast::Container& cont, const Parameters& params);
// A newtype variant whose one field is skipped serializes as a unit variant.
ast::Style effective_style(const ast::Variant& variant);
// The one field of a newtype variant.
const ast::Field& newtype_field(const ast::Variant& variant);

// The container's serialize name, as a string literal.
tok::Literal container_name(const attr::Container& cattrs);
// Whether any of the fields is serialized at all.
bool any_serialized(const tok::Vec<ast::Field>& fields);

// The length announced for a compound: `#base + N`, N counting the fields
// always written, or the bare `#base` or `N`; each conditional term adds to
// it in a statement of its own, as a chain of one `+` per field nests too
// deep for the compiler with thousands of fields.
tok::TokenStream length_expr(const tok::TokenStream& base, size_t always,
                             const tok::Vec<tok::TokenStream>& conditional);

// ---------------------------------------------------------------- structs

enum class StructTrait { SerializeMap, SerializeStruct, SerializeStructVariant };
enum class TupleTrait { SerializeTuple, SerializeTupleStruct, SerializeTupleVariant };

tok::TokenStream serialize_field(StructTrait t, tok::Span span);
// Nothing for SerializeMap: a map has no notion of a skipped entry.
tok::Opt<tok::TokenStream> skip_field(StructTrait t, tok::Span span);
tok::TokenStream serialize_element(TupleTrait t, tok::Span span);

Fragment serialize_transparent(const ast::Container& cont, const Parameters& params);
Fragment serialize_into(const Parameters& params, const syn::Type& into);
Fragment serialize_unit_struct(const attr::Container& cattrs);
Fragment serialize_newtype_struct(const Parameters& params, const ast::Field& field, const attr::Container& cattrs);
Fragment serialize_tuple_struct(const Parameters& params, const tok::Vec<ast::Field>& fields,
                                const attr::Container& cattrs);
Fragment serialize_struct(const Parameters& params, const tok::Vec<ast::Field>& fields,
                          const attr::Container& cattrs);
Fragment serialize_struct_as_struct(const Parameters& params, const tok::Vec<ast::Field>& fields,
                                    const attr::Container& cattrs);
Fragment serialize_struct_as_map(const Parameters& params, const tok::Vec<ast::Field>& fields,
                                 const attr::Container& cattrs);
tok::TokenStream serialize_struct_tag_field(const attr::Container& cattrs, StructTrait struct_trait);

tok::Vec<tok::TokenStream> serialize_tuple_struct_visitor(const tok::Vec<ast::Field>& fields,
                                                             const Parameters& params, bool is_enum,
                                                             TupleTrait tuple_trait);
tok::Vec<tok::TokenStream> serialize_struct_visitor(const tok::Vec<ast::Field>& fields,
                                                       const Parameters& params, bool is_enum,
                                                       StructTrait struct_trait);
tok::TokenStream get_member(const Parameters& params, const ast::Field& field, const ast::Member& member);
tok::Opt<tok::Ident> mut_if(bool is_mut);

// --------------------------------------------------------------- wrappers

tok::TokenStream wrap_serialize_field_with(const Parameters& params, const syn::Type& field_ty,
                                           const syn::ExprPath& serialize_with, tok::TokenStream field_expr);
tok::TokenStream wrap_serialize_variant_with(const Parameters& params, const syn::ExprPath& serialize_with,
                                             const ast::Variant& variant);
tok::TokenStream wrap_serialize_with(const Parameters& params, const syn::ExprPath& serialize_with,
                                     const tok::Vec<TypeRef>& field_tys,
                                     const tok::Vec<tok::TokenStream>& field_exprs);

// ------------------------------------------------------------------ enums

Fragment serialize_enum(const Parameters& params, const tok::Vec<ast::Variant>& variants,
                        const attr::Container& cattrs);
tok::TokenStream serialize_variant(const Parameters& params, const ast::Variant& variant, uint32_t variant_index,
                                   const attr::Container& cattrs);
Fragment serialize_externally_tagged_variant(const Parameters& params, const ast::Variant& variant,
                                             uint32_t variant_index, const attr::Container& cattrs);
Fragment serialize_internally_tagged_variant(const Parameters& params, const ast::Variant& variant,
                                             const attr::Container& cattrs, const tok::String& tag);
Fragment serialize_adjacently_tagged_variant(const Parameters& params, const ast::Variant& variant,
                                             const attr::Container& cattrs, const tok::String& tag,
                                             const tok::String& content);
Fragment serialize_untagged_variant(const Parameters& params, const ast::Variant& variant,
                                    const attr::Container& cattrs);

// ------------------------------------------------- tuple and struct variants

struct TupleVariant {
  enum class Kind { ExternallyTagged, Untagged };
  Kind kind = Kind::Untagged;
  tok::String type_name;  // the container's serialize name
  uint32_t variant_index = 0;
  tok::String variant_name;

  static TupleVariant externally_tagged(tok::String type_name, uint32_t variant_index, tok::String variant_name) {
    return {Kind::ExternallyTagged, std::move(type_name), variant_index, std::move(variant_name)};
  }
  static TupleVariant untagged() { return {}; }
};

struct StructVariant {
  enum class Kind { ExternallyTagged, InternallyTagged, Untagged };
  Kind kind = Kind::Untagged;
  uint32_t variant_index = 0;
  const tok::String* tag = nullptr;  // InternallyTagged: the container's
  tok::String variant_name;

  static StructVariant externally_tagged(uint32_t variant_index, tok::String variant_name) {
    return {Kind::ExternallyTagged, variant_index, nullptr, std::move(variant_name)};
  }
  static StructVariant internally_tagged(const tok::String& tag, tok::String variant_name) {
    return {Kind::InternallyTagged, 0, &tag, std::move(variant_name)};
  }
  static StructVariant untagged() { return {}; }
};

Fragment serialize_tuple_variant(const TupleVariant& context, const Parameters& params,
                                 const tok::Vec<ast::Field>& fields);
Fragment serialize_struct_variant(const StructVariant& context, const Parameters& params,
                                  const tok::Vec<ast::Field>& fields, const tok::String& name);
Fragment serialize_struct_variant_with_flatten(const StructVariant& context, const Parameters& params,
                                               const tok::Vec<ast::Field>& fields, const tok::String& name);

}  // namespace vakto_derive::ser
