#include "tokens/token.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tok {
namespace {

// Short, shared and borrowed text through copies, moves, assignments and
// a growing vector: every copy reads its own characters after the original
// is gone (the sanitizer build catches a block freed too early or never).
TEST(Text, SurvivesCopiesMovesAndAssignments) {
  static const char kLasting[] = "a_template_identifier_longer_than_inline";
  const tok::String long_text(40, 'x');
  std::vector<Text> texts;
  {
    Text shared(long_text);
    Text inline_text("short");
    Text borrowed = Text::borrowed(kLasting);
    for (int i = 0; i < 50; ++i) {
      texts.push_back(shared);
      texts.push_back(inline_text);
      texts.push_back(borrowed);
    }
    Text moved(std::move(shared));
    EXPECT_TRUE(shared.empty());
    EXPECT_EQ(moved, long_text);
    shared = moved;           // shared over empty
    moved = inline_text;      // inline over shared
    inline_text = borrowed;   // borrowed over inline
    borrowed = std::move(shared);
    EXPECT_EQ(moved, "short");
    EXPECT_EQ(inline_text.view(), kLasting);
    EXPECT_EQ(borrowed, long_text);
    borrowed = borrowed;
    EXPECT_EQ(borrowed, long_text);
  }
  for (size_t i = 0; i < texts.size(); i += 3) {
    EXPECT_EQ(texts[i], long_text);
    EXPECT_EQ(texts[i + 1], "short");
    EXPECT_EQ(texts[i + 2].data(), kLasting);  // not copied
  }
}

TEST(Text, ComparesAndConvertsLikeAString) {
  const Text fifteen("abcdefghijklmno"), sixteen("abcdefghijklmnop"), one('x');
  EXPECT_EQ(fifteen.size(), 15u);
  EXPECT_EQ(sixteen.size(), 16u);
  EXPECT_EQ(one, "x");
  EXPECT_NE(fifteen, sixteen);
  EXPECT_EQ(tok::String(sixteen) + "!", "abcdefghijklmnop!");
  EXPECT_EQ("r#" + fifteen, "r#abcdefghijklmno");
  EXPECT_EQ(sixteen.back(), 'p');
  EXPECT_TRUE(Text().empty());
  EXPECT_EQ(Text(""), Text());
}

}  // namespace
}  // namespace tok
