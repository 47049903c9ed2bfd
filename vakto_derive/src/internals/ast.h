// The model of the derived type that both generators work from. Records
// point into the syntax tree, which outlives them for the whole call.
#pragma once

#include <cstdint>

#include "internals/attr/container.h"
#include "internals/attr/field.h"
#include "internals/attr/variant.h"
#include "internals/ctxt.h"
#include "syn/syn.h"
#include "tokens/opt.h"
#include "tokens/vec.h"

namespace vakto_derive::internals {

// Which derive is running; only the checks depend on it.
enum class Derive { Serialize, Deserialize };

namespace ast {

enum class Style {
  Struct,   // named fields in braces, possibly none
  Tuple,    // unnamed fields, any count but one
  Newtype,  // exactly one unnamed field
  Unit,     // no field list
};

// A field's name, or its position among the unnamed fields of its struct or
// variant.
struct Member {
  tok::Opt<tok::Ident> named;
  uint32_t index = 0;  // unnamed only
  bool is_named() const { return named.has_value(); }
};
// The identifier, or the position as an unsuffixed integer at the call site.
void to_tokens(const Member& m, tok::TokenStream& out);

struct Field {
  Member member;
  attr::Field attrs;
  const syn::Type* ty = nullptr;
  const syn::Field* original = nullptr;
};

struct Variant {
  tok::Ident ident;
  attr::Variant attrs;
  Style style = Style::Unit;
  tok::Vec<Field> fields;
  const syn::Variant* original = nullptr;
};

struct Data {
  enum class Kind { Enum, Struct };
  Kind kind = Kind::Struct;
  tok::Vec<Variant> variants;  // Enum
  Style style = Style::Unit;      // Struct
  tok::Vec<Field> fields;      // Struct

  bool is_enum() const { return kind == Kind::Enum; }
  // Every field in declaration order, variant after variant for an enum.
  tok::Vec<const Field*> all_fields() const;
  tok::Vec<Field*> all_fields_mut();
  bool has_getter() const;
};

struct Container {
  tok::Ident ident;
  attr::Container attrs;
  Data data;
  const syn::Generics* generics = nullptr;
  const syn::DeriveInput* original = nullptr;

  // Nothing for a union (refused, reported). A model comes back even when
  // errors were recorded: callers must ask Ctxt::check before generating.
  static tok::Opt<Container> from_ast(const Ctxt& cx, const syn::DeriveInput& item, Derive derive);
};

tok::Vec<Variant> enum_from_ast(const Ctxt& cx, const tok::Vec<syn::Variant>& variants,
                                   const attr::Default& container_default);
struct StyledFields {
  Style style;
  tok::Vec<Field> fields;
};
StyledFields struct_from_ast(const Ctxt& cx, const syn::Fields& fields, const attr::Variant* attrs,
                             const attr::Default& container_default);
tok::Vec<Field> fields_from_ast(const Ctxt& cx, const tok::Vec<syn::Field>& fields,
                                   const attr::Variant* attrs, const attr::Default& container_default);

}  // namespace ast
}  // namespace vakto_derive::internals
