#include "internals/attr/variant.h"

#include <utility>

#include "internals/attr/field.h"
#include "internals/attr/slots.h"
#include "internals/attr/values.h"
#include "internals/symbol.h"

namespace vakto_derive::internals::attr {

syn::ExprPath expr_path_with_segment(const syn::ExprPath& path, std::string_view ident) {
  tok::TokenStream s = tok::to_token_stream(path);
  s.push_puncts("::");
  s.push_ident(ident);
  syn::Result<syn::ExprPath> p = syn::parse_expr_path(syn::share(std::move(s)));
  if (!p) throw tok::InternalError("extended path does not parse");
  return std::move(p.value());
}

Variant Variant::from_ast(const Ctxt& cx, const syn::Variant& variant) {
  using Kind = syn::Meta::Kind;
  Attr<std::string> ser_name(cx, symbol::RENAME);
  Attr<std::string> de_name(cx, symbol::RENAME);
  VecAttr<std::string> de_aliases(cx, symbol::ALIAS);
  Attr<RenameRule> rename_all_ser_rule(cx, symbol::RENAME_ALL);
  Attr<RenameRule> rename_all_de_rule(cx, symbol::RENAME_ALL);
  Attr<WherePredicates> ser_bound(cx, symbol::BOUND);
  Attr<WherePredicates> de_bound(cx, symbol::BOUND);
  BoolAttr skip_deserializing(cx, symbol::SKIP_DESERIALIZING);
  BoolAttr skip_serializing(cx, symbol::SKIP_SERIALIZING);
  BoolAttr other(cx, symbol::OTHER);
  Attr<syn::ExprPath> serialize_with(cx, symbol::SERIALIZE_WITH);
  Attr<syn::ExprPath> deserialize_with(cx, symbol::DESERIALIZE_WITH);
  Attr<syn::Meta> borrow(cx, symbol::BORROW);

  auto set_rule = [&](const syn::Path& path, const syn::Lit& s, Attr<RenameRule>* ser, Attr<RenameRule>* de) {
    std::string value = s.value();
    if (std::optional<RenameRule> rule = RenameRule::from_str(value)) {
      if (ser) ser->set(path, *rule);
      if (de) de->set(path, *rule);
    } else {
      cx.error_spanned_by(s, RenameRule::unknown_rule_message(value));
    }
  };

  for (const syn::Attribute& attr : variant.attrs) {
    std::optional<std::vector<syn::NestedMeta>> items = get_vakto_meta_items(cx, attr);
    if (!items) continue;
    for (const syn::NestedMeta& nested : *items) {
      if (nested.is_lit()) {
        cx.error_spanned_by(nested.lit, "unexpected literal in vakto variant attribute");
        continue;
      }
      const syn::Meta& meta = nested.meta.front();
      const syn::Path& path = meta.path;
      const Kind kind = meta.kind;
      if (path == symbol::RENAME && kind == Kind::NameValue) {
        if (auto s = get_lit_str(cx, symbol::RENAME, meta.lit)) {
          std::string value = s->value();
          ser_name.set(path, value);
          de_name.set_if_none(value);
          de_aliases.insert(path, std::move(value));
        }
      } else if (path == symbol::RENAME && kind == Kind::List) {
        if (auto names = get_multiple_renames(cx, meta.nested)) {
          if (names->ser) ser_name.set(path, names->ser->value());
          for (const syn::Lit& de : names->de) {
            de_name.set_if_none(de.value());
            de_aliases.insert(path, de.value());
          }
        }
      } else if (path == symbol::ALIAS && kind == Kind::NameValue) {
        if (auto s = get_lit_str(cx, symbol::ALIAS, meta.lit)) de_aliases.insert(path, s->value());
      } else if (path == symbol::RENAME_ALL && kind == Kind::NameValue) {
        if (auto s = get_lit_str(cx, symbol::RENAME_ALL, meta.lit))
          set_rule(path, *s, &rename_all_ser_rule, &rename_all_de_rule);
      } else if (path == symbol::RENAME_ALL && kind == Kind::List) {
        if (auto names = get_renames(cx, symbol::RENAME_ALL, meta.nested)) {
          if (names->ser) set_rule(path, *names->ser, &rename_all_ser_rule, nullptr);
          if (names->de) set_rule(path, *names->de, nullptr, &rename_all_de_rule);
        }
      } else if (path == symbol::BOUND && kind == Kind::NameValue) {
        if (auto preds = parse_lit_into_where(cx, symbol::BOUND, symbol::BOUND, meta.lit)) {
          ser_bound.set(path, *preds);
          de_bound.set(path, std::move(*preds));
        }
      } else if (path == symbol::BOUND && kind == Kind::List) {
        if (auto preds = get_where_predicates(cx, meta.nested)) {
          ser_bound.set_opt(path, std::move(preds->ser));
          de_bound.set_opt(path, std::move(preds->de));
        }
      } else if (path == symbol::SKIP && kind == Kind::Path) {
        skip_serializing.set_true(path);
        skip_deserializing.set_true(path);
      } else if (path == symbol::SKIP_SERIALIZING && kind == Kind::Path) {
        skip_serializing.set_true(path);
      } else if (path == symbol::SKIP_DESERIALIZING && kind == Kind::Path) {
        skip_deserializing.set_true(path);
      } else if (path == symbol::OTHER && kind == Kind::Path) {
        other.set_true(path);
      } else if (path == symbol::WITH && kind == Kind::NameValue) {
        if (auto p = parse_lit_into_expr_path(cx, symbol::WITH, meta.lit)) {
          serialize_with.set(path, expr_path_with_segment(*p, "serialize"));
          deserialize_with.set(path, expr_path_with_segment(*p, "deserialize"));
        }
      } else if (path == symbol::SERIALIZE_WITH && kind == Kind::NameValue) {
        if (auto p = parse_lit_into_expr_path(cx, symbol::SERIALIZE_WITH, meta.lit))
          serialize_with.set(path, std::move(*p));
      } else if (path == symbol::DESERIALIZE_WITH && kind == Kind::NameValue) {
        if (auto p = parse_lit_into_expr_path(cx, symbol::DESERIALIZE_WITH, meta.lit))
          deserialize_with.set(path, std::move(*p));
      } else if (path == symbol::BORROW) {
        if (variant.fields.kind == syn::Fields::Kind::Unnamed && variant.fields.fields.size() == 1)
          borrow.set(path, meta);
        else
          cx.error_spanned_by(variant, "#[vakto(borrow)] may only be used on newtype variants");
      } else {
        cx.error_spanned_by(path, "unknown vakto variant attribute `" + meta_path_text(path) + "`");
      }
    }
  }

  Variant v;
  v.name_ = Name::from_attrs(unraw(variant.ident), std::move(ser_name), std::move(de_name), std::move(de_aliases));
  v.rename_all_rules_ = RenameAllRules{rename_all_ser_rule.get().value_or(RenameRule::None),
                                       rename_all_de_rule.get().value_or(RenameRule::None)};
  v.ser_bound_ = ser_bound.get();
  v.de_bound_ = de_bound.get();
  v.skip_deserializing_ = skip_deserializing.get();
  v.skip_serializing_ = skip_serializing.get();
  v.other_ = other.get();
  v.serialize_with_ = serialize_with.get();
  v.deserialize_with_ = deserialize_with.get();
  v.borrow_ = borrow.get();
  return v;
}

}  // namespace vakto_derive::internals::attr
