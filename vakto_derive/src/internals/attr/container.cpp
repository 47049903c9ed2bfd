/*
 * Reads the vakto attributes on a struct, enum or union into one Container. from_ast opens a slot
 * for each setting, goes through the attribute items and fills the slots, refusing settings that
 * do not suit the kind of item, and then empties the slots into the Container's fields. Settings
 * that depend on each other are settled only after the loop, by decide_tag and decide_identifier,
 * because the items may come in any order. Problems are recorded on the Ctxt and reading goes on
 * with a fallback value, so one run can report several mistakes.
 */
#include "internals/attr/container.h"

#include <utility>

#include "internals/attr/borrow.h"
#include "internals/attr/shared.h"
#include "internals/attr/slots.h"
#include "internals/attr/values.h"
#include "internals/symbol.h"
#include "tokens/printer.h"
#include "tokens/vec.h"

namespace vakto_derive::internals::attr {

Container::Container() = default;
Container::Container(const Container&) = default;
Container::Container(Container&&) noexcept = default;
// No copy assignment is declared, and the declared move operations leave it deleted: a Container
// can be copied when constructed but assigned only from an rvalue.
Container& Container::operator=(Container&&) noexcept = default;
Container::~Container() = default;

namespace {

using MetaKind = syn::Meta::Kind;

// Null for the other kinds of item, so the pointer doubles as the test of kind.
const syn::DataStruct* as_struct(const syn::DeriveInput& item) { return item.data.as_struct(); }
const syn::DataEnum* as_enum(const syn::DeriveInput& item) { return item.data.as_enum(); }

// The `struct`, `enum` or `union` keyword, as a printable location.
tok::Ident data_keyword(const syn::DeriveInput& item) {
  if (auto* s = as_struct(item)) return tok::Ident{"struct", false, s->struct_token};
  if (auto* e = as_enum(item)) return tok::Ident{"enum", false, e->enum_token};
  // An item that is neither struct nor enum is a union, so as_union() needs no test.
  return tok::Ident{"union", false, item.data.as_union()->union_token};
}

bool is_named_struct(const syn::DeriveInput& item) {
  auto* s = as_struct(item);
  return s && s->fields.kind == syn::Fields::Kind::Named;
}

// `default` refused: at the field list of a tuple or unit struct, else at the
// data keyword.
void report_default_shape(const Ctxt& cx, const syn::DeriveInput& item, const char* message) {
  if (auto* s = as_struct(item))
    cx.error_spanned_by(s->fields, message);
  else
    cx.error_spanned_by(data_keyword(item), message);
}

// Looks for the word packed directly among the tokens inside repr(...), without parsing them as
// meta items. Both repr(packed) and repr(C, packed(2)) match, since only the identifier counts and
// not what follows it.
bool packed_in(const syn::Attribute& attr) {
  // The source pointer and the range must be checked before the first token is read below.
  if (!attr.path.is_ident("repr") || attr.args.empty() || !attr.args.src) return false;
  const tok::TokenStream& src = *attr.args.src;
  const tok::Token& group = src[attr.args.begin];
  // The arguments must be exactly one visibly bracketed group: the token after the group has to be
  // the end of the range.
  if (!group.is_group() || group.delimiter() == tok::Delimiter::None ||
      group.next(attr.args.begin) != attr.args.end)
    return false;
  // The group's contents follow it directly in the same token list. With begin 0 and extent 4 they
  // are tokens 1 to 4, and end is 5.
  size_t end = attr.args.begin + 1 + group.extent;
  // next() steps over a nested group as a whole, so a packed inside inner brackets is not found.
  for (size_t i = attr.args.begin + 1; i < end; i = src[i].next(i))
    if (src[i].is_ident("packed")) return true;
  return false;
}

// Built from its one segment: it prints from its parts, and no parse can
// fail on an identifier the grammar would not take as a path.
syn::Path path_of_ident(const tok::Ident& ident) {
  syn::Path p;
  p.segments.push_back(syn::PathSegment{ident, {}});
  return p;
}

}  // namespace

Container Container::from_ast(const Ctxt& cx, const syn::DeriveInput& item) {
  // Serializing and deserializing have separate slots under one attribute name, so the list form
  // can set one side and leave the other unset. The same holds for rename_all and bound.
  Attr<tok::String> ser_name(cx, symbol::RENAME);
  Attr<tok::String> de_name(cx, symbol::RENAME);
  BoolAttr transparent(cx, symbol::TRANSPARENT);
  BoolAttr deny_unknown_fields(cx, symbol::DENY_UNKNOWN_FIELDS);
  Attr<Default> default_value(cx, symbol::DEFAULT);
  Attr<RenameRule> rename_all_ser_rule(cx, symbol::RENAME_ALL);
  Attr<RenameRule> rename_all_de_rule(cx, symbol::RENAME_ALL);
  // Both bound slots are filled by read_bound, which is called as a condition in the chain below.
  // A true result means it has dealt with the item, which is why that branch has an empty body.
  Attr<WherePredicates> ser_bound(cx, symbol::BOUND);
  Attr<WherePredicates> de_bound(cx, symbol::BOUND);
  BoolAttr untagged(cx, symbol::UNTAGGED);
  Attr<tok::String> internal_tag(cx, symbol::TAG);
  Attr<tok::String> content(cx, symbol::CONTENT);
  Attr<syn::Type> type_from(cx, symbol::FROM);
  Attr<syn::Type> type_try_from(cx, symbol::TRY_FROM);
  Attr<syn::Type> type_into(cx, symbol::INTO);
  Attr<syn::Path> remote(cx, symbol::REMOTE);
  BoolAttr field_identifier(cx, symbol::FIELD_IDENTIFIER);
  BoolAttr variant_identifier(cx, symbol::VARIANT_IDENTIFIER);
  Attr<syn::Path> vakto_path(cx, symbol::CRATE);

  const bool is_enum = as_enum(item) != nullptr;

  for (const syn::Attribute& attr : item.attrs) {
    tok::Opt<tok::Vec<syn::NestedMeta>> items = get_vakto_meta_items(cx, attr);
    if (!items) continue;
    for (const syn::NestedMeta& nested : *items) {
      // A bare literal names no setting; it is reported and the remaining items of the attribute
      // are still read.
      if (nested.is_lit()) {
        cx.error_spanned_by(nested.lit, "unexpected literal in vakto container attribute");
        continue;
      }
      const syn::Meta& meta = nested.meta.front();
      const syn::Path& path = meta.path;
      const MetaKind kind = meta.kind;
      // Each test takes the name and the form together. A known name in the wrong form, such as
      // transparent = "x", therefore misses its own branch and can run on to the unknown-attribute
      // error at the end of the chain.
      if (path == symbol::RENAME && kind == MetaKind::NameValue) {
        if (auto s = get_lit_str(cx, symbol::RENAME, meta.lit)) {
          // The plain form applies to both directions, so one string goes into both slots.
          ser_name.set(path, s->value());
          de_name.set(path, s->value());
        }
      } else if (path == symbol::RENAME && kind == MetaKind::List) {
        if (auto names = get_renames(cx, symbol::RENAME, meta.nested)) {
          // Either side may be absent from the list form; an absent side leaves its slot alone.
          if (names->ser) ser_name.set(path, names->ser->value());
          if (names->de) de_name.set(path, names->de->value());
        }
      } else if (path == symbol::RENAME_ALL && kind == MetaKind::NameValue) {
        if (auto s = get_lit_str(cx, symbol::RENAME_ALL, meta.lit))
          set_rename_rule(cx, path, *s, &rename_all_ser_rule, &rename_all_de_rule);
      } else if (path == symbol::RENAME_ALL && kind == MetaKind::List) {
        if (auto names = get_renames(cx, symbol::RENAME_ALL, meta.nested)) {
          // A null pointer marks the direction this rule is not for; the plain form above passes
          // both slots.
          if (names->ser) set_rename_rule(cx, path, *names->ser, &rename_all_ser_rule, nullptr);
          if (names->de) set_rename_rule(cx, path, *names->de, nullptr, &rename_all_de_rule);
        }
      } else if (path == symbol::TRANSPARENT && kind == MetaKind::Path) {
        transparent.set_true(path);
      } else if (path == symbol::DENY_UNKNOWN_FIELDS && kind == MetaKind::Path) {
        deny_unknown_fields.set_true(path);
      } else if (path == symbol::DEFAULT && kind == MetaKind::Path) {
        // The shape is checked before the slot is set, so a refused default leaves the slot empty
        // and the Container ends up with Default::none().
        if (is_named_struct(item))
          default_value.set(path, Default::default_value());
        else
          report_default_shape(cx, item, "#[vakto(default)] can only be used on structs with named fields");
      } else if (path == symbol::DEFAULT && kind == MetaKind::NameValue) {
        // The string is parsed first, and the shape of the item is looked at only when that gave a
        // path.
        if (auto p = parse_lit_into_expr_path(cx, symbol::DEFAULT, meta.lit)) {
          if (is_named_struct(item))
            default_value.set(path, Default::from_path(std::move(*p)));
          else
            report_default_shape(cx, item,
                                 "#[vakto(default = \"...\")] can only be used on structs with named fields");
        }
      } else if (read_bound(cx, meta, ser_bound, de_bound)) {
      } else if (path == symbol::UNTAGGED && kind == MetaKind::Path) {
        if (is_enum)
          untagged.set_true(path);
        else
          cx.error_spanned_by(data_keyword(item), "#[vakto(untagged)] can only be used on enums");
      } else if (path == symbol::TAG && kind == MetaKind::NameValue) {
        if (auto s = get_lit_str(cx, symbol::TAG, meta.lit)) {
          // Wider than the test for content below: a struct with named fields may carry a tag, but
          // a tuple struct, a unit struct or a union may not.
          if (is_enum || is_named_struct(item)) {
            internal_tag.set(path, s->value());
          } else {
            const char* message = "#[vakto(tag = \"...\")] can only be used on enums and structs with named fields";
            if (auto* st = as_struct(item))
              cx.error_spanned_by(st->fields, message);
            else
              cx.error_spanned_by(data_keyword(item), message);
          }
        }
      } else if (path == symbol::CONTENT && kind == MetaKind::NameValue) {
        if (auto s = get_lit_str(cx, symbol::CONTENT, meta.lit)) {
          if (is_enum)
            content.set(path, s->value());
          else
            cx.error_spanned_by(data_keyword(item), "#[vakto(content = \"...\")] can only be used on enums");
        }
      } else if (path == symbol::FROM && kind == MetaKind::NameValue) {
        // from, try_from and into have no test on the kind of item here; the string only has to
        // parse as a type.
        if (auto ty = parse_lit_into_ty(cx, symbol::FROM, meta.lit)) type_from.set(path, std::move(*ty));
      } else if (path == symbol::TRY_FROM && kind == MetaKind::NameValue) {
        if (auto ty = parse_lit_into_ty(cx, symbol::TRY_FROM, meta.lit)) type_try_from.set(path, std::move(*ty));
      } else if (path == symbol::INTO && kind == MetaKind::NameValue) {
        if (auto ty = parse_lit_into_ty(cx, symbol::INTO, meta.lit)) type_into.set(path, std::move(*ty));
      } else if (path == symbol::REMOTE && kind == MetaKind::NameValue) {
        if (auto p = parse_lit_into_path(cx, symbol::REMOTE, meta.lit)) {
          // The exact path Self is replaced by the item's own name, so remote() gives a path that
          // names the type. A longer path such as Self::X has two segments and is kept as written.
          if (is_primitive_path(*p, "Self"))
            remote.set(path, path_of_ident(item.ident));
          else
            remote.set(path, std::move(*p));
        }
      } else if (path == symbol::FIELD_IDENTIFIER && kind == MetaKind::Path) {
        field_identifier.set_true(path);
      } else if (path == symbol::VARIANT_IDENTIFIER && kind == MetaKind::Path) {
        variant_identifier.set_true(path);
      } else if (path == symbol::CRATE && kind == MetaKind::NameValue) {
        if (auto p = parse_lit_into_path(cx, symbol::CRATE, meta.lit)) vakto_path.set(path, std::move(*p));
      } else {
        cx.error_spanned_by(path, "unknown vakto container attribute `" + meta_path_text(path) + "`");
      }
    }
  }

  // repr is not a vakto attribute and the loop above does not interpret it, so the attributes are
  // gone through a second time.
  bool is_packed = false;
  for (const syn::Attribute& attr : item.attrs)
    if (packed_in(attr)) is_packed = true;

  Container c;
  c.name_ = Name::from_attrs(unraw(item.ident), std::move(ser_name), std::move(de_name));
  c.transparent_ = transparent.get();
  c.deny_unknown_fields_ = deny_unknown_fields.get();
  // An unset slot becomes Default::none(), which is kept apart from Default::default_value(), the
  // result of writing a bare default.
  c.default_value_ = default_value.get().value_or(Default::none());
  c.rename_all_rules_ = RenameAllRules{rename_all_ser_rule.get().value_or(RenameRule::None),
                                       rename_all_de_rule.get().value_or(RenameRule::None)};
  c.ser_bound_ = ser_bound.get();
  c.de_bound_ = de_bound.get();
  // The three slots are moved in because decide_tag takes them by value and spends them; they must
  // not be read after this call.
  c.tag_ = decide_tag(cx, item, std::move(untagged), std::move(internal_tag), std::move(content));
  c.type_from_ = type_from.get();
  c.type_try_from_ = type_try_from.get();
  c.type_into_ = type_into.get();
  c.remote_ = remote.get();
  c.identifier_ = decide_identifier(cx, item, std::move(field_identifier), std::move(variant_identifier));
  // Fields are not examined here, so the flag starts false and is raised later through
  // mark_has_flatten().
  c.has_flatten_ = false;
  c.vakto_path_ = vakto_path.get();
  c.is_packed_ = is_packed;
  return c;
}

syn::Path Container::vakto_path() const {
  // Returned by value because the fallback path is built on the spot and has no member to refer
  // to; custom_vakto_path() tells whether a path was given.
  if (vakto_path_) return *vakto_path_;
  return path_of_ident(tok::Ident{"_vakto", false, tok::Span::call_site()});
}

// Three settings give eight combinations. Four are accepted: nothing is External, untagged alone
// is None, tag alone is Internal, and tag with content is Adjacent. The other four are reported
// and come out as External.
TagType decide_tag(const Ctxt& cx, const syn::DeriveInput& item, BoolAttr untagged, Attr<tok::String> internal_tag,
                   Attr<tok::String> content) {
  // Taking the tokens along with the value lets the errors below point at the attributes
  // themselves instead of at the item.
  tok::Opt<tok::TokenStream> u = untagged.get_with_tokens();
  auto t = internal_tag.get_with_tokens();
  auto c = content.get_with_tokens();
  if (!u && !t && !c) return TagType::external();
  if (u && !t && !c) return TagType::none();
  if (!u && t && !c) {
    if (auto* e = as_enum(item)) {
      for (const syn::Variant& v : e->variants) {
        // A tuple variant passes only with exactly one field: A(T) is accepted, while A(T, U) and
        // an empty A() are reported. The loop stops at the first such variant, so an enum gets at
        // most one of these errors.
        if (v.fields.kind == syn::Fields::Kind::Unnamed && v.fields.fields.size() != 1) {
          cx.error_spanned_by(v, "#[vakto(tag = \"...\")] cannot be used with tuple variants");
          break;
        }
      }
    }
    // Reached after the error above as well; the tag is kept, since the error is already on the
    // Ctxt.
    return TagType::internal(std::move(t->second));
  }
  if (!u && t && c) return TagType::adjacent(std::move(t->second), std::move(c->second));
  if (u && t && !c) {
    const char* message = "enum cannot be both untagged and internally tagged";
    cx.error_spanned_by(*u, message);
    // The same message is placed at each attribute involved, so every side of the conflict is
    // marked.
    cx.error_spanned_by(t->first, message);
  } else if (!u && !t && c) {
    cx.error_spanned_by(c->first, "#[vakto(tag = \"...\", content = \"...\")] must be used together");
  } else if (u && !t && c) {
    const char* message = "untagged enum cannot have #[vakto(content = \"...\")]";
    cx.error_spanned_by(*u, message);
    cx.error_spanned_by(c->first, message);
  } else {
    // Only the case with all three set is left here, so each of the three may be dereferenced.
    const char* message = "untagged enum cannot have #[vakto(tag = \"...\", content = \"...\")]";
    cx.error_spanned_by(*u, message);
    cx.error_spanned_by(t->first, message);
    cx.error_spanned_by(c->first, message);
  }
  // Common end of the four refused combinations; External needs neither a tag nor a content name.
  return TagType::external();
}

Identifier decide_identifier(const Ctxt& cx, const syn::DeriveInput& item, BoolAttr field_identifier,
                             BoolAttr variant_identifier) {
  tok::Opt<tok::TokenStream> f = field_identifier.get_with_tokens();
  tok::Opt<tok::TokenStream> v = variant_identifier.get_with_tokens();
  if (!f && !v) return Identifier::No;
  // The conflict is checked before the kind of item, so a struct with both settings gets this pair
  // of errors and not the enum-only one.
  if (f && v) {
    const char* message = "#[vakto(field_identifier)] and #[vakto(variant_identifier)] cannot both be set";
    cx.error_spanned_by(*f, message);
    cx.error_spanned_by(*v, message);
    return Identifier::No;
  }
  // Exactly one of the two is set from here on, so a missing f means that v is present. The
  // message below is chosen by the same test.
  if (as_enum(item)) return f ? Identifier::Field : Identifier::Variant;
  cx.error_spanned_by(data_keyword(item), f ? "#[vakto(field_identifier)] can only be used on an enum"
                                            : "#[vakto(variant_identifier)] can only be used on an enum");
  return Identifier::No;
}

}  // namespace vakto_derive::internals::attr
