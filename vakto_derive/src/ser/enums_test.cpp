/*
 * Checks the generated enum arms, starting from small Rust enums written as strings. `spanned`
 * gives a model with its parameters, `body_of` generates the `serialize` body from it, and the
 * tests compare either the text or the spans of calls with a given last path segment. A span such
 * as `2:5` is the line and column in the source string, so the line breaks and indentation inside
 * those strings are part of the test.
 */
#include <gtest/gtest.h>

#include "ser/ser_testing.h"

namespace vakto_derive::ser {
namespace {

using testing::code;
using testing::spanned;
using Spans = tok::Vec<tok::String>;

tok::TokenStream body_of(const testing::Spanned& m) { return serialize_body(*m, *m.params).tokens; }

// Only the call that hands over the newtype field depends on its type; the
// `serialize_with` variant `B` and the unit `C` keep the call site.
TEST(SerEnums, NewtypeVariantCallIsSpannedAtTheFieldInEveryRepresentation) {
  struct Case {
    const char* attrs;
    const char* path;
    Spans spans;
  };
  // The adjacent row lists five spans in output order: tag and content of `A`, tag and content of
  // `B`, and the tag of `C`. Only the content of `A` is at the field. In the other rows `C` makes
  // a different call and adds no span.
  const Case cases[] = {
      {"", "serialize_newtype_variant", {"2:5", "call site"}},
      {"#[vakto(tag = \"t\")]", "serialize_tagged_newtype", {"2:5", "call site"}},
      {"#[vakto(tag = \"t\", content = \"c\")]", "serialize_field",
       {"call site", "2:5", "call site", "call site", "call site"}},
      {"#[vakto(untagged)]", "serialize", {"2:5", "call site"}},
  };
  for (const Case& c : cases) {
    auto m = spanned(tok::String(c.attrs) + " enum E { A(\n    u8), #[vakto(serialize_with = \"f\")] B(u8), C }");
    EXPECT_EQ(m.path_spans(body_of(m), c.path), c.spans) << c.attrs;
  }
}

TEST(SerEnums, SerializeWithAndUnitRowsStayAtTheCallSite) {
  auto ext = spanned("enum E {\n #[vakto(serialize_with = \"f\")] B(\n u8), C }");
  EXPECT_EQ(ext.path_spans(body_of(ext), "serialize_newtype_variant"), (Spans{"call site"}));
  EXPECT_EQ(ext.path_spans(body_of(ext), "serialize_unit_variant"), (Spans{"call site"}));
  // The three calls are the tag and content of `B` and the tag of `C`.
  auto adj = spanned("#[vakto(tag = \"t\", content = \"c\")] enum E {\n #[vakto(serialize_with = \"f\")] B(\n u8), C }");
  EXPECT_EQ(adj.path_spans(body_of(adj), "serialize_field"), (Spans{"call site", "call site", "call site"}));
}

TEST(SerEnums, SkippedVariantFailsAtRunTimeWhateverItsShapeAndNames) {
  // The renames to `R` and `x` must not show up in the messages.
  auto m = spanned(R"(#[vakto(untagged, rename = "R")] enum E {
    #[vakto(skip_serializing, rename = "x")] A { a: u8 },
    #[vakto(skip_serializing, bound = "")] B(u8, u8),
    #[vakto(skip_serializing)] C,
  })");
  EXPECT_EQ(testing::str(body_of(m)), code(R"(match *self {
    E::A { .. } => _vakto::export::Err(_vakto::ser::Error::custom("the enum variant E::A cannot be serialized")),
    E::B ( .. ) => _vakto::export::Err(_vakto::ser::Error::custom("the enum variant E::B cannot be serialized")),
    E::C => _vakto::export::Err(_vakto::ser::Error::custom("the enum variant E::C cannot be serialized")),
  })"));
}

TEST(SerEnums, InternallyTaggedTupleVariantIsAnInternalError) {
  // The checks refuse `tag` with a tuple variant; reaching here is a bug.
  auto m = spanned("enum E { A(u8, u8) }");
  try {
    serialize_internally_tagged_variant(*m.params, m->data.variants.front(), m->attrs, "t");
    ADD_FAILURE() << "tuple variant went through";
  } catch (const tok::InternalError& e) {
    EXPECT_STREQ(e.what(), "internal error: entered unreachable code: checked in vakto_derive_internals");
  }
}

TEST(SerEnums, ArmsBindEveryFieldByTheDeclaredStyle) {
  // `N` becomes a unit yet still binds its skipped field, as do `T` and `S`.
  auto m = spanned(R"(#[vakto(untagged)] enum E {
    N(#[vakto(skip_serializing)] u8),
    T(u8, #[vakto(skip_serializing)] u8),
    S { a: u8, #[vakto(skip_serializing)] b: u8 },
  })");
  tok::String text = testing::str(body_of(m));
  EXPECT_NE(text.find(code("E::N(ref __field0) => _vakto::Serializer::serialize_unit(__serializer),")),
            tok::String::npos) << text;
  EXPECT_NE(text.find(code("E::T(ref __field0, ref __field1) =>")), tok::String::npos) << text;
  EXPECT_NE(text.find(code("E::S { ref a, ref b } =>")), tok::String::npos) << text;
}

}  // namespace
}  // namespace vakto_derive::ser
