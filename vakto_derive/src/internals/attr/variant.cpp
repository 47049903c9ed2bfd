#include "internals/attr/variant.h"

#include <utility>

#include "internals/attr/field.h"
#include "internals/attr/shared.h"
#include "internals/attr/slots.h"
#include "internals/attr/values.h"
#include "internals/symbol.h"
#include "tokens/vec.h"

namespace vakto_derive::internals::attr {

Variant::Variant() = default;
Variant::Variant(const Variant&) = default;
Variant::Variant(Variant&&) noexcept = default;
Variant& Variant::operator=(Variant&&) noexcept = default;
Variant::~Variant() = default;

syn::ExprPath expr_path_with_segment(const syn::ExprPath& path, tok::Str ident) {
  tok::TokenStream s = tok::to_token_stream(path);
  s.push_puncts("::");
  s.push_ident(ident);
  syn::Result<syn::ExprPath> p = syn::parse_expr_path(syn::share(std::move(s)));
  if (!p) throw tok::InternalError("extended path does not parse");
  return std::move(p.value());
}

Variant Variant::from_ast(const Ctxt& cx, const syn::Variant& variant) {
  using Kind = syn::Meta::Kind;
  SharedSlots shared(cx);
  Attr<RenameRule> rename_all_ser_rule(cx, symbol::RENAME_ALL);
  Attr<RenameRule> rename_all_de_rule(cx, symbol::RENAME_ALL);
  BoolAttr other(cx, symbol::OTHER);
  Attr<syn::Meta> borrow(cx, symbol::BORROW);

  for (const syn::Attribute& attr : variant.attrs) {
    tok::Opt<tok::Vec<syn::NestedMeta>> items = get_vakto_meta_items(cx, attr);
    if (!items) continue;
    for (const syn::NestedMeta& nested : *items) {
      if (nested.is_lit()) {
        cx.error_spanned_by(nested.lit, "unexpected literal in vakto variant attribute");
        continue;
      }
      const syn::Meta& meta = nested.meta.front();
      const syn::Path& path = meta.path;
      const Kind kind = meta.kind;
      if (shared.read(cx, meta)) continue;
      if (path == symbol::RENAME_ALL && kind == Kind::NameValue) {
        if (auto s = get_lit_str(cx, symbol::RENAME_ALL, meta.lit))
          set_rename_rule(cx, path, *s, &rename_all_ser_rule, &rename_all_de_rule);
      } else if (path == symbol::RENAME_ALL && kind == Kind::List) {
        if (auto names = get_renames(cx, symbol::RENAME_ALL, meta.nested)) {
          if (names->ser) set_rename_rule(cx, path, *names->ser, &rename_all_ser_rule, nullptr);
          if (names->de) set_rename_rule(cx, path, *names->de, nullptr, &rename_all_de_rule);
        }
      } else if (path == symbol::OTHER && kind == Kind::Path) {
        other.set_true(path);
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
  v.name_ = Name::from_attrs(unraw(variant.ident), std::move(shared.ser_name), std::move(shared.de_name),
                            std::move(shared.de_aliases));
  v.rename_all_rules_ = RenameAllRules{rename_all_ser_rule.get().value_or(RenameRule::None),
                                       rename_all_de_rule.get().value_or(RenameRule::None)};
  v.ser_bound_ = shared.ser_bound.get();
  v.de_bound_ = shared.de_bound.get();
  v.skip_deserializing_ = shared.skip_deserializing.get();
  v.skip_serializing_ = shared.skip_serializing.get();
  v.other_ = other.get();
  v.serialize_with_ = shared.serialize_with.get();
  v.deserialize_with_ = shared.deserialize_with.get();
  v.borrow_ = borrow.get();
  return v;
}

}  // namespace vakto_derive::internals::attr
