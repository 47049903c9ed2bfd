/*
 * Pins down the one-shot life of a context: errors are recorded, taken once by check, and a missed
 * or repeated check throws InternalError. Token streams with hand-picked span ids take the place
 * of syntax nodes, so the range of an error can be read back as plain numbers.
 */
#include "internals/ctxt.h"

#include <gtest/gtest.h>

namespace vakto_derive {
namespace {

tok::TokenStream tokens_at(std::initializer_list<uint32_t> spans) {
  tok::TokenStream s;
  for (uint32_t id : spans) s.push_ident("x", tok::Span{id});
  return s;
}

TEST(Ctxt, FreshContextChecksClean) {
  Ctxt cx;
  EXPECT_FALSE(cx.check().has_value());
}

TEST(Ctxt, KeepsEveryErrorInOrderWithFirstAndLastSpan) {
  Ctxt cx;
  cx.error_spanned_by(tokens_at({3, 4, 5}), "one");
  // The same error twice shows that equal errors are not merged.
  cx.error_spanned_by(tokens_at({3, 4, 5}), "one");
  cx.error_spanned_by(tok::TokenStream{}, "nowhere");
  auto errors = cx.check();
  ASSERT_TRUE(errors.has_value());
  ASSERT_EQ(errors->size(), 3u);
  EXPECT_EQ((*errors)[0].messages[0].start.id, 3u);
  EXPECT_EQ((*errors)[0].messages[0].end.id, 5u);
  EXPECT_EQ((*errors)[1].message(), "one");
  EXPECT_TRUE((*errors)[2].messages[0].start.is_call_site());
  EXPECT_TRUE((*errors)[2].messages[0].end.is_call_site());
}

TEST(Ctxt, GroupCountsAsOneTokenForTheEndSpan) {
  tok::TokenStream s;
  s.push_ident("struct", tok::Span{1});
  // The brace group has span 2 and the identifier inside it span 3. An end of 2 shows that the
  // range stops at the group and does not descend into it.
  size_t g = s.open_group(tok::Delimiter::Brace, tok::Span{2});
  s.push_ident("a", tok::Span{3});
  s.close_group(g);
  Ctxt cx;
  cx.error_spanned_by(s, "m");
  auto errors = cx.check();
  EXPECT_EQ((*errors)[0].messages[0].end.id, 2u);
}

TEST(Ctxt, SecondCheckIsAnInternalError) {
  Ctxt cx;
  cx.error_spanned_by(tokens_at({1}), "m");
  EXPECT_TRUE(cx.check().has_value());
  EXPECT_THROW(cx.check(), tok::InternalError);
  EXPECT_THROW(cx.error_spanned_by(tokens_at({1}), "late"), tok::InternalError);
}

TEST(Ctxt, DroppedUncheckedFailsTheDerive) {
  EXPECT_THROW({ Ctxt cx; }, tok::InternalError);
  try {
    Ctxt cx;
    cx.error_spanned_by(tokens_at({1}), "m");
    throw std::runtime_error("earlier failure");
  } catch (const std::runtime_error& e) {
    // The unchecked context must not replace the failure already in flight.
    EXPECT_STREQ(e.what(), "earlier failure");
  }
}

}  // namespace
}  // namespace vakto_derive
