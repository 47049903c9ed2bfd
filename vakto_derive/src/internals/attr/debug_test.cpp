#include "internals/attr/debug.h"

#include <gtest/gtest.h>

namespace vakto_derive::internals::attr {
namespace {

TEST(DebugStr, EscapesLikeAValueInMessages) {
  const std::pair<tok::String, const char*> cases[] = {
      {"", R"("")"},
      {"a::b", R"("a::b")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"'a + 'b", R"("\'a + \'b")"},
      {"back\\slash", R"("back\\slash")"},
      {"a\nb\tc\rd", R"("a\nb\tc\rd")"},
      {tok::String("\0", 1), R"("\u{0}")"},
      {"\x1b\x7f", R"("\u{1b}\u{7f}")"},
      {" ", R"(" ")"},
      {"\xC2\xA0", R"("\u{a0}")"},            // no-break space is Zs, not the plain space
      {"\xE2\x80\x8B", R"("\u{200b}")"},      // zero-width space (Cf)
      {"\xE2\x80\xA8", R"("\u{2028}")"},      // line separator
      {"e\xCC\x81", R"("e\u{301}")"},         // combining acute accent
      {"\xE0\xA4\xBE", R"("\u{93e}")"},       // Devanagari vowel sign (Mc)
      {"\xE2\x83\x9D", R"("\u{20dd}")"},      // enclosing circle (Me)
      {"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", "\"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\""},
      {"\xF3\xA0\x80\x81", R"("\u{e0001}")"},  // language tag (Cf)
      {"\xF4\x8F\xBF\xBF", R"("\u{10ffff}")"}, // noncharacter, unassigned
      {"\xEE\x80\x80", R"("\u{e000}")"},       // private use
      {"\xFF", "\"\xEF\xBF\xBD\""},            // not UTF-8
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(debug_str(in), out) << in;
}

}  // namespace
}  // namespace vakto_derive::internals::attr
