/*
 * Checks the outer layers of generated code: the constant that wraps an expansion, the `try`
 * replacement inside it, and the wrappers that print a Fragment for its position. The expected
 * text is written out in full, so a change in the order of binding, macro and code shows up as a
 * difference.
 */
#include "dummy.h"

#include <gtest/gtest.h>

#include "fragment.h"
#include "testing.h"
#include "try.h"

namespace vakto_derive {
namespace {

using testing::code;
using testing::str;

// Shared by both forms of the constant below, since the macro stays the same whichever way
// `_vakto` is bound.
const char* const kTry =
    "#[allow(unused_macros)] macro_rules! try { ($__expr:expr) => { match $__expr {"
    " _vakto::export::Ok(__val) => __val,"
    " _vakto::export::Err(__err) => { return _vakto::export::Err(__err); } } } }";

TEST(WrapInConst, BindsTheFrameworkThenTryThenTheCode) {
  tok::TokenStream item = testing::lex("impl X for S {}");
  EXPECT_EQ(testing::spaced(dummy::wrap_in_const(nullptr, item)),
            code(tok::String("#[doc(hidden)] #[allow(deprecated, non_upper_case_globals, unused_attributes, "
                             "unused_qualifications)] const _: () = { "
                             "#[allow(rust_2018_idioms, clippy::useless_attribute)] extern crate vakto as _vakto; ") +
                 kTry + " impl X for S {} };"));
  // The parsed path is kept in a local because wrap_in_const takes it by pointer.
  auto path = syn::parse_path(syn::share(testing::lex("some::path")));
  ASSERT_TRUE(path.ok());
  EXPECT_EQ(testing::spaced(dummy::wrap_in_const(&path.value(), item)),
            code(tok::String("#[doc(hidden)] #[allow(deprecated, non_upper_case_globals, unused_attributes, "
                             "unused_qualifications)] const _: () = { use some::path as _vakto; ") +
                 kTry + " impl X for S {} };"));
}

TEST(WrapInConst, MadeUpTokensAreAtTheCallSiteAndTheDollarStandsAlone) {
  tok::TokenStream t = try_::replacement();
  for (const tok::Token& tok : t.tokens()) EXPECT_TRUE(tok.span.is_call_site());
  // Stopping one short of the end keeps `t[i + 1]` in range, and `i + 1 < size` also holds up for
  // an empty stream, where `size - 1` would wrap around.
  for (size_t i = 0; i + 1 < t.size(); ++i)
    if (t[i].is_punct('$')) {
      EXPECT_EQ(t[i].spacing(), tok::Spacing::Alone);
      EXPECT_TRUE(t[i + 1].is_ident("__expr"));
    }
}

TEST(Fragment, WrappersPrintForTheirPosition) {
  Fragment e = Fragment::expr(testing::lex("a + 1"));
  Fragment b = Fragment::block(testing::lex("let a = 1; a"));
  // An empty block still has to print as `{}`, because expression position needs some expression
  // there.
  Fragment empty = Fragment::block({});
  EXPECT_EQ(str(fragment::Expr{e}), code("a + 1"));
  EXPECT_EQ(str(fragment::Expr{b}), code("{ let a = 1; a }"));
  EXPECT_EQ(str(fragment::Expr{empty}), code("{}"));
  EXPECT_EQ(str(fragment::Stmts{e}), code("a + 1"));
  EXPECT_EQ(str(Stmts(b)), code("let a = 1; a"));
  EXPECT_EQ(str(fragment::Match{e}), code("a + 1,"));
  EXPECT_EQ(str(fragment::Match{b}), code("{ let a = 1; a }"));
}

}  // namespace
}  // namespace vakto_derive
