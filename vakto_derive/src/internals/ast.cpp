/*
 * Builds the model of a derived type from its syntax tree. Container::from_ast reads the
 * container's attributes, then goes down through variants and fields, handing each level the
 * attributes it depends on. Once the whole tree is modelled it applies the rename rules, notes
 * flattened fields and runs the checks. Problems are recorded in the Ctxt that is passed along, so
 * one run can collect several.
 */
#include "internals/ast.h"

#include <utility>

#include "internals/check.h"
#include "tokens/str.h"
#include "tokens/vec.h"

namespace vakto_derive::internals::ast {

void to_tokens(const Member& m, tok::TokenStream& out) {
  if (m.named)
    out.push(*m.named);
  else
    out.push_literal(tok::to_string(m.index), tok::LitKind::Int);
}

tok::Vec<const Field*> Data::all_fields() const {
  tok::Vec<const Field*> out;
  if (kind == Kind::Struct) {
    for (const Field& f : fields) out.push_back(&f);
  } else {
    for (const Variant& v : variants)
      for (const Field& f : v.fields) out.push_back(&f);
  }
  return out;
}

// The pointers lead into the vectors of this Data, so they hold only until one of those vectors is
// resized or destroyed.
tok::Vec<Field*> Data::all_fields_mut() {
  tok::Vec<Field*> out;
  if (kind == Kind::Struct) {
    for (Field& f : fields) out.push_back(&f);
  } else {
    for (Variant& v : variants)
      for (Field& f : v.fields) out.push_back(&f);
  }
  return out;
}

bool Data::has_getter() const {
  auto any = [](const tok::Vec<Field>& fs) {
    for (const Field& f : fs)
      if (f.attrs.getter()) return true;
    return false;
  };
  if (kind == Kind::Struct) return any(fields);
  for (const Variant& v : variants)
    if (any(v.fields)) return true;
  return false;
}

tok::Vec<Field> fields_from_ast(const Ctxt& cx, const tok::Vec<syn::Field>& fields,
                                   const attr::Variant* attrs, const attr::Default& container_default) {
  tok::Vec<Field> out;
  out.reserve(fields.size());
  for (size_t i = 0; i < fields.size(); ++i) {
    // Has to be a reference: the model keeps the addresses of this field and of its type.
    const syn::Field& field = fields[i];
    Member member;
    if (field.ident)
      member.named = *field.ident;
    else
      member.index = static_cast<uint32_t>(i);
    out.push_back(Field{std::move(member), attr::Field::from_ast(cx, i, field, attrs, container_default), &field.ty,
                        &field});
  }
  return out;
}

StyledFields struct_from_ast(const Ctxt& cx, const syn::Fields& fields, const attr::Variant* attrs,
                             const attr::Default& container_default) {
  switch (fields.kind) {
    case syn::Fields::Kind::Named:
      return {Style::Struct, fields_from_ast(cx, fields.fields, attrs, container_default)};
    case syn::Fields::Kind::Unnamed:
      // Only a count of exactly one makes a Newtype: `A(u8)` is one, while `A()` and `A(u8, u8)`
      // are both Tuple.
      return {fields.fields.size() == 1 ? Style::Newtype : Style::Tuple,
              fields_from_ast(cx, fields.fields, attrs, container_default)};
    case syn::Fields::Kind::Unit:
      break;
  }
  return {Style::Unit, {}};
}

tok::Vec<Variant> enum_from_ast(const Ctxt& cx, const tok::Vec<syn::Variant>& variants,
                                   const attr::Default& container_default) {
  tok::Vec<Variant> out;
  out.reserve(variants.size());
  for (const syn::Variant& variant : variants) {
    attr::Variant attrs = attr::Variant::from_ast(cx, variant);
    // Fields are read with a pointer to their variant's attributes, so this must come before attrs
    // is moved into the Variant.
    StyledFields sf = struct_from_ast(cx, variant.fields, &attrs, container_default);
    out.push_back(Variant{variant.ident, std::move(attrs), sf.style, std::move(sf.fields), &variant});
  }
  return out;
}

tok::Opt<Container> Container::from_ast(const Ctxt& cx, const syn::DeriveInput& item, Derive derive) {
  // Read before the union is refused, so that a union with a bad attribute gets both errors, the
  // attribute's first.
  attr::Container attrs = attr::Container::from_ast(cx, item);

  Data data;
  if (item.data.as_union()) {
    cx.error_spanned_by(item, "Vakto does not support derive for unions");
    return tok::none;
  }
  if (auto* e = item.data.as_enum()) {
    data.kind = Data::Kind::Enum;
    data.variants = enum_from_ast(cx, e->variants, attrs.default_());
  } else {
    // Neither a union nor an enum at this point, so as_struct has a struct to return. The null
    // says that these fields belong to no variant.
    StyledFields sf = struct_from_ast(cx, item.data.as_struct()->fields, nullptr, attrs.default_());
    data.kind = Data::Kind::Struct;
    data.style = sf.style;
    data.fields = std::move(sf.fields);
  }

  bool has_flatten = false;
  if (data.is_enum()) {
    for (Variant& v : data.variants) {
      // The container's rules rename the variants, but the fields inside a variant follow that
      // variant's own rules. Only for a struct do the container's rules reach the fields.
      v.attrs.rename_by_rules(attrs.rename_all_rules());
      for (Field& f : v.fields) {
        has_flatten |= f.attrs.flatten();
        f.attrs.rename_by_rules(v.attrs.rename_all_rules());
      }
    }
  } else {
    for (Field& f : data.fields) {
      has_flatten |= f.attrs.flatten();
      f.attrs.rename_by_rules(attrs.rename_all_rules());
    }
  }
  // One flattened field in any variant marks the whole container. It has to happen here, before
  // attrs is moved into the result.
  if (has_flatten) attrs.mark_has_flatten();

  Container cont{item.ident, std::move(attrs), std::move(data), &item.generics, &item};
  // Comes last because the checks get the finished model, with renames applied and the flatten
  // mark set.
  check::check(cx, cont, derive);
  return cont;
}

}  // namespace vakto_derive::internals::ast
