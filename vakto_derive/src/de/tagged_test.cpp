#include <gtest/gtest.h>

#include "de/de_testing.h"

namespace vakto_derive::de {
namespace {

using testing::code;
using testing::spanned;

tok::String internal_body(const testing::Spanned& m) {
  return testing::str(deserialize_internally_tagged_enum(*m.params, m->data.variants, m->attrs, "type"));
}
tok::String untagged_body(const testing::Spanned& m) {
  return testing::str(deserialize_untagged_enum(*m.params, m->data.variants, m->attrs));
}

bool has(const tok::String& text, tok::Str snippet) { return text.find(code(snippet)) != tok::String::npos; }

TEST(DeTagged, InternallyTaggedMatchesTheTagAndReadsTheRest) {
  auto m = spanned("#[vakto(tag = \"type\")] enum E { A { x: i32 }, #[vakto(skip)] B, C }");
  const tok::String text = internal_body(m);
  EXPECT_TRUE(has(text, "const __VARIANTS: &'static [&'static str] = &[\"A\", \"C\"]; "
                        "let __tagged = try!(_vakto::Deserializer::deserialize_any(__deserializer, "
                        "_vakto::private::de::TaggedContentVisitor::<__Field>::new(\"type\")));"))
      << text;
  EXPECT_TRUE(has(text, "__Field::__field2 => { try!(_vakto::Deserializer::deserialize_any("
                        "_vakto::private::de::ContentDeserializer::<__D::Error>::new(__tagged.content), "
                        "_vakto::private::de::InternallyTaggedUnitVisitor::new(\"E\", \"C\"))); "
                        "_vakto::export::Ok(E::C) }"))
      << text;
  EXPECT_TRUE(has(text, "_vakto::private::de::ContentDeserializer::<__D::Error>::new(__tagged.content), __Visitor"))
      << text;
  EXPECT_FALSE(has(text, "__field1")) << text;

  auto none = spanned("#[vakto(tag = \"type\")] enum E { #[vakto(skip)] A }");
  EXPECT_TRUE(has(internal_body(none), "match __tagged.tag {}")) << internal_body(none);
}

TEST(DeTagged, UntaggedTriesEachKeptVariantOnTheSameBuffer) {
  auto m = spanned("#[vakto(untagged, rename = \"Outer\")] enum E { A(i32), #[vakto(skip)] S(u8), B(String) }");
  EXPECT_EQ(untagged_body(m),
            code("let __content = try!(<_vakto::private::de::Content as _vakto::Deserialize>::deserialize(__deserializer));"
                 "if let _vakto::export::Ok(__ok) = _vakto::export::Result::map(<i32 as _vakto::Deserialize>::deserialize("
                 "_vakto::private::de::ContentRefDeserializer::<__D::Error>::new(&__content)), E::A) {"
                 " return _vakto::export::Ok(__ok); }"
                 "if let _vakto::export::Ok(__ok) = _vakto::export::Result::map(<String as _vakto::Deserialize>::deserialize("
                 "_vakto::private::de::ContentRefDeserializer::<__D::Error>::new(&__content)), E::B) {"
                 " return _vakto::export::Ok(__ok); }"
                 "_vakto::export::Err(_vakto::de::Error::custom(\"data did not match any variant of untagged enum E\"))"));

  // A block body is braced where the attempt stands.
  auto block = spanned("#[vakto(untagged)] enum E { A { x: u8 } }");
  const tok::String braced = untagged_body(block);
  EXPECT_NE(braced.find(code("if let _vakto::export::Ok(__ok) =") + " {"), tok::String::npos) << braced;

  auto none = spanned("#[vakto(untagged)] enum E { #[vakto(skip_deserializing)] A }");
  EXPECT_EQ(untagged_body(none),
            code("let __content = try!(<_vakto::private::de::Content as _vakto::Deserialize>::deserialize(__deserializer));"
                 "_vakto::export::Err(_vakto::de::Error::custom(\"data did not match any variant of untagged enum E\"))"));
}

}  // namespace
}  // namespace vakto_derive::de
