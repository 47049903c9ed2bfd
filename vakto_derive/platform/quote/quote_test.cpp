#include "quote/quote.h"

#include "tokens/literal.h"
#include "tokens/opt.h"
#include "tokens/printer.h"
#include "tokens/vec.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace qt {

// A printable value of some other module, found through ADL.
struct Thing {
  tok::String name;
};
// Emits two tokens for one value, so a single `#thing` placeholder can prove that a binding may
// expand to more than one token. It has to stay in the namespace of Thing, or the
// argument-dependent lookup no longer finds it.
void to_tokens(const Thing& t, tok::TokenStream& out) {
  out.push_ident(t.name, tok::Span{9});
  out.push_punct('!');
}

}  // namespace qt

namespace {

using quote::quote;
using quote::Template;
using tok::LitKind;
using tok::Spacing;
using tok::Span;
using tok::TokenStream;

tok::String str(const TokenStream& s) { return tok::to_string(s); }

tok::Vec<uint32_t> spans(const TokenStream& s) {
  tok::Vec<uint32_t> out;
  for (const tok::Token& t : s.tokens()) out.push_back(t.span.id);
  return out;
}

// All names share one span, which lets a test recognise the inserted tokens again in the output.
TokenStream idents(std::initializer_list<const char*> names, Span span = {}) {
  TokenStream s;
  for (const char* n : names) s.push_ident(n, span);
  return s;
}

tok::String message_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const tok::InternalError& e) {
    return e.what();
  }
  return "<no InternalError>";
}

TEST(Quote, OutputWrapperTemplate) {
  TokenStream use_vakto = idents({"use_it"});
  TokenStream try_macro = idents({"the_macro"});
  TokenStream code = idents({"impl_here"}, Span{5});
  TokenStream ts = quote(
      "#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications)] "
      "const _: () = { #use_vakto #try_macro #code };",
      {{"use_vakto", use_vakto}, {"try_macro", try_macro}, {"code", code}});
  // Layout comes from the printer and not from the template text: `_:` goes in without a space and
  // comes out as `_ :`.
  EXPECT_EQ(str(ts),
            "#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications)] "
            "const _ : () = { use_it the_macro impl_here };");
  // Exact structure of a small piece: kinds, spacing, extents, spans.
  TokenStream want;
  want.push_punct('#');
  // open_group hands back the value that close_group needs later, so the groups must be closed
  // innermost first: h, then g.
  size_t g = want.open_group(tok::Delimiter::Bracket);
  want.push_ident("doc");
  size_t h = want.open_group(tok::Delimiter::Parenthesis);
  want.push_ident("hidden");
  want.close_group(h);
  want.close_group(g);
  EXPECT_EQ(quote("#[doc(hidden)]"), want);
}

TEST(Quote, PunctuationSpacing) {
  struct Case {
    const char* tmpl;
    const char* want;  // each punct as `c` (alone) or `c+` (joint), idents as text
  };
  const Case cases[] = {
      {"a::b", "a :+ : b"},
      {"x => y", "x =+ > y"},
      {"-> T", "-+ > T"},
      {"0..=9", "0 .+ .+ = 9"},
      {"'a", "'+ a"},
      {"&'a T", "& '+ a T"},
      {"$__expr:expr", "$ __expr : expr"},
      {"#[x]", "# [] x"},
      {"a : : b", "a : : b"},
      {"x.0", "x . 0"},
      {"&#v", "& v"},  // a placeholder is no punctuation to join
  };
  TokenStream v = idents({"v"});
  for (const Case& c : cases) {
    tok::String tmpl = c.tmpl;
    TokenStream ts = tmpl.find("#v") != tok::String::npos ? quote(Template::dynamic(tmpl), {{"v", v}})
                                                          : quote(Template::dynamic(tmpl));
    tok::String got;
    for (const tok::Token& t : ts.tokens()) {
      if (!got.empty()) got += ' ';
      got += t.is_group() ? "[]" : t.text;
      if (t.is_punct() && t.spacing() == Spacing::Joint) got += '+';
    }
    EXPECT_EQ(got, c.want) << c.tmpl;
  }
}

TEST(Quote, TryMacroTemplate) {
  // Only `#` introduces a placeholder. The `$__expr:expr` of a macro pattern passes through as
  // plain tokens, and no bindings are needed.
  TokenStream ts = quote(
      "#[allow(unused_macros)] macro_rules! try { ($__expr:expr) => { match $__expr { "
      "_vakto::export::Ok(__val) => __val, _vakto::export::Err(__err) => { return _vakto::export::Err(__err); } } } }");
  EXPECT_EQ(str(ts),
            "#[allow(unused_macros)] macro_rules ! try { ($ __expr : expr) => { match $ __expr { "
            "_vakto :: export :: Ok(__val) => __val, _vakto :: export :: Err(__err) => { return "
            "_vakto :: export :: Err(__err); } } } }");
  for (const tok::Token& t : ts.tokens()) EXPECT_TRUE(t.span.is_call_site());
}

TEST(Quote, LiteralsAndIdentifiers) {
  struct Case {
    const char* text;
    tok::Kind kind;
    // The meaning depends on the kind: a LitKind for a literal, and for an identifier 1 if it was
    // written raw, else 0. The `r#` prefix is thus kept here and dropped from the text, so
    // `r#type` has text `type` and sub 1.
    uint8_t sub;
    const char* token_text;
  };
  const Case cases[] = {
      {"3u32", tok::Kind::Literal, uint8_t(LitKind::Int), "3u32"},
      {"1usize", tok::Kind::Literal, uint8_t(LitKind::Int), "1usize"},
      {"0x1f", tok::Kind::Literal, uint8_t(LitKind::Int), "0x1f"},
      {"1.5", tok::Kind::Literal, uint8_t(LitKind::Float), "1.5"},
      {"1e-3", tok::Kind::Literal, uint8_t(LitKind::Float), "1e-3"},
      {"2f64", tok::Kind::Literal, uint8_t(LitKind::Int), "2f64"},  // as the lexer: an integer token
      {R"x("a\"b)")x", tok::Kind::Literal, uint8_t(LitKind::Str), R"x("a\"b)")x"},
      {R"(r#"x"y"#)", tok::Kind::Literal, uint8_t(LitKind::RawStr), R"(r#"x"y"#)"},
      {R"(b"x")", tok::Kind::Literal, uint8_t(LitKind::ByteStr), R"(b"x")"},
      {R"(br"x")", tok::Kind::Literal, uint8_t(LitKind::RawByteStr), R"(br"x")"},
      {R"(c"x")", tok::Kind::Literal, uint8_t(LitKind::CStr), R"(c"x")"},
      {"b'x'", tok::Kind::Literal, uint8_t(LitKind::Byte), "b'x'"},
      {"'x'", tok::Kind::Literal, uint8_t(LitKind::Char), "'x'"},
      {R"('\'')", tok::Kind::Literal, uint8_t(LitKind::Char), R"('\'')"},
      {"'\xc3\xa9'", tok::Kind::Literal, uint8_t(LitKind::Char), "'\xc3\xa9'"},
      {"r#type", tok::Kind::Ident, 1, "type"},
      {"_", tok::Kind::Ident, 0, "_"},
      {"__vakto_state", tok::Kind::Ident, 0, "__vakto_state"},
  };
  for (const Case& c : cases) {
    TokenStream ts = quote(Template::dynamic(c.text));
    // Has to stop the test on failure, because the checks below index the first token.
    ASSERT_EQ(ts.size(), 1u) << c.text;
    EXPECT_EQ(ts[0].kind, c.kind) << c.text;
    EXPECT_EQ(ts[0].sub, c.sub) << c.text;
    EXPECT_EQ(ts[0].text, c.token_text) << c.text;
    if (ts[0].is_literal()) {
      // Classifying the finished text must agree with the kind that the template scanner chose on
      // its own.
      EXPECT_EQ(tok::classify_literal(ts[0].text), ts[0].lit_kind()) << c.text;
    }
  }
  // Brackets inside literals are text, not groups.
  EXPECT_EQ(str(quote(R"x(f(")", ']', r#"}"#))x")), R"x(f(")", ']', r#"}"#))x");
}

TEST(Quote, ValuesOfEveryKind) {
  tok::Ident id{"name", false, Span{1}};
  tok::Punct pu{'+', Spacing::Alone, Span{2}};
  tok::Literal li{"7", LitKind::Int, Span{3}};
  qt::Thing thing{"thing"};
  tok::Opt<tok::Ident> none, some = tok::Ident{"opt", false, {}};
  TokenStream ts = quote("#id #pu #li #thing [#none] [#some]",
                         {{"id", id}, {"pu", pu}, {"li", li}, {"thing", thing}, {"none", none}, {"some", some}});
  EXPECT_EQ(str(ts), "name + 7 thing![] [opt]");
  // Temporaries live for the whole call.
  EXPECT_EQ(str(quote("let #x = 1;", {{"x", quote::ident("__v", 2)}})), "let __v2 = 1;");
}

TEST(Quote, Repetitions) {
  tok::Vec<tok::Ident> names{quote::ident("a"), quote::ident("b"), quote::ident("c")};
  tok::Vec<tok::Literal> vals{quote::lit_unsuffixed(1), quote::lit_unsuffixed(2), quote::lit_unsuffixed(3)};
  tok::Vec<tok::Ident> none;
  tok::Ident ty = quote::ident("T");
  struct Case {
    std::function<TokenStream()> run;
    const char* want;
  };
  const Case cases[] = {
      {[&] { return quote("{ #(#names: #vals),* }", {{"names", names}, {"vals", vals}}); },
       "{ a : 1, b : 2, c : 3 }"},
      {[&] { return quote("(#(#names,)*)", {{"names", names}}); }, "(a, b, c,)"},
      {[&] { return quote("#(let #names: #ty = #vals;)*", {{"names", names}, {"vals", vals}, {"ty", ty}}); },
       "let a : T = 1; let b : T = 2; let c : T = 3;"},
      {[&] { return quote("#(#names)|*", {{"names", names}}); }, "a | b | c"},
      {[&] { return quote("[#(#none),*] [#(#none)*]", {{"none", none}}); }, "[] []"},
  };
  for (const Case& c : cases) EXPECT_EQ(str(c.run()), c.want);
}

TEST(Quote, NestedRepetitionOverListsOfLists) {
  tok::Vec<tok::Ident> names{quote::ident("x"), quote::ident("y"), quote::ident("z")};
  tok::Vec<tok::Vec<tok::Literal>> vals{{quote::lit_u32(1), quote::lit_u32(2)}, {}, {quote::lit_u32(3)}};
  TokenStream ts = quote("#(#names => [#(#vals),*]);*", {{"names", names}, {"vals", vals}});
  EXPECT_EQ(str(ts), "x => [1u32, 2u32]; y => []; z => [3u32]");
  // Group extents stay right across repetitions.
  EXPECT_EQ(ts[3].extent, 3u);
  EXPECT_EQ(ts[9].extent, 0u);
}

TEST(Quote, Spans) {
  TokenStream inserted = idents({"v"}, Span{3});
  TokenStream plain = quote("f(#v, 'a)", {{"v", inserted}});
  EXPECT_EQ(spans(plain), (tok::Vec<uint32_t>{0, 0, 3, 0, 0, 0}));
  TokenStream spanned = quote::quote_spanned(Span{7}, "f(#v, 'a)", {{"v", inserted}});
  EXPECT_EQ(spans(spanned), (tok::Vec<uint32_t>{7, 7, 3, 7, 7, 7}));
  tok::Vec<tok::Ident> list{quote::ident("a", Span{4})};
  EXPECT_EQ(spans(quote::quote_spanned(Span{8}, "#(#list;)*", {{"list", list}})), (tok::Vec<uint32_t>{4, 8}));
}

// Appending must leave the earlier tokens alone and count extents from the group itself, not from
// the start of the stream. The indexes are `before` 0, the brace group 1, `x` 2 and `y` 3.
TEST(Quote, AppendsIntoExistingStream) {
  TokenStream out = idents({"before"});
  quote::quote_into(out, "{ x }");
  quote::quote_spanned_into(out, Span{2}, "y");
  EXPECT_EQ(str(out), "before { x } y");
  EXPECT_EQ(out[1].extent, 1u);
  EXPECT_EQ(out[3].span.id, 2u);
}

// A call site keeps the lexing of the first literal it sees; a function that
// forwards its own template makes one site of many texts.
TEST(Quote, OneCallSiteExpandsWhicheverTemplateItIsGiven) {
  const auto at_one_site = [](Template t, const TokenStream& v) { return quote(t, {{"v", v}}); };
  const TokenStream x = quote("x");
  EXPECT_EQ(str(at_one_site("a #v", x)), "a x");
  EXPECT_EQ(str(at_one_site("(#v) b", x)), "(x) b");
  EXPECT_EQ(str(at_one_site(Template::dynamic("#v c"), x)), "x c");
  EXPECT_EQ(str(at_one_site("a #v", x)), "a x");
}

TEST(Quote, MisuseThrowsNamingThePlaceholder) {
  TokenStream one = idents({"x"});
  tok::Vec<tok::Ident> two{quote::ident("a"), quote::ident("b")};
  tok::Vec<tok::Ident> three{quote::ident("a"), quote::ident("b"), quote::ident("c")};
  tok::Vec<tok::Vec<tok::Ident>> nested{two};
  struct Case {
    std::function<void()> run;
    const char* needle;
  };
  const Case cases[] = {
      {[&] { quote("f(#missing)", {{"one", one}}); }, "`#missing` is not bound"},
      {[&] { quote("f()", {{"one", one}}); }, "`#one` is bound but not used"},
      {[&] { quote("#one", {{"one", one}, {"one", one}}); }, "`#one` is bound twice"},
      {[&] { quote("f(#two)", {{"two", two}}); }, "list `#two` used outside a repetition"},
      {[&] { quote("#(#nested)*", {{"nested", nested}}); }, "list `#nested` used outside a repetition"},
      {[&] { quote("#(#one),*", {{"one", one}}); }, "repetition `#(#one),*` uses no list"},
      {[&] { quote("#(#two #three)*", {{"two", two}, {"three", three}}); },
       "lists `#two` (2 elements) and `#three` (3 elements) differ in length"},
      {[&] { quote("#(#missing #two)*", {{"two", two}}); }, "`#missing` is not bound"},
      // A flat list belongs to the outer repetition, leaving the inner one none.
      {[&] { quote("#(#two #(#one)*)*", {{"two", two}, {"one", one}}); }, "repetition `#(#one)*` uses no list"},
  };
  for (const Case& c : cases) EXPECT_NE(message_of(c.run).find(c.needle), tok::String::npos) << message_of(c.run);
  // A binding inside a repetition of no element still counts as used.
  tok::Vec<tok::Ident> empty;
  EXPECT_TRUE(quote("#(#empty #one)*", {{"empty", empty}, {"one", one}}).empty());
}

TEST(Quote, MalformedTemplatesThrowAtRunTimeAndFailToCompile) {
  using quote::detail::Fault;
  struct Case {
    const char* tmpl;
    Fault fault;
  };
  const Case cases[] = {
      {"f(]", Fault::Unbalanced},
      {"f(", Fault::Unclosed},
      {"f)", Fault::Unbalanced},
      {"\"abc", Fault::UnterminatedLiteral},
      {"r#\"abc\"", Fault::UnterminatedLiteral},
      {"#(x)", Fault::BadRepetition},
      {"#(x)+", Fault::BadRepetition},
      {"#(x]*", Fault::Unbalanced},
      {"' ", Fault::BadLifetime},
      {"a ` b", Fault::BadChar},
      {"a \\ b", Fault::BadChar},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(quote::detail::check(c.tmpl).fault, c.fault) << c.tmpl;
    EXPECT_NE(message_of([&] { quote(Template::dynamic(c.tmpl)); }).find("malformed template"), tok::String::npos)
        << c.tmpl;
  }
  // The same check runs while compiling a template literal.
  static_assert(quote::detail::check("a { #(#b [#c]),* } 'x' \")\" &'a").fault == Fault::None);
  static_assert(quote::detail::check("a { b ]").fault == Fault::Unbalanced);
  static_assert(quote::detail::check("#(#b),").fault == Fault::BadRepetition);
  // Deep nesting is refused, not recursed into.
  tok::String deep(10000, '(');
  deep += tok::String(10000, ')');
  EXPECT_NE(message_of([&] { quote(Template::dynamic(deep)); }).find("nested too deeply"), tok::String::npos);
}

TEST(Quote, TokenHelpers) {
  // The number is appended to the name in decimal, which gives `__field12`.
  tok::Ident f = quote::ident("__field", 12);
  EXPECT_EQ(f.name, "__field12");
  EXPECT_TRUE(f.span.is_call_site());
  tok::Ident r = quote::ident("r#type", Span{4});
  EXPECT_TRUE(r.raw);
  EXPECT_EQ(r.name, "type");
  EXPECT_EQ(r.span.id, 4u);
  EXPECT_EQ(quote::ident("caf\xc3\xa9").name, "caf\xc3\xa9");
  // In order: empty, a leading digit, a character not allowed in a name, a raw prefix with no name
  // behind it, and an inner space.
  for (const char* bad : {"", "1x", "a-b", "r#", "a b"}) EXPECT_THROW(quote::ident(bad), tok::InternalError) << bad;

  struct Case {
    tok::Literal lit;
    const char* text;
  };
  const Case cases[] = {
      {quote::lit_u32(3), "3u32"},
      {quote::lit_usize(0), "0usize"},
      {quote::lit_u64(18446744073709551615u), "18446744073709551615u64"},
      {quote::lit_unsuffixed(0), "0"},
      {quote::lit_str("plain"), "\"plain\""},
      {quote::lit_str("a\"b\\c\nd\te\r\x01 \xc3\xa9'"), "\"a\\\"b\\\\c\\nd\\te\\r\\u{1} \xc3\xa9'\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.lit.text, c.text);
    // The first character decides the expected kind, which works because each case here is either
    // a quoted string or an integer.
    EXPECT_EQ(c.lit.kind, c.lit.text[0] == '"' ? LitKind::Str : LitKind::Int) << c.text;
    EXPECT_TRUE(c.lit.span.is_call_site());
  }
  EXPECT_EQ(quote::lit_u32(1, Span{6}).span.id, 6u);
}

}  // namespace
