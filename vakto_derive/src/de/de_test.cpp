/*
 * Checks the driver of the Deserialize generator at two levels. The tests on bounds, generics and
 * `Parameters` build a model with `spanned` and print single pieces of it. The others run
 * `derive_deserialize` on source text and search the tokens or the printed output for headers,
 * errors and their spans. Expected text goes through `code` where it is compared with printed
 * tokens, so spacing does not matter to the author of a case.
 */
#include <gtest/gtest.h>

#include "de/de_testing.h"
#include "lib.h"

namespace vakto_derive::de {
namespace {

using testing::code;
using testing::spanned;

// Each row isolates one rule of `build_generics`, and the comparison covers the whole clause, so
// an extra predicate or a changed order fails as surely as a missing one.
TEST(DeDriver, InfersDeserializeAndDefaultBoundsForTheFieldsThatNeedThem) {
  struct Case {
    const char* src;
    const char* where;
  };
  // The second row shows that a skipped field trades its `Deserialize` bound for a `Default` one,
  // as its value must come from somewhere. A skipped variant is never built, so its field asks for
  // neither.
  const Case cases[] = {
      {"struct S<T> { a: T, b: Vec<T> }", "where T : _vakto :: Deserialize < 'de >"},
      {"struct S<T> { #[vakto(skip_deserializing)] a: T }", "where T : _vakto :: export :: Default"},
      {"struct S<T> { #[vakto(deserialize_with = \"f\")] a: T }", ""},
      {"struct S<T> { #[vakto(default)] a: T }",
       "where T : _vakto :: Deserialize < 'de > , T : _vakto :: export :: Default"},
      {"struct S<T> { #[vakto(default = \"f\")] a: T }", "where T : _vakto :: Deserialize < 'de >"},
      {"struct S<T> { #[vakto(bound = \"T: Copy\")] a: T }", "where T : Copy"},
      {"enum E<T> { #[vakto(skip_deserializing)] A(T) }", ""},
      {"enum E<T> { #[vakto(deserialize_with = \"f\")] A(T) }", ""},
      // The container's own default comes first; a path needs no bound.
      {"#[vakto(default)] struct S<T> { a: T }",
       "where S < T > : _vakto :: export :: Default , T : _vakto :: Deserialize < 'de >"},
      {"#[vakto(default = \"f\")] struct S<T> { a: T }", "where T : _vakto :: Deserialize < 'de >"},
      // The container's bound replaces all inference, its default's too.
      {"#[vakto(default, bound = \"T: Clone\")] struct S<T, U> { #[vakto(bound = \"U: Copy\")] u: U, t: T }",
       "where U : Copy , T : Clone"},
      // A deserialized 'static borrow makes the input lifetime 'static.
      {"struct S<T> { #[vakto(borrow = \"'static\")] a: Cow<'static, str>, t: T }",
       "where T : _vakto :: Deserialize < 'static >"},
  };
  for (const Case& c : cases) {
    auto m = spanned(c.src);
    // The source is printed on failure because all rows share this one assertion.
    EXPECT_EQ(testing::str(m.params->generics.where_view()), code(c.where)) << c.src;
  }
}

// The impl form carries the bounds of `'de` and the type form does not, while the third column is
// the lifetime given to the trait. The three must change together, or the generated header would
// name a lifetime it never declares.
TEST(DeDriver, GenericsPutTheInputLifetimeFirstWithItsSortedBounds) {
  struct Case {
    const char* src;
    const char* de_impl, *de_ty, *delife;
  };
  // The last row has a `'static` borrow beside a plain `'a` one. No `'de` exists there to carry
  // the bound `'a`, so both generics shrink to `<'a>`.
  const Case cases[] = {
      {"struct S { a: i32 }", "<'de>", "<'de>", "'de"},
      {"struct S<'a> { #[vakto(borrow)] a: &'a str }", "<'de: 'a, 'a>", "<'de, 'a>", "'de"},
      // Implicit borrows, ordered by name whatever the field order.
      {"struct S<'a, 'b, T> { x: &'b str, y: &'a [u8], t: T }", "<'de: 'a + 'b, 'a, 'b, T>", "<'de, 'a, 'b, T>",
       "'de"},
      // A skipped field lends nothing.
      {"struct S<'a> { #[vakto(skip_deserializing)] a: &'a str }", "<'de, 'a>", "<'de, 'a>", "'de"},
      {"struct S<'a> { #[vakto(borrow = \"'static\")] a: Cow<'static, str>, b: &'a str }", "<'a>", "<'a>",
       "'static"},
  };
  for (const Case& c : cases) {
    auto m = spanned(c.src);
    const SplitGenerics split = split_with_de_lifetime(*m.params);
    EXPECT_EQ(testing::str(split.de_impl_generics), code(c.de_impl)) << c.src;
    EXPECT_EQ(testing::str(split.de_ty_generics), code(c.de_ty)) << c.src;
    EXPECT_EQ(testing::str(m.params->borrowed.de_lifetime()), code(c.delife)) << c.src;
  }
}

// Runs the full derive, so it also shows that a failed precondition reaches the output as
// `compile_error` tokens.
TEST(DeDriver, PreconditionsAreReportedAtTheirTokens) {
  struct Case {
    const char* src;
    tok::Vec<tok::String> at;  // the first token of each error, in order
  };
  // Two rows differ only in the skip: a `'static` borrow on a skipped field does not count, so the
  // parameter `'de` is still reported, while the same borrow on a deserialized field lets it pass.
  // The last row breaks both rules and fixes the order of the errors.
  const Case cases[] = {
      {"struct S { a: u8, b: [u8] }", {"struct"}},
      {"struct S(u8, [u8]);", {"struct"}},
      // Only a slice at the end; a str tail or an enum is not looked at.
      {"struct S { a: [u8], b: u8 }", {}},
      {"enum E { A(u8, [u8]) }", {}},
      {"struct S<'a, 'de> { a: &'a str }", {"'"}},
      {"struct S<'de> { #[vakto(skip_deserializing, borrow = \"'static\")] a: Cow<'static, str> }", {"'"}},
      {"struct S<'de> { #[vakto(borrow = \"'static\")] a: Cow<'static, str> }", {}},
      {"struct S<'de> { a: &'de str, b: [u8] }", {"struct", "'"}},
  };
  for (const Case& c : cases) {
    tok::TokenStream out = derive_deserialize(vakto_derive::testing::lex(c.src));
    tok::Vec<tok::String> at;
    const tok::String text = testing::str(out);
    // The message is three tokens after `compile_error`, past the `!` and the opening delimiter.
    // Writing the bound as `i + 3 < size` avoids the wrap that `size - 3` would give on a very
    // short output.
    for (size_t i = 0; i + 3 < out.size(); ++i) {
      if (!out[i].is_ident("compile_error")) continue;
      const tok::String message = testing::str(tok::TokenStream(tok::Vec<tok::Token>{out[i + 3]}));
      EXPECT_TRUE(message.find("cannot deserialize") != tok::String::npos) << message;
      // The error is told apart by its text, since only the lifetime message contains `'de`. Where
      // the error lies in the source is checked by the next test.
      at.push_back(message.find("'de") != tok::String::npos ? "'" : "struct");
    }
    // Searches the whole text, so a clean row also fails on a `compile_error` too near the end for
    // the loop to visit.
    if (c.at.empty()) {
      EXPECT_EQ(text.find("compile_error"), tok::String::npos) << c.src << "\n" << text;
    }
    EXPECT_EQ(at, c.at) << c.src;
  }
}

TEST(DeDriver, ErrorsLieOnTheWholeDefinitionAndOnTheLifetime) {
  // The start of an error is the span on `compile_error` and its end is the span on the delimiter
  // two tokens later. Each is looked up in the table the input was lexed with, and written as a
  // pair of start columns, counted from 1.
  auto located = [](const char* src) {
    tok::SpanTable table;
    tok::TokenStream input = tok::lex(src, table).stream;
    tok::TokenStream out = derive_deserialize(std::move(input));
    tok::Vec<tok::String> spans;
    for (size_t i = 0; i < out.size(); ++i) {
      if (!out[i].is_ident("compile_error")) continue;
      const tok::SourceRange* start = table.find(out[i].span);
      const tok::SourceRange* end = table.find(out[i + 2].span);
      spans.push_back(tok::to_string(start->start.column) + "-" + tok::to_string(end->start.column));
    }
    return spans;
  };
  // `struct` to the field list; the lifetime's apostrophe to its name.
  EXPECT_EQ(located("struct S { b: [u8] }"), (tok::Vec<tok::String>{"1-10"}));
  // In this source `struct` takes columns 1 to 6, `S` is at 8 and `<` at 9, so the apostrophe is
  // at 10 and the name `de` at 11. They differ because a lifetime is two tokens.
  EXPECT_EQ(located("struct S<'de> { b: &'de str }"), (tok::Vec<tok::String>{"10-11"}));
}

TEST(DeDriver, HeaderNamesTheCratePathOnlyInTheImplLineAndSignature) {
  const tok::String text =
      testing::str(derive_deserialize(vakto_derive::testing::lex("#[vakto(crate = \"x::y\")] struct S<T> { a: T }")));
  // The trait has the user's path but the inferred bound says `_vakto`. That resolves through the
  // `use` checked at the end of this test.
  EXPECT_NE(text.find(code("impl<'de, T> x::y::Deserialize<'de> for S<T> where T: _vakto::Deserialize<'de>")),
            tok::String::npos)
      << text;
  EXPECT_NE(text.find(code("-> x::y::export::Result<Self, __D::Error> where __D: x::y::Deserializer<'de>,")),
            tok::String::npos);
  EXPECT_NE(text.find(code("use x::y as _vakto;")), tok::String::npos);
}

TEST(DeDriver, RemoteDeriveIsAnInherentFunctionWithPretendCodeFirst) {
  const tok::String text = testing::str(
      derive_deserialize(vakto_derive::testing::lex("#[vakto(remote = \"Other\")] pub struct Local<T> { a: T }")));
  // Only positions are kept here, because the point of the test is the order: header, signature,
  // pretend code, body.
  const size_t header = text.find(code("impl<'de, T> Local<T> where T: _vakto::Deserialize<'de>"));
  const size_t signature = text.find(code("pub fn deserialize<__D>(__deserializer: __D) -> "
                                          "_vakto::export::Result<Other<T>, __D::Error> where __D: "
                                          "_vakto::Deserializer<'de>,"));
  const size_t pretend = text.find(code("match _vakto::export::None::<Local<T> >"));
  ASSERT_NE(pretend, tok::String::npos) << text;
  // `npos` is the largest value of its type, so a header or signature that was not found fails
  // these two comparisons as well.
  EXPECT_LT(header, signature);
  EXPECT_LT(signature, pretend);
  EXPECT_LT(pretend, text.find("__Field"));
  // The attribute belongs to the trait impl alone; seeing it here would mean that the wrong branch
  // was taken.
  EXPECT_EQ(text.find("automatically_derived"), tok::String::npos);
  // The visitor's marker names the type produced, `Other<T>`, not the local one that carries the
  // derive.
  EXPECT_NE(text.find(code("PhantomData<Other<T> >")), tok::String::npos);
}

TEST(DeDriver, ParametersNameTheTargetType) {
  auto local = spanned("struct S<T = i32> { a: T }");
  EXPECT_EQ(local.params->type_name(), "S");
  EXPECT_FALSE(local.params->has_getter);
  // The default `= i32` is gone, since these generics are printed in impl headers.
  EXPECT_EQ(testing::str(local.params->generics.impl_generics()), code("<T>"));
  // The rename is there to show that `type_name` follows the remote path and not the name used in
  // the data.
  auto remote = spanned("#[vakto(remote = \"a::b::Other\", rename = \"R\")] struct S { #[vakto(getter = \"g\")] a: u8 }");
  EXPECT_EQ(remote.params->type_name(), "Other");
  EXPECT_EQ(testing::str(remote.params->local), "S");
  EXPECT_TRUE(remote.params->has_getter);
  // Works on a copy, so the path can be emptied without changing the model it came from.
  Parameters broken = *remote.params;
  broken.this_.segments.clear();
  EXPECT_THROW(broken.type_name(), tok::InternalError);
}

}  // namespace
}  // namespace vakto_derive::de
