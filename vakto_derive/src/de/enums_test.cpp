/*
 * Checks the Rust text that deserialize_enum and prepare_enum_variant_enum generate for small enum
 * declarations. Each test parses a declaration with spanned, prints the generated tokens as a
 * string and looks for snippets in it; nothing here compiles or runs the generated Rust. The
 * snippets cover the choice of representation, the numbering of kept variants, the body for an
 * enum with no variants left, and the names that appear in messages and paths.
 */
#include <gtest/gtest.h>

#include "de/de_testing.h"

namespace vakto_derive::de {
namespace {

using testing::code;
using testing::spanned;

tok::String body_of(const testing::Spanned& m) {
  return testing::str(deserialize_enum(*m.params, m->data.variants, m->attrs));
}

// The snippet passes through code so that its spacing matches that of the printed tokens; a raw
// string would often miss.
bool has(const tok::String& text, tok::Str snippet) { return text.find(code(snippet)) != tok::String::npos; }

TEST(DeEnums, DispatchesByRepresentation) {
  struct Case {
    const char* attrs;
    const char* mark;  // what only that representation's body holds
  };
  const Case cases[] = {
      {"", "_vakto::Deserializer::deserialize_enum"},
      {"#[vakto(tag = \"t\")]", "_vakto::private::de::TaggedContentVisitor::<__Field>::new(\"t\")"},
      {"#[vakto(tag = \"t\", content = \"c\")]", "const __FIELDS: &'static [&'static str] = &[\"t\", \"c\"];"},
      {"#[vakto(untagged)]", "let __content = try!(<_vakto::private::de::Content as _vakto::Deserialize>::deserialize(__deserializer));"},
  };
  for (const Case& c : cases) {
    const tok::String text = body_of(spanned(tok::String(c.attrs) + " enum E { A, B { x: u8 } }"));
    // Every body is checked against all four marks, sixteen checks in total. A mark must occur in
    // its own body and be absent from the other three, so a mark shared by two representations
    // would fail too.
    for (const Case& other : cases) EXPECT_EQ(has(text, other.mark), &other == &c) << c.attrs << " / " << other.mark;
  }
}

// Skipped variants get no name and no arm, yet keep their number; `other`
// is counted among the variants that remain.
TEST(DeEnums, KeptVariantsKeepTheirDeclarationNumbers) {
  auto m = spanned("enum E { A(u8), #[vakto(skip)] B, #[vakto(rename = \"x\", alias = \"y\", other)] C }");
  const VariantEnum ve = prepare_enum_variant_enum(m->data.variants, m->attrs);
  EXPECT_EQ(testing::str(ve.variants_const), code("const __VARIANTS: &'static [&'static str] = &[\"A\", \"x\"];"));
  const tok::String ident = testing::str(ve.identifier_items);
  // B is declaration number 1, so the enum goes from __field0 straight to __field2.
  EXPECT_TRUE(has(ident, "enum __Field { __field0, __field2, }")) << ident;
  EXPECT_TRUE(has(ident, "\"y\" => _vakto::export::Ok(__Field::__field2),")) << ident;
  EXPECT_TRUE(has(ident, "_ => { _vakto::export::Ok(__Field::__field2) }")) << ident;
  // Positions count only kept variants: C is second among them and answers to 1u64, although its
  // constructor is __field2.
  EXPECT_TRUE(has(ident, "1u64 => _vakto::export::Ok(__Field::__field2),")) << ident;

  const tok::String text = body_of(m);
  EXPECT_TRUE(has(text, "(__Field::__field0, __variant) =>")) << text;
  EXPECT_TRUE(has(text, "(__Field::__field2, __variant) =>")) << text;
  EXPECT_FALSE(has(text, "__Field::__field1")) << text;
}

TEST(DeEnums, WithoutVariantsOnlyTheAccessErrorCanComeBack) {
  for (const char* src : {"enum E {}", "enum E { #[vakto(skip_deserializing)] A(u8) }"}) {
    auto m = spanned(src);
    const tok::String text = body_of(m);
    EXPECT_TRUE(has(text, "const __VARIANTS: &'static [&'static str] = &[];")) << src;
    // With no variants __Field has no values, so the empty match is accepted as exhaustive and the
    // success side of the map can never run.
    EXPECT_TRUE(has(text, "{ _vakto::export::Result::map(_vakto::de::EnumAccess::variant::<__Field>(__data), "
                          "|(__impossible, _)| match __impossible {}) }"))
        << text;
    EXPECT_FALSE(has(text, "match try!(_vakto::de::EnumAccess::variant(__data))")) << src;
  }
}

// The framework hears the deserialize name; people read the type's own.
TEST(DeEnums, NamesOfTheContainer) {
  const tok::String renamed = body_of(spanned("#[vakto(rename = \"Outer\")] enum E { A }"));
  EXPECT_TRUE(has(renamed, "_vakto::export::Formatter::write_str(__formatter, \"enum E\")")) << renamed;
  EXPECT_TRUE(has(renamed, "__deserializer, \"Outer\", __VARIANTS,")) << renamed;
  const tok::String remote = body_of(spanned("#[vakto(remote = \"m::Other\")] enum E { A }"));
  // The message takes the last segment of the remote path, while the constructor below keeps the
  // whole path.
  EXPECT_TRUE(has(remote, "_vakto::export::Formatter::write_str(__formatter, \"enum Other\")")) << remote;
  EXPECT_TRUE(has(remote, "_vakto::export::Ok(m::Other::A)")) << remote;
}

}  // namespace
}  // namespace vakto_derive::de
