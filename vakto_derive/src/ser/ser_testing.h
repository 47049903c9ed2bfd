// Test support for the Serialize generator: models whose tokens carry real
// source positions, so that tests can tell which span a token has.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "internals/ast.h"
#include "ser/ser_internal.h"
#include "syn/syn.h"
#include "testing.h"
#include "tokens/lexer.h"

namespace vakto_derive::ser::testing {

using vakto_derive::testing::code;
using vakto_derive::testing::str;

struct Spanned {
  tok::SpanTable table;
  std::unique_ptr<syn::DeriveInput> input;
  std::optional<ast::Container> cont;
  std::optional<Parameters> params;

  const ast::Container& operator*() const { return *cont; }
  const ast::Container* operator->() const { return &*cont; }

  // "line:column" of a span, or "call site".
  std::string where(tok::Span s) const {
    const tok::SourceRange* r = table.find(s);
    if (!r) return "call site";
    return std::to_string(r->start.line) + ":" + std::to_string(r->start.column);
  }

  // For every path of two or more segments in `out` that ends in `last`: the place
  // that all of its tokens carry ("mixed" when they differ).
  std::vector<std::string> path_spans(const tok::TokenStream& out, std::string_view last) const {
    std::vector<std::string> found;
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

inline Spanned spanned(std::string_view src) {
  Spanned m;
  tok::LexResult lexed = tok::lex(src, m.table);
  if (lexed.error) throw std::runtime_error("test input does not lex: " + lexed.error->message);
  syn::Result<syn::DeriveInput> parsed = syn::parse_derive_input(syn::share(std::move(lexed.stream)));
  if (!parsed) throw std::runtime_error("test input does not parse: " + parsed.error().message());
  m.input = std::make_unique<syn::DeriveInput>(std::move(parsed.value()));
  Ctxt cx;
  m.cont = ast::Container::from_ast(cx, *m.input, internals::Derive::Serialize);
  if (auto errors = cx.check()) throw std::runtime_error("test input has errors: " + errors->front().message());
  m.params.emplace(*m.cont);
  return m;
}

inline std::string str(const Fragment& f) { return vakto_derive::testing::str(f.tokens); }

}  // namespace vakto_derive::ser::testing
