/*
 * Tests the printers mainly by round trip: text is lexed, printed by to_string or pretty, lexed
 * again, and the two streams are compared, so a space that changes the tokens fails however good
 * the layout looks. The streams come from a fixed corpus, from seeded random fragments and from
 * hand-built tokens. Tables of exact text then pin the layout itself, with laid_out adding the
 * round trip to each pretty result. The output of dump is compared as text only, with and without
 * a span table.
 */
#include "tokens/printer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tokens/lexer.h"

namespace tok {
namespace {

TokenStream must_lex(tok::Str src) {
  LexResult r = lex(src, Span{});
  // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a function
  // that returns one. After a lexing error the caller therefore goes on with whatever stream the
  // result holds, and later failures may only follow from this one.
  EXPECT_FALSE(r.error) << src << ": " << (r.error ? r.error->message : "");
  return r.stream;
}

// Derive-style output plus the corners of the token grammar.
const char* const kCorpus[] = {
    "impl<'de, T: Clone + 'de> vakto::Deserialize<'de> for Wrapper<T> where T: ?Sized {\n"
    "    fn deserialize<__D>(__deserializer: __D) -> Result<Self, __D::Error> where __D: vakto::Deserializer<'de> {\n"
    "        #[allow(non_camel_case_types)] enum __Field { __field0, __ignore, }\n"
    "        match __deserializer.next()? { Some(x) => { x.0.1; }, None => {} _ => return Err(e), }\n"
    "        let v: [u8; 4] = [0; 4]; let _ = |a, b| { a <= b && a >> 2 != b << 1 };\n"
    "        if a < b { c } else if d { e } else { f }\n"
    "        'outer: loop { break 'outer; }\n"
    "    }\n"
    "}",
    "#![doc = r#\"inner \"doc\"\"#] /// outer\n//! inner\n/** block */ struct S;",
    "a::b::<c>() ..= ... .. -> => <= >= == != += -= *= /= %= ^= &= |= <<= >>= && || :: ; , . @ $x ~ ? #",
    "r#fn r#match café 日本 _ 'a 'r#b '_ 'static &'a mut *p",
    "\"s\\n\\\"\" r\"raw\" r##\"a\"#b\"## b\"\\xff\" br\"x\" c\"c\" cr\"c\" 'c' '\\'' b'\\x00' 'é'",
    "1 1u8 1_000 0xff 0o7 0b1 1.0 1. 1e5 1.5E-3f64 1.0f32 \"s\"suffix 'c'sfx",
    "(1.) [1.,] {1.;} x.0.1 1..2 1 . e5 - 1 -1 a/b a / b",
    "vec![1, 2] m!{a} f!(x) #[derive(A, B)] #[cfg(x)] fn f() {}",
    "{ { { } } } ( ( ) ) [ [ ] ] {} () []",
    "x = Foo { a: 1, b: vec![1, 2], c: { 3 } }; y = if a { b } else { c }.d()?;",
    "",
};

TEST(Printer, RoundTripsThroughText) {
  for (const char* src : kCorpus) {
    TokenStream s = must_lex(src);
    tok::String one = to_string(s);
    // Line breaks in the corpus lie between tokens or end comments, and those inside strings are
    // written as escapes, so none has a reason to reach the one-line text.
    EXPECT_EQ(one.find('\n'), tok::String::npos) << one;
    // Streams are compared, not texts, because printing is free to change whitespace: `a/b` comes
    // back as `a / b` and must still count as equal.
    EXPECT_EQ(must_lex(one), s) << src << "\n-> " << one;
    tok::String laid = pretty(s);
    EXPECT_EQ(must_lex(laid), s) << src << "\n-> " << laid;
  }
}

// Random runs of fragments, with and without whitespace between them, find
// the pairs that would glue into something else.
TEST(Printer, RoundTripsRandomStreams) {
  // The fragments are picked for what they do when they meet: `/` and `*` open a comment, `1.` and
  // `e5` read as one number, `'a` and `'` close into a character. Comments, line breaks and spaces
  // are in the list too, so the same pair also turns up separated.
  const char* const frags[] = {
      "a", "r#a", "'a", "'b'", "1", "1.", "1.0", "1e3", "\"s\"", "r#\"s\"#", "b'x'", "/", "*", "+", "-", "=",
      "<", ">", ".", ",", ";", ":", "#", "!", "&", "|", "?", "$", "@", "^", "%", "~", "(", ")", "[", "]",
      "{", "}", "/**/", "//c\n", "/// d\n", "\n", " ", "else", "e5", "_",
  };
  const size_t nfrags = sizeof(frags) / sizeof(frags[0]);
  // A fixed seed makes each run produce the same sources, so a failure can be repeated. It must
  // not be zero: the shifts and xors below would then give zero for ever.
  uint64_t seed = 0x9E3779B97F4A7C15ull;
  // A xorshift step. The lambda holds `seed` by reference, so each call moves the shared state on,
  // and the order of calls decides the sources.
  auto next = [&] {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    return seed;
  };
  int checked = 0;
  for (int round = 0; round < 20000; ++round) {
    tok::String src;
    // One to twelve fragments: a remainder of 0 gives 1 and a remainder of 11 gives 12.
    size_t len = 1 + next() % 12;
    for (size_t k = 0; k < len; ++k) src += frags[next() % nfrags];
    LexResult r = lex(src, Span{});
    // Many runs are not valid source, a lone `(` for one, and have no stream to print. They are
    // skipped without counting, which is why the total is checked after the loop.
    if (r.error) continue;
    ++checked;
    tok::String one = to_string(r.stream);
    LexResult back = lex(one, Span{});
    // ASSERT ends the test at the first bad round, with the source and the printed text in the
    // message, rather than repeating one fault over thousands of rounds.
    ASSERT_FALSE(back.error) << src << "\n-> " << one << ": " << back.error->message;
    ASSERT_EQ(back.stream, r.stream) << src << "\n-> " << one;
    // Laid out from the original stream and not from the re-lexed one, so this checks pretty
    // independently of to_string.
    tok::String laid = pretty(r.stream);
    LexResult back2 = lex(laid, Span{});
    ASSERT_FALSE(back2.error) << src << "\n-> " << laid << ": " << back2.error->message;
    ASSERT_EQ(back2.stream, r.stream) << src << "\n-> " << laid;
  }
  EXPECT_GT(checked, 1000);  // the generator must not drift into lexing errors only
}

TEST(Printer, OneLineLayout) {
  // In `a :: b` the first colon is Joint and touches the second, which is Alone and so takes a
  // space, as does the name before the pair. The `+ ,` row is the exception to the rule that a
  // comma touches what it follows. A doc comment prints as the attribute it was lexed into, its
  // leading space kept inside the raw string.
  const std::pair<const char*, const char*> cases[] = {
      {"a::b", "a :: b"},
      {"x+=1", "x += 1"},
      {"& 'a str", "& 'a str"},
      {"f(a,b)", "f(a, b)"},
      {"v[0]", "v[0]"},
      {"#[x] #![y]", "#[x] #![y]"},
      {"/// d", "#[doc = r\" d\"]"},
      {"S{a:1}", "S { a : 1 }"},
      {"{}", "{}"},
      {"vec![1;2]", "vec![1; 2]"},
      {"(1.)", "(1.)"},
      {"+ ,", "+ ,"},
  };
  for (auto& [src, want] : cases) EXPECT_EQ(to_string(must_lex(src)), want) << src;
}

TEST(Printer, NeverGluesIntoOtherTokens) {
  // Hand-built streams the lexer would never give, but a template could.
  TokenStream s;
  // Both slashes are Joint, yet each is followed by a character that would open a comment with it,
  // so spaces go in and the result is `/ / *`.
  s.push_punct('/', Spacing::Joint);
  s.push_punct('/', Spacing::Joint);
  s.push_punct('*', Spacing::Alone);
  s.push_punct('\'', Spacing::Joint);
  s.push_literal("\"x\"", LitKind::Str);
  s.push_punct('\'', Spacing::Joint);
  // The last argument makes the identifier raw. The quote before it still touches, giving `'r#a`,
  // as the rule asks only for an identifier.
  s.push_ident("a", Span{}, true);
  // This local hides tok::none for the rest of the test. As the body of an invisible group it
  // leaves no open or close event, so `inner` prints as if it stood in the outer stream.
  TokenStream none;
  none.push_ident("inner");
  s.push_group(Delimiter::None, none);
  tok::String text = to_string(s);
  EXPECT_EQ(text, "/ / * ' \"x\" 'r#a inner");
  EXPECT_TRUE(lex(text, Span{}).error);  // a quote before a literal has no text of its own

  // The counterpart to the stream above: these tokens are ones the lexer can give, so the printed
  // text must lex back to exactly what push_puncts and the joint quote built.
  TokenStream ok;
  ok.push_puncts("::");
  ok.push_ident("x");
  ok.push_puncts("->");
  ok.push_punct('\'', Spacing::Joint);
  ok.push_ident("a");
  EXPECT_EQ(must_lex(to_string(ok)), ok);
}

// Lays `src` out and checks that the text lexes back to the same trees.
tok::String laid_out(tok::Str src) {
  TokenStream s = must_lex(src);
  tok::String text = pretty(s);
  // A failed round trip does not stop the test, so the caller still compares the layout and both
  // faults are reported together.
  EXPECT_EQ(must_lex(text), s) << text;
  return text;
}

TEST(Printer, PrettySerializeImpl) {
  // The input has no line breaks, so those in the expected text come from the layout. The same
  // if/else appears twice: as a statement it opens into blocks, as part of an argument it stays `{
  // 0 } else { 1 }`. The comma after `_vakto::Serializer` is in the input; a where clause without
  // one gets none, since only whitespace may change. Likewise the closing brace of the const takes
  // its `;` directly.
  EXPECT_EQ(laid_out("#[doc(hidden)] #[allow(non_upper_case_globals)] const _ : () = { "
                     "#[allow(rust_2018_idioms, clippy :: useless_attribute)] extern crate vakto as _vakto; "
                     "#[allow(unused_macros)] macro_rules ! try { ($ __expr : expr) => { match $ __expr { "
                     "_vakto :: export :: Ok(__val) => __val, _vakto :: export :: Err(__err) => { "
                     "return _vakto :: export :: Err(__err) ; } } } } "
                     "#[automatically_derived] impl _vakto :: Serialize for Point { "
                     "fn serialize < __S > (& self, __serializer : __S) -> _vakto :: export :: Result < __S :: Ok, "
                     "__S :: Error > where __S : _vakto :: Serializer, { "
                     "let mut __state = try ! (_vakto :: Serializer :: serialize_struct(__serializer, \"Point\", "
                     "false as usize + 1 + if Option :: is_none(& self . label) { 0 } else { 1 })) ; "
                     "if ! Option :: is_none(& self . label) { try ! (f(& mut __state, \"label\", & self . label)) ; } "
                     "else { try ! (g(& mut __state, \"label\")) ; } "
                     "_vakto :: ser :: SerializeStruct :: end(__state) } } } ;"),
            "#[doc(hidden)]\n"
            "#[allow(non_upper_case_globals)]\n"
            "const _: () = {\n"
            "    #[allow(rust_2018_idioms, clippy::useless_attribute)]\n"
            "    extern crate vakto as _vakto;\n"
            "    #[allow(unused_macros)]\n"
            "    macro_rules! try {\n"
            "        ($__expr:expr) => {\n"
            "            match $__expr {\n"
            "                _vakto::export::Ok(__val) => __val,\n"
            "                _vakto::export::Err(__err) => {\n"
            "                    return _vakto::export::Err(__err);\n"
            "                }\n"
            "            }\n"
            "        }\n"
            "    }\n"
            "    #[automatically_derived]\n"
            "    impl _vakto::Serialize for Point {\n"
            "        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>\n"
            "        where\n"
            "            __S: _vakto::Serializer,\n"
            "        {\n"
            "            let mut __state = try!(_vakto::Serializer::serialize_struct(__serializer, \"Point\", "
            "false as usize + 1 + if Option::is_none(&self.label) { 0 } else { 1 }));\n"
            "            if !Option::is_none(&self.label) {\n"
            "                try!(f(&mut __state, \"label\", &self.label));\n"
            "            } else {\n"
            "                try!(g(&mut __state, \"label\"));\n"
            "            }\n"
            "            _vakto::ser::SerializeStruct::end(__state)\n"
            "        }\n"
            "    }\n"
            "};");
}

// `Circle { ref center, ref radius }` is short enough to stay on its line, while the five fields
// of `W` are spread out, one to a line, and the call's `)` follows the closing brace. Arms that
// end in a block have no comma in the input and get none.
TEST(Printer, PrettyMatchAndBraces) {
  // Short brace groups without statements stay inline (patterns, struct
  // literals, small if/else in an argument); long ones, arm bodies and
  // item bodies become blocks; `m! { .. }` ends a statement.
  EXPECT_EQ(laid_out("match * self { Shape :: Circle { ref center, ref radius } => { f(center) } "
                     "Shape :: Unit => {} Shape :: Empty { .. } => Err(e), "
                     "Shape :: Long { ref a } => g(& W { values : (a,), phantom : PhantomData ::< Shape >, "
                     "other : 1, more : 2, last : 3 }), } enum __Field { __field0, __ignore, } struct E {} "
                     "compile_error ! { \"no\" } fn f() -> u8 { 1 }"),
            "match *self {\n"
            "    Shape::Circle { ref center, ref radius } => {\n"
            "        f(center)\n"
            "    }\n"
            "    Shape::Unit => {}\n"
            "    Shape::Empty { .. } => Err(e),\n"
            "    Shape::Long { ref a } => g(&W {\n"
            "        values: (a,),\n"
            "        phantom: PhantomData::<Shape>,\n"
            "        other: 1,\n"
            "        more: 2,\n"
            "        last: 3\n"
            "    }),\n"
            "}\n"
            "enum __Field {\n"
            "    __field0,\n"
            "    __ignore,\n"
            "}\n"
            "struct E {}\n"
            "compile_error! { \"no\" }\n"
            "fn f() -> u8 {\n"
            "    1\n"
            "}");
}

TEST(Printer, PrettyGenericsAndWhere) {
  // The same `<` and `>` have to be told apart by context: tight as generics in `A<B, C>` and
  // `Vec::<u8>::new()`, spaced as comparisons in `a < b` and `x < y && y > z`. The comma inside
  // `A<B, C>` must not break the line, though the one after it ends a predicate and does. For the
  // tuple struct the where clause comes after the fields and runs up to the `;`.
  EXPECT_EQ(laid_out("impl < 'a, T : Clone + 'a > X < 'a > for Y < 'a, T > where T : A < B, C >, U : ?Sized "
                     "{ fn f < __D > (d : __D) -> Result < Vec < T >, __D :: Error > where __D : D < 'a > "
                     "{ let x = < T as Trait >:: f(Vec ::< u8 >:: new()); if a < b { c } x < y && y > z; } } "
                     "struct U < T > (T) where T : Clone ; struct V;"),
            "impl<'a, T: Clone + 'a> X<'a> for Y<'a, T>\n"
            "where\n"
            "    T: A<B, C>,\n"
            "    U: ?Sized\n"
            "{\n"
            "    fn f<__D>(d: __D) -> Result<Vec<T>, __D::Error>\n"
            "    where\n"
            "        __D: D<'a>\n"
            "    {\n"
            "        let x = <T as Trait>::f(Vec::<u8>::new());\n"
            "        if a < b {\n"
            "            c\n"
            "        }\n"
            "        x < y && y > z;\n"
            "    }\n"
            "}\n"
            "struct U<T>(T)\n"
            "where\n"
            "    T: Clone;\n"
            "struct V;");
}

TEST(Printer, PrettySpacing) {
  // Each case is laid out on a line of its own.
  const std::pair<const char*, const char*> cases[] = {
      {"a - - b * * c", "a - -b * *c"},
      {"(& & x, a && b, a & b, & 'a & 'b T, & mut * p)", "(& &x, a && b, a & b, &'a &'b T, &mut *p)"},
      {"&&x", "&&x"},
      {"return & x", "return &x"},
      // Where an alone punct meets a punct, or a number a dot, the space
      // stays: touching would lex as something else.
      {"x . await ?. y . 0", "x.await?.y.0"},
      {"x ? . y ;", "x? .y;"},
      {"1 . 0 . max(1 .. 2) . min(a .. b)", "1 .0 .max(1 .. 2).min(a..b)"},
      {"PhantomData :: < T > :: new", "PhantomData:: <T> ::new"},
      {"S { a, .. }", "S { a, .. }"},
      {"let f = | a, b | a + b ;", "let f = |a, b| a + b;"},
      {"v [0] [1]", "v[0][1]"},
      {"if (a) { b }", "if (a) {\n    b\n}"},
      {"m ! [1, 2] + vec ! (x)", "m![1, 2] + vec!(x)"},
      {"x as * const u8", "x as *const u8"},
      {"'outer : loop {}", "'outer: loop {}"},
      {"r#fn :: x r#match (y)", "r#fn::x r#match(y)"},
      {"pub (crate) struct S ;", "pub(crate) struct S;"},
      {"x >>= 1 ; a << b ; c <= d", "x >>= 1;\na << b;\nc <= d"},
  };
  // Unary and binary uses of one character differ only by position: in `a - - b` the first minus
  // is binary and spaced, the second belongs to `b`. Spacing marks matter too: `?.` is joint in
  // the input and stays together, while `? .` is not and keeps its space. In `1 .0` the space
  // keeps the lexer from reading a single float.
  for (auto& [src, want] : cases) EXPECT_EQ(laid_out(src), want) << src;
}

TEST(Printer, PrettyDeepNestingStaysLinear) {
  // Indentation stops growing past some depth, so the text stays linear
  // in the input instead of quadratic.
  const size_t depth = 5000;
  tok::String src;
  for (size_t i = 0; i < depth; ++i) src += "{ a; ";
  // All closing braces come at the end, so the innermost group lies under 5000 open ones.
  src.append(depth, '}');
  TokenStream s = must_lex(src);
  tok::String text = pretty(s);
  // The limit is 5000 * 600, or 3 million characters. With three lines to a level and four spaces
  // to a depth, full indentation would add about 3 * 4 * 5000 * 5000 / 2, or 150 million.
  EXPECT_LT(text.size(), depth * 600);  // unbounded indentation: some 150 MB
  EXPECT_EQ(must_lex(text), s);
}

TEST(Printer, DumpShowsSpansAndDepth) {
  SpanTable table;
  LexResult r = lex("f(r#x 'a\n  +=\"s\")", table);
  ASSERT_FALSE(r.error);
  // Lines and columns count from 1 and the end is exclusive, so `f` is 1:1-1:2. The group spans
  // both of its delimiters: it opens at 1:2, and its `)` is at 2:8, giving an end of 2:9. A group
  // has a single line, with its tokens indented below it and nothing printed for the close.
  EXPECT_EQ(dump(r.stream, &table),
            "Ident f 1:1-1:2\n"
            "Group Parenthesis 1:2-2:9\n"
            "  Ident r#x 1:3-1:6\n"
            "  Punct ' Joint 1:7-1:8\n"
            "  Ident a 1:8-1:9\n"
            "  Punct + Joint 2:3-2:4\n"
            "  Punct = Alone 2:4-2:5\n"
            "  Literal Str \"s\" 2:5-2:8\n");
  TokenStream s;
  // This id was made by hand and not recorded by the table, so dump falls back to the number.
  s.push_ident("x", Span{42});
  EXPECT_EQ(dump(s, &table), "Ident x #42\n");
  // A null table is allowed and gives the same fallback.
  EXPECT_EQ(dump(s, nullptr), "Ident x #42\n");
}

}  // namespace
}  // namespace tok
