// Attributes of one field, and the default policy shared with containers.
#pragma once

#include <cstddef>

#include "internals/attr/borrow.h"
#include "internals/attr/name.h"
#include "internals/case.h"
#include "internals/ctxt.h"
#include "syn/syn.h"
#include "tokens/opt.h"
#include "tokens/vec.h"

namespace vakto_derive::internals::attr {

// A forward declaration is enough here, since from_ast takes only a pointer; field.cpp includes
// the full type.
class Variant;

// The keyword of an unknown item as messages name it: printed, spaces removed.
tok::String meta_path_text(const syn::Path& path);

// None, the type's `Default::default()`, or a call of the function at `path`.
struct Default {
  // The tag decides which policy holds; `path` carries a value only together with Path, as
  // from_path sets both.
  enum class Kind { None, Default, Path };
  Kind kind = Kind::None;
  tok::Opt<syn::ExprPath> path;  // Kind::Path

  static Default none() { return {}; }
  static Default default_value() { return {Kind::Default, tok::none}; }
  static Default from_path(syn::ExprPath p) { return {Kind::Path, std::move(p)}; }
  bool is_none() const { return kind == Kind::None; }
  bool is_default() const { return kind == Kind::Default; }
  // Tests the tag before touching `path`, so None and Default give null. A Default with Kind::Path
  // must have its `path` filled.
  const syn::ExprPath* as_path() const { return kind == Kind::Path ? &*path : nullptr; }
};

// The finished attributes of one field. from_ast fills it; after that, rename_by_rules and
// mark_transparent are the only members that adjust single values.
class Field {
 public:
  Field();
  Field(const Field&);
  Field(Field&&) noexcept;
  // With the move operations declared and no copy assignment, a Field can be copy-constructed but
  // not copy-assigned.
  Field& operator=(Field&&) noexcept;
  ~Field();
  // `variant` is the enclosing variant's attributes, nullptr for a struct's
  // field.
  static Field from_ast(const Ctxt& cx, size_t index, const syn::Field& field, const Variant* variant,
                        const Default& container_default);

  const Name& name() const { return name_; }
  // Computed on each call from the current names, so ask after rename_by_rules: a plain `user_id`
  // under camelCase yields `user_id` before and `userId` after.
  tok::Vec<tok::String> aliases() const { return name_.deserialize_aliases(); }
  bool skip_serializing() const { return skip_serializing_; }
  bool skip_deserializing() const { return skip_deserializing_; }
  // Null means no such value. The pointer leads into this Field and must not outlive it; the other
  // pointer accessors work alike.
  const syn::ExprPath* skip_serializing_if() const { return skip_serializing_if_ ? &*skip_serializing_if_ : nullptr; }
  const Default& default_() const { return default_value_; }
  const syn::ExprPath* serialize_with() const { return serialize_with_ ? &*serialize_with_ : nullptr; }
  const syn::ExprPath* deserialize_with() const { return deserialize_with_ ? &*deserialize_with_ : nullptr; }
  const tok::Vec<syn::WherePredicate>* ser_bound() const { return ser_bound_ ? &*ser_bound_ : nullptr; }
  const tok::Vec<syn::WherePredicate>* de_bound() const { return de_bound_ ? &*de_bound_ : nullptr; }
  const LifetimeSet& borrowed_lifetimes() const { return borrowed_lifetimes_; }
  const syn::ExprPath* getter() const { return getter_ ? &*getter_ : nullptr; }
  bool flatten() const { return flatten_; }
  bool transparent() const { return transparent_; }

  // Starts from the current names, so a second call would convert names that are already
  // converted.
  void rename_by_rules(const RenameAllRules& rules) { name_.rename_field_by_rules(rules); }
  void mark_transparent() { transparent_ = true; }

 private:
  Name name_;
  bool skip_serializing_ = false;
  bool skip_deserializing_ = false;
  tok::Opt<syn::ExprPath> skip_serializing_if_;
  // Stays None for a skipped field without its own `default` when the container has one.
  Default default_value_;
  tok::Opt<syn::ExprPath> serialize_with_;
  tok::Opt<syn::ExprPath> deserialize_with_;
  tok::Opt<tok::Vec<syn::WherePredicate>> ser_bound_;
  tok::Opt<tok::Vec<syn::WherePredicate>> de_bound_;
  // The lifetimes of an explicit `borrow`, or those found in an implicitly borrowed type; empty
  // when neither applies.
  LifetimeSet borrowed_lifetimes_;
  tok::Opt<syn::ExprPath> getter_;
  bool flatten_ = false;
  // from_ast leaves this false; mark_transparent sets it later.
  bool transparent_ = false;
};

}  // namespace vakto_derive::internals::attr
