/*
 * Builds the attribute record of one field. from_ast opens slots for the keywords, feeds them the
 * items of the field's own attributes and then the variant's `borrow`, fills in implied values,
 * and only then moves the slots into the Field. Problems are recorded in the Ctxt while reading
 * carries on, so one run can report several, and a Field is returned even then.
 */
#include "internals/attr/field.h"

#include <utility>

#include "internals/attr/shared.h"
#include "internals/attr/slots.h"
#include "internals/attr/values.h"
#include "internals/attr/variant.h"
#include "internals/internals.h"
#include "internals/symbol.h"
#include "tokens/printer.h"
#include "tokens/vec.h"

namespace vakto_derive::internals::attr {

Field::Field() = default;
Field::Field(const Field&) = default;
Field::Field(Field&&) noexcept = default;
Field& Field::operator=(Field&&) noexcept = default;
Field::~Field() = default;

namespace {

// `_vakto::private::de::<function>`, every token at the call site.
syn::ExprPath private_de_path(tok::Str function) {
  tok::TokenStream s;
  for (tok::Str seg : {tok::Str("_vakto"), tok::Str("private"), tok::Str("de")}) {
    s.push_ident(seg);
    s.push_puncts("::");
  }
  s.push_ident(function);
  syn::Result<syn::ExprPath> p = syn::parse_expr_path(syn::share(std::move(s)));
  // The callers below pass fixed function names, so a failed parse is an internal error and not
  // one to report at the user's code.
  if (!p) throw tok::InternalError("framework path does not parse");
  return std::move(p.value());
}

}  // namespace

tok::String meta_path_text(const syn::Path& path) {
  tok::String text = tok::to_string(tok::to_token_stream(path));
  tok::String out;
  out.reserve(text.size());
  // A path printed as `a :: b` comes out as `a::b`.
  for (char c : text)
    if (c != ' ') out.push_back(c);
  return out;
}

Field Field::from_ast(const Ctxt& cx, size_t index, const syn::Field& field, const Variant* variant,
                      const Default& container_default) {
  using Kind = syn::Meta::Kind;
  SharedSlots shared(cx);
  Attr<syn::ExprPath> skip_serializing_if(cx, symbol::SKIP_SERIALIZING_IF);
  Attr<Default> default_value(cx, symbol::DEFAULT);
  Attr<LifetimeSet> borrowed_lifetimes(cx, symbol::BORROW);
  Attr<syn::ExprPath> getter(cx, symbol::GETTER);
  BoolAttr flatten(cx, symbol::FLATTEN);

  // A tuple field has no identifier and takes its position as its name: index 0 gives "0".
  const tok::String source_name = field.ident ? unraw(*field.ident) : tok::to_string(index);
  // Messages name the field as written, raw marker included.
  auto message_name = [&] { return field.ident ? ident_text(*field.ident) : source_name; };

  auto apply = [&](const syn::NestedMeta& nested) {
    if (nested.is_lit()) {
      cx.error_spanned_by(nested.lit, "unexpected literal in vakto field attribute");
      return;
    }
    // An item that is not a literal keeps its meta as the first element, so the literal check has
    // to come before this.
    const syn::Meta& meta = nested.meta.front();
    const syn::Path& path = meta.path;
    const Kind kind = meta.kind;
    // A shared keyword in a form that read() does not take falls through to the unknown-attribute
    // error at the end of the chain.
    if (shared.read(cx, meta)) return;
    // Keyword and form are matched together: bare `default` asks for the type's default, `default
    // = "f"` for a call of f, and `default(...)` ends in the last branch as unknown.
    if (path == symbol::DEFAULT && kind == Kind::Path) {
      default_value.set(path, Default::default_value());
    } else if (path == symbol::DEFAULT && kind == Kind::NameValue) {
      if (auto p = parse_lit_into_expr_path(cx, symbol::DEFAULT, meta.lit))
        default_value.set(path, Default::from_path(std::move(*p)));
    } else if (path == symbol::SKIP_SERIALIZING_IF && kind == Kind::NameValue) {
      if (auto p = parse_lit_into_expr_path(cx, symbol::SKIP_SERIALIZING_IF, meta.lit))
        skip_serializing_if.set(path, std::move(*p));
    } else if (path == symbol::GETTER && kind == Kind::NameValue) {
      if (auto p = parse_lit_into_expr_path(cx, symbol::GETTER, meta.lit)) getter.set(path, std::move(*p));
    } else if (path == symbol::FLATTEN && kind == Kind::Path) {
      flatten.set_true(path);
    } else if (path == symbol::BORROW && kind == Kind::Path) {
      if (auto borrowable = borrowable_lifetimes(cx, message_name(), field))
        borrowed_lifetimes.set(path, std::move(*borrowable));
    } else if (path == symbol::BORROW && kind == Kind::NameValue) {
      if (auto requested = parse_lit_into_lifetimes(cx, symbol::BORROW, meta.lit)) {
        if (auto borrowable = borrowable_lifetimes(cx, message_name(), field)) {
          // Each requested lifetime that is not borrowable gets its own error, yet the whole
          // requested set is stored.
          for (const syn::Lifetime& lt : *requested)
            if (!borrowable->contains(lt))
              cx.error_spanned_by(field, "field `" + message_name() + "` does not have lifetime " + lt.to_string());
          borrowed_lifetimes.set(path, std::move(*requested));
        }
      }
    } else {
      cx.error_spanned_by(path, "unknown vakto field attribute `" + meta_path_text(path) + "`");
    }
  };

  for (const syn::Attribute& attr : field.attrs) {
    tok::Opt<tok::Vec<syn::NestedMeta>> items = get_vakto_meta_items(cx, attr);
    if (!items) continue;
    for (const syn::NestedMeta& nested : *items) apply(nested);
  }
  // A newtype variant's `borrow` is read as one more item of its field.
  if (variant && variant->borrow_) {
    // Applied after the field's own items, so when both carry a usable `borrow` the field's is
    // kept and the variant's is reported as the duplicate.
    syn::NestedMeta extra;
    extra.meta.push_back(*variant->borrow_);
    apply(extra);
  }

  // Without a container default, a field skipped on input falls back to its type's default. This
  // waits until all items are read: filling the slot earlier would make a later explicit `default`
  // a duplicate.
  if (container_default.is_none() && shared.skip_deserializing.get()) default_value.set_if_none(Default::default_value());

  LifetimeSet borrowed = borrowed_lifetimes.get().value_or(LifetimeSet{});
  // An explicit `borrow` on these two Cow types picks a borrowing helper, unless `with` or
  // `deserialize_with` already chose a function. Without an explicit set, only implicitly borrowed
  // types contribute lifetimes.
  if (!borrowed.empty()) {
    if (is_cow(field.ty, is_str))
      shared.deserialize_with.set_if_none(private_de_path("borrow_cow_str"));
    else if (is_cow(field.ty, is_slice_u8))
      shared.deserialize_with.set_if_none(private_de_path("borrow_cow_bytes"));
  } else if (is_implicitly_borrowed(field.ty)) {
    collect_lifetimes(field.ty, borrowed);
  }

  // get() empties a value slot, so each one is read just once. Flags are not consumed, which is
  // why skip_deserializing could be tested above and still be copied here.
  Field f;
  f.name_ = Name::from_attrs(source_name, std::move(shared.ser_name), std::move(shared.de_name),
                            std::move(shared.de_aliases));
  f.skip_serializing_ = shared.skip_serializing.get();
  f.skip_deserializing_ = shared.skip_deserializing.get();
  f.skip_serializing_if_ = skip_serializing_if.get();
  f.default_value_ = default_value.get().value_or(Default::none());
  f.serialize_with_ = shared.serialize_with.get();
  f.deserialize_with_ = shared.deserialize_with.get();
  f.ser_bound_ = shared.ser_bound.get();
  f.de_bound_ = shared.de_bound.get();
  f.borrowed_lifetimes_ = std::move(borrowed);
  f.getter_ = getter.get();
  f.flatten_ = flatten.get();
  return f;
}

}  // namespace vakto_derive::internals::attr
