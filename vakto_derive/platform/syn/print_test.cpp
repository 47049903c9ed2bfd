/*
 * Checks how syntax tree nodes print back to tokens, comparing the text and, where text cannot
 * show it, the spacing and spans. Source text is lexed into a shared stream, parsed, and printed
 * through `str`. Later tests edit a parsed tree or assemble one with no source tokens, so the
 * output has to come from the nodes' fields. The last test drives the recursive printing up to and
 * past its nesting limit.
 */
#include <gtest/gtest.h>

#include "syn/syn.h"
#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace syn {
namespace {

// A lex error is recorded without ending the test, so the caller still parses whatever stream came
// back. The span table dies on return; the tests only compare span ids and never look a position
// up.
SharedTokens lex(tok::Str text) {
  tok::SpanTable table;
  tok::LexResult r = tok::lex(text, table);
  if (r.error) ADD_FAILURE() << "lex error in: " << text;
  return share(std::move(r.stream));
}

template <class T>
tok::String str(const T& v) {
  return tok::to_string(tok::to_token_stream(v));
}

Generics generics_of(const char* input) {
  auto r = parse_derive_input(lex(input));
  // The streamed operands are evaluated only when the check fails, which matters because `error()`
  // throws on a result that holds a value.
  EXPECT_TRUE(r.ok()) << input << ": " << r.error().message();
  // Empty generics on failure let the caller go on to its own checks, where `r->` would throw.
  return r.ok() ? r->generics : Generics{};
}

TEST(SynPrint, SplitForImpl) {
  struct C {
    const char* input;
    const char* impl;
    const char* ty;
    const char* where;
  } cases[] = {
      {"struct S;", "", "", ""},
      {"struct S<> where;", "", "", ""},
      {"struct S<T>(T);", "< T >", "< T >", ""},
      {"struct S<'a, 'b: 'a + 'static, T: Clone + ?Sized = u8, U = Vec<T>, const N: usize = 3,> where T: "
       "Copy, U: 'a, { a: T }",
       "< 'a, 'b : 'a + 'static, T : Clone + ? Sized, U, const N : usize >", "< 'a, 'b, T, U, N >",
       "where T : Copy, U : 'a,"},
      {"struct S<#[a] T: > where for<'x> &'x T: A { a: T }", "< #[a] T : >", "< T >",
       "where for < 'x > & 'x T : A"},
      {"enum E<const N: bool = { true }> {}", "< const N : bool >", "< N >", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    // The views below hold a pointer to the generics, so these need a named variable that outlives
    // them.
    Generics g = generics_of(c.input);
    EXPECT_EQ(str(g.impl_generics()), c.impl);
    // The type form keeps only names: `const N: usize = 3` gives `const N : usize` in the impl
    // form and `N` here.
    EXPECT_EQ(str(g.type_generics()), c.ty);
    // A trailing comma survives as written, as after `U: 'a,`, while a bare `where` with no
    // predicates prints nothing.
    EXPECT_EQ(str(g.where_view()), c.where);
  }
  Generics g = generics_of("struct S<'a, T>;");
  EXPECT_EQ(str(g.type_generics().as_turbofish()), ":: < 'a, T >");
  // The temporary generics live until the end of the full expression, so the pointer inside the
  // view is still valid while `str` runs.
  EXPECT_EQ(str(generics_of("struct S;").type_generics().as_turbofish()), "");
}

// The closing `>` of the split forms never joins what follows it, even
// when the source wrote `>;`.
TEST(SynPrint, SplitFormsEndAlone) {
  Generics g = generics_of("struct S<T>;");
  // Guards the premise: if `>` were not joint in the source, the checks below would pass without
  // proving anything.
  EXPECT_EQ(g.gt_spacing, tok::Spacing::Joint);
  auto impl = tok::to_token_stream(g.impl_generics());
  auto ty = tok::to_token_stream(g.type_generics());
  EXPECT_EQ(impl[impl.size() - 1].spacing(), tok::Spacing::Alone);
  EXPECT_EQ(ty[ty.size() - 1].spacing(), tok::Spacing::Alone);
}

// The rewrites the core makes show in the output.
TEST(SynPrint, RewrittenGenerics) {
  Generics g = generics_of("struct S<'a: 'b, T: Clone = u8, const N: usize = 1> where T: Copy { a: T }");
  // Drop defaults, append bounds, prepend a lifetime, append predicates.
  g.params[1].default_ty.clear();
  g.params[2].default_expr.reset();
  Lifetime extra = Lifetime::from_text("'__a");
  // `'a: 'b` was written without a `+`, so the one before the new bound has to be made up by the
  // printer.
  g.params[0].lifetime_bounds.push_back(extra);
  TypeParamBound b;
  b.kind = TypeParamBound::Kind::Lifetime;
  b.lifetime = extra;
  g.params[1].bounds.push_back(b);
  GenericParam lp;
  lp.kind = GenericParam::Kind::Lifetime;
  lp.lifetime = extra;
  // Comes after the edits by index, since it shifts every parameter up by one. There are now four
  // parameters but only the two commas of the source, so the third is made up too.
  g.params.insert(g.params.begin(), lp);
  auto ser = parse_path(lex("_vakto::Serialize"));
  auto ty = parse_type(lex("T::Assoc"));
  // Stops the test here, as dereferencing a failed result below would throw.
  ASSERT_TRUE(ser.ok() && ty.ok());
  g.make_where_clause().predicates.push_back(WherePredicate::bound(*ty, *ser));

  // This form would print defaults, so it equals the impl form only because both defaults were
  // removed above.
  EXPECT_EQ(str(g), "< '__a, 'a : 'b + '__a, T : Clone + '__a, const N : usize >");
  EXPECT_EQ(str(g.impl_generics()), "< '__a, 'a : 'b + '__a, T : Clone + '__a, const N : usize >");
  EXPECT_EQ(str(g.type_generics()), "< '__a, 'a, T, N >");
  // `T : Copy` still leads, which shows that `make_where_clause` returns an existing clause and
  // does not replace it.
  EXPECT_EQ(str(g.where_view()), "where T : Copy, T :: Assoc : _vakto :: Serialize");

  // A where clause made where there was none.
  Generics none = generics_of("struct S<T>(T);");
  EXPECT_EQ(str(none.where_view()), "");
  none.make_where_clause();
  EXPECT_EQ(str(none.where_view()), "");
  none.make_where_clause().predicates.push_back(WherePredicate::bound(*ty, *ser));
  EXPECT_EQ(str(none.where_view()), "where T :: Assoc : _vakto :: Serialize");
  auto made = tok::to_token_stream(none.where_view());
  EXPECT_TRUE(made[0].span.is_call_site());
}

TEST(SynPrint, MadeUpNodes) {
  Lifetime l = Lifetime::from_text("'de", Span{9});
  EXPECT_EQ(l.ident.name, "de");
  EXPECT_EQ(l.to_string(), "'de");
  auto ts = tok::to_token_stream(l);
  // Fatal because the lines below index both tokens, the joint `'` and the name.
  ASSERT_EQ(ts.size(), 2u);
  EXPECT_EQ(ts[0].spacing(), tok::Spacing::Joint);
  EXPECT_EQ(ts[0].span.id, 9u);
  EXPECT_EQ(ts[1].span.id, 9u);

  // A path and a type assembled without tokens print from their parts.
  Path p;
  p.leading_colon = true;
  PathSegment s;
  s.ident = Ident{"S", false, {}};
  s.arguments.kind = PathArguments::Kind::AngleBracketed;
  GenericArgument a;
  a.kind = GenericArgument::Kind::Lifetime;
  a.lifetime = Lifetime::from_text("'a");
  GenericArgument t;
  t.kind = GenericArgument::Kind::Type;
  Type ty;
  ty.path.segments.push_back(PathSegment{Ident{"T", false, {}}, {}});
  t.ty.push_back(ty);
  s.arguments.args = {a, t};
  p.segments.push_back(s);
  EXPECT_EQ(str(p), ":: S < 'a, T >");
  Type r;
  r.kind = Type::Kind::Reference;
  r.lifetime = Lifetime::from_text("'a");
  // A type cannot contain itself by value, so a single child sits in a one-element list.
  r.elems.push_back(ty);
  EXPECT_EQ(str(r), "& 'a T");
}

// Trees the core assembles print within the parser's nesting limit and fail
// past it with an error at the innermost named node, not a stack overflow.
TEST(SynPrint, DeepAssembledTreesFail) {
  // Builds from the inside out: depth 2 gives `Vec<Vec<u8>>`. The spans differ, 2 for each `Vec`
  // and 1 for `u8`, so an error shows which node it was located at.
  auto vecs = [](int depth) {
    Type t;
    t.path.segments.push_back(PathSegment{Ident{"u8", false, Span{1}}, {}});
    for (int i = 0; i < depth; ++i) {
      Type outer;
      PathSegment& seg = outer.path.segments.emplace_back();
      seg.ident = Ident{"Vec", false, Span{2}};
      seg.arguments.kind = PathArguments::Kind::AngleBracketed;
      GenericArgument& arg = seg.arguments.args.emplace_back();
      arg.kind = GenericArgument::Kind::Type;
      // Moving keeps each round cheap; a copy would walk the whole subtree built so far.
      arg.ty.push_back(std::move(t));
      t = std::move(outer);
    }
    return t;
  };
  auto refs = [](int depth) {
    Type t;
    t.path.segments.push_back(PathSegment{Ident{"u8", false, Span{1}}, {}});
    for (int i = 0; i < depth; ++i) {
      Type outer;
      outer.kind = Type::Kind::Reference;
      outer.elems.push_back(std::move(t));
      t = std::move(outer);
    }
    return t;
  };
  // Each layer adds `Vec`, `<` and `>`, and the `u8` adds one: depth 2 gives 3 * 2 + 1 = 7 tokens.
  EXPECT_EQ(tok::to_token_stream(vecs(tok::kMaxNesting / 2 - 1)).size(), 3u * (tok::kMaxNesting / 2 - 1) + 1);
  // One `&` per layer plus the `u8`, so a depth of `kMaxNesting - 1` gives exactly `kMaxNesting`
  // tokens.
  EXPECT_EQ(tok::to_token_stream(refs(tok::kMaxNesting - 1)).size(), size_t(tok::kMaxNesting));
  // A `Vec` names itself; a reference has nothing but the `u8` inside.
  // Far past the limit, yet shallow enough that building and destroying the
  // tree (both recursive) fit the stack of a sanitized debug build.
  const std::pair<Type, uint32_t> too_deep[] = {{vecs(1000), 2u}, {refs(1000), 1u}};
  // Bound by reference, since copying a tree this deep would recurse through all of it.
  for (const auto& [deep, span] : too_deep) {
    try {
      tok::to_token_stream(deep);
      ADD_FAILURE() << "printed";
    } catch (const Error& e) {
      EXPECT_EQ(e.message(), "nesting too deep");
      EXPECT_EQ(e.messages.front().start.id, span);
    }
  }
}

}  // namespace
}  // namespace syn
