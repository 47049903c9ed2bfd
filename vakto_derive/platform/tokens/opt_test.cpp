#include "tokens/opt.h"

#include "tokens/token.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

using tok::Opt;

static_assert(std::is_trivially_copyable_v<Opt<int>>);
static_assert(std::is_trivially_copyable_v<Opt<tok::Span>>);
static_assert(!std::is_trivially_copyable_v<Opt<tok::String>>);
static_assert(std::is_nothrow_move_constructible_v<Opt<tok::String>>);

// Counts its live copies; the text is past the short-string buffer, so that
// a lost or doubled value shows under the sanitizers.
struct Counted {
  Counted(int& live, tok::String s) : live(&live), text(std::move(s)) { ++live; }
  Counted(const Counted& o) : live(o.live), text(o.text) { ++*live; }
  Counted(Counted&& o) noexcept : live(o.live), text(std::move(o.text)) { ++*live; }
  Counted& operator=(const Counted&) = default;
  Counted& operator=(Counted&&) noexcept = default;
  ~Counted() { --*live; }
  int* live;
  tok::String text;
};

tok::String big(const char* s) { return tok::String(s) + " and enough text to live on the heap"; }

TEST(Opt, EngagedAndEmptyTransitionsKeepValuesAndCounts) {
  int live = 0;
  {
    Opt<Counted> a;
    EXPECT_FALSE(a.has_value());
    EXPECT_FALSE(a);
    a.emplace(live, big("first"));
    ASSERT_TRUE(a);
    EXPECT_EQ(live, 1);

    Opt<Counted> b = a;  // copy of a full one
    EXPECT_EQ(b->text, big("first"));
    EXPECT_EQ(live, 2);
    Opt<Counted> c = static_cast<Opt<Counted>&&>(b);  // a move keeps the source full, its value moved from
    EXPECT_EQ(c->text, big("first"));
    EXPECT_TRUE(b);
    EXPECT_EQ(live, 3);

    a = a;  // self-assignment keeps the value
    a = static_cast<Opt<Counted>&&>(a);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text, big("first"));
    EXPECT_EQ(live, 3);

    Opt<Counted> empty = tok::none;
    b = empty;  // empty into full: destroys
    EXPECT_FALSE(b);
    EXPECT_EQ(live, 2);
    b = c;  // full into empty: constructs
    EXPECT_EQ(b->text, big("first"));
    EXPECT_EQ(live, 3);
    b = Counted(live, big("second"));  // full from a value: assigns
    EXPECT_EQ(b->text, big("second"));
    EXPECT_EQ(live, 3);
    c = static_cast<Opt<Counted>&&>(empty);
    EXPECT_FALSE(c);
    EXPECT_EQ(live, 2);

    a.emplace(live, big("third"));  // over a full one
    EXPECT_EQ(a->text, big("third"));
    EXPECT_EQ(live, 2);
    a = tok::none;
    b.reset();
    b.reset();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(live, 0);
    a = Counted(live, big("last"));  // left for the destructor
    EXPECT_EQ(live, 1);
  }
  EXPECT_EQ(live, 0);
}

TEST(Opt, AccessToAnEmptyOneIsAnInternalError) {
  Opt<tok::String> empty;
  EXPECT_THROW(empty.value(), tok::InternalError);
  EXPECT_THROW(static_cast<const Opt<tok::String>&>(empty).value(), tok::InternalError);
  EXPECT_THROW(static_cast<Opt<tok::String>&&>(empty).value(), tok::InternalError);
  EXPECT_EQ(empty.value_or("fallback"), "fallback");

  Opt<tok::String> full = big("kept");
  EXPECT_EQ(full.value(), big("kept"));
  EXPECT_EQ(full.value_or("fallback"), big("kept"));
  EXPECT_EQ(static_cast<Opt<tok::String>&&>(full).value_or("fallback"), big("kept"));
  EXPECT_TRUE(full.value().empty());  // value_or on an rvalue moved it out
}

}  // namespace
