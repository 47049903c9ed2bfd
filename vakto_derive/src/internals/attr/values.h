// Reading "#[vakto(...)]" items and the values written in them. Values that
// hold code are string literals whose content is parsed as tokens carrying
// the literal's span, so that every later error about them points at the
// literal. A routine that reports returns an empty optional (or false); the
// caller then skips the item.
#pragma once

#include <utility>

#include "internals/attr/borrow.h"
#include "internals/attr/debug.h"
#include "internals/attr/slots.h"
#include "internals/ctxt.h"
#include "internals/symbol.h"
#include "syn/syn.h"
#include "tokens/opt.h"
#include "tokens/token.h"
#include "tokens/vec.h"

namespace vakto_derive::internals::attr {

// One value per direction of a `keyword(serialize = ..., deserialize = ...)`.
template <class T>
struct SerAndDe {
  tok::Opt<T> ser;
  tok::Opt<T> de;
};

// `borrow = "'a + 'b"`: lifetimes in written order.
struct BorrowedLifetimes {
  tok::Vec<syn::Lifetime> lifetimes;
};

// The `rename(...)` list of a variant or field: at most one serialize
// name, every deserialize name in written order.
struct MultipleRenames {
  tok::Opt<syn::Lit> ser;
  tok::Vec<syn::Lit> de;
};

using WherePredicates = tok::Vec<syn::WherePredicate>;

// The nested items of a vakto attribute; empty for any other attribute.
// Fails on an attribute that is not a list (reported) or does not read as a
// meta item (the parser's error, unchanged).
tok::Opt<tok::Vec<syn::NestedMeta>> get_vakto_meta_items(const Ctxt& cx,
                                                                 const syn::Attribute& attr);

// "malformed {0} attribute, expected `{0}(serialize = ..., deserialize = ...)`"
// at `item`.
void report_malformed_ser_and_de(const Ctxt& cx, Symbol attr_name, const syn::NestedMeta& item);

// Reads `attr_name(serialize = lit, deserialize = lit)`. `f` is called as
// f(cx, attr_name, key, lit) -> tok::Opt<T>; a value it refuses (it has
// reported) is skipped. Any other item is reported as malformed and fails
// the whole list at once. Serialize slot first, both named `attr_name`.
template <class T, class F>
tok::Opt<std::pair<VecAttr<T>, VecAttr<T>>> get_ser_and_de(
    const Ctxt& cx, Symbol attr_name, const tok::Vec<syn::NestedMeta>& metas, F&& f) {
  VecAttr<T> ser(cx, attr_name);
  VecAttr<T> de(cx, attr_name);
  for (const syn::NestedMeta& item : metas) {
    const syn::Meta* meta = item.is_lit() ? nullptr : &item.meta.front();
    if (meta && meta->kind == syn::Meta::Kind::NameValue && meta->path == symbol::SERIALIZE) {
      if (tok::Opt<T> v = f(cx, attr_name, symbol::SERIALIZE, meta->lit))
        ser.insert(meta->path, std::move(*v));
    } else if (meta && meta->kind == syn::Meta::Kind::NameValue &&
               meta->path == symbol::DESERIALIZE) {
      if (tok::Opt<T> v = f(cx, attr_name, symbol::DESERIALIZE, meta->lit))
        de.insert(meta->path, std::move(*v));
    } else {
      report_malformed_ser_and_de(cx, attr_name, item);
      return tok::none;
    }
  }
  tok::Opt<std::pair<VecAttr<T>, VecAttr<T>>> out;
  out.emplace(std::move(ser), std::move(de));
  return out;
}

// `attr_name` is `rename` or `rename_all`. A repeated key is reported once
// (serialize first) and fails the whole list.
tok::Opt<SerAndDe<syn::Lit>> get_renames(const Ctxt& cx, Symbol attr_name,
                                              const tok::Vec<syn::NestedMeta>& items);
// Only a repeated serialize key is an error.
tok::Opt<MultipleRenames> get_multiple_renames(const Ctxt& cx,
                                                    const tok::Vec<syn::NestedMeta>& items);
// The `bound(...)` list.
tok::Opt<SerAndDe<WherePredicates>> get_where_predicates(
    const Ctxt& cx, const tok::Vec<syn::NestedMeta>& items);

// The literal when it is a string; else reports
// "expected vakto {attr_name} attribute to be a string: `{meta_item_name} = \"...\"`".
tok::Opt<syn::Lit> get_lit_str(const Ctxt& cx, Symbol attr_name, const syn::Lit& lit);
tok::Opt<syn::Lit> get_lit_str2(const Ctxt& cx, Symbol attr_name, Symbol meta_item_name,
                                     const syn::Lit& lit);

tok::Opt<syn::Path> parse_lit_into_path(const Ctxt& cx, Symbol attr_name, const syn::Lit& lit);
tok::Opt<syn::ExprPath> parse_lit_into_expr_path(const Ctxt& cx, Symbol attr_name,
                                                      const syn::Lit& lit);
tok::Opt<syn::Type> parse_lit_into_ty(const Ctxt& cx, Symbol attr_name, const syn::Lit& lit);
// An empty string is an empty list, not a failure. The signature fits
// get_ser_and_de.
tok::Opt<WherePredicates> parse_lit_into_where(const Ctxt& cx, Symbol attr_name,
                                                    Symbol meta_item_name, const syn::Lit& lit);
// A repeated lifetime is reported and kept once.
tok::Opt<LifetimeSet> parse_lit_into_lifetimes(const Ctxt& cx, Symbol attr_name,
                                                    const syn::Lit& lit);

// The content of string literal `s` parsed, all of it, as T: syn::Path,
// syn::ExprPath, syn::Type, syn::WhereClause or BorrowedLifetimes. Reports
// nothing.
template <class T>
syn::Result<T> parse_lit_str(const syn::Lit& s);
template <> syn::Result<syn::Path> parse_lit_str<syn::Path>(const syn::Lit& s);
template <> syn::Result<syn::ExprPath> parse_lit_str<syn::ExprPath>(const syn::Lit& s);
template <> syn::Result<syn::Type> parse_lit_str<syn::Type>(const syn::Lit& s);
template <> syn::Result<syn::WhereClause> parse_lit_str<syn::WhereClause>(const syn::Lit& s);
template <> syn::Result<BorrowedLifetimes> parse_lit_str<BorrowedLifetimes>(const syn::Lit& s);

// The content of `s` lexed, every token (delimiters included) at s's span.
syn::Result<tok::TokenStream> spanned_tokens(const syn::Lit& s);
tok::TokenStream respan_token_stream(const tok::TokenStream& stream, tok::Span span);
// The one tree as a stream of its own.
tok::TokenStream respan_token_tree(const tok::TreeRef& tree, tok::Span span);

}  // namespace vakto_derive::internals::attr
