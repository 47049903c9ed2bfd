// Attributes of the derived struct, enum or union itself.
#pragma once

#include "internals/attr/field.h"
#include "internals/attr/name.h"
#include "internals/case.h"
#include "internals/ctxt.h"
#include "syn/syn.h"
#include "tokens/opt.h"
#include "tokens/vec.h"

namespace vakto_derive::internals {

// How an enum's values are represented; a struct only ever has External or
// Internal (its name as an extra field).
struct TagType {
  enum class Kind { External, Internal, Adjacent, None };
  Kind kind = Kind::External;
  tok::String tag;      // Internal, Adjacent
  tok::String content;  // Adjacent

  static TagType external() { return {}; }
  static TagType internal(tok::String tag) { return {Kind::Internal, std::move(tag), {}}; }
  static TagType adjacent(tok::String tag, tok::String content) {
    return {Kind::Adjacent, std::move(tag), std::move(content)};
  }
  static TagType none() { return {Kind::None, {}, {}}; }
};

namespace attr {

enum class Identifier { No, Field, Variant };

class Container {
 public:
  // Out of line: copying or dropping every member inline would cost each
  // unit that moves one.
  Container();
  Container(const Container&);
  Container(Container&&) noexcept;
  Container& operator=(Container&&) noexcept;
  ~Container();
  static Container from_ast(const Ctxt& cx, const syn::DeriveInput& item);

  const Name& name() const { return name_; }
  const RenameAllRules& rename_all_rules() const { return rename_all_rules_; }
  bool transparent() const { return transparent_; }
  bool deny_unknown_fields() const { return deny_unknown_fields_; }
  const Default& default_() const { return default_value_; }
  // nullptr when not given; an empty list when given empty.
  const tok::Vec<syn::WherePredicate>* ser_bound() const { return ser_bound_ ? &*ser_bound_ : nullptr; }
  const tok::Vec<syn::WherePredicate>* de_bound() const { return de_bound_ ? &*de_bound_ : nullptr; }
  const TagType& tag() const { return tag_; }
  const syn::Type* type_from() const { return type_from_ ? &*type_from_ : nullptr; }
  const syn::Type* type_try_from() const { return type_try_from_ ? &*type_try_from_ : nullptr; }
  const syn::Type* type_into() const { return type_into_ ? &*type_into_ : nullptr; }
  const syn::Path* remote() const { return remote_ ? &*remote_ : nullptr; }
  bool is_packed() const { return is_packed_; }
  Identifier identifier() const { return identifier_; }
  bool has_flatten() const { return has_flatten_; }
  void mark_has_flatten() { has_flatten_ = true; }
  // The `crate` path alone.
  const syn::Path* custom_vakto_path() const { return vakto_path_ ? &*vakto_path_ : nullptr; }
  // The `crate` path, else `_vakto` at the call site.
  syn::Path vakto_path() const;

 private:
  Name name_;
  bool transparent_ = false;
  bool deny_unknown_fields_ = false;
  Default default_value_;
  RenameAllRules rename_all_rules_;
  tok::Opt<tok::Vec<syn::WherePredicate>> ser_bound_;
  tok::Opt<tok::Vec<syn::WherePredicate>> de_bound_;
  TagType tag_;
  tok::Opt<syn::Type> type_from_;
  tok::Opt<syn::Type> type_try_from_;
  tok::Opt<syn::Type> type_into_;
  tok::Opt<syn::Path> remote_;
  Identifier identifier_ = Identifier::No;
  bool has_flatten_ = false;
  tok::Opt<syn::Path> vakto_path_;
  bool is_packed_ = false;
};

// Each slot is spent; errors go to the keyword tokens each slot accepted.
TagType decide_tag(const Ctxt& cx, const syn::DeriveInput& item, BoolAttr untagged, Attr<tok::String> internal_tag,
                   Attr<tok::String> content);
Identifier decide_identifier(const Ctxt& cx, const syn::DeriveInput& item, BoolAttr field_identifier,
                             BoolAttr variant_identifier);

}  // namespace attr
}  // namespace vakto_derive::internals
