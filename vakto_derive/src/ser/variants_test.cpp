/*
 * Parses small enum definitions, generates serialization code for their variants and compares it
 * with hand-written Rust. The tests call the tuple or struct generator directly with a chosen
 * tagging, except the last, which builds a whole body and checks spans instead of text. Expected
 * code goes through `code()`, so its line breaks don't matter.
 */
#include <gtest/gtest.h>

#include "ser/ser_testing.h"

namespace vakto_derive::ser {
namespace {

using testing::code;
using testing::spanned;
using Spans = tok::Vec<tok::String>;

// A plain field adds to a constant, an unconditionally skipped one adds nothing, and
// `skip_serializing_if` adds a run-time term. In the second case field 0 gives the 1, and the term
// still says `__field2` because bindings keep their position in the variant. In the last case `b`
// has both attributes and gets no term: the unconditional skip wins.
TEST(SerVariants, LengthCountsSerializedFieldsByTheirBindings) {
  struct Case {
    const char* variant;
    const char* open;
  };
  const Case cases[] = {
      {"V(#[vakto(skip_serializing)] u8, #[vakto(skip_serializing)] u8)",
       "_vakto::Serializer::serialize_tuple(__serializer, 0)"},
      {"V(u8, #[vakto(skip_serializing)] u8, #[vakto(skip_serializing_if = \"z\")] u8)",
       "_vakto::Serializer::serialize_tuple(__serializer, "
       "{ let mut __vakto_len = 1; __vakto_len += if z(__field2) { 0 } else { 1 }; __vakto_len })"},
      {"V(u8, u8, #[vakto(skip_serializing)] u8)", "_vakto::Serializer::serialize_tuple(__serializer, 2)"},
      {"V { a: u8, #[vakto(skip_serializing, skip_serializing_if = \"z\")] b: u8, "
       "#[vakto(skip_serializing_if = \"z\")] c: u8, #[vakto(skip_serializing_if = \"y\")] d: u8 }",
       "_vakto::Serializer::serialize_struct(__serializer, \"E\", { let mut __vakto_len = 1; "
       "__vakto_len += if z(c) { 0 } else { 1 }; __vakto_len += if y(d) { 0 } else { 1 }; __vakto_len },)"},
  };
  for (const Case& c : cases) {
    auto m = spanned(tok::String("#[vakto(untagged)] enum E { ") + c.variant + " }");
    const ast::Variant& v = m->data.variants.front();
    Fragment f = v.style == ast::Style::Struct
                     ? serialize_struct_variant(StructVariant::untagged(), *m.params, v.fields, "E")
                     : serialize_tuple_variant(TupleVariant::untagged(), *m.params, v.fields);
    tok::String text = testing::str(f.tokens);
    EXPECT_NE(text.find(code(c.open)), tok::String::npos) << text;
  }
}

// With every field skipped nothing borrows the state mutably, and an unneeded `mut` would make
// rustc warn about the generated code.
TEST(SerVariants, NoFieldsMeansNoMut) {
  auto m = spanned("enum E { V(#[vakto(skip_serializing)] u8, #[vakto(skip_serializing)] u8) }");
  const ast::Variant& v = m->data.variants.front();
  EXPECT_EQ(testing::str(serialize_tuple_variant(TupleVariant::externally_tagged("R", 3, "v"), *m.params, v.fields).tokens),
            code(R"(let __vakto_state = try!(_vakto::Serializer::serialize_tuple_variant(__serializer, "R", 3u32, "v", 0));
                    _vakto::ser::SerializeTupleVariant::end(__vakto_state))"));
}

// Writing the tag borrows the state mutably, so `mut` stays even with every field skipped. The tag
// counts towards the length, hence `0 + 1`.
TEST(SerVariants, InternallyTaggedStateIsAlwaysMutAndTheTagComesFirst) {
  auto m = spanned(R"(enum E {
    S { #[vakto(skip_serializing)] a: u8 },
    F { #[vakto(flatten, skip_serializing)] m: M },
  })");
  const tok::String tag = "t";
  const auto& vs = m->data.variants;
  EXPECT_EQ(testing::str(serialize_struct_variant(StructVariant::internally_tagged(tag, "s"), *m.params, vs[0].fields, "E").tokens),
            code(R"(let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "E", 0 + 1,));
                    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "t", "s",));
                    _vakto::ser::SerializeStruct::end(__vakto_state))"));
  // A flattened field turns the output into a map of unknown length, `None`, even when that field
  // is itself skipped.
  EXPECT_EQ(testing::str(serialize_struct_variant(StructVariant::internally_tagged(tag, "f"), *m.params, vs[1].fields, "E").tokens),
            code(R"(let mut __vakto_state = try!(_vakto::Serializer::serialize_map(__serializer, _vakto::export::None));
                    try!(_vakto::ser::SerializeMap::serialize_entry(&mut __vakto_state, "t", "f",));
                    _vakto::ser::SerializeMap::end(__vakto_state))"));
}

// Positions count from 1, so 3:21 is the name `m`, not its attribute, which starts at 3:3. The
// flattened field makes `V` a map written with `serialize_entry`, while `W` uses
// `serialize_field`.
TEST(SerVariants, OnlyThePerFieldStatementsCarryFieldSpans) {
  auto m = spanned("enum E { V {\n  a: u8,\n  #[vakto(flatten)] m: M } , W {\n  b: u8 } }");
  const tok::TokenStream body = serialize_body(*m, *m.params).tokens;
  EXPECT_EQ(m.path_spans(body, "serialize_entry"), (Spans{"2:3"}));
  EXPECT_EQ(m.path_spans(body, "serialize"), (Spans{"3:21"}));  // the flattened field
  EXPECT_EQ(m.path_spans(body, "serialize_field"), (Spans{"4:3"}));
  for (const char* made_up : {"serialize_map", "serialize_newtype_variant", "serialize_struct_variant", "end"})
    for (const tok::String& s : m.path_spans(body, made_up)) EXPECT_EQ(s, "call site") << made_up;
}

}  // namespace
}  // namespace vakto_derive::ser
