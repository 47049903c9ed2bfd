/*
 * Tests the generics helpers by running them on small Rust items given as text and comparing the
 * printed generics and where clauses with the expected tokens. Most cases first strip defaults
 * with `without_defaults` and then apply one more operation. The table tests stream the input into
 * each expectation, so a failure names its case.
 */
#include "bound.h"

#include <gtest/gtest.h>

#include "testing.h"

namespace vakto_derive::bound {
namespace {

using testing::code;
using testing::str;

syn::Path path(tok::Str text) {
  auto p = syn::parse_path(syn::share(testing::lex(text)));
  if (!p) throw tok::InternalError(p.error().message());
  return p.value();
}

// Passed as a plain function pointer, so it can capture nothing and decides from the attributes
// alone. An attribute on the variant rules out all fields of that variant, while `v` is null for
// struct fields.
bool needs_bound(const internals::attr::Field& f, const internals::attr::Variant* v) {
  return !f.skip_serializing() && !f.serialize_with() && !f.ser_bound() &&
         !(v && (v->skip_serializing() || v->serialize_with() || v->ser_bound()));
}

tok::String inferred(tok::Str src) {
  auto m = testing::model(src);
  syn::Generics g = with_bound(*m, without_defaults(*m->generics), needs_bound, path("_vakto::Serialize"));
  return str(g.where_view());
}

// The order follows the parameter list, not the fields: with `b: B, a: A` the predicate for A
// still comes first. A field typed `T::Assoc` bounds that projection instead of T, once per field,
// so two such fields give two equal predicates. Nested in `Vec<T::Assoc>` it gives nothing.
// PhantomData arguments, macro tokens and a path with a leading `::` do not count as uses, while
// references, function types, trait objects and qualified self types are searched.
TEST(Bound, InfersOnePredicatePerUsedParameterInDeclarationOrder) {
  struct Case {
    const char* input;
    const char* where;
  } cases[] = {
      {"struct S<T> { a: T, b: Vec<T> }", "where T: _vakto::Serialize"},
      {"struct S<A, B> { b: B, a: A }", "where A: _vakto::Serialize, B: _vakto::Serialize"},
      {"struct S<T> { a: PhantomData<T> }", ""},
      {"struct S<T> { a: PhantomData<Vec<T>> }", ""},
      {"struct S<T> { a: marker::PhantomData<T> }", ""},
      {"struct S<T: Trait> { a: T::Assoc }", "where T::Assoc: _vakto::Serialize"},
      {"struct S<T: Trait> { a: T::Assoc, b: T::Assoc }",
       "where T::Assoc: _vakto::Serialize, T::Assoc: _vakto::Serialize"},
      {"struct S<T: Trait> { a: Vec<T::Assoc> }", ""},
      {"struct S<T> { a: m!(T) }", ""},
      {"struct S<T> { #[vakto(skip_serializing)] a: T }", ""},
      {"enum E<T> { #[vakto(skip_serializing)] A(T), B }", ""},
      {"struct S<T> where T: Clone { a: T }", "where T: Clone, T: _vakto::Serialize"},
      {"struct S<'a, T> { a: &'a T, b: fn(T) -> T }", "where T: _vakto::Serialize"},
      {"struct S<T, U> { a: <T as Tr<U>>::X, b: (dyn Fn(U),) }",
       "where T: _vakto::Serialize, U: _vakto::Serialize"},
      {"struct S<T> { a: ::T }", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(inferred(c.input), code(c.where)) << c.input;
}

// `Self` may stand in the parameter list or in the where clause, so each case checks both. A const
// parameter appears in the replacement by name only: `N<T, K>`.
TEST(Bound, SelfInWrittenBoundsNamesTheContainer) {
  struct Case {
    const char* input;
    const char* impl_generics;
    const char* where;
  } cases[] = {
      {"struct N<T> where T: PartialEq<Self> { a: T }", "<T>", "where T: PartialEq<N<T> >"},
      {"struct N<T: PartialEq<Self> + Clone, const K: usize> { a: T }",
       "<T: PartialEq<N<T, K> > + Clone, const K: usize>", ""},
      // A path going on after `Self` needs the qualified form.
      {"struct N<T> where T: From<Self::Out>, Self: Tr { a: T }", "<T>",
       "where T: From<<N<T> >::Out>, N<T>: Tr"},
      {"struct N<T> where T: Clone { a: T }", "<T>", "where T: Clone"},
  };
  for (const Case& c : cases) {
    auto m = testing::model(c.input);
    const syn::Generics g = with_self_named(*m, without_defaults(*m->generics));
    EXPECT_EQ(str(g.impl_generics()), code(c.impl_generics)) << c.input;
    EXPECT_EQ(str(g.where_view()), code(c.where)) << c.input;
  }
}

// Both spellings, `bound(serialize = ...)` and plain `bound = ...`, reach `ser_bound()`.
// Predicates are added in field order behind those already written, so `T: Copy` stays first. The
// type default `= i32` goes, while the const default is still there when the whole generics are
// printed.
TEST(Bound, DefaultsGoAndWrittenPredicatesAppendInOrder) {
  auto m = testing::model(R"(
    struct S<'a, T = i32, const N: usize = 3> where T: Copy {
      #[vakto(bound(serialize = "T: A"))] a: T,
      #[vakto(bound = "T: B, T: C")] b: T,
    })");
  syn::Generics g = with_where_predicates_from_fields(
      *m, without_defaults(*m->generics), [](const internals::attr::Field& f) { return f.ser_bound(); });
  EXPECT_EQ(str(g), code("<'a, T, const N: usize = 3>"));
  EXPECT_EQ(str(g.where_view()), code("where T: Copy, T: A, T: B, T: C"));
  // Structs have no variant predicates; the generics come back unchanged.
  syn::Generics same = with_where_predicates_from_variants(
      *m, *m->generics, [](const internals::attr::Variant& v) { return v.ser_bound(); });
  EXPECT_EQ(str(same.impl_generics()), str(m->generics->impl_generics()));
}

// The const parameter gets no outlives bound, since it is neither a lifetime nor a type. The new
// lifetime shows up in the type generics too, not only in the impl generics.
TEST(Bound, LifetimeBoundGoesFirstAndOnEveryParameter) {
  auto m = testing::model("struct S<'a, T: Clone, const N: usize> { a: &'a [T; N] }");
  syn::Generics g = with_lifetime_bound(*m->generics, "'__a");
  EXPECT_EQ(str(g.impl_generics()), code("<'__a, 'a: '__a, T: Clone + '__a, const N: usize>"));
  EXPECT_EQ(str(g.type_generics()), code("<'__a, 'a, T, N>"));
}

TEST(Bound, SelfBoundNamesTheTypeWithItsParameters) {
  auto plain = testing::model("struct S;");
  EXPECT_EQ(str(type_of_item(*plain)), code("S<>"));
  auto generic = testing::model("struct S<'a, T> { a: &'a T }");
  syn::Generics g = with_self_bound(*generic, *generic->generics, path("_vakto::export::Default"));
  EXPECT_EQ(str(g.where_view()), code("where S<'a, T>: _vakto::export::Default"));
  auto with_const = testing::model("struct S<const N: usize>;");
  // `FAIL()` returns from the test and does not throw, so the catch below sees only the error from
  // `type_of_item`.
  try {
    type_of_item(*with_const);
    FAIL() << "const parameter accepted";
  } catch (const tok::InternalError& e) {
    EXPECT_STREQ(e.what(), "Vakto does not support const generics yet");
  }
}

}  // namespace
}  // namespace vakto_derive::bound
