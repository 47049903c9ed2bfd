/*
 * Checks replace_self on lexed types, from a bare `Self` to ones nested in groups and generic
 * arguments. Both the text of the result and the extent of each token are compared with
 * expectations.
 */
#include "internals/receiver.h"

#include <gtest/gtest.h>

#include "testing.h"

namespace vakto_derive::internals {
namespace {

TEST(ReplaceSelf, EverySelfBecomesTheContainerTypeAtAnyDepth) {
  const tok::TokenStream self_ty = testing::lex("Node<'a, T>");
  struct Case {
    const char* ty;
    const char* expected;
  };
  // `Self::Item` needs the angle brackets because a path continues after it, while `SelfRef` stays
  // as it is because whole identifiers are compared, not prefixes.
  const Case cases[] = {
      {"u8", "u8"},
      {"Self", "Node<'a, T>"},
      {"Option<Box<Self>>", "Option<Box<Node<'a, T>>>"},
      {"(Self, [Self; 2], fn(&Self) -> Self)",
       "(Node<'a, T>, [Node<'a, T>; 2], fn(&Node<'a, T>) -> Node<'a, T>)"},
      {"Self::Item", "<Node<'a, T>>::Item"},
      {"Vec<<Self as Tr>::Out>", "Vec<<Node<'a, T> as Tr>::Out>"},
      {"SelfRef<Selfish>", "SelfRef<Selfish>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ty);
    tok::TokenStream out = replace_self(testing::lex(c.ty), self_ty);
    EXPECT_EQ(testing::spaced(out), testing::code(c.expected));
    // Rebuilt groups must measure their new bodies.
    const tok::TokenStream relexed = testing::lex(testing::spaced(out));
    // Sizes must agree before the loop indexes both streams.
    ASSERT_EQ(out.size(), relexed.size());
    for (size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i].extent, relexed[i].extent) << i;
  }
}

}  // namespace
}  // namespace vakto_derive::internals
