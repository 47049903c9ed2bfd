/*
 * Drives the slot templates with keywords whose span ids stand for source positions, then compares
 * the returned values and the recorded errors. keyword_at makes the tokens and drain turns each
 * error into message@id, so a test can tell which occurrence was blamed.
 */
#include "internals/attr/slots.h"

#include <gtest/gtest.h>

namespace vakto_derive::internals::attr {
namespace {

tok::TokenStream keyword_at(uint32_t span) {
  tok::TokenStream s;
  s.push_ident("kw", tok::Span{span});
  return s;
}

// "message@start" for every error, in order.
tok::Vec<tok::String> drain(Ctxt& cx) {
  tok::Vec<tok::String> out;
  if (auto errors = cx.check())
    for (const auto& e : *errors)
      out.push_back(e.message() + "@" + tok::to_string(e.messages[0].start.id));
  return out;
}

TEST(AttrSlot, FirstValueWinsAndEveryRepeatIsReportedAtItsKeyword) {
  Ctxt cx;
  BoolAttr flag(cx, symbol::SKIP_SERIALIZING);
  flag.set_true(keyword_at(1));
  flag.set_true(keyword_at(2));
  flag.set_true(keyword_at(3));
  EXPECT_TRUE(flag.get());
  EXPECT_TRUE(flag.get());  // reading a flag does not spend it

  Attr<tok::String> tag = Attr<tok::String>::none(cx, symbol::TAG);
  tag.set(keyword_at(4), "first");
  tag.set(keyword_at(5), "second");
  auto got = tag.get_with_tokens();
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->second, "first");
  EXPECT_EQ(got->first, keyword_at(4));

  // Errors come in the order of the repeats, across both slots; the accepted keywords 1 and 4 do
  // not appear.
  EXPECT_EQ(drain(cx), (tok::Vec<tok::String>{
                           "duplicate vakto attribute `skip_serializing`@2",
                           "duplicate vakto attribute `skip_serializing`@3",
                           "duplicate vakto attribute `tag`@5",
                       }));
}

TEST(AttrSlot, SetIfNoneIsSilentButCountsAsPresent) {
  Ctxt cx;
  Attr<tok::String> a(cx, symbol::DEFAULT);
  a.set_if_none("implied");
  a.set_if_none("ignored");
  // The implied value already fills the slot, so the explicit one counts as a repeat and is
  // dropped.
  a.set(keyword_at(7), "explicit");
  a.set_opt(keyword_at(8), tok::none);  // nothing given: no duplicate
  auto got = a.get_with_tokens();
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->second, "implied");
  // An implied value has no keyword of its own, so there are no tokens to point at.
  EXPECT_TRUE(got->first.empty());
  EXPECT_FALSE(a.get().has_value());  // spent
  EXPECT_EQ(drain(cx), tok::Vec<tok::String>{"duplicate vakto attribute `default`@7"});
}

TEST(AttrSlot, SetIfNoneOnFullSlotKeepsTheKeywordTokens) {
  Ctxt cx;
  Attr<int> a(cx, symbol::RENAME);
  a.set(keyword_at(3), 1);
  // The slot is full, so neither the value nor its tokens may change; losing the tokens would
  // leave later messages without a position.
  a.set_if_none(2);
  auto got = a.get_with_tokens();
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->second, 1);
  EXPECT_EQ(got->first, keyword_at(3));
  EXPECT_TRUE(drain(cx).empty());
}

TEST(VecAttrSlot, AtMostOneReportsOnceAtTheFirstRepeat) {
  Ctxt cx;
  VecAttr<int> three(cx, symbol::BOUND);
  three.insert(keyword_at(1), 1);
  three.insert(keyword_at(2), 2);
  three.insert(keyword_at(3), 3);
  // Two or more values empty the outer optional. The third insert does not move the reported
  // position, as only the second one records its tokens.
  EXPECT_FALSE(three.at_most_one().has_value());

  VecAttr<int> one(cx, symbol::RENAME);
  one.insert(keyword_at(9), 9);
  auto single = one.at_most_one();
  ASSERT_TRUE(single.has_value());
  EXPECT_EQ(single->value(), 9);

  VecAttr<int> none(cx, symbol::RENAME);
  auto empty = none.at_most_one();
  // No value at all is not an error: the outer optional is present and the inner one is empty.
  ASSERT_TRUE(empty.has_value());
  EXPECT_FALSE(empty->has_value());

  VecAttr<int> all(cx, symbol::ALIAS);
  all.insert(keyword_at(1), 1);
  all.insert(keyword_at(2), 2);
  EXPECT_EQ(all.get(), (tok::Vec<int>{1, 2}));  // get never reports

  // Only `three` reported. `all` held two values as well, but it was read with get, which accepts
  // repeats.
  EXPECT_EQ(drain(cx), tok::Vec<tok::String>{"duplicate vakto attribute `bound`@2"});
}

}  // namespace
}  // namespace vakto_derive::internals::attr
