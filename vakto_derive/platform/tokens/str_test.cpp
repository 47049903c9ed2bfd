/*
 * Checks Str's searches against std::string_view, and String's edits against std::string or
 * spelled-out results. The cases sit where the code changes path: positions at and past the end,
 * lengths around the inline limit, views into the string being changed, and extreme integers.
 */
#include "tokens/str.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

#include "tokens/token.h"

namespace tok {
namespace {

std::string_view sv(Str s) { return std::string_view(s.data(), s.size()); }

// Searches agree with the standard view's, bounds and empty needles included.
TEST(Str, SearchesAgreeWithTheStandardView) {
  const char* hay[] = {"", "a", "abcabc", "aaa", "xyz::abc::"};
  const char* needles[] = {"", "a", "bc", "abc", "::", "zz", "abcabcd"};
  // Inside, at and past the end, and npos, which must not wrap when a search adds to it.
  const size_t positions[] = {0, 1, 2, 3, 6, 7, 100, Str::npos};
  for (const char* h : hay) {
    std::string_view sh(h);
    Str th(h);
    for (size_t pos : positions) {
      for (const char* n : needles) {
        EXPECT_EQ(th.find(Str(n), pos), sh.find(n, pos)) << h << " find " << n << " from " << pos;
        EXPECT_EQ(th.rfind(Str(n), pos), sh.rfind(n, pos)) << h << " rfind " << n << " from " << pos;
        EXPECT_EQ(th.find_first_not_of(Str(n), pos), sh.find_first_not_of(n, pos)) << h << " not of " << n;
      }
      for (char c : {'a', 'c', ':'}) {
        EXPECT_EQ(th.find(c, pos), sh.find(c, pos)) << h << " find " << c << " from " << pos;
        EXPECT_EQ(th.rfind(c, pos), sh.rfind(c, pos)) << h << " rfind " << c << " from " << pos;
      }
      // The standard substr throws past the end and Str's does not, so the position is clamped for
      // both.
      EXPECT_EQ(sv(th.substr(pos > sh.size() ? sh.size() : pos, 2)),
                sh.substr(pos > sh.size() ? sh.size() : pos, 2));
    }
  }
}

TEST(Str, OrdersBytewiseAsUnsigned) {
  EXPECT_LT(Str("a"), Str("b"));
  EXPECT_LT(Str("ab"), Str("abc"));
  // Where plain char is signed, the byte C3 is negative and would sort before z.
  EXPECT_LT(Str("z"), Str("\xC3\xA9"));  // UTF-8 sorts after ASCII
  EXPECT_FALSE(Str("abc") < Str("abc"));
  EXPECT_TRUE(Str("ab").starts_with("a") && Str("ab").ends_with('b') && !Str("").starts_with('a'));
}

// Lengths around the 15 characters kept inline, where the storage changes.
TEST(String, GrowsAcrossTheInlineLimitKeepingItsText) {
  for (size_t n : {0u, 1u, 14u, 15u, 16u, 31u, 32u, 100u}) {
    String s;
    std::string expect;
    for (size_t i = 0; i < n; ++i) {
      s.push_back(static_cast<char>('a' + i % 26));
      expect.push_back(static_cast<char>('a' + i % 26));
    }
    EXPECT_EQ(sv(s), expect);
    EXPECT_EQ(s.c_str()[n], '\0');
    // For inline text, a moved string must point at its own buffer, not the source's.
    String copy(s), moved(static_cast<String&&>(String(s)));
    EXPECT_EQ(copy, s);
    EXPECT_EQ(moved, s);
    copy += s;
    EXPECT_EQ(sv(copy), expect + expect);
    moved = copy;
    EXPECT_EQ(moved, copy);
    moved = String("short");
    EXPECT_EQ(moved, "short");
  }
}

// Text taken from the string itself survives the reallocation it causes.
TEST(String, AppendsAndAssignsPartsOfItself) {
  String s("0123456789");
  // 10 characters are held and 15 fit, so 10 more force growth while the source lies in the old
  // storage.
  s.append(Str(s));
  EXPECT_EQ(s, "01234567890123456789");
  // The view is cut to 15 characters; 20 held of 31 leaves room for 11, so this reallocates again.
  s.append(s.view().substr(5, 20));
  EXPECT_EQ(s, "01234567890123456789567890123456789");
  // Five characters fit, so they are moved down within the same storage.
  s.assign(s.view().substr(30));
  EXPECT_EQ(s, "56789");
  String big(40, 'x');
  big.assign(big.view().substr(30));
  EXPECT_EQ(big, "xxxxxxxxxx");
}

TEST(String, EditsInPlace) {
  String s("hello world");
  s.insert(5, ",");
  EXPECT_EQ(s, "hello, world");
  s.erase(0, 7);
  EXPECT_EQ(s, "world");
  s.erase(3);
  EXPECT_EQ(s, "wor");
  s.resize(5, '!');
  EXPECT_EQ(s, "wor!!");
  s.resize(1);
  EXPECT_EQ(s, "w");
  // One character is left: position 1 would still be accepted, 2 is past the end.
  EXPECT_THROW(s.insert(2, "x"), InternalError);
  EXPECT_THROW(s.erase(2), InternalError);
  EXPECT_EQ("<" + s + '>' + String(2, '.'), "<w>..");
  String big(20, 'b');
  // Swaps inline text with an allocated block.
  s.swap(big);
  EXPECT_EQ(s, String(20, 'b'));
  EXPECT_EQ(big, "w");
}

TEST(String, DecimalDigits) {
  EXPECT_EQ(to_string(0), "0");
  EXPECT_EQ(to_string(-7), "-7");
  EXPECT_EQ(to_string(size_t{18446744073709551615u}), "18446744073709551615");
  EXPECT_EQ(to_string(LLONG_MIN), "-9223372036854775808");
}

}  // namespace
}  // namespace tok
