// Test support: a definition from source text to the checked model.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "fragment.h"
#include "internals/ast.h"
#include "syn/syn.h"
#include "tokens/lexer.h"
#include "tokens/opt.h"
#include "tokens/printer.h"
#include "tokens/vec.h"

namespace vakto_derive::testing {

inline tok::TokenStream lex(tok::Str src) {
  tok::LexResult r = tok::lex(src, tok::Span{});
  if (r.error) throw tok::InternalError("test input does not lex: " + r.error->message);
  return std::move(r.stream);
}

// Owns the syntax tree that the model points into.
struct Model {
  std::unique_ptr<syn::DeriveInput> input;
  tok::Opt<internals::ast::Container> cont;
  const internals::ast::Container& operator*() const { return *cont; }
  const internals::ast::Container* operator->() const { return &*cont; }
};

inline Model model(tok::Str src, internals::Derive derive = internals::Derive::Serialize) {
  syn::Result<syn::DeriveInput> parsed = syn::parse_derive_input(syn::share(lex(src)));
  if (!parsed) throw tok::InternalError("test input does not parse: " + parsed.error().message());
  Model m{std::make_unique<syn::DeriveInput>(std::move(parsed.value())), tok::none};
  Ctxt cx;
  m.cont = internals::ast::Container::from_ast(cx, *m.input, derive);
  if (auto errors = cx.check()) throw tok::InternalError("test input has errors: " + errors->front().message());
  return m;
}

// Tokens as text with one space between any two, whatever their spacing:
// expected code in tests is written for people, and `>>` or `>:` mean the
// same to the compiler either way. Spacing that changes the meaning (`::`,
// `=>`, lifetimes) is tested where it is made.
inline tok::String spaced(const tok::TokenStream& s) {
  tok::String out;
  tok::Vec<std::pair<size_t, char>> closers;  // end index, closing char
  for (size_t i = 0; i < s.size(); ++i) {
    while (!closers.empty() && closers.back().first == i) {
      out += ' ';
      out += closers.back().second;
      closers.pop_back();
    }
    const tok::Token& t = s[i];
    if (!out.empty() && !(i > 0 && s[i - 1].is_punct('\''))) out += ' ';
    if (t.is_group()) {
      static constexpr char kOpen[] = {'(', '{', '[', ' '}, kClose[] = {')', '}', ']', ' '};
      out += kOpen[static_cast<int>(t.delimiter())];
      closers.push_back({t.next(i), kClose[static_cast<int>(t.delimiter())]});
    } else {
      out += t.raw() ? "r#" + t.text : tok::String(t.text);
    }
  }
  while (!closers.empty()) {
    out += ' ';
    out += closers.back().second;
    closers.pop_back();
  }
  return out;
}

template <class T>
tok::String str(const T& v) {
  return spaced(tok::to_token_stream(v));
}
inline tok::String str(const Fragment& f) { return spaced(f.tokens); }

// The text of `src` as tokens print it, for comparing against expected code.
inline tok::String code(tok::Str src) { return spaced(lex(src)); }

// A model whose tokens carry real source positions, so that tests can tell
// which span a token has, with the generator's parameters.
template <class Params>
struct Spanned {
  tok::SpanTable table;
  std::unique_ptr<syn::DeriveInput> input;
  tok::Opt<internals::ast::Container> cont;
  tok::Opt<Params> params;

  const internals::ast::Container& operator*() const { return *cont; }
  const internals::ast::Container* operator->() const { return &*cont; }

  // "line:column" of a span, or "call site".
  tok::String where(tok::Span s) const {
    const tok::SourceRange* r = table.find(s);
    if (!r) return "call site";
    return tok::to_string(r->start.line) + ":" + tok::to_string(r->start.column);
  }

  // For every path of two or more segments in `out` that ends in `last`: the place
  // that all of its tokens carry ("mixed" when they differ).
  tok::Vec<tok::String> path_spans(const tok::TokenStream& out, tok::Str last) const {
    tok::Vec<tok::String> found;
    for (size_t i = 0; i < out.size(); ++i) {
      if (!out[i].is_ident(last)) continue;
      size_t b = i;
      while (b >= 3 && out[b - 1].is_punct(':') && out[b - 2].is_punct(':') && out[b - 3].is_ident()) b -= 3;
      if (b == i) continue;  // a lone identifier, as in `fn serialize`
      bool same = true;
      for (size_t k = b; k <= i; ++k) same = same && out[k].span == out[i].span;
      found.push_back(same ? where(out[i].span) : "mixed");
    }
    return found;
  }
};

template <class Params>
Spanned<Params> spanned_model(tok::Str src, internals::Derive derive) {
  Spanned<Params> m;
  tok::LexResult lexed = tok::lex(src, m.table);
  if (lexed.error) throw tok::InternalError("test input does not lex: " + lexed.error->message);
  syn::Result<syn::DeriveInput> parsed = syn::parse_derive_input(syn::share(std::move(lexed.stream)));
  if (!parsed) throw tok::InternalError("test input does not parse: " + parsed.error().message());
  m.input = std::make_unique<syn::DeriveInput>(std::move(parsed.value()));
  Ctxt cx;
  m.cont = internals::ast::Container::from_ast(cx, *m.input, derive);
  if (auto errors = cx.check()) throw tok::InternalError("test input has errors: " + errors->front().message());
  m.params.emplace(*m.cont);
  return m;
}

}  // namespace vakto_derive::testing
