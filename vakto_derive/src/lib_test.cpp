/*
 * Feeds both derives definitions nested to a chosen depth and checks where the depth limit reports
 * its error. Each case builds a Nested, which pairs the tokens with a function that turns a span
 * into readable text, so positions can be compared whether the input came from text or was built
 * token by token.
 */
#include "lib.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "testing.h"
#include "tokens/lexer.h"

namespace vakto_derive {
namespace {

tok::String repeat(const tok::String& s, int n) {
  tok::String out;
  out.reserve(s.size() * n);
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// A definition nested `depth` levels deep at one recursive entry, and where
// each of its spans lies.
struct Nested {
  tok::TokenStream tokens;
  // Gives "call site" for a span it cannot place, which the test treats as a failure to point at
  // the input.
  std::function<tok::String(tok::Span)> where;
};

// The lambda holds a shared pointer to the span table, which keeps the table alive after this
// function returns. Only the start of a range is shown, as line:column.
Nested lexed(const tok::String& text) {
  auto table = std::make_shared<tok::SpanTable>();
  tok::LexResult r = tok::lex(text, *table);
  if (r.error) ADD_FAILURE() << r.error->message;
  return {std::move(r.stream), [table](tok::Span s) {
            const tok::SourceRange* r = table->find(s);
            return r ? tok::to_string(r->start.line) + ":" + tok::to_string(r->start.column) : "call site";
          }};
}

using Builder = std::function<void(tok::TokenStream&)>;

// Invisible groups, as macros leave them, cannot be written as text:
// `outer` builds the definition and calls its argument where `depth` of them
// go, around what `inner` pushes.
Nested in_none_groups(int depth, const std::function<void(tok::TokenStream&, const Builder&)>& outer,
                      const Builder& inner) {
  tok::TokenStream s;
  outer(s, [&](tok::TokenStream& s) {
    std::vector<size_t> open;
    // Group i, counted from the outermost, gets span id 1000 + i, so an error on id 1003 is
    // reported as "group 3".
    for (int i = 0; i < depth; ++i) open.push_back(s.open_group(tok::Delimiter::None, tok::Span{uint32_t(1000 + i)}));
    inner(s);
    // Closes the innermost group first. The decrement inside the condition lets the unsigned index
    // stop after 0 and skips the loop when depth is 0.
    for (size_t i = open.size(); i-- > 0;) s.close_group(open[i]);
  });
  // Only the groups carry spans here.
  return {std::move(s), [](tok::Span s) { return s.id >= 1000 ? "group " + tok::to_string(s.id - 1000) : "call site"; }};
}

// For example, `Vec<`, `u8` and `>` at depth 2 between "struct S { a: " and " }" give "struct S {
// a: Vec<Vec<u8>> }".
Nested around(const tok::String& before, const tok::String& open, const tok::String& inner,
              const tok::String& close, const tok::String& after, int depth) {
  return lexed(before + repeat(open, depth) + inner + repeat(close, depth) + after);
}

// Every recursive entry of the parser stops at the one nesting limit with an
// error at the token that goes too deep, however deep the input goes on;
// the stack never decides. Trees the parser skips whole (expressions) may
// nest without limit.
TEST(Derive, DeepNestingIsAnErrorAtTheInput) {
  struct Case {
    const char* entry;
    std::function<Nested(int)> make;
    // True unless a case says otherwise; the array length and discriminant cases set it to false
    // because their nesting lies in expressions.
    bool limited = true;
  };
  // Covers the entries reached through the type of a struct field. The inner lambda copies the
  // three pointers, which point to string literals and so outlive this call.
  auto field = [](const char* open, const char* inner, const char* close) {
    return [=](int n) { return around("struct S { a: ", open, inner, close, " }", n); };
  };
  // A new recursive entry in the parser needs a row here. The text rows repeat only the part that
  // recurses and keep the surrounding definition fixed, so the error position can be compared
  // across depths.
  const Case cases[] = {
      {"generic arguments", field("Vec<", "u8", ">")},
      {"references", field("&", "u8", "")},
      {"parenthesized types", field("(", "u8", ")")},
      {"slices", field("[", "u8", "]")},
      {"tuples", field("(u8, ", "u8", ")")},
      {"fn pointers", field("fn() -> ", "u8", "")},
      {"fn pointer arguments", field("fn(", "u8", ")")},
      {"parenthesized arguments", field("F(", "", ")")},
      {"qualified paths", field("<", "T", " as A>::B")},
      {"trait objects", field("Box<dyn A<", "u8", ">>")},
      {"parenthesized bounds", [](int n) { return around("struct S { a: Box<dyn ", "(", "A", ")", "> }", n); }},
      {"types in invisible groups",
       [](int n) {
         return in_none_groups(
             n,
             [](tok::TokenStream& s, const Builder& nest) {
               s.push_ident("struct");
               s.push_ident("S");
               size_t brace = s.open_group(tok::Delimiter::Brace);
               s.push_ident("a");
               s.push_punct(':');
               nest(s);
               s.close_group(brace);
             },
             [](tok::TokenStream& s) { s.push_ident("u8"); });
       }},
      {"literals in invisible groups",
       [](int n) {
         return in_none_groups(
             n,
             [](tok::TokenStream& s, const Builder& nest) {
               s.push_punct('#');
               size_t bracket = s.open_group(tok::Delimiter::Bracket);
               s.push_ident("vakto");
               size_t paren = s.open_group(tok::Delimiter::Parenthesis);
               s.push_ident("rename");
               s.push_punct('=');
               nest(s);
               s.close_group(paren);
               s.close_group(bracket);
               s.push_ident("struct");
               s.push_ident("S");
               s.push_punct(';');
             },
             [](tok::TokenStream& s) { s.push_literal("\"x\"", tok::LitKind::Str); });
       }},
      {"meta lists", [](int n) { return around("#[vakto(", "a(", "b", ")", ")] struct S;", n); }},
      {"type parameter bounds", [](int n) { return around("struct S<T: ", "A<", "u8", ">", "> { a: T }", n); }},
      {"type parameter defaults", [](int n) { return around("struct S<T = ", "A<", "u8", ">", "> { a: T }", n); }},
      {"where clauses", [](int n) { return around("struct S<T> where T: ", "A<", "u8", ">", " { a: T }", n); }},
      {"bound attributes",
       [](int n) { return around("#[vakto(bound = \"T: ", "A<", "u8", ">", "\")] struct S<T> { a: T }", n); }},
      {"array lengths", field("[u8; (", "1", ")]"), false},
      {"discriminants", [](int n) { return around("enum E { A = ", "(", "1", ")", " }", n); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Within the limit: whatever the derive says, it is not about depth.
    for (auto derive : {derive_serialize, derive_deserialize}) {
      // Only the depth message is ruled out, since some inputs may be refused for other reasons.
      // The input is built anew for each derive.
      tok::String shallow = testing::str(derive(c.make(20).tokens));
      EXPECT_EQ(shallow.find("nesting too deep"), tok::String::npos) << shallow;
    }
    // Empty until the first depth has run, then holds the position that the next depth must match.
    tok::String at;
    for (int depth : {1000, 100000}) {
      Nested in = c.make(depth);
      tok::TokenStream out = derive_serialize(in.tokens);
      if (!c.limited) {
        // Unlimited cases must produce no compile error at all, and the position checks below do
        // not apply to them.
        EXPECT_EQ(testing::str(out).find("compile_error"), tok::String::npos);
        continue;
      }
      // The whole output must be this one error. The fatal assertion also protects the read of
      // out[0] below, which would be invalid on an empty stream.
      ASSERT_EQ(testing::str(out), testing::code("compile_error ! { \"nesting too deep\" }"));
      const tok::String where = in.where(out[0].span);
      EXPECT_NE(where, "call site");
      // Skipped at depth 1000, when there is nothing to compare yet. At 100000 the position must
      // be the same, because a fixed limit is reached at the same token however much follows.
      if (!at.empty()) {
        EXPECT_EQ(where, at) << "the error moves with the depth of the input";
      }
      at = where;
      // in.tokens was copied into the first call, so it is still whole for the second derive.
      EXPECT_EQ(testing::str(derive_deserialize(in.tokens)), testing::str(out));
    }
  }
}

}  // namespace
}  // namespace vakto_derive
