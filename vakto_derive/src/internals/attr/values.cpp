#include "internals/attr/values.h"

#include "tokens/lexer.h"
#include "tokens/literal.h"
#include "tokens/vec.h"

namespace vakto_derive::internals::attr {

namespace {

tok::String text(Symbol s) { return tok::String(s.text); }

// `src` lexed with every token at `span`.
syn::Result<tok::TokenStream> lex_spanned(tok::Str src, tok::Span span) {
  tok::LexResult lexed = tok::lex(src, span);
  if (lexed.error) return syn::Error::new_at(span, lexed.error->message);
  // The lexer already spans every token; respanning keeps the guarantee
  // independent of how it treats delimiters.
  return respan_token_stream(lexed.stream, span);
}

template <class T, class Parse>
syn::Result<T> parse_spanned(const syn::Lit& s, Parse parse) {
  syn::Result<tok::TokenStream> tokens = spanned_tokens(s);
  if (!tokens) return tokens.error();
  return parse(syn::share(std::move(tokens.value())));
}

}  // namespace

tok::Opt<tok::Vec<syn::NestedMeta>> get_vakto_meta_items(const Ctxt& cx,
                                                                 const syn::Attribute& attr) {
  if (!(attr.path == symbol::VAKTO)) return tok::Vec<syn::NestedMeta>{};
  syn::Result<syn::Meta> meta = attr.parse_meta();
  if (!meta) {
    cx.parser_error(std::move(meta.error()));
    return tok::none;
  }
  if (meta->kind == syn::Meta::Kind::List) return std::move(meta->nested);
  cx.error_spanned_by(meta.value(), "expected #[vakto(...)]");
  return tok::none;
}

void report_malformed_ser_and_de(const Ctxt& cx, Symbol attr_name, const syn::NestedMeta& item) {
  tok::String name = text(attr_name);
  cx.error_spanned_by(item, "malformed " + name + " attribute, expected `" + name +
                                "(serialize = ..., deserialize = ...)`");
}

tok::Opt<SerAndDe<syn::Lit>> get_renames(const Ctxt& cx, Symbol attr_name,
                                              const tok::Vec<syn::NestedMeta>& items) {
  auto slots = get_ser_and_de<syn::Lit>(cx, attr_name, items, get_lit_str2);
  if (!slots) return tok::none;
  auto ser = slots->first.at_most_one();
  if (!ser) return tok::none;
  auto de = slots->second.at_most_one();
  if (!de) return tok::none;
  return SerAndDe<syn::Lit>{std::move(*ser), std::move(*de)};
}

tok::Opt<MultipleRenames> get_multiple_renames(const Ctxt& cx,
                                                    const tok::Vec<syn::NestedMeta>& items) {
  auto slots = get_ser_and_de<syn::Lit>(cx, symbol::RENAME, items, get_lit_str2);
  if (!slots) return tok::none;
  auto ser = slots->first.at_most_one();
  if (!ser) return tok::none;
  return MultipleRenames{std::move(*ser), slots->second.get()};
}

tok::Opt<SerAndDe<WherePredicates>> get_where_predicates(
    const Ctxt& cx, const tok::Vec<syn::NestedMeta>& items) {
  auto slots = get_ser_and_de<WherePredicates>(cx, symbol::BOUND, items, parse_lit_into_where);
  if (!slots) return tok::none;
  auto ser = slots->first.at_most_one();
  if (!ser) return tok::none;
  auto de = slots->second.at_most_one();
  if (!de) return tok::none;
  return SerAndDe<WherePredicates>{std::move(*ser), std::move(*de)};
}

tok::Opt<syn::Lit> get_lit_str(const Ctxt& cx, Symbol attr_name, const syn::Lit& lit) {
  return get_lit_str2(cx, attr_name, attr_name, lit);
}

tok::Opt<syn::Lit> get_lit_str2(const Ctxt& cx, Symbol attr_name, Symbol meta_item_name,
                                     const syn::Lit& lit) {
  // The lexer takes a suffix as part of the literal; its value would drop it.
  const bool suffixed = !tok::literal_suffix(lit.token.text).empty();
  if (lit.kind == syn::Lit::Kind::Str && !suffixed) return lit;
  cx.error_spanned_by(lit, "expected vakto " + text(attr_name) + " attribute to be a string" +
                               (lit.kind == syn::Lit::Kind::Str ? " without a suffix" : "") + ": `" +
                               text(meta_item_name) + " = \"...\"`");
  return tok::none;
}

tok::Opt<syn::Path> parse_lit_into_path(const Ctxt& cx, Symbol attr_name,
                                             const syn::Lit& lit) {
  tok::Opt<syn::Lit> s = get_lit_str(cx, attr_name, lit);
  if (!s) return tok::none;
  syn::Result<syn::Path> path = parse_lit_str<syn::Path>(*s);
  if (!path) {
    cx.error_spanned_by(lit, "failed to parse path: " + debug_str(s->value()));
    return tok::none;
  }
  return std::move(path.value());
}

tok::Opt<syn::ExprPath> parse_lit_into_expr_path(const Ctxt& cx, Symbol attr_name,
                                                      const syn::Lit& lit) {
  tok::Opt<syn::Lit> s = get_lit_str(cx, attr_name, lit);
  if (!s) return tok::none;
  syn::Result<syn::ExprPath> path = parse_lit_str<syn::ExprPath>(*s);
  if (!path) {
    cx.error_spanned_by(lit, "failed to parse path: " + debug_str(s->value()));
    return tok::none;
  }
  return std::move(path.value());
}

tok::Opt<syn::Type> parse_lit_into_ty(const Ctxt& cx, Symbol attr_name, const syn::Lit& lit) {
  tok::Opt<syn::Lit> s = get_lit_str(cx, attr_name, lit);
  if (!s) return tok::none;
  syn::Result<syn::Type> ty = parse_lit_str<syn::Type>(*s);
  if (!ty) {
    cx.error_spanned_by(lit, "failed to parse type: " + text(attr_name) + " = " +
                                 debug_str(s->value()));
    return tok::none;
  }
  return std::move(ty.value());
}

tok::Opt<WherePredicates> parse_lit_into_where(const Ctxt& cx, Symbol attr_name,
                                                    Symbol meta_item_name, const syn::Lit& lit) {
  tok::Opt<syn::Lit> s = get_lit_str2(cx, attr_name, meta_item_name, lit);
  if (!s) return tok::none;
  tok::String value = s->value();
  if (value.empty()) return WherePredicates{};
  syn::Result<tok::TokenStream> tokens = lex_spanned("where " + value, s->span());
  syn::Result<syn::WhereClause> clause =
      tokens ? syn::parse_where_clause(syn::share(std::move(tokens.value())))
             : syn::Result<syn::WhereClause>(tokens.error());
  if (!clause) {
    cx.error_spanned_by(lit, clause.error().message());
    return tok::none;
  }
  return std::move(clause->predicates);
}

tok::Opt<LifetimeSet> parse_lit_into_lifetimes(const Ctxt& cx, Symbol attr_name,
                                                    const syn::Lit& lit) {
  tok::Opt<syn::Lit> s = get_lit_str(cx, attr_name, lit);
  if (!s) return tok::none;
  tok::String value = s->value();
  if (value.empty()) {
    cx.error_spanned_by(lit, "at least one lifetime must be borrowed");
    return tok::none;
  }
  syn::Result<BorrowedLifetimes> parsed = parse_lit_str<BorrowedLifetimes>(*s);
  if (!parsed) {
    cx.error_spanned_by(lit, "failed to parse borrowed lifetimes: " + debug_str(value));
    return tok::none;
  }
  LifetimeSet set;
  for (syn::Lifetime& lifetime : parsed->lifetimes) {
    tok::String written = lifetime.to_string();
    if (!set.insert(lifetime))
      cx.error_spanned_by(lit, "duplicate borrowed lifetime `" + written + "`");
  }
  return set;
}

template <>
syn::Result<syn::Path> parse_lit_str<syn::Path>(const syn::Lit& s) {
  return parse_spanned<syn::Path>(s, syn::parse_path);
}
template <>
syn::Result<syn::ExprPath> parse_lit_str<syn::ExprPath>(const syn::Lit& s) {
  return parse_spanned<syn::ExprPath>(s, syn::parse_expr_path);
}
template <>
syn::Result<syn::Type> parse_lit_str<syn::Type>(const syn::Lit& s) {
  return parse_spanned<syn::Type>(s, syn::parse_type);
}
template <>
syn::Result<syn::WhereClause> parse_lit_str<syn::WhereClause>(const syn::Lit& s) {
  return parse_spanned<syn::WhereClause>(s, syn::parse_where_clause);
}
template <>
syn::Result<BorrowedLifetimes> parse_lit_str<BorrowedLifetimes>(const syn::Lit& s) {
  return parse_spanned<BorrowedLifetimes>(
      s, [](syn::SharedTokens tokens) -> syn::Result<BorrowedLifetimes> {
        syn::Result<tok::Vec<syn::Lifetime>> lifetimes = syn::parse_lifetimes_plus(tokens);
        if (!lifetimes) return lifetimes.error();
        return BorrowedLifetimes{std::move(lifetimes.value())};
      });
}

syn::Result<tok::TokenStream> spanned_tokens(const syn::Lit& s) {
  return lex_spanned(s.value(), s.span());
}

tok::TokenStream respan_token_stream(const tok::TokenStream& stream, tok::Span span) {
  tok::Vec<tok::Token> tokens = stream.tokens();
  for (tok::Token& t : tokens) t.span = span;
  return tok::TokenStream(std::move(tokens));
}

tok::TokenStream respan_token_tree(const tok::TreeRef& tree, tok::Span span) {
  tok::TokenStream one;
  one.append_range(*tree.stream, tree.index, tree.token().next(tree.index));
  return respan_token_stream(one, span);
}

}  // namespace vakto_derive::internals::attr
