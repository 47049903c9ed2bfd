#include <gtest/gtest.h>

#include "syn/syn.h"
#include "tokens/lexer.h"

namespace syn {
namespace {

using tok::Delimiter;
using tok::Spacing;

SharedTokens lex(tok::Str text) {
  tok::SpanTable table;
  return share(tok::lex(text, table).stream);
}

// Each side survives copies, moves and assignment across sides, and asking
// for the side a result does not hold is an internal error, never a read of
// the wrong member.
TEST(SynError, ResultHoldsOneSide) {
  Result<std::vector<Lifetime>> good(std::vector<Lifetime>{Lifetime::from_text("'a")});
  Result<std::vector<Lifetime>> bad(Error::new_at(Span{3}, "no"));
  Result<std::vector<Lifetime>> copy = good;
  EXPECT_TRUE(copy.ok());
  EXPECT_EQ(copy->front().to_string(), "'a");
  EXPECT_THROW(copy.error(), tok::InternalError);
  copy = bad;
  EXPECT_FALSE(copy);
  EXPECT_EQ(copy.error().message(), "no");
  EXPECT_THROW(copy.value(), tok::InternalError);
  copy = std::move(good);
  ASSERT_TRUE(copy.ok());
  EXPECT_EQ(copy.value().size(), 1u);
}

TEST(SynError, CompileErrorTokens) {
  Error e = Error::new_at(Span{7}, "bad \"thing\" \\ here\n");
  e.combine(Error::new_spanned(*lex("a b c"), "second"));
  TokenStream out = e.to_compile_error();
  ASSERT_EQ(out.size(), 8u);
  EXPECT_TRUE(out[0].is_ident("compile_error"));
  EXPECT_EQ(out[0].span.id, 7u);
  EXPECT_TRUE(out[1].is_punct('!'));
  EXPECT_EQ(out[1].spacing(), Spacing::Alone);
  EXPECT_EQ(out[1].span.id, 7u);
  EXPECT_TRUE(out[2].is_group());
  EXPECT_EQ(out[2].delimiter(), Delimiter::Brace);
  EXPECT_EQ(out[2].extent, 1u);
  EXPECT_EQ(out[3].text, "\"bad \\\"thing\\\" \\\\ here\\n\"");
  EXPECT_EQ(out[3].lit_kind(), tok::LitKind::Str);
  EXPECT_EQ(out[3].span.id, 7u);
  // Located from the first to the last token.
  EXPECT_EQ(out[4].span.id, 1u);
  EXPECT_EQ(out[5].span.id, 1u);
  EXPECT_EQ(out[6].span.id, 3u);
  EXPECT_EQ(out[7].span.id, 3u);
  EXPECT_EQ(out[7].text, "\"second\"");
  // The literal lexes back to the message.
  auto back = tok::lex(out[3].text, Span{});
  ASSERT_FALSE(back.error);
  Lit l;
  l.kind = Lit::Kind::Str;
  l.token = tok::Literal{tok::String(out[3].text), tok::LitKind::Str, {}};
  EXPECT_EQ(l.value(), "bad \"thing\" \\ here\n");

  Error empty = Error::new_spanned(TokenStream{}, "m");
  EXPECT_TRUE(empty.messages[0].start.is_call_site());
}

}  // namespace
}  // namespace syn
