// Test support: a definition from source text to the checked model.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "internals/ast.h"
#include "syn/syn.h"
#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace vakto_derive::testing {

inline tok::TokenStream lex(std::string_view src) {
  tok::LexResult r = tok::lex(src, tok::Span{});
  if (r.error) throw std::runtime_error("test input does not lex: " + r.error->message);
  return std::move(r.stream);
}

// Owns the syntax tree that the model points into.
struct Model {
  std::unique_ptr<syn::DeriveInput> input;
  std::optional<internals::ast::Container> cont;
  const internals::ast::Container& operator*() const { return *cont; }
  const internals::ast::Container* operator->() const { return &*cont; }
};

inline Model model(std::string_view src, internals::Derive derive = internals::Derive::Serialize) {
  syn::Result<syn::DeriveInput> parsed = syn::parse_derive_input(syn::share(lex(src)));
  if (!parsed) throw std::runtime_error("test input does not parse: " + parsed.error().message());
  Model m{std::make_unique<syn::DeriveInput>(std::move(parsed.value())), std::nullopt};
  Ctxt cx;
  m.cont = internals::ast::Container::from_ast(cx, *m.input, derive);
  if (auto errors = cx.check()) throw std::runtime_error("test input has errors: " + errors->front().message());
  return m;
}

// Tokens as text with one space between any two, whatever their spacing:
// expected code in tests is written for people, and `>>` or `>:` mean the
// same to the compiler either way. Spacing that changes the meaning (`::`,
// `=>`, lifetimes) is tested where it is made.
inline std::string spaced(const tok::TokenStream& s) {
  std::string out;
  std::vector<std::pair<size_t, char>> closers;  // end index, closing char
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
      out += t.raw() ? "r#" + t.text : t.text;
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
std::string str(const T& v) {
  return spaced(tok::to_token_stream(v));
}

// The text of `src` as tokens print it, for comparing against expected code.
inline std::string code(std::string_view src) { return spaced(lex(src)); }

}  // namespace vakto_derive::testing
