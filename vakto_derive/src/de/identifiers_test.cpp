/*
 * Checks the Rust text generated for identifiers, from the bare visitor methods up to the __Field
 * enum and user-written identifier enums. The first tests build entries by hand and inspect the
 * match arms; the later ones parse declarations so that container attributes take part in the
 * choice. Expected snippets mostly go through code to match the printed token spacing, and all
 * checks are text searches on the generated code.
 */
#include <gtest/gtest.h>

#include "de/de_testing.h"
#include "quote/quote.h"

namespace vakto_derive::de {
namespace {

using testing::code;
using testing::spanned;

// The number i only forms the constructor name, as 2 gives __field2. The position that the
// generated code matches comes from the place in the vector, so a test can leave gaps between the
// two.
IdentifierEntry entry(const char* name, size_t i, tok::Vec<tok::String> aliases) {
  return IdentifierEntry{name, field_i(i), std::move(aliases)};
}

// Capture stays off here, so the text holds visit_u64, visit_str and visit_bytes.
tok::String methods(const tok::Vec<IdentifierEntry>& entries, bool is_variant,
                    const tok::Opt<tok::TokenStream>& fallthrough = tok::none) {
  return testing::str(deserialize_identifier(quote::quote("__Field"), entries, is_variant, fallthrough, false));
}

TEST(DeIdentifiers, NamesComeFromTheAliasesAndPositionsFromTheEntries) {
  // Entries 0 and 2 (a skipped field between them); aliases then the name.
  const tok::String text = methods({entry("n", 0, {"a", "b", "n"}), entry("c", 2, {"c"}), entry("d", 3, {"a"})}, false);
  EXPECT_NE(text.find(code(R"(match __value {
      0u64 => _vakto::export::Ok(__Field::__field0),
      1u64 => _vakto::export::Ok(__Field::__field2),
      2u64 => _vakto::export::Ok(__Field::__field3),
      _ => _vakto::export::Err(_vakto::de::Error::invalid_value(
          _vakto::de::Unexpected::Unsigned(__value), &"field index 0 <= i < 3",)),
  })")), tok::String::npos) << text;
  // A name two entries accept gets both arms: the first wins.
  EXPECT_NE(text.find(code(R"(match __value {
      "a" => _vakto::export::Ok(__Field::__field0),
      "b" => _vakto::export::Ok(__Field::__field0),
      "n" => _vakto::export::Ok(__Field::__field0),
      "c" => _vakto::export::Ok(__Field::__field2),
      "a" => _vakto::export::Ok(__Field::__field3),
      _ => { _vakto::export::Err(_vakto::de::Error::unknown_field(__value, __FIELDS)) }
  })")), tok::String::npos) << text;
  // Bytes are reported as text.
  EXPECT_NE(text.find(code(R"(b"n" => _vakto::export::Ok(__Field::__field0),
      b"c" => _vakto::export::Ok(__Field::__field2),
      b"a" => _vakto::export::Ok(__Field::__field3),
      _ => {
          let __value = &_vakto::export::from_utf8_lossy(__value);
          _vakto::export::Err(_vakto::de::Error::unknown_field(__value, __FIELDS))
      })")), tok::String::npos) << text;
}

TEST(DeIdentifiers, WithoutEntriesOnlyTheFallbackArmsRemain) {
  const tok::String text = methods({}, true);
  // With no entries the bound is 0 and every number is refused. The repetition expands to nothing,
  // which leaves a match with a wildcard arm alone.
  EXPECT_NE(text.find(code(R"(match __value {
      _ => _vakto::export::Err(_vakto::de::Error::invalid_value(
          _vakto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 0",)),
  })")), tok::String::npos) << text;
  EXPECT_NE(text.find(code(R"(match __value {
      _ => { _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS)) }
  })")), tok::String::npos) << text;
  EXPECT_NE(text.find(code("\"variant identifier\"")), tok::String::npos);
}

TEST(DeIdentifiers, AFallthroughTakesUnknownNamesButNotPositions) {
  const tok::String text = methods({entry("a", 0, {"a"})}, true, quote::quote("_vakto::export::Ok(__Field::__field0)"));
  // The conversion to text serves the default error arm only, so a fallthrough removes both the
  // conversion and unknown_variant.
  EXPECT_EQ(text.find("from_utf8_lossy"), tok::String::npos);
  EXPECT_EQ(text.find("unknown_variant"), tok::String::npos);
  // visit_u64 ignores the fallthrough, so a position past the end still gives an error.
  EXPECT_NE(text.find("invalid_value"), tok::String::npos);
}

TEST(DeIdentifiers, ByteNamesHoldTheUtf8BytesOfTheName) {
  const tok::String text = methods({entry("é\"\\", 0, {"é\"\\"})}, false);
  // The name is é, a quote and a backslash. In UTF-8 é is the two bytes c3 a9, written as hex
  // escapes, and the other two characters are escaped with a backslash. The search string is
  // written in printed form directly, where => appears as two spaced signs.
  EXPECT_NE(text.find("b\"\\xc3\\xa9\\\"\\\\\" = > _vakto"), tok::String::npos) << text;
}

TEST(DeIdentifiers, GeneratedIdentifierVariantsFollowTheFallthroughRule) {
  struct Case {
    const char* src;
    bool is_variant;
    // Index into the entries passed to the function, not a variant number.
    tok::Opt<size_t> other;
    const char* field_enum;
  };
  // The rows follow the order of the cases in the function: tolerated unknown fields add __ignore,
  // denied ones add nothing, and a flattened field adds __other with its lifetime. The variant
  // rows add no extra member, with or without `other`, since that variant is already among the
  // entries.
  const Case cases[] = {
      {"struct S { a: u8 }", false, tok::none, "enum __Field { __field0, __ignore, }"},
      {"#[vakto(deny_unknown_fields)] struct S { a: u8 }", false, tok::none, "enum __Field { __field0, }"},
      // Capture goes before deny_unknown_fields.
      {"#[vakto(deny_unknown_fields)] struct S { a: u8, #[vakto(flatten)] m: M }", false, tok::none,
       "enum __Field<'de> { __field0, __other(_vakto::private::de::Content<'de>), }"},
      {"struct S { a: u8 }", true, tok::none, "enum __Field { __field0, }"},
      {"struct S { a: u8 }", true, 0, "enum __Field { __field0, }"},
  };
  for (const Case& c : cases) {
    auto m = spanned(c.src);
    const tok::Vec<IdentifierEntry> entries = {entry("a", 0, {"a"})};
    const tok::String text = testing::str(deserialize_generated_identifier(entries, m->attrs, c.is_variant, c.other));
    EXPECT_NE(text.find(code(c.field_enum)), tok::String::npos) << c.src << "\n" << text;
    // A flattened field causes capture only for field identifiers.
    const bool captures = m->attrs.has_flatten() && !c.is_variant;
    // The borrowed visit methods exist only in capture mode and the position arms only outside it,
    // so the two checks must give opposite results for each row.
    EXPECT_EQ(text.find("visit_borrowed_str") != tok::String::npos, captures) << c.src;
    EXPECT_EQ(text.find(code("0u64 =>")) != tok::String::npos, !captures) << c.src;
  }
  auto m = spanned("struct S { a: u8 }");
  // The single entry has index 0, so 1 is the smallest index that must be refused.
  EXPECT_THROW(deserialize_generated_identifier({entry("a", 0, {"a"})}, m->attrs, true, 1), tok::InternalError);
}

TEST(DeIdentifiers, CustomIdentifiersOnlyForIdentifierEnums) {
  auto m = spanned("enum E { A }");
  EXPECT_THROW(deserialize_custom_identifier(*m.params, m->data.variants, m->attrs), tok::InternalError);
  // B is skipped for deserialization yet keeps its name and position, because the function for
  // custom identifiers does not consult that attribute. C is last and a newtype, so it becomes the
  // catch-all and the bound is 2.
  auto f = spanned("#[vakto(field_identifier)] enum F { A, #[vakto(skip_deserializing)] B, C(String) }");
  const tok::String text = testing::str(deserialize_custom_identifier(*f.params, f->data.variants, f->attrs));
  // The newtype takes unknown names: no constant, no position for it.
  EXPECT_EQ(text.find("__FIELDS"), tok::String::npos);
  EXPECT_NE(text.find(code("\"B\" => _vakto::export::Ok(F::B),")), tok::String::npos) << text;
  EXPECT_NE(text.find(code("\"field index 0 <= i < 2\"")), tok::String::npos);
  // The end of the snippet is appended in printed token form: it names the constructor that
  // receives the deserialized inner value.
  EXPECT_NE(text.find(code("_vakto::Deserialize::deserialize(_vakto::private::de::IdentifierDeserializer::from(__value))")
                          .append(" , F : : C")),
            tok::String::npos) << text;
}

}  // namespace
}  // namespace vakto_derive::de
