/*
 * Checks the generated body for adjacently tagged enums by searching its printed tokens for
 * expected snippets, and in one test by the source position given to a path. Each input enum
 * declares the tag `t` and the content `c`.
 */
#include <gtest/gtest.h>

#include "de/de_testing.h"

namespace vakto_derive::de {
namespace {

using testing::code;
using testing::spanned;
using Spans = tok::Vec<tok::String>;

// The tag and content names are passed here as fixed strings, not read from the attributes, so
// inputs should declare the same two. Other settings, such as deny_unknown_fields and the rename,
// do come from the parsed attributes.
tok::TokenStream adjacent_body(const testing::Spanned& m) {
  return deserialize_adjacently_tagged_enum(*m.params, m->data.variants, m->attrs, "t", "c").tokens;
}

bool has(const tok::String& text, tok::Str snippet) { return text.find(code(snippet)) != tok::String::npos; }

// What the map may lack: the content, which unit variants never need and
// newtype variants may make from nothing.
TEST(DeAdjacent, MissingContentByDeclaredShape) {
  struct Case {
    const char* variants;
    const char* missing;
  };
  // The first case has one variant of each kind: own arms for the unit and the newtype, and `_`
  // for the struct. A struct variant alone leaves a bare error without a match. A skipped A
  // removes its arm but keeps B at `__field1`. A newtype with `deserialize_with` shares the `_`
  // arm with the tuple, so only A, at `__field2`, is named.
  const Case cases[] = {
      {"A, B(i32), C { x: i32 }",
       "match __field { __Field::__field0 => _vakto::export::Ok(E::A), "
       "__Field::__field1 => _vakto::private::de::missing_field(\"c\").map(E::B), "
       "_ => _vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field(\"c\")) }"},
      {"C { x: i32 }", "_vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field(\"c\"))"},
      {"#[vakto(skip)] A, B(i32)", "match __field { __Field::__field1 => _vakto::private::de::missing_field(\"c\").map(E::B), }"},
      {"#[vakto(deserialize_with = \"f\")] B(i32), T(u8, u8), A",
       "match __field { __Field::__field2 => _vakto::export::Ok(E::A), "
       "_ => _vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field(\"c\")) }"},
      // Serialized as the tag alone, a skipped newtype field is read back
      // from nothing as well.
      {"B(#[vakto(skip_deserializing)] String)",
       "match __field { __Field::__field0 => _vakto::export::Ok(E::B(_vakto::export::Default::default())), }"},
  };
  for (const Case& c : cases) {
    auto m = spanned(tok::String("#[vakto(tag = \"t\", content = \"c\")] enum E { ") + c.variants + " }");
    const tok::String text = testing::str(adjacent_body(m));
    // The `None =>` prefix ties the snippet to the arm for a map that ends after the tag; the
    // expression found elsewhere in the body would not count.
    EXPECT_TRUE(has(text, tok::String("_vakto::export::None => ") + c.missing)) << c.variants << "\n" << text;
  }
}

TEST(DeAdjacent, MissingFieldCallIsSpannedAtTheVariant) {
  // B stands on the third line after two spaces, hence `3:3`. The unit variant A makes no such
  // call, so a single span is expected.
  auto m = spanned("#[vakto(tag = \"t\", content = \"c\")] enum E {\n  A,\n  B(i32) }");
  EXPECT_EQ(m.path_spans(adjacent_body(m), "missing_field"),
            (Spans{"3:3"}));
}

// Under deny_unknown_fields only the two names are keys; otherwise every
// other key's value is skipped wherever it stands.
TEST(DeAdjacent, KeyVisitorFollowsDenyUnknownFields) {
  auto open = spanned("#[vakto(tag = \"t\", content = \"c\")] enum E { A }");
  const tok::String o = testing::str(adjacent_body(open));
  EXPECT_TRUE(has(o, "while let _vakto::export::Some(__k) = try!(_vakto::de::MapAccess::next_key_seed(&mut __map, "
                     "_vakto::private::de::TagContentOtherFieldVisitor { tag: \"t\", content: \"c\", }))"))
      << o;
  // The search is for the visitor's full name, because `TagOrContentField` itself does appear in
  // this form, as the result of the key loop.
  EXPECT_FALSE(has(o, "TagOrContentFieldVisitor")) << o;

  auto deny = spanned("#[vakto(tag = \"t\", content = \"c\", deny_unknown_fields)] enum E { A }");
  const tok::String d = testing::str(adjacent_body(deny));
  EXPECT_TRUE(has(d, "match try!(_vakto::de::MapAccess::next_key_seed(&mut __map, "
                     "_vakto::private::de::TagOrContentFieldVisitor { tag: \"t\", content: \"c\", }))"))
      << d;
  // This shorter name is also the beginning of the visitor's name, so one check rules out both the
  // key type and its visitor.
  EXPECT_FALSE(has(d, "TagContentOtherField")) << d;
  EXPECT_FALSE(has(d, "IgnoredAny")) << d;
}

// Both matches over `__Field` become empty: the one in the seed and the one after buffered
// content. The rename reaches only the name passed to the deserializer; the expecting text still
// says `E`.
TEST(DeAdjacent, WithoutKeptVariantsNoArmIsNeeded) {
  auto m = spanned("#[vakto(tag = \"t\", content = \"c\", rename = \"Outer\")] enum E { #[vakto(skip)] A }");
  const tok::String text = testing::str(adjacent_body(m));
  EXPECT_TRUE(has(text, "match self.field {}")) << text;
  EXPECT_TRUE(has(text, "let __deserializer = _vakto::private::de::ContentDeserializer::<__A::Error>::new(__content); "
                        "match try!(_vakto::de::MapAccess::next_value::<__Field>(&mut __map)) {}"))
      << text;
  EXPECT_TRUE(has(text, "_vakto::export::None => _vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field(\"c\"))"))
      << text;
  EXPECT_TRUE(has(text, "_vakto::export::Formatter::write_str(__formatter, \"adjacently tagged enum E\")")) << text;
  EXPECT_TRUE(has(text, "__deserializer, \"Outer\", __FIELDS,")) << text;
}

}  // namespace
}  // namespace vakto_derive::de
