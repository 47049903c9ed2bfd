/*
 * Sorts common keywords into slots, matching each by name and form. A caller offers an item to
 * SharedSlots::read, which passes bounds on to read_bound, and deals with it itself when the
 * answer is false. A value that fails to parse leaves its slots alone but still counts as read, so
 * the item is not reported again as unknown.
 */
#include "internals/attr/shared.h"

#include <utility>

#include "internals/attr/variant.h"
#include "internals/symbol.h"
#include "tokens/opt.h"

namespace vakto_derive::internals::attr {

// Both name slots carry `rename` and both bound slots `bound`, so a duplicate message shows the
// keyword as written. The slots keep a pointer to `cx`, which must outlive them.
SharedSlots::SharedSlots(const Ctxt& cx)
    : ser_name(cx, symbol::RENAME),
      de_name(cx, symbol::RENAME),
      de_aliases(cx, symbol::ALIAS),
      ser_bound(cx, symbol::BOUND),
      de_bound(cx, symbol::BOUND),
      skip_serializing(cx, symbol::SKIP_SERIALIZING),
      skip_deserializing(cx, symbol::SKIP_DESERIALIZING),
      serialize_with(cx, symbol::SERIALIZE_WITH),
      deserialize_with(cx, symbol::DESERIALIZE_WITH) {}

bool SharedSlots::read(const Ctxt& cx, const syn::Meta& meta) {
  using Kind = syn::Meta::Kind;
  const syn::Path& path = meta.path;
  const Kind kind = meta.kind;
  if (path == symbol::RENAME && kind == Kind::NameValue) {
    if (auto s = get_lit_str(cx, symbol::RENAME, meta.lit)) {
      tok::String value = s->value();
      ser_name.set(path, value);
      // Silent, so that a repeat is reported once, by ser_name. After `rename = "a"`, a second
      // `rename = "b"` leaves the deserialize name at a, and b joins the aliases.
      de_name.set_if_none(value);
      de_aliases.insert(path, std::move(value));
    }
  } else if (path == symbol::RENAME && kind == Kind::List) {
    if (auto names = get_multiple_renames(cx, meta.nested)) {
      if (names->ser) ser_name.set(path, names->ser->value());
      // `deserialize` may come with several names: for b then c, b becomes the name and both are
      // accepted on input.
      for (const syn::Lit& de : names->de) {
        de_name.set_if_none(de.value());
        de_aliases.insert(path, de.value());
      }
    }
  } else if (path == symbol::ALIAS && kind == Kind::NameValue) {
    if (auto s = get_lit_str(cx, symbol::ALIAS, meta.lit)) de_aliases.insert(path, s->value());
  } else if (read_bound(cx, meta, ser_bound, de_bound)) {
  } else if (path == symbol::SKIP && kind == Kind::Path) {
    // Fills both flags, so `skip` followed by `skip_serializing` is reported as a duplicate of the
    // latter.
    skip_serializing.set_true(path);
    skip_deserializing.set_true(path);
  } else if (path == symbol::SKIP_SERIALIZING && kind == Kind::Path) {
    skip_serializing.set_true(path);
  } else if (path == symbol::SKIP_DESERIALIZING && kind == Kind::Path) {
    skip_deserializing.set_true(path);
  } else if (path == symbol::WITH && kind == Kind::NameValue) {
    if (auto p = parse_lit_into_expr_path(cx, symbol::WITH, meta.lit)) {
      // Uses the same slots as the two single keywords, so `with` followed by `serialize_with` is
      // a duplicate too.
      serialize_with.set(path, expr_path_with_segment(*p, "serialize"));
      deserialize_with.set(path, expr_path_with_segment(*p, "deserialize"));
    }
  } else if (path == symbol::SERIALIZE_WITH && kind == Kind::NameValue) {
    if (auto p = parse_lit_into_expr_path(cx, symbol::SERIALIZE_WITH, meta.lit)) serialize_with.set(path, std::move(*p));
  } else if (path == symbol::DESERIALIZE_WITH && kind == Kind::NameValue) {
    if (auto p = parse_lit_into_expr_path(cx, symbol::DESERIALIZE_WITH, meta.lit))
      deserialize_with.set(path, std::move(*p));
  } else {
    // Also reached by a shared keyword in another form, such as `skip = "x"`.
    return false;
  }
  return true;
}

bool read_bound(const Ctxt& cx, const syn::Meta& meta, Attr<WherePredicates>& ser, Attr<WherePredicates>& de) {
  using Kind = syn::Meta::Kind;
  if (meta.path != symbol::BOUND) return false;
  if (meta.kind == Kind::NameValue) {
    if (auto preds = parse_lit_into_where(cx, symbol::BOUND, symbol::BOUND, meta.lit)) {
      // Copies first and moves second, as both directions need the predicates.
      ser.set(meta.path, *preds);
      de.set(meta.path, std::move(*preds));
    }
  } else if (meta.kind == Kind::List) {
    if (auto preds = get_where_predicates(cx, meta.nested)) {
      // A direction left out does not fill its slot, so `bound(serialize = "...")` and a later
      // `bound(deserialize = "...")` combine without a duplicate.
      ser.set_opt(meta.path, std::move(preds->ser));
      de.set_opt(meta.path, std::move(preds->de));
    }
  } else {
    return false;
  }
  return true;
}

void set_rename_rule(const Ctxt& cx, const syn::Path& path, const syn::Lit& lit, Attr<RenameRule>* ser,
                     Attr<RenameRule>* de) {
  tok::String value = lit.value();
  // A null slot skips that direction; an unknown rule leaves both slots untouched.
  if (tok::Opt<RenameRule> rule = RenameRule::from_str(value)) {
    if (ser) ser->set(path, *rule);
    if (de) de->set(path, *rule);
  } else {
    cx.error_spanned_by(lit, RenameRule::unknown_rule_message(value));
  }
}

}  // namespace vakto_derive::internals::attr
