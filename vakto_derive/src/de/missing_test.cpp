#include <gtest/gtest.h>

#include "de/de_testing.h"
#include "internals/internals.h"

namespace vakto_derive::de {
namespace {

using testing::code;
using testing::spanned;
using Spans = tok::Vec<tok::String>;

TEST(DeMissing, AbsentFieldsTakeTheirOwnDefaultThenTheContainersThenTheFrameworks) {
  struct Case {
    const char* src;
    const char* missing;  // of the field `a`
  };
  const Case cases[] = {
      {"struct S { #[vakto(default)] a: u8 }", "_vakto::export::Default::default()"},
      {"struct S { #[vakto(default = \"m::f\")] a: u8 }", "m::f()"},
      {"#[vakto(default)] struct S { a: u8 }", "__default.a"},
      {"#[vakto(default = \"f\")] struct S { #[vakto(deserialize_with = \"g\")] a: u8 }", "__default.a"},
      {"#[vakto(default = \"f\")] struct S { #[vakto(default)] a: u8 }", "_vakto::export::Default::default()"},
      {"struct S { #[vakto(rename = \"x\")] a: Option<u8> }", "try!(_vakto::private::de::missing_field(\"x\"))"},
      {"struct S { #[vakto(deserialize_with = \"g\", default = \"h\")] a: u8 }", "h()"},
      {"struct S { #[vakto(deserialize_with = \"g\")] a: Option<u8> }",
       "return _vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field(\"a\"))"},
      // A skipped field without any default gets the type's.
      {"struct S { #[vakto(skip_deserializing)] a: u8 }", "_vakto::export::Default::default()"},
  };
  for (const Case& c : cases) {
    auto m = spanned(c.src);
    const Fragment f = expr_is_missing(m->data.fields.front(), m->attrs);
    EXPECT_EQ(f.kind, Fragment::Kind::Expr);
    EXPECT_EQ(testing::str(f), code(c.missing)) << c.src;
  }
}

TEST(DeMissing, FrameworkCallsOfOneFieldCarryItsSpan) {
  auto m = spanned(
      "struct S {\n"
      "    #[vakto(default)] a: u8,\n"
      "    b: u8,\n"
      "    #[vakto(flatten)] c: M,\n"
      "}");
  const tok::TokenStream body = deserialize_body(*m, *m.params).tokens;
  EXPECT_EQ(m.path_spans(expr_is_missing(m->data.fields[0], m->attrs).tokens, "default"), (Spans{"2:23"}));
  EXPECT_EQ(m.path_spans(body, "missing_field"), (Spans{"3:5"}));
  EXPECT_EQ(m.path_spans(body, "next_value"), (Spans{"2:23", "3:5", "call site"}));
  EXPECT_EQ(m.path_spans(body, "deserialize"), (Spans{"4:23"}));
  auto t = spanned("struct T(u8,\n  u16);");
  EXPECT_EQ(t.path_spans(deserialize_body(*t, *t.params).tokens, "next_element"), (Spans{"1:10", "2:3"}));
  auto n = spanned("struct N(\n  Vec<u8>);");
  EXPECT_EQ(n.path_spans(deserialize_body(*n, *n.params).tokens, "Deserialize"), (Spans{"2:3"}));
  auto tr = spanned("#[vakto(transparent)] struct T {\n  a: u8 }");
  EXPECT_EQ(tr.path_spans(deserialize_body(*tr, *tr.params).tokens, "deserialize"), (Spans{"2:3"}));
}

TEST(DeMissing, VariantWrappersUnwrapByTheDeclaredStyle) {
  auto m = spanned(R"(enum E {
    S { a: u8 },
    S2 { a: u8, #[vakto(skip_deserializing)] b: u16 },
    SE {},
    T(u8, u16),
    TE(),
    N(#[vakto(skip_deserializing)] u8),
    U,
  })");
  const char* expected[][2] = {
      {"(u8)", "|__wrap| E::S { a: __wrap.value }"},
      {"(u8, u16)", "|__wrap| E::S2 { a: __wrap.value.0, b: __wrap.value.1 }"},
      {"()", "|__wrap| E::SE {}"},
      {"(u8, u16)", "|__wrap| E::T(__wrap.value.0, __wrap.value.1)"},
      {"()", "|__wrap| E::TE()"},
      {"(u8)", "|__wrap| E::N(__wrap.value)"},
      {"()", "|__wrap| E::U"},
  };
  syn::ExprPath f;
  f.path = internals::ident_path(tok::Ident{"f", false, {}});
  for (size_t i = 0; i < m->data.variants.size(); ++i) {
    const VariantWrapper w = wrap_deserialize_variant_with(*m.params, m->data.variants[i], f);
    EXPECT_NE(testing::str(w.items).find(code(tok::String("value: ") + expected[i][0] + ",")), tok::String::npos);
    EXPECT_EQ(testing::str(w.unwrap_fn), code(expected[i][1]));
    EXPECT_EQ(testing::str(w.type), code("__DeserializeWith<'de>"));
  }
  EXPECT_EQ(effective_style(m->data.variants[5]), ast::Style::Unit);
  EXPECT_EQ(effective_style(m->data.variants[3]), ast::Style::Tuple);
  EXPECT_EQ(effective_style(m->data.variants[0]), ast::Style::Struct);
  EXPECT_EQ(testing::str(field_i(10)), "__field10");
}

}  // namespace
}  // namespace vakto_derive::de
