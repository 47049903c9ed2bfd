/*
 * Pins down the behaviour of RenameRule with tables of inputs and expected outputs. Parsing and
 * its error message are tested first, then the two conversions, which share the Case struct but
 * need separate tables because variants and fields start from different conventions. Non-ASCII
 * text is spelled as UTF-8 byte escapes, so the expected bytes do not depend on the encoding of
 * the source.
 */
#include "internals/case.h"

#include <gtest/gtest.h>

namespace vakto_derive::internals {
namespace {

TEST(RenameRule, FromStrAcceptsExactlyTheEightSpellings) {
  const std::pair<const char*, RenameRule> known[] = {
      {"lowercase", RenameRule::LowerCase},
      {"UPPERCASE", RenameRule::UPPERCASE},
      {"PascalCase", RenameRule::PascalCase},
      {"camelCase", RenameRule::CamelCase},
      {"snake_case", RenameRule::SnakeCase},
      {"SCREAMING_SNAKE_CASE", RenameRule::ScreamingSnakeCase},
      {"kebab-case", RenameRule::KebabCase},
      {"SCREAMING-KEBAB-CASE", RenameRule::ScreamingKebabCase},
  };
  // The spelling is added to each message, since the loop would otherwise not show which row
  // failed.
  for (const auto& [text, rule] : known) {
    auto parsed = RenameRule::from_str(text);
    // ASSERT rather than EXPECT: it leaves the test before an empty optional is dereferenced
    // below.
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(*parsed, rule) << text;
  }
  // Near misses: wrong capitals, a trailing space, mixed separators, the empty text, and the name
  // of None, which must not be accepted as a rule.
  for (const char* bad : {"", "none", "None", "Snake_Case", "Lowercase", "snake_case ", "kebab_case"})
    EXPECT_FALSE(RenameRule::from_str(bad).has_value()) << bad;
}

TEST(RenameRule, UnknownRuleMessageQuotesTheValueInDebugForm) {
  EXPECT_EQ(RenameRule::unknown_rule_message("Lowercase"),
            "unknown rename rule for #[vakto(rename_all = \"Lowercase\")]");
  // A quote and a newline in the value must come out escaped, so that the message stays on one
  // line and the quoted value has a clear end.
  EXPECT_EQ(RenameRule::unknown_rule_message("a\"b\n"),
            "unknown rename rule for #[vakto(rename_all = \"a\\\"b\\n\")]");
}

// `in` and `out` point at string literals, so the rows own no memory.
struct Case {
  RenameRule rule;
  const char* in;
  const char* out;
};

// The rows with one letter, no letters or an existing underscore fix the edges of word splitting.
// "X\xCE\xA3y" decodes to X, U+03A3 and y: the middle character is uppercase in the table and gets
// an underscore, but ASCII lowering leaves its bytes alone.
TEST(RenameRule, ApplyToVariant) {
  const Case cases[] = {
      {RenameRule::None, "VeryTasty", "VeryTasty"},
      {RenameRule::PascalCase, "VeryTasty", "VeryTasty"},
      {RenameRule::LowerCase, "VeryTasty", "verytasty"},
      {RenameRule::UPPERCASE, "VeryTasty", "VERYTASTY"},
      {RenameRule::CamelCase, "ValueOne", "valueOne"},
      {RenameRule::CamelCase, "\xC3\x89t\xC3\xA9", "\xC3\x89t\xC3\xA9"},  // Été: non-ASCII start stays
      {RenameRule::SnakeCase, "VeryTasty", "very_tasty"},
      {RenameRule::SnakeCase, "IOError", "i_o_error"},
      {RenameRule::SnakeCase, "A_B", "a__b"},
      {RenameRule::SnakeCase, "A", "a"},
      {RenameRule::SnakeCase, "", ""},
      // Uppercase by Unicode gets the underscore but keeps its case.
      {RenameRule::SnakeCase, "A\xC3\x89", "a_\xC3\x89"},
      {RenameRule::SnakeCase, "X\xCE\xA3y", "x_\xCE\xA3y"},  // Greek capital sigma
      {RenameRule::SnakeCase, "Ab\xC3\xA9", "ab\xC3\xA9"},    // lower é: no underscore
      {RenameRule::ScreamingSnakeCase, "VeryTasty", "VERY_TASTY"},
      {RenameRule::KebabCase, "VeryTasty", "very-tasty"},
      {RenameRule::KebabCase, "A_B", "a--b"},
      {RenameRule::ScreamingKebabCase, "VeryTasty", "VERY-TASTY"},
      {RenameRule::ScreamingKebabCase, "A", "A"},
  };
  // The kind is cast to int because its underlying type is uint8_t, which a stream could print as
  // a character.
  for (const Case& c : cases)
    EXPECT_EQ(c.rule.apply_to_variant(c.in), c.out) << int(c.rule.kind()) << " " << c.in;
}

// Leading, trailing and doubled underscores are covered because the Pascal and camel forms drop
// them, while the kebab forms turn them into hyphens. The "__" row under CamelCase exercises the
// empty result, where there is no first letter to lower.
TEST(RenameRule, ApplyToField) {
  const Case cases[] = {
      {RenameRule::None, "very_tasty", "very_tasty"},
      {RenameRule::LowerCase, "user_id", "user_id"},
      {RenameRule::LowerCase, "UserId", "UserId"},
      {RenameRule::SnakeCase, "very_tasty", "very_tasty"},
      {RenameRule::UPPERCASE, "very_tasty", "VERY_TASTY"},
      {RenameRule::ScreamingSnakeCase, "very_tasty", "VERY_TASTY"},
      {RenameRule::PascalCase, "very_tasty", "VeryTasty"},
      {RenameRule::PascalCase, "_private_key", "PrivateKey"},
      {RenameRule::PascalCase, "field_1b", "Field1b"},
      {RenameRule::PascalCase, "trailing_", "Trailing"},
      {RenameRule::PascalCase, "__", ""},
      {RenameRule::PascalCase, "\xC3\xA9t\xC3\xA9_x", "\xC3\xA9t\xC3\xA9X"},  // é is not ASCII: stays, clears flag
      {RenameRule::CamelCase, "user_id", "userId"},
      {RenameRule::CamelCase, "__", ""},
      {RenameRule::CamelCase, "_a_b", "aB"},
      {RenameRule::KebabCase, "very_tasty", "very-tasty"},
      {RenameRule::ScreamingKebabCase, "user_id", "USER-ID"},
      {RenameRule::CamelCase, "0", "0"},
      {RenameRule::ScreamingKebabCase, "1", "1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.rule.apply_to_field(c.in), c.out) << int(c.rule.kind()) << " " << c.in;
}

}  // namespace
}  // namespace vakto_derive::internals
