#include "tokens/lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tokens/printer.h"

namespace tok {
namespace {

// Indexed by the enum's numeric value, so the names must stay in the order in which LitKind
// declares its forms.
const char* lit_name(LitKind k) {
  static const char* names[] = {"Str", "RawStr", "ByteStr", "RawByteStr", "CStr", "RawCStr",
                                "Char", "Byte", "Int", "Float", "Err"};
  return names[static_cast<int>(k)];
}

// Compact shape of a stream: `id`, `p:+J` (joint) / `p:+`, `Kind:text`,
// groups as their delimiters.
tok::String shape(const TokenStream& s) {
  tok::String out;
  std::vector<std::pair<size_t, char>> ends;
  auto sep = [&] {
    if (!out.empty()) out += ' ';
  };
  for (size_t i = 0;; ++i) {
    while (!ends.empty() && ends.back().first <= i) {
      sep();
      out += ends.back().second;
      ends.pop_back();
    }
    if (i >= s.size()) break;
    const Token& t = s[i];
    sep();
    switch (t.kind) {
      case Kind::Ident: out += (t.raw() ? "r#" : "") + t.text; break;
      case Kind::Punct: out += "p:" + t.text + (t.spacing() == Spacing::Joint ? "J" : ""); break;
      case Kind::Literal: out += tok::String(lit_name(t.lit_kind())) + ":" + t.text; break;
      case Kind::Group: {
        static const char* open = "({[<";
        static const char* close = ")}]>";
        out += open[t.sub];
        ends.push_back({t.next(i), close[t.sub]});
        break;
      }
    }
  }
  return out;
}

tok::String lex_shape(tok::Str src) {
  LexResult r = lex(src, Span{});
  if (r.error) return "error: " + r.error->message;
  return shape(r.stream);
}

struct Case {
  const char* src;
  const char* want;
};

// The text of a literal is kept exactly as written, with its quotes, escapes and suffix. The
// suffix does not decide the kind: `1f32` is an Int, while `1.0f64` is a Float because of its
// point.
TEST(Lexer, LiteralForms) {
  const Case cases[] = {
      {R"("")", R"(Str:"")"},
      {R"("a\n\r\t\\\0\'\"\x7f\u{1F600}\u{0}")", R"(Str:"a\n\r\t\\\0\'\"\x7f\u{1F600}\u{0}")"},
      {"\"line\\\n    cont\"", "Str:\"line\\\n    cont\""},
      {"\"multi\nline\"", "Str:\"multi\nline\""},
      {R"("s"suffix)", R"(Str:"s"suffix)"},
      {R"("é日😀")", R"(Str:"é日😀")"},
      {R"(r"raw \n")", R"(RawStr:r"raw \n")"},
      {R"(r#"has "quote""#)", R"(RawStr:r#"has "quote""#)"},
      {R"(r###"a"## b"###)", R"(RawStr:r###"a"## b"###)"},
      {R"(r"x"sfx)", R"(RawStr:r"x"sfx)"},
      {R"(b"bytes\xff\0")", R"(ByteStr:b"bytes\xff\0")"},
      {R"(br"raw\bytes")", R"(RawByteStr:br"raw\bytes")"},
      {R"(br#"a"b"#)", R"(RawByteStr:br#"a"b"#)"},
      {R"(c"cstr\u{e9}\xff")", R"(CStr:c"cstr\u{e9}\xff")"},
      {R"(cr"raw c")", R"(RawCStr:cr"raw c")"},
      {R"(cr##"x"#"##)", R"(RawCStr:cr##"x"#"##)"},
      {"'a'", "Char:'a'"},
      {"'\\''", "Char:'\\''"},
      {"'\"'", "Char:'\"'"},
      {"'\\u{1F600}'", "Char:'\\u{1F600}'"},
      {"'😀'", "Char:'😀'"},
      {"'/'", "Char:'/'"},
      {"'\\\\'", "Char:'\\\\'"},
      {"'a'suf", "Char:'a'suf"},
      {"b'x'", "Byte:b'x'"},
      {"b'\\xff'", "Byte:b'\\xff'"},
      {"b'\\''", "Byte:b'\\''"},
      {"0", "Int:0"},
      {"1_000_000", "Int:1_000_000"},
      {"0x1F_ab", "Int:0x1F_ab"},
      {"0xffu8", "Int:0xffu8"},
      {"0o777", "Int:0o777"},
      {"0b1010_1010", "Int:0b1010_1010"},
      {"1u32", "Int:1u32"},
      {"1_u32", "Int:1_u32"},
      {"1f32", "Int:1f32"},
      {"1.0", "Float:1.0"},
      {"1.0f64", "Float:1.0f64"},
      {"1e10", "Float:1e10"},
      {"1.5E-3", "Float:1.5E-3"},
      {"2.5e+7_f32", "Float:2.5e+7_f32"},
      {"1e_1", "Float:1e_1"},
      {"1.", "Float:1."},
      {"(1.)", "( Float:1. )"},
  };
  for (const Case& c : cases) EXPECT_EQ(lex_shape(c.src), c.want) << c.src;
}

// A dot joins the number when a digit follows, but not before an identifier or a second dot. So
// `1.e5` is `1`, `.`, `e5`, and `1.0.1` takes its first dot and leaves the second as a punct.
TEST(Lexer, NumbersNextToDots) {
  const Case cases[] = {
      {"1.foo()", "Int:1 p:. foo ( )"},
      {"1..2", "Int:1 p:.J p:. Int:2"},
      {"1..=2", "Int:1 p:.J p:.J p:= Int:2"},
      {"1.e5", "Int:1 p:. e5"},
      {"1._x", "Int:1 p:. _x"},
      {"1.0.1", "Float:1.0 p:. Int:1"},
      {"x.0.1", "x p:. Float:0.1"},
      {"-5", "p:- Int:5"},
      {"-1.5e3", "p:- Float:1.5e3"},
  };
  for (const Case& c : cases) EXPECT_EQ(lex_shape(c.src), c.want) << c.src;
}

// Joint looks at the very next character, and that character must start a punct. In `a::b` the
// first colon is joint and the second is not; in `: :` neither is. The quote of `&'a` does not
// make `&` joint, though the quote itself is joint with its name.
TEST(Lexer, PunctuationSpacing) {
  const Case cases[] = {
      {"=<>!~+-*/%^&|@.,;:#$?", "p:=J p:<J p:>J p:!J p:~J p:+J p:-J p:*J p:/J p:%J p:^J p:&J p:|J p:@J p:.J "
                                "p:,J p:;J p::J p:#J p:$J p:?"},
      {"a::b", "a p::J p:: b"},
      {"a :: b", "a p::J p:: b"},
      {": :", "p:: p::"},
      {"->", "p:-J p:>"},
      {"=>", "p:=J p:>"},
      {"..=", "p:.J p:.J p:="},
      {"<<=", "p:<J p:<J p:="},
      {"x+=1", "x p:+J p:= Int:1"},
      {"#[x]", "p:# [ x ]"},
      {"#![x]", "p:#J p:! [ x ]"},
      {"$x", "p:$ x"},
      {"a,b", "a p:, b"},
      {"+()", "p:+ ( )"},  // a delimiter is no punct
      {"+//c\n+", "p:+ p:+"},
      {"+/*c*/+", "p:+ p:+"},
      {"*/", "p:*J p:/"},
      {"&'a", "p:& p:'J a"},
      {"+'x'", "p:+ Char:'x'"},
      {"-\"s\"", "p:- Str:\"s\""},
  };
  for (const Case& c : cases) EXPECT_EQ(lex_shape(c.src), c.want) << c.src;
}

// A quote starts either a lifetime or a char literal, and what follows the first character
// decides: `'a` is a lifetime, `'a'` a char. A digit works as a char, as in `'1'`, but cannot
// begin a lifetime.
TEST(Lexer, IdentifiersAndLifetimes) {
  const Case cases[] = {
      {"foo _ _x x1 r b c br cr", "foo _ _x x1 r b c br cr"},
      {"r#fn r#match r#foo", "r#fn r#match r#foo"},
      {"café 日本 Ωmega", "café 日本 Ωmega"},
      {"'a", "p:'J a"},
      {"'static", "p:'J static"},
      {"'_", "p:'J _"},
      {"'r#a", "p:'J r#a"},
      {"'outer: loop", "p:'J outer p:: loop"},
      {"'a'", "Char:'a'"},
      {"'a 'b", "p:'J a p:'J b"},
      {"<'a,'b>", "p:< p:'J a p:, p:'J b p:>"},
      {"'é'", "Char:'é'"},
      {"'é", "p:'J é"},
      {"'1'", "Char:'1'"},
      {"'''", "error: character constant must be escaped: `'`"},
      {"'ab'", "error: character literal may only contain one codepoint"},
      {"'1a", "error: lifetimes cannot start with a number"},
  };
  for (const Case& c : cases) EXPECT_EQ(lex_shape(c.src), c.want) << c.src;
}

TEST(Lexer, DocComments) {
  const Case cases[] = {
      {"/// outer", "p:# [ doc p:= RawStr:r\" outer\" ]"},
      {"///", "p:# [ doc p:= RawStr:r\"\" ]"},
      {"//! inner", "p:# p:! [ doc p:= RawStr:r\" inner\" ]"},
      {"/** block */", "p:# [ doc p:= RawStr:r\" block \" ]"},
      {"/*! inner */", "p:# p:! [ doc p:= RawStr:r\" inner \" ]"},
      {"/// say \"hi\"", "p:# [ doc p:= RawStr:r#\" say \"hi\"\"# ]"},
      {"/// \"# and \"##", "p:# [ doc p:= RawStr:r###\" \"# and \"##\"### ]"},
      {"/// a # b", "p:# [ doc p:= RawStr:r\" a # b\" ]"},
      {"/// crlf\r\nx", "p:# [ doc p:= RawStr:r\" crlf\" ] x"},
      {"/** a /* nested */ b */", "p:# [ doc p:= RawStr:r\" a /* nested */ b \" ]"},
      {"//// plain\nx", "x"},
      {"/*** plain */x", "x"},
      {"/**/x", "x"},
      {"/***/x", "x"},
      {"// plain\nx", "x"},
      {"/* a /* b */ c */x", "x"},
      {"a/**/b", "a b"},
  };
  for (const Case& c : cases) EXPECT_EQ(lex_shape(c.src), c.want) << c.src;
}

TEST(Lexer, Groups) {
  EXPECT_EQ(lex_shape("f(a, [b], {c})"), "f ( a p:, [ b ] p:, { c } )");
  EXPECT_EQ(lex_shape("()[]{}"), "( ) [ ] { }");
  LexResult r = lex("a (b [c]) d", Span{});
  ASSERT_FALSE(r.error);
  ASSERT_EQ(r.stream.size(), 6u);
  // An extent counts all tokens nested in the group, without the group itself: here `b`, `[` and
  // `c`. The stream has six tokens but three top-level trees: `a`, the group and `d`.
  EXPECT_EQ(r.stream[1].extent, 3u);
  EXPECT_EQ(r.stream[3].extent, 1u);
  EXPECT_EQ(r.stream.trees().size(), 3u);
}

// A null message marks a source that must lex without error; its line and column are then ignored.
struct ErrCase {
  const char* src;
  const char* message;
  uint32_t line, column;
};

// The position is that of the fault's cause. An unterminated literal is reported at its start, a
// bad escape at its backslash: in `"ab\x80"` that is column 4. Of several unclosed delimiters the
// innermost is reported, so `{ (` gives column 3. Columns count characters, so the backtick after
// `é` and a space is at column 3, not 4.
TEST(Lexer, ErrorsCarryPositions) {
  const ErrCase cases[] = {
      {"a \"open", "unterminated double quote string", 1, 3},
      {"x\n  b\"open", "unterminated double quote byte string", 2, 3},
      {"c\"x", "unterminated C string", 1, 1},
      {"r#\"x\"", "unterminated raw string", 1, 1},
      {"r##\"x\"#", "unterminated raw string", 1, 1},
      {"r#1", "found invalid character; only `#` is allowed in raw string delimitation", 1, 3},
      {"'a", nullptr, 0, 0},
      {"' '", nullptr, 0, 0},
      {"'", "unterminated character literal", 1, 1},
      {"''", "empty character literal", 1, 2},
      {"'\n'", "character constant must be escaped: `\\n`", 1, 2},
      {"/* a /* b */", "unterminated block comment", 1, 1},
      {"f(a]", "mismatched closing delimiter: `]`", 1, 4},
      {"a)", "unexpected closing delimiter: `)`", 1, 2},
      {"{ (\n", "this file contains an unclosed delimiter", 1, 3},
      {"a \\ b", "unknown start of token: \\", 1, 3},
      {"é `", "unknown start of token: `", 1, 3},
      {"\x01", "unknown start of token: \\u{1}", 1, 1},
      {"😀", "unknown start of token: \\u{1f600}", 1, 1},
      {"a \xff", "invalid UTF-8 in source", 1, 3},
      {"\"\\q\"", "unknown character escape: `q`", 1, 2},
      {"\"ab\\x80\"", "out of range hex escape", 1, 4},
      {"\"\\u{110000}\"", "invalid unicode character escape", 1, 2},
      {"\"\\u{D800}\"", "invalid unicode character escape", 1, 2},
      {"\"\\u{1234567}\"", "overlong unicode escape", 1, 2},
      {"\"\\u1234\"", "incorrect unicode escape sequence", 1, 2},
      {"b\"\\u{41}\"", "unicode escape in byte string", 1, 3},
      {"b\"é\"", "non-ASCII character in byte string literal", 1, 3},
      {"b'é'", "non-ASCII character in byte literal", 1, 3},
      {"br\"é\"", "non-ASCII character in raw byte string literal", 1, 4},
      {"c\"a\\0\"", "null characters in C string literals are not supported", 1, 4},
      {"\"a\rb\"", "bare CR not allowed in string, use \\r instead", 1, 3},
      {"/// a\rb", "bare CR not allowed in doc-comment", 1, 6},
      {"0x", "no valid digits found for number", 1, 1},
      {"0b102", "invalid digit for a base 2 literal", 1, 5},
      {"0o8", "invalid digit for a base 8 literal", 1, 3},
      {"1e", "expected at least one digit in exponent", 1, 2},
      {"1.0e+", "expected at least one digit in exponent", 1, 4},
      {"0x1.5", "hexadecimal float literal is not supported", 1, 1},
      {"r#crate", "`crate` cannot be a raw identifier", 1, 1},
      {"r#_", "`_` cannot be a raw identifier", 1, 1},
      {"'r#self", "`self` cannot be a raw identifier", 1, 1},
      {"b'ab'", "byte literal may only contain one byte", 1, 4},
  };
  for (const ErrCase& c : cases) {
    LexResult r = lex(c.src, Span{});
    if (!c.message) {
      // `'a` is a lifetime, `' '` a char: neither fails.
      EXPECT_FALSE(r.error) << c.src;
      // Skips the checks below, which would read an error that is not there.
      continue;
    }
    // Must be an ASSERT: the lines below dereference the error.
    ASSERT_TRUE(r.error) << c.src;
    EXPECT_EQ(r.error->message, c.message) << c.src;
    EXPECT_EQ(r.error->at.line, c.line) << c.src;
    EXPECT_EQ(r.error->at.column, c.column) << c.src;
  }
}

TEST(Lexer, SpansRecordLinesAndColumns) {
  SpanTable table;
  LexResult r = lex("é x\n  (a\n 'b) \"s\"", table);
  ASSERT_FALSE(r.error);
  auto range = [&](size_t i) {
    const SourceRange* sr = table.find(r.stream[i].span);
    EXPECT_NE(sr, nullptr);
    return sr ? tok::to_string(sr->start.line) + ":" + tok::to_string(sr->start.column) + "-" +
                    tok::to_string(sr->end.line) + ":" + tok::to_string(sr->end.column)
              : tok::String("none");
  };
  ASSERT_EQ(r.stream.size(), 7u);
  EXPECT_EQ(range(0), "1:1-1:2");  // columns count characters, not bytes
  EXPECT_EQ(range(1), "1:3-1:4");
  EXPECT_EQ(range(2), "2:3-3:5");  // the group covers both delimiters
  EXPECT_EQ(range(3), "2:4-2:5");
  EXPECT_EQ(range(4), "3:2-3:3");
  EXPECT_EQ(range(5), "3:3-3:4");
  EXPECT_EQ(range(6), "3:6-3:9");
  // Every tree has a span of its own.
  for (size_t i = 0; i < r.stream.size(); ++i)
    for (size_t j = i + 1; j < r.stream.size(); ++j) EXPECT_NE(r.stream[i].span.id, r.stream[j].span.id);
}

TEST(Lexer, OneSpanForAll) {
  // The doc comment matters here: the tokens made up for it must carry the given span as well,
  // like the group and the token inside it.
  LexResult r = lex("a (b) /// d\n'c", Span{7});
  ASSERT_FALSE(r.error);
  for (const Token& t : r.stream.tokens()) EXPECT_EQ(t.span.id, 7u);
}

TEST(Lexer, DeepNestingIsIterative) {
  const size_t depth = 100000;
  tok::String src(depth, '(');
  src += "x";
  src.append(depth, ')');
  LexResult r = lex(src, Span{});
  ASSERT_FALSE(r.error);
  ASSERT_EQ(r.stream.size(), depth + 1);
  EXPECT_EQ(r.stream[0].extent, depth);
  EXPECT_EQ(r.stream[depth - 1].extent, 1u);
  // The printer walks it without recursion too.
  EXPECT_EQ(to_string(r.stream), src);
  EXPECT_EQ(lex(pretty(r.stream), Span{}).stream, r.stream);

  tok::String unclosed(depth, '[');
  LexResult bad = lex(unclosed, Span{});
  ASSERT_TRUE(bad.error);
  EXPECT_EQ(bad.error->at.column, depth);
}

// U+2028, U+200E and U+0085 separate tokens, but the no-break space U+00A0 is an error. The
// separator between the two `+` also keeps the first from being joint.
TEST(Lexer, UnicodeWhitespaceSeparates) {
  EXPECT_EQ(lex_shape("a\u2028b\u00a0"), "error: unknown start of token: \\u{a0}");
  EXPECT_EQ(lex_shape("a\u2028b\u200e+\u0085+"), "a b p:+ p:+");
}

}  // namespace
}  // namespace tok
