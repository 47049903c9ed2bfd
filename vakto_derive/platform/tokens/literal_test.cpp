/*
 * Checks the literal helpers against tables of source text and expected form, suffix, value or
 * quoted text. Value cases pass through value_of, which wraps one text in a single-token stream,
 * so string_value is asked about a token and not about bare text. The last test runs the helpers
 * in a circle: what quote_string writes must classify as Str, lex as one token and resolve back to
 * the value it began with.
 */
#include "tokens/literal.h"

#include <gtest/gtest.h>

#include "tokens/lexer.h"

namespace tok {
namespace {

TEST(Literal, ClassifiesExactlyOneLiteral) {
  // A suffix does not change the form: `1f32` stays Int, while a dot or an exponent makes `1.` and
  // `1e-3f64` Float. Space on either side, or a second token as in `1.foo`, is enough for Err.
  const std::pair<const char*, LitKind> cases[] = {
      {"\"s\"", LitKind::Str},          {"\"s\"sfx", LitKind::Str},
      {"r#\"s\"#", LitKind::RawStr},    {"b\"s\"", LitKind::ByteStr},
      {"br\"s\"", LitKind::RawByteStr}, {"c\"s\"", LitKind::CStr},
      {"cr#\"s\"#", LitKind::RawCStr},  {"'c'", LitKind::Char},
      {"b'c'", LitKind::Byte},          {"0x1fu8", LitKind::Int},
      {"1f32", LitKind::Int},           {"1.", LitKind::Float},
      {"1e-3f64", LitKind::Float},      {"-5", LitKind::Err},
      {"", LitKind::Err},               {"a", LitKind::Err},
      {"1 ", LitKind::Err},             {" 1", LitKind::Err},
      {"1/**/", LitKind::Err},          {"\"a\" \"b\"", LitKind::Err},
      {"'a", LitKind::Err},             {"/// x", LitKind::Err},
      {"\"open", LitKind::Err},         {"1e", LitKind::Err},
      {"(1)", LitKind::Err},            {"1.foo", LitKind::Err},
      {"\"\\q\"", LitKind::Err},        {"true", LitKind::Err},
  };
  for (auto& [text, kind] : cases) EXPECT_EQ(classify_literal(text), kind) << text;
}

TEST(Literal, Suffix) {
  // Letters that belong to the number are not a suffix: the `f` of `0x1f32` is a hex digit and the
  // `e` of `1e10` starts the exponent. A separating underscore is dropped, so `1_u32` gives `u32`.
  const std::pair<const char*, const char*> cases[] = {
      {"1u32", "u32"},          {"1_u32", "u32"},      {"1.0f64", "f64"},     {"1e10", ""},
      {"1e10f32", "f32"},       {"1.5E-3_f32", "f32"}, {"0xffu8", "u8"},      {"0x1f32", ""},
      {"0b1i8", "i8"},          {"1", ""},              {"1.", ""},            {"\"s\"suffix", "suffix"},
      {"\"a\\\"b\"", ""},       {"r#\"a\"b\"#sfx", "sfx"}, {"br\"x\"y", "y"},   {"'a'c", "c"},
      {"'\\''x", "x"},          {"b'x'u8", "u8"},       {"c\"x\"é", "é"},      {"x", ""},
  };
  for (auto& [text, suffix] : cases) EXPECT_EQ(literal_suffix(text), suffix) << text;
}

tok::Opt<tok::String> value_of(tok::Str text) {
  TokenStream s;
  // The kind comes from the text itself, so a bad text such as `"\q"` enters the stream as
  // LitKind::Err, not as a Str.
  s.push_literal(text, classify_literal(text));
  return string_value(s[0]);
}

TEST(Literal, StringValueResolvesEscapes) {
  // The escape row gives its length, 7, because a plain C string would end at the NUL after four
  // characters. A backslash at a line end swallows the break and all whitespace after it, further
  // line breaks included.
  const std::pair<const char*, tok::String> cases[] = {
      {R"("")", ""},
      {R"("plain")", "plain"},
      {R"("\n\r\t\\\0\'\"")", tok::String("\n\r\t\\\0'\"", 7)},
      {R"("\x41\x7f")", "A\x7f"},
      {R"("\u{41}\u{e9}\u{1F600}\u{1_F600}")", "Aé😀😀"},
      {"\"a\\\n   \t b\"", "ab"},
      {"\"a\\\r\n  b\"", "ab"},
      {"\"a\\\n\n  b\"", "ab"},
      {"\"line\r\nnext\"", "line\nnext"},
      {"\"keep\nnewline\"", "keep\nnewline"},
      {R"("é日")", "é日"},
      {R"("s"suffix)", "s"},
      {R"(r"\n")", "\\n"},
      {R"(r#"a "quoted" b"#)", "a \"quoted\" b"},
      {R"(r##"x"#y"##)", "x\"#y"},
      {"r\"a\r\nb\"", "a\nb"},
      {R"(r"x"sfx)", "x"},
  };
  for (auto& [text, want] : cases) {
    auto v = value_of(text);
    ASSERT_TRUE(v) << text;
    EXPECT_EQ(*v, want) << text;
  }
  Literal l{"\"lit\"", LitKind::Str, Span{}};
  EXPECT_EQ(string_value(l).value(), "lit");
}

TEST(Literal, StringValueRejectsOtherLiterals) {
  // `\x80` is past the 7-bit limit for strings, and D800 is a surrogate, not a character.
  const char* cases[] = {
      "b\"x\"", "br\"x\"", "c\"x\"", "cr\"x\"", "'x'", "b'x'", "1", "1.0",
      // Bad escapes or broken text handed over in a token.
      "\"\\q\"", "\"\\x80\"", "\"\\u{D800}\"", "\"a\"b\"", "\"open", "r#\"x\"", "r\"x\"#", "\"a\rb\"", "\"x\" y",
  };
  for (const char* text : cases) EXPECT_FALSE(value_of(text)) << text;
  TokenStream s;
  s.push_ident("x");
  s.push_punct('"');
  EXPECT_FALSE(string_value(s[0]));
  EXPECT_FALSE(string_value(s[1]));
}

TEST(Literal, QuoteString) {
  const std::pair<tok::String, const char*> cases[] = {
      {"", R"("")"},
      {"plain text", R"("plain text")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {tok::String("\n\r\t\0", 4), R"("\n\r\t\0")"},
      {"\x01\x1f\x7f", R"("\u{1}\u{1f}\u{7f}")"},
      {"\xC2\x85", R"("\u{85}")"},
      {"é日😀'", "\"é日😀'\""},
      {"\u202Eevil\u2066", R"("\u{202e}evil\u{2066}")"},
      {"bad\xff", "\"bad\xEF\xBF\xBD\""},
  };
  for (auto& [value, want] : cases) EXPECT_EQ(quote_string(value), want) << value;
}

TEST(Literal, QuoteStringRoundTrips) {
  // Several values change if left unescaped: a raw `\r\n` would read back as `\n`, and a backslash
  // before a line break would swallow the break.
  std::vector<tok::String> values = {
      "", "\"", "\\", "\\\"", "'", "\"#", "a\\\nb", "\r\n", "{}", "/* x */", "// x", "é日😀", "\u2028\u200e",
      "\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069",
  };
  tok::String all;
  // Appending one by one lets the string hold NUL along with the other 127 ASCII characters.
  for (int c = 0; c < 128; ++c) all += static_cast<char>(c);
  values.push_back(all);
  for (const tok::String& v : values) {
    tok::String text = quote_string(v);
    EXPECT_EQ(classify_literal(text), LitKind::Str) << text;
    LexResult r = lex(text, Span{});
    ASSERT_FALSE(r.error) << text << ": " << r.error->message;
    ASSERT_EQ(r.stream.size(), 1u) << text;
    EXPECT_EQ(string_value(r.stream[0]).value(), v) << text;
  }
}

}  // namespace
}  // namespace tok
