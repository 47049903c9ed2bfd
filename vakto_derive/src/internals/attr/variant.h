// Attributes of one enum variant.
#pragma once

#include "internals/attr/borrow.h"
#include "internals/attr/name.h"
#include "internals/case.h"
#include "internals/ctxt.h"
#include "syn/syn.h"
#include "tokens/opt.h"
#include "tokens/vec.h"

namespace vakto_derive::internals::attr {

class Variant {
 public:
  Variant();
  Variant(const Variant&);
  Variant(Variant&&) noexcept;
  Variant& operator=(Variant&&) noexcept;
  ~Variant();
  static Variant from_ast(const Ctxt& cx, const syn::Variant& variant);

  const Name& name() const { return name_; }
  tok::Vec<tok::String> aliases() const { return name_.deserialize_aliases(); }
  const RenameAllRules& rename_all_rules() const { return rename_all_rules_; }
  // nullptr when not given; an empty list when given empty.
  const tok::Vec<syn::WherePredicate>* ser_bound() const { return ser_bound_ ? &*ser_bound_ : nullptr; }
  const tok::Vec<syn::WherePredicate>* de_bound() const { return de_bound_ ? &*de_bound_ : nullptr; }
  bool skip_deserializing() const { return skip_deserializing_; }
  bool skip_serializing() const { return skip_serializing_; }
  bool other() const { return other_; }
  const syn::ExprPath* serialize_with() const { return serialize_with_ ? &*serialize_with_ : nullptr; }
  const syn::ExprPath* deserialize_with() const { return deserialize_with_ ? &*deserialize_with_ : nullptr; }

  void rename_by_rules(const RenameAllRules& rules) { name_.rename_variant_by_rules(rules); }

 private:
  friend class Field;  // reads `borrow_` as an extra item of the single field
  Name name_;
  RenameAllRules rename_all_rules_;
  tok::Opt<tok::Vec<syn::WherePredicate>> ser_bound_;
  tok::Opt<tok::Vec<syn::WherePredicate>> de_bound_;
  bool skip_deserializing_ = false;
  bool skip_serializing_ = false;
  bool other_ = false;
  tok::Opt<syn::ExprPath> serialize_with_;
  tok::Opt<syn::ExprPath> deserialize_with_;
  tok::Opt<syn::Meta> borrow_;
};

// `path` with one more segment `ident` at the call site (`m` -> `m::serialize`).
syn::ExprPath expr_path_with_segment(const syn::ExprPath& path, tok::Str ident);

}  // namespace vakto_derive::internals::attr
