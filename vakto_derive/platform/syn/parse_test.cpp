/*
 * Feeds source text and hand-built token streams to the parser's entry points and checks that
 * accepted input prints back token for token, that rejected input gives the expected message and
 * position, and that deep, wide or random input ends in a value or an error. The usual path is
 * text through lex into a shared stream, an entry point that turns the stream into a node, and
 * print back into tokens for comparison with the same stream. Error positions are checked by
 * looking the error's span up in the source with token_at, so tokens need distinct spans.
 * Attributes take two steps: parse_outer_attributes first, then parse_meta on the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "syn/syn.h"
#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace syn {
namespace {

using tok::Delimiter;
using tok::Spacing;

// Lexes with a fresh span per token, so that span mix-ups show.
SharedTokens lex(tok::Str text) {
  // The table ends with this call. The tests compare spans with one another and never resolve them
  // through it.
  tok::SpanTable table;
  tok::LexResult r = tok::lex(text, table);
  // Records the failure but goes on with the stream the lexer returned. The ASSERT macros return
  // without a value, so they cannot be used in a function that returns one.
  if (r.error) ADD_FAILURE() << "lex error in: " << text << ": " << r.error->message;
  return share(std::move(r.stream));
}

template <class T>
TokenStream print(const T& v) {
  return tok::to_token_stream(v);
}

// Both bounds index the flat token vector, in which a group token stands directly before its
// contents, and `to` is excluded. A range that starts at a group must reach past its last inner
// token to hold it whole.
TokenStream sub(const TokenStream& s, size_t from, size_t to) {
  TokenStream out;
  out.append_range(s, from, to);
  return out;
}

// The text of the token that carries `span`, or "<end>" for the call site.
tok::String token_at(const TokenStream& s, Span span) {
  // Empty input has no token to point at, so its error is expected to land here; see the first row
  // of the error table.
  if (span.is_call_site()) return "<call site>";
  // The vector is flat, so this loop also reaches tokens inside groups without recursion. The
  // first token with the span wins, which matters when a group and its contents share one.
  for (const auto& t : s.tokens()) {
    if (t.span == span) {
      if (!t.is_group()) return tok::String(t.text);
      // A group has no single text, so its delimiters name it. Errors at the end of a group body
      // carry the group's span and show up as, say, `{}`.
      switch (t.delimiter()) {
        case Delimiter::Parenthesis: return "()";
        case Delimiter::Brace: return "{}";
        case Delimiter::Bracket: return "[]";
        case Delimiter::None: return "<none>";
      }
    }
  }
  // Returned as text so that the failed comparison shows it beside the expected token.
  return "<unknown span>";
}

// Rebuilds the input from the parts that print from parts (generics, where
// clause) and the slices of the others.
TokenStream rebuild(const DeriveInput& d, const TokenStream& src) {
  TokenStream out;
  for (const auto& a : d.attrs) to_tokens(a, out);
  to_tokens(d.vis, out);
  Span kw;
  // Stays null for an enum, which sends it to the last branch, where the body is copied as
  // written.
  const Fields* fields = nullptr;
  if (auto* s = d.data.as_struct()) {
    kw = s->struct_token;
    out.push_ident("struct", kw);
    fields = &s->fields;
  } else if (auto* e = d.data.as_enum()) {
    out.push_ident("enum", e->enum_token);
  } else {
    // Whatever is neither struct nor enum is taken to be a union here, so the pointer is used
    // without a test.
    out.push_ident("union", d.data.as_union()->union_token);
    fields = &d.data.as_union()->fields;
  }
  out.push(d.ident);
  to_tokens(d.generics, out);
  // In a tuple struct the where clause follows the fields, as in `struct S<T>(T) where T: Copy;`.
  // In the other forms it stands before the body, so the two orders need separate branches.
  if (fields && fields->kind == Fields::Kind::Unnamed) {
    to_tokens(*fields, out);
    to_tokens(d.generics.where_view(), out);
    // The closing `;` is a plain token and therefore the last flat entry. This would not work for
    // a non-empty braced body, whose last flat entry lies inside the group.
    out.push_token(src[src.size() - 1]);  // `;`
    return out;
  }
  to_tokens(d.generics.where_view(), out);
  if (fields && fields->kind == Fields::Kind::Named) {
    to_tokens(*fields, out);
  } else {
    // Unit struct `;` or an enum body: the last tree as written.
    size_t last = 0;
    // next steps over a whole group, so `last` stops at the start of the last top-level tree. For
    // `enum E { A }` the flat entries are enum 0, E 1, the group 2 and A 3: i takes 0, 1, 2 and
    // then 4, so `last` is 2 and entries 2 and 3 are copied.
    for (size_t i = 0; i < src.size(); i = src[i].next(i)) last = i;
    out.append_range(src, last, src.size());
  }
  return out;
}

// ------------------------------------------------------------ round trip

TEST(SynParse, DeriveInputsPrintBack) {
  // Several cases carry optional separators that the nodes must remember in order to print back:
  // the trailing `+` in `'c: 'a + 'b +`, the comma before `>`, and the comma after the last field
  // or variant.
  const char* cases[] = {
      "struct S;",
      "pub struct S {}",
      "pub(crate) struct S(u8, pub String);",
      "pub(self) struct S { pub(super) a: u8, pub(in crate::m) b: u8, }",
      "#[doc = r\"raw doc\"] #[derive(Clone)] #[vakto(rename = \"x\", bound(serialize = \"T: A\"))] struct S { "
      "#[vakto(skip)] a: u8 }",
      "struct S(pub (u8, u16), pub(crate) u8);",
      "struct S<'a, 'b: 'a, 'c: 'a + 'b +, T: 'a + Clone + ?Sized, U = Vec<T>, const N: usize = 3, const M: i8 = "
      "-1, const K: u8 = { 1 + 2 },> { a: &'a [T; N], b: U }",
      "struct S<#[may_dangle] T, #[a] 'a, #[b] const N: bool = true> where T: Clone, 'a: 'static, { x: T }",
      "struct S<T>(T) where T: Copy;",
      "struct S<T> where T: Copy;",
      "struct S<T: ?Sized + for<'a> Fn(&'a T) -> &'a T, U: ~const Default + (Clone)> where for<'x> &'x T: "
      "IntoIterator<Item = &'x U>, Vec<T>: Sized, T::Assoc: Into<<T as Tr>::X> + Send, { t: Box<T> }",
      "enum E { A, B(u8, #[vakto(skip)] u16), C { x: i32, y: (), }, D = 3, F = -1 + (2 * 3), G = foo::<A, B>(), }",
      "enum E<T> where T: Clone { #[vakto(rename = \"a\")] A(T), }",
      "enum E {}",
      "union U<T: Copy> where T: Clone { a: u8, b: core::mem::ManuallyDrop<T> }",
      "struct r#S { r#type: u8, r#fn: r#Box<u8> }",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    auto src = lex(text);
    auto r = parse_derive_input(src);
    // The assertion leaves the whole test, because the lines below dereference the result. Cases
    // after a failing one do not run, and the trace names the case that failed.
    ASSERT_TRUE(r.ok()) << r.error().message() << " at " << token_at(*src, r.error().messages[0].start);
    EXPECT_EQ(print(*r), *src);
    // Comparing the whole node is not enough: a node that printed one slice of the source would
    // pass even with wrong parts. Rebuilding sends the attributes, generics, where clause and
    // fields through their own printers.
    TokenStream re = rebuild(*r, *src);
    EXPECT_EQ(re, *src) << tok::dump(re, nullptr) << "\n----\n" << tok::dump(*src, nullptr);
  }
}

// Fields, variants and their types print exactly the tokens they cover.
TEST(SynParse, PartsCoverTheirTokens) {
  auto src = lex("enum E<T> { #[a] A { #[b] pub x: Vec<T>, y: fn(u8) -> u8 }, B(&'static str, [u8; 4]) = 1, C }");
  auto r = parse_derive_input(src);
  ASSERT_TRUE(r.ok()) << r.error().message();
  const auto& e = *r->data.as_enum();
  // Stops the test on a wrong count, since the lines below index up to variant 2.
  ASSERT_EQ(e.variants.size(), 3u);
  // Expected strings use the printer's spacing, not the input's, so `Vec<T>` reads `Vec < T >`.
  // The comma between variants belongs to neither neighbour and is absent.
  EXPECT_EQ(tok::to_string(print(e.variants[0])), "#[a] A { #[b] pub x : Vec < T >, y : fn(u8) -> u8 }");
  EXPECT_EQ(tok::to_string(print(e.variants[1])), "B(& 'static str, [u8; 4]) = 1");
  EXPECT_EQ(tok::to_string(print(e.variants[2])), "C");
  EXPECT_EQ(e.variants[2].fields.kind, Fields::Kind::Unit);
  const Field& x = e.variants[0].fields.fields[0];
  EXPECT_EQ(tok::to_string(print(x.ty)), "Vec < T >");
  EXPECT_EQ(tok::to_string(print(x.vis)), "pub");
  EXPECT_EQ(x.attrs.size(), 1u);
  ASSERT_TRUE(e.variants[1].discriminant.has_value());
  EXPECT_EQ(tok::to_string(print(*e.variants[1].discriminant)), "1");
  EXPECT_EQ(e.variants[1].fields.fields[1].ty.kind, Type::Kind::Array);
  // The length holds the tokens after the `;` in `[u8; 4]`, without the `;` itself.
  EXPECT_EQ(tok::to_string(print(e.variants[1].fields.fields[1].ty.len)), "4");
}

// One row of the grammar table. The kind is that of the outermost type, so `Box<dyn Fn(u8, &str)
// -> ...>` counts as a path although a trait object sits inside it.
struct TypeCase {
  const char* text;
  Type::Kind kind;
};

TEST(SynParse, TypeGrammar) {
  using K = Type::Kind;
  // Some rows differ by one token yet change kind. `(T)` is a parenthesised type while the comma
  // in `(T,)` makes a tuple; `Trait + Send` is a trait object without `dyn` because of the `+`;
  // after `for<'a>`, `fn` gives a function pointer and `Fn` a trait object.
  const TypeCase cases[] = {
      {"u8", K::Path},
      {"::std::vec::Vec<u8>", K::Path},
      {"Vec::<u8>", K::Path},
      {"HashMap<&'a str, Vec<Option<T>>>", K::Path},
      {"Foo<'a, 'static, T, 3, -1, { N + 1 }, N, true, 'c'>", K::Path},
      {"dyn Iterator<Item = u8, Item2: Clone + Send, Gat<'a> = &'a T, N = 3, M = { 4 }>", K::TraitObject},
      {"Box<dyn Fn(u8, &str) -> Result<(), E> + Send + 'static>", K::Path},
      {"<T as Trait<U>>::Assoc::Deeper", K::Path},
      {"<T>::X", K::Path},
      {"<Vec<T> as IntoIterator>::IntoIter", K::Path},
      {"&'a mut T", K::Reference},
      {"&&T", K::Reference},
      {"&(dyn A + Send)", K::Reference},
      {"[T]", K::Slice},
      {"[T; N * 2 + f(x)]", K::Array},
      {"()", K::Tuple},
      {"(T,)", K::Tuple},
      {"(A, B, C)", K::Tuple},
      {"(T)", K::Paren},
      {"*const T", K::Ptr},
      {"*mut *const u8", K::Ptr},
      {"fn()", K::BareFn},
      {"unsafe extern \"C\" fn(a: u8, _: u16, ...) -> T", K::BareFn},
      {"extern fn(#[attr] x: u8)", K::BareFn},
      {"for<'a> fn(&'a u8) -> &'a u8", K::BareFn},
      {"for<'a> Fn(&'a u8)", K::TraitObject},
      {"dyn Trait + 'a + Send", K::TraitObject},
      {"dyn for<'a> Tr<'a>", K::TraitObject},
      {"impl Iterator<Item = T> + '_", K::ImplTrait},
      {"Trait + Send", K::TraitObject},
      {"dyn ?Sized", K::TraitObject},
      {"!", K::Never},
      {"_", K::Infer},
      {"m!(a b c)", K::Macro},
      {"a::m![x]", K::Macro},
      {"Self", K::Path},
      {"self::super::crate::X", K::Path},
      {"fn(u8) -> !", K::BareFn},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto src = lex(c.text);
    auto r = parse_type(src);
    ASSERT_TRUE(r.ok()) << r.error().message() << " at " << token_at(*src, r.error().messages[0].start);
    EXPECT_EQ(r->kind, c.kind);
    EXPECT_EQ(print(*r), *src);
  }
}

TEST(SynParse, TypeDetails) {
  // The stream from lex is a temporary in this test, so the nodes must keep alive whatever part of
  // it they still refer to.
  auto q = parse_type(lex("<T as a::Tr<U>>::X::Y"));
  ASSERT_TRUE(q.ok());
  ASSERT_TRUE(q->qself.has_value());
  // The trait's path and what follows `>` share one segment list: a, Tr, X, Y. The position counts
  // the segments that belong to the trait, here a and Tr, so X at index 2 is the first one after
  // the `>`.
  EXPECT_EQ(q->qself->position, 2u);
  EXPECT_EQ(q->path.segments.size(), 4u);
  EXPECT_EQ(q->path.segments[3].ident.name, "Y");
  EXPECT_TRUE(q->qself->ty[0].path.is_ident("T"));

  auto r = parse_type(lex("&'a mut [u8]"));
  ASSERT_TRUE(r.ok());
  ASSERT_TRUE(r->lifetime.has_value());
  EXPECT_EQ(r->lifetime->to_string(), "'a");
  EXPECT_TRUE(r->mutability);
  // The type behind a reference is stored as the first element, with the lifetime and `mut` kept
  // on the reference itself.
  EXPECT_EQ(r->elems[0].kind, Type::Kind::Slice);

  auto it = parse_type(lex("dyn Iterator<Item<'a> = u8, N = 3, X: Clone>"));
  ASSERT_TRUE(it.ok());
  const auto& args = it->bounds[0].path.segments[0].arguments.args;
  ASSERT_EQ(args.size(), 3u);
  // What follows the name decides the kind: `= u8` is an associated type, `= 3` an associated
  // constant and `: Clone` a constraint. The name's own arguments, `<'a>` here, are kept apart in
  // generics.
  EXPECT_EQ(args[0].kind, GenericArgument::Kind::AssocType);
  EXPECT_EQ(args[0].ident.name, "Item");
  EXPECT_EQ(args[0].generics.size(), 1u);
  EXPECT_EQ(args[1].kind, GenericArgument::Kind::AssocConst);
  EXPECT_EQ(args[2].kind, GenericArgument::Kind::Constraint);
  EXPECT_EQ(args[2].bounds.size(), 1u);

  auto f = parse_type(lex("Fn(u8, u16) -> bool"));
  ASSERT_TRUE(f.ok());
  // Parenthesised arguments belong to the path segment, so the type itself is still a path. The
  // return type is stored as a list, and its size of 1 shows that `-> bool` was kept.
  const auto& pa = f->path.segments[0].arguments;
  EXPECT_EQ(pa.kind, PathArguments::Kind::Parenthesized);
  EXPECT_EQ(pa.inputs.size(), 2u);
  EXPECT_EQ(pa.output.size(), 1u);

  auto fnp = parse_type(lex("for<'a> unsafe fn(x: &'a u8, u16) -> u32"));
  ASSERT_TRUE(fnp.ok());
  EXPECT_EQ(fnp->bound_lifetimes.size(), 1u);
  // Parameter types become elements whether or not they are named: `x: &'a u8` and `u16` give two.
  EXPECT_EQ(fnp->elems.size(), 2u);
  EXPECT_EQ(fnp->output.size(), 1u);

  auto maybe = parse_bounds(lex("?Sized + 'a + for<'b> Fn(&'b u8) +"));
  ASSERT_TRUE(maybe.ok());
  // The trailing `+` is accepted and adds no bound, so three written bounds give a size of three.
  ASSERT_EQ(maybe->size(), 3u);
  EXPECT_TRUE((*maybe)[0].maybe);
  EXPECT_EQ((*maybe)[1].kind, TypeParamBound::Kind::Lifetime);
  EXPECT_EQ((*maybe)[2].bound_lifetimes.size(), 1u);
}

// A type handed over from a macro sits in an invisible group.
TEST(SynParse, InvisibleGroups) {
  TokenStream s;
  s.push_ident("struct", Span{1});
  s.push_ident("S", Span{2});
  // open_group returns a handle that close_group takes back. Groups close innermost first: `inner`
  // before `g`, and `g` before `body`.
  size_t body = s.open_group(Delimiter::Brace, Span{3});
  s.push_ident("a", Span{4});
  s.push_punct(':', Spacing::Alone, Span{5});
  size_t g = s.open_group(Delimiter::None, Span{6});
  s.push_ident("Vec", Span{7});
  s.push_punct('<', Spacing::Alone, Span{8});
  size_t inner = s.open_group(Delimiter::None, Span{9});
  s.push_punct('&', Spacing::Alone, Span{10});
  s.push_ident("str", Span{11});
  s.close_group(inner);
  s.push_punct('>', Spacing::Alone, Span{12});
  s.close_group(g);
  s.push_punct(',', Spacing::Alone, Span{13});
  s.push_ident("b", Span{14});
  s.push_punct(':', Spacing::Alone, Span{15});
  s.push_ident("Arr", Span{16});
  s.push_punct('<', Spacing::Alone, Span{17});
  size_t n = s.open_group(Delimiter::None, Span{18});
  s.push_literal("3", tok::LitKind::Int, Span{19});
  s.close_group(n);
  s.push_punct('>', Spacing::Alone, Span{20});
  s.close_group(body);
  auto src = share(s);
  auto r = parse_derive_input(src);
  ASSERT_TRUE(r.ok()) << r.error().message();
  const auto& fields = r->data.as_struct()->fields.fields;
  const Type& a = fields[0].ty;
  EXPECT_EQ(a.kind, Type::Kind::Group);
  EXPECT_EQ(a.elems[0].kind, Type::Kind::Path);
  EXPECT_EQ(a.elems[0].path.segments[0].arguments.args[0].ty[0].kind, Type::Kind::Group);
  // Entry 5 is the invisible group, after struct, S, the brace, a and the colon. Its contents run
  // from Vec at 6 to `>` at 11, so [5, 12) is the group with everything in it, and the type must
  // print the group too.
  EXPECT_EQ(print(a), sub(*src, 5, 12));
  // A literal in an invisible group must come out as a constant argument, while the group around
  // `&str` above came out as a type. The parser has to look inside the group to tell them apart.
  EXPECT_EQ(fields[1].ty.path.segments[0].arguments.args[0].kind, GenericArgument::Kind::Const);
  EXPECT_EQ(print(*r), *src);
}

// `vis` and `meta` fragments of a macro arrive in invisible groups too:
// `#[$m] $v struct S($v $t);` with $m = `vakto(rename = "x")`, $v = `pub(crate)`.
TEST(SynParse, InvisibleVisibilityAndMeta) {
  // Gives the group and its contents the same span, unlike lex above, which hands out a new one
  // for each token.
  auto wrap = [](TokenStream& s, tok::Str text, uint32_t span) {
    size_t g = s.open_group(Delimiter::None, Span{span});
    tok::LexResult r = tok::lex(text, Span{span});
    s.append(r.stream);
    s.close_group(g);
  };
  TokenStream s;
  s.push_punct('#', Spacing::Alone, Span{1});
  size_t attr = s.open_group(Delimiter::Bracket, Span{2});
  wrap(s, "vakto(rename = \"x\")", 3);
  s.close_group(attr);
  wrap(s, "pub(crate)", 4);
  s.push_ident("struct", Span{5});
  s.push_ident("S", Span{6});
  size_t fields = s.open_group(Delimiter::Parenthesis, Span{7});
  // An empty visibility fragment still leaves an empty group in the stream. The parser must take
  // it as the visibility, not as the field's type, which is the next group.
  wrap(s, "", 8);
  wrap(s, "u8", 9);
  s.push_punct(',', Spacing::Alone, Span{10});
  wrap(s, "pub", 11);
  wrap(s, "Vec<u8>", 12);
  s.close_group(fields);
  s.push_punct(';', Spacing::Alone, Span{13});
  auto src = share(s);
  auto r = parse_derive_input(src);
  ASSERT_TRUE(r.ok()) << r.error().message();
  EXPECT_TRUE(r->attrs[0].path.is_ident("vakto"));
  auto meta = r->attrs[0].parse_meta();
  ASSERT_TRUE(meta.ok()) << meta.error().message();
  EXPECT_EQ(meta->kind, Meta::Kind::List);
  EXPECT_FALSE(r->vis.empty());
  const auto& f = r->data.as_struct()->fields.fields;
  ASSERT_EQ(f.size(), 2u);
  // Not empty although there is no `pub`: the visibility covers the empty group, and without it
  // the node could not print back to the source.
  EXPECT_FALSE(f[0].vis.empty());
  EXPECT_EQ(f[0].ty.kind, Type::Kind::Group);
  EXPECT_FALSE(f[1].vis.empty());
  EXPECT_EQ(print(*r), *src);
}

TEST(SynParse, ExprPaths) {
  const char* ok[] = {"a::b::<T>", "<T as Default>::default", "<[u8]>::len", "::std::mem::take",
                      "Vec::<u8>::new", "Self::f", "r#fn::g"};
  for (const char* text : ok) {
    SCOPED_TRACE(text);
    auto src = lex(text);
    auto r = parse_expr_path(src);
    ASSERT_TRUE(r.ok()) << r.error().message();
    EXPECT_EQ(print(*r), *src);
  }
  auto q = parse_expr_path(lex("<T as Default>::default"));
  ASSERT_TRUE(q.ok());
  ASSERT_TRUE(q->qself.has_value());
  // Only `Default` belongs to the trait, so the position is 1 and `default` is the first segment
  // after it.
  EXPECT_EQ(q->qself->position, 1u);
  // Without a turbofish `<` is not part of an expression path.
  EXPECT_FALSE(parse_expr_path(lex("a::b<T>")).ok());
  // In an expression the parentheses are a call, so the input is more than a path; a type path
  // would take them as arguments, as in `Fn(u8)`.
  EXPECT_FALSE(parse_expr_path(lex("f(x)")).ok());
}

TEST(SynParse, WhereClausesAndLifetimes) {
  auto w = parse_where_clause(lex("where T: A + B, 'a: 'b + 'c, for<'x> &'x T: C<'x>, U:,"));
  ASSERT_TRUE(w.ok()) << w.error().message();
  // `U:` has no bounds but is still a predicate, and the comma after it does not start a fifth.
  ASSERT_EQ(w->predicates.size(), 4u);
  EXPECT_EQ(w->predicates[0].bounds.size(), 2u);
  EXPECT_TRUE(w->predicates[1].is_lifetime);
  EXPECT_EQ(w->predicates[1].bounds.size(), 2u);
  // Lifetime predicates keep their bounds in the same list as type predicates, with the lifetime
  // stored inside each bound.
  EXPECT_EQ(w->predicates[1].bounds[1].lifetime.ident.name, "c");
  EXPECT_EQ(tok::to_string(print(w->predicates[1].bounds[1])), "'c");
  EXPECT_EQ(w->predicates[2].bound_lifetimes.size(), 1u);
  EXPECT_EQ(w->predicates[2].bounded_ty[0].kind, Type::Kind::Reference);
  EXPECT_TRUE(w->predicates[3].bounds.empty());
  EXPECT_EQ(tok::to_string(print(w->predicates[2])), "for < 'x > & 'x T : C < 'x >");

  // `where` with nothing after it is legal and gives no predicates.
  auto empty = parse_where_clause(lex("where"));
  ASSERT_TRUE(empty.ok());
  EXPECT_TRUE(empty->predicates.empty());

  auto lts = parse_lifetimes_plus(lex("'a + 'b + 'static"));
  ASSERT_TRUE(lts.ok());
  ASSERT_EQ(lts->size(), 3u);
  EXPECT_EQ((*lts)[2].to_string(), "'static");
  // Stricter than parse_bounds, which accepts a trailing `+`. An empty list, a missing `+` and a
  // name without its apostrophe are refused as well.
  EXPECT_FALSE(parse_lifetimes_plus(lex("'a +")).ok());
  EXPECT_FALSE(parse_lifetimes_plus(lex("")).ok());
  EXPECT_FALSE(parse_lifetimes_plus(lex("'a 'b")).ok());
  EXPECT_FALSE(parse_lifetimes_plus(lex("a")).ok());
}

// ------------------------------------------------------------ errors

struct ErrorCase {
  const char* text;
  // Compared with the whole message. An empty string marks a row that the loop passes over.
  const char* message;
  const char* at;  // text of the token the error points at
};

TEST(SynParse, ErrorsPointAtTheOffendingToken) {
  // Messages come in two forms. When the input or the enclosing group has run out, the text starts
  // with "unexpected end of input" and the position is the group or the last tree: `struct S { a:
  // }` points at `{}`. Otherwise the position is the next token: `struct S<T = > {}` points at
  // `>`.
  const ErrorCase cases[] = {
      {"", "unexpected end of input, expected `struct`, `enum` or `union`", "<call site>"},
      {"fn f() {}", "expected `struct`, `enum` or `union`", "fn"},
      {"struct {}", "expected identifier", "{}"},
      {"struct fn;", "expected identifier", "fn"},
      {"struct S", "unexpected end of input, expected `{`, `(` or `;`", "S"},
      {"struct S { a u8 }", "expected `:`", "u8"},
      {"struct S { a: }", "unexpected end of input, expected type", "{}"},
      {"struct S { a: u8 b: u8 }", "expected `,`", "b"},
      {"struct S(u8) where T: A", "unexpected end of input, expected `;`", "A"},
      {"struct S(u8) {}", "expected `;`", "{}"},
      {"struct S; extra", "unexpected token", "extra"},
      {"struct S<T: > {}", "", ""},  // placeholder replaced below: parses fine
      {"struct S<T {}", "expected `,` or `>`", "{}"},
      {"struct S<'a: T> {}", "expected `,` or `>`", "T"},
      {"struct S<const N> {}", "expected `:`", ">"},
      {"struct S<T = > {}", "expected type", ">"},
      {"struct S where T {}", "expected `:`", "{}"},
      {"struct S { a: Vec<u8 }", "unexpected end of input, expected `,` or `>`", "{}"},
      {"struct S { a: [u8; ] }", "unexpected end of input, expected expression", "[]"},
      {"struct S { a: *u8 }", "expected `const` or `mut`", "u8"},
      {"struct S { a: dyn }", "unexpected end of input, expected trait bound", "{}"},
      {"struct S { a: <T as Tr> }", "unexpected end of input, expected `::`", "{}"},
      {"struct S { a: Vec<+> }", "expected type", "+"},
      {"enum E { A B }", "expected `,`", "B"},
      {"enum E { A = }", "unexpected end of input, expected expression", "{}"},
      {"enum E;", "expected `{`", ";"},
      {"union U(u8);", "expected `{`", "()"},
      {"#![inner] struct S;", "inner attribute not permitted here", "#"},
      {"# struct S;", "expected `[`", "struct"},
      {"#[] struct S;", "unexpected end of input, expected identifier", "[]"},
      {"pub(crate struct S;", "", ""},  // not lexable; skipped
  };
  for (const auto& c : cases) {
    // Has to come before lex, which would record a test failure for the row with the unbalanced
    // parenthesis.
    if (!*c.message) continue;
    SCOPED_TRACE(c.text);
    auto src = lex(c.text);
    auto r = parse_derive_input(src);
    ASSERT_FALSE(r.ok());
    // An error can hold several messages, but parsing stops at the first problem, so there must be
    // exactly one.
    ASSERT_EQ(r.error().messages.size(), 1u);
    EXPECT_EQ(r.error().message(), c.message);
    EXPECT_EQ(token_at(*src, r.error().messages[0].start), c.at);
  }
  EXPECT_TRUE(parse_derive_input(lex("struct S<T: > {}")).ok());
}

TEST(SynParse, EntryPointsConsumeEverything) {
  // A valid prefix is not enough: `u8` alone would parse, and the leftover `u16` makes the call
  // fail.
  EXPECT_FALSE(parse_type(lex("u8 u16")).ok());
  EXPECT_FALSE(parse_type(lex("")).ok());
  EXPECT_FALSE(parse_path(lex("a::b c")).ok());
  EXPECT_FALSE(parse_path(lex("a::")).ok());
  EXPECT_FALSE(parse_where_clause(lex("where T: A; x")).ok());
  EXPECT_FALSE(parse_where_clause(lex("T: A")).ok());
  auto e = parse_type(lex("Vec<u8> ,"));
  ASSERT_FALSE(e.ok());
  EXPECT_EQ(e.error().message(), "unexpected token");
  auto p = parse_path(lex("_vakto::Serialize"));
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p->segments.size(), 2u);
  // Two segments are not a lone identifier; the single-segment path `T` below is.
  EXPECT_FALSE(p->get_ident());
  auto id = parse_path(lex("T"));
  ASSERT_TRUE(id.ok());
  EXPECT_TRUE(id->is_ident("T"));
}

// Inputs nested past the limit fail with an error instead of exhausting the
// stack; inputs just within it still parse.
TEST(SynParse, DeepNestingFails) {
  // For depth 2 with `Vec<` and `>` this builds `struct S { a: Vec<Vec<u8>> }`. The closing text
  // may be empty, as for `&`.
  auto nested = [](int depth, const char* open, const char* close) {
    tok::String s = "struct S { a: ";
    for (int i = 0; i < depth; ++i) s += open;
    s += "u8";
    for (int i = 0; i < depth; ++i) s += close;
    return s + " }";
  };
  EXPECT_TRUE(parse_derive_input(lex(nested(50, "Vec<", ">"))).ok());
  auto deep = parse_derive_input(lex(nested(1000, "Vec<", ">")));
  ASSERT_FALSE(deep.ok());
  EXPECT_EQ(deep.error().message(), "nesting too deep");
  // References nest without any bracket, so the limit must count the parser's own recursion and
  // not just open groups.
  EXPECT_FALSE(parse_derive_input(lex(nested(100000, "&", ""))).ok());

  // Built by hand: 100000 nested parentheses and invisible groups.
  for (Delimiter d : {Delimiter::Parenthesis, Delimiter::None, Delimiter::Bracket}) {
    TokenStream s;
    std::vector<size_t> open;
    for (int i = 0; i < 100000; ++i) open.push_back(s.open_group(d));
    s.push_ident("u8");
    // The index is unsigned, so it is tested before it is decremented: the loop runs from size - 1
    // down to 0, closes the innermost group first and ends without wrapping.
    for (size_t i = open.size(); i-- > 0;) s.close_group(open[i]);
    EXPECT_FALSE(parse_type(share(s)).ok());
  }
  // Deep bounds and meta lists.
  tok::String bounds = "dyn ";
  for (int i = 0; i < 5000; ++i) bounds += "A<dyn ";
  // Only failure is asserted, because this text never closes its `<` and is an error at any depth.
  EXPECT_FALSE(parse_type(lex(bounds)).ok());
  tok::String meta = "#[a";
  for (int i = 0; i < 5000; ++i) meta += "(b";
  for (int i = 0; i < 5000; ++i) meta += ")";
  auto attrs = parse_outer_attributes(lex(meta + "]"));
  // Taking the attribute succeeds at this depth because its contents are not parsed yet. The
  // nested lists are first walked by parse_meta, where the limit applies.
  ASSERT_TRUE(attrs.ok());
  auto m = (*attrs)[0].parse_meta();
  ASSERT_FALSE(m.ok());
  EXPECT_EQ(m.error().message(), "nesting too deep");
}

// Long flat inputs stay linear: many fields, many variants, long paths.
TEST(SynParse, WideInputs) {
  // The test asserts only the result; the cost shows in its running time. At 20000 variants, a
  // step that rescanned the earlier ones would add about 200 million visits.
  tok::String s = "enum E { ";
  for (int i = 0; i < 20000; ++i) s += "V" + tok::to_string(i) + "(a::b::c<T>, [u8; 3]), ";
  s += "}";
  auto r = parse_derive_input(lex(s));
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->data.as_enum()->variants.size(), 20000u);
}

// ------------------------------------------------------------ errors render

// An error at the end of a group points at the group; at the end of the
// whole input, at its last tree.
TEST(SynError, EndOfInputLocation) {
  auto src = lex("struct S<T");
  auto r = parse_derive_input(src);
  ASSERT_FALSE(r.ok());
  // Angle brackets are plain tokens, not a group, so there is no enclosing group to point at and
  // the last tree, T, is used.
  EXPECT_EQ(token_at(*src, r.error().messages[0].start), "T");
  EXPECT_EQ(r.error().message(), "unexpected end of input, expected `,` or `>`");
}

// ------------------------------------------------------------ meta

Meta meta_of(const char* attr) {
  auto attrs = parse_outer_attributes(lex(attr));
  EXPECT_TRUE(attrs.ok());
  auto m = (*attrs)[0].parse_meta();
  EXPECT_TRUE(m.ok()) << attr << ": " << m.error().message();
  // A failed parse is already recorded above. The default node lets the caller run on to its own
  // checks.
  return m.ok() ? m.value() : Meta{};
}

TEST(SynMeta, Forms) {
  Meta p = meta_of("#[vakto]");
  EXPECT_EQ(p.kind, Meta::Kind::Path);
  EXPECT_TRUE(p.path.is_ident("vakto"));

  Meta l = meta_of("#[vakto(rename = \"a\", skip, bound(serialize = \"T: A\",), 5, -1, crate = \"x\", a::b, "
                   "flag = true, c = b'x')]");
  ASSERT_EQ(l.kind, Meta::Kind::List);
  // The nine entries are rename, skip, bound, 5, -1, crate, a::b, flag and c. An entry is either a
  // literal, read through lit, or a meta, read through meta[0].
  ASSERT_EQ(l.nested.size(), 9u);
  EXPECT_EQ(l.nested[0].meta[0].kind, Meta::Kind::NameValue);
  EXPECT_EQ(l.nested[0].meta[0].lit.kind, Lit::Kind::Str);
  EXPECT_EQ(l.nested[0].meta[0].lit.value(), "a");
  EXPECT_EQ(l.nested[1].meta[0].kind, Meta::Kind::Path);
  EXPECT_EQ(l.nested[2].meta[0].kind, Meta::Kind::List);
  // The comma after `"T: A"` adds no entry.
  EXPECT_EQ(l.nested[2].meta[0].nested.size(), 1u);
  EXPECT_TRUE(l.nested[3].is_lit());
  EXPECT_EQ(l.nested[3].lit.kind, Lit::Kind::Int);
  // The minus sign and the 1 are two tokens in the source but become one literal whose text
  // includes the sign.
  EXPECT_EQ(l.nested[4].lit.token.text, "-1");
  EXPECT_TRUE(l.nested[5].meta[0].path.is_ident("crate"));
  EXPECT_EQ(l.nested[6].meta[0].path.segments.size(), 2u);
  EXPECT_EQ(l.nested[7].meta[0].lit.kind, Lit::Kind::Bool);
  EXPECT_EQ(l.nested[8].meta[0].lit.kind, Lit::Kind::Byte);
  EXPECT_EQ(tok::to_string(print(l.nested[2])), "bound(serialize = \"T: A\",)");
  // The expected text goes through the lexer and printer as well, so both sides have the same
  // spacing. The `#[` and `]` belong to the attribute, not to the meta.
  EXPECT_EQ(tok::to_string(print(l)), tok::to_string(*lex("vakto(rename = \"a\", skip, bound(serialize = \"T: A\",), "
                                                        "5, -1, crate = \"x\", a::b, flag = true, c = b'x')")));

  Meta nv = meta_of("#[doc = r#\"raw \"doc\"\"#]");
  EXPECT_EQ(nv.kind, Meta::Kind::NameValue);
  // The raw string ends at `"#`, so the quotes around doc are part of the value, while the `r#`
  // prefix and the closing mark are not.
  EXPECT_EQ(nv.lit.value(), "raw \"doc\"");
  EXPECT_TRUE(meta_of("#[vakto()]").nested.empty());
}

TEST(SynMeta, Errors) {
  struct C {
    const char* attr;
    const char* message;
    const char* at;
  } cases[] = {
      {"#[vakto(rename = a)]", "expected literal", "a"},
      {"#[vakto(rename = )]", "unexpected end of input, expected literal", "()"},
      {"#[vakto(a b)]", "expected `,`", "b"},
      {"#[vakto(a = 1 + 2)]", "expected `,`", "+"},
      {"#[vakto = x]", "expected literal", "x"},
      {"#[vakto x]", "unexpected token", "x"},
      {"#[vakto(=)]", "expected identifier or literal", "="},
      {"#[vakto(a = -x)]", "expected literal", "-"},
  };
  // Each row is well formed as an attribute, so the error must come from parse_meta. A value is
  // one literal: in `a = 1 + 2` the parser wants a comma at `+`, and in `a = -x` the error sits on
  // the `-`, which counts only together with a number.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attr);
    auto src = lex(c.attr);
    auto attrs = parse_outer_attributes(src);
    ASSERT_TRUE(attrs.ok());
    auto m = (*attrs)[0].parse_meta();
    ASSERT_FALSE(m.ok());
    EXPECT_EQ(m.error().message(), c.message);
    EXPECT_EQ(token_at(*src, m.error().messages[0].start), c.at);
  }
}

TEST(SynMeta, LitValues) {
  struct C {
    const char* text;
    const char* value;
  } cases[] = {
      {R"("plain")", "plain"},
      {R"("a\nb\t\"q\"\\ \x41\u{e9}\u{1F600}")", "a\nb\t\"q\"\\ A\xc3\xa9\xf0\x9f\x98\x80"},
      {"\"line \\\n    continued\"", "line continued"},
      {R"(r"raw \n")", "raw \\n"},
      {R"(r##"a "# b"##)", "a \"# b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto src = lex(c.text);
    ASSERT_EQ(src->size(), 1u);
    Lit l;
    l.kind = Lit::Kind::Str;
    // The literal is put together from the token by hand, so this checks the decoding alone,
    // without the meta parser.
    l.token = tok::Literal{tok::String((*src)[0].text), (*src)[0].lit_kind(), (*src)[0].span};
    EXPECT_EQ(l.value(), c.value);
  }
}

}  // namespace
}  // namespace syn

namespace syn {
namespace {

// Random token soup: every entry point returns a value or an error.
TEST(SynParse, ArbitraryTokensNeverCrash) {
  // The "." entry never becomes punctuation: it opens an invisible group. The apostrophe is pushed
  // on its own and forms a lifetime when an identifier happens to follow.
  const char* atoms[] = {"struct", "enum", "union", "pub", "where", "for", "dyn", "impl", "fn", "const", "mut",
                         "T", "a", "_", "'", "<", ">", ",", ":", ";", "=", "+", "?", "~", "&", "*", "!", "-",
                         "#", "1", "\"s\"", "as", "extern", "unsafe", "(", "[", "{", "."};
  // The fixed seed gives the same 3000 inputs on each run, so a failing round can be repeated.
  uint32_t seed = 12345;
  // The comma operator updates the seed first and then returns its bits 16 to 30, a value from 0
  // to 32767. The multiplication wraps modulo 2^32, which is well defined for unsigned numbers.
  auto rnd = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
  for (int round = 0; round < 3000; ++round) {
    TokenStream s;
    std::vector<size_t> open;
    int n = 1 + rnd() % 40;
    for (int i = 0; i < n; ++i) {
      const char* a = atoms[rnd() % (sizeof atoms / sizeof *atoms)];
      Span sp{static_cast<uint32_t>(i + 1)};
      tok::Str v = a;
      if (v == "(" || v == "[" || v == "{" || v == ".") {
        Delimiter d = v == "(" ? Delimiter::Parenthesis : v == "[" ? Delimiter::Bracket
                    : v == "{" ? Delimiter::Brace : Delimiter::None;
        open.push_back(s.open_group(d, sp));
      } else if (v[0] == '"' || (v[0] >= '0' && v[0] <= '9')) {
        s.push_literal(v, v[0] == '"' ? tok::LitKind::Str : tok::LitKind::Int, sp);
      } else if ((v[0] >= 'a' && v[0] <= 'z') || (v[0] >= 'A' && v[0] <= 'Z') || v[0] == '_') {
        // The underscore goes in as an identifier, which is how the parser expects it:
        // is_ident_tok rules it out by its text.
        s.push_ident(v, sp);
      } else {
        // Random spacing makes two colons in a row sometimes `::` and sometimes two single colons,
        // since the parser looks at the spacing of the first.
        s.push_punct(v[0], rnd() % 2 ? Spacing::Joint : Spacing::Alone, sp);
      }
      // After each atom an open group closes with a chance of one in four. A group opened in this
      // same step can close at once, which produces empty groups.
      if (!open.empty() && rnd() % 4 == 0) {
        s.close_group(open.back());
        open.pop_back();
      }
    }
    // Groups still open are closed innermost first before the stream is shared, so the parsers see
    // complete groups.
    while (!open.empty()) {
      s.close_group(open.back());
      open.pop_back();
    }
    auto src = share(s);
    (void)parse_derive_input(src);
    (void)parse_type(src);
    (void)parse_path(src);
    (void)parse_expr_path(src);
    (void)parse_where_clause(src);
    (void)parse_bounds(src);
    (void)parse_lifetimes_plus(src);
    if (auto attrs = parse_outer_attributes(src); attrs.ok())
      for (const auto& a : *attrs) (void)a.parse_meta();
    // Random input that happens to be a valid type must still print back exactly.
    if (auto t = parse_type(src); t.ok()) {
      EXPECT_EQ(tok::to_token_stream(*t), *src);
      Visitor v;
      // Nothing is asserted about the walk; it just has to finish on any type the parser accepted.
      v.visit_type(*t);
    }
  }
}

}  // namespace
}  // namespace syn
