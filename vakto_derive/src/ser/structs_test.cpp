/*
 * Checks generated struct bodies in two ways: by their text, compared with `code`, and by the
 * source positions that their paths carry, read with `path_spans`. Positions are written
 * `line:column`, both starting at 1, and `call site` marks paths that belong to no field. They
 * matter because rustc uses them to place errors in the user's struct.
 */
#include <gtest/gtest.h>

#include "ser/ser_testing.h"

namespace vakto_derive::ser {
namespace {

using testing::code;
using testing::spanned;
using Spans = tok::Vec<tok::String>;

tok::TokenStream body_of(const testing::Spanned& m) { return serialize_body(*m, *m.params).tokens; }

TEST(SerStructs, FieldCallsCarryTheFieldsOwnStartAfterItsAttributes) {
  // The expected columns follow from the text: `cond` has four spaces, a 35-character attribute
  // and one space before it, so it starts at column 41. A field's start includes its visibility,
  // so `visible` counts from `pub`.
  auto m = spanned(
      "struct S {\n"
      "    #[vakto(rename = \"x\")]\n"
      "    plain: u8,\n"
      "    pub visible: u8,\n"
      "    #[vakto(skip_serializing_if = \"f\")] cond: u8,\n"
      "    #[vakto(flatten)] flat: M,\n"
      "}");
  tok::TokenStream body = body_of(m);
  // The map form (flatten): entries, the flattened call, no skip path.
  EXPECT_EQ(m.path_spans(body, "serialize_entry"), (Spans{"3:5", "4:5", "5:41"}));
  // Only the flattened field goes through a path ending in exactly `serialize`.
  EXPECT_EQ(m.path_spans(body, "serialize"), (Spans{"6:23"}));
  // Made-up paths around them stay at the call site.
  EXPECT_EQ(m.path_spans(body, "serialize_map"), (Spans{"call site"}));
  EXPECT_EQ(m.path_spans(body, "end"), (Spans{"call site"}));
}

TEST(SerStructs, SkipPathAndNewtypeAndTransparentCallsAreSpannedAtTheField) {
  // With no flattened field the struct form is used, which reports a left-out field through a call
  // of its own.
  auto s = spanned("struct S {\n  #[vakto(skip_serializing_if = \"f\")] a: u8,\n}");
  EXPECT_EQ(s.path_spans(body_of(s), "skip_field"), (Spans{"2:39"}));
  auto n = spanned("struct N(\n  Vec<u8>);");
  EXPECT_EQ(n.path_spans(body_of(n), "serialize_newtype_struct"), (Spans{"2:3"}));
  auto t = spanned("#[vakto(transparent)] struct T {\n  a: u8 }");
  EXPECT_EQ(t.path_spans(body_of(t), "serialize"), (Spans{"2:3"}));
  auto tup = spanned("struct T(u8,\n  u16);");
  EXPECT_EQ(tup.path_spans(body_of(tup), "serialize_field"), (Spans{"1:10", "2:3"}));
}

TEST(SerStructs, TagFieldIsWrittenFirstAtTheCallSite) {
  auto m = spanned("#[vakto(tag = \"type\")] struct S {\n  #[vakto(skip_serializing)] a: u8 }");
  tok::TokenStream body = body_of(m);
  // The only field is skipped, yet `mut` stays because the tag is still written, and the length is
  // just the flag with nothing added.
  EXPECT_EQ(testing::str(body), code(R"(
    let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "S", true as usize));
    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "type", "S"));
    _vakto::ser::SerializeStruct::end(__vakto_state)
  )"));
  EXPECT_EQ(m.path_spans(body, "serialize_field"), (Spans{"call site"}));
}

TEST(SerStructs, MemberAccessFollowsRemotePackedAndGetter) {
  struct Case {
    const char* src;
    const char* member;
  };
  // A getter takes the place of the whole access, so the packed case with one shows no inner
  // block. The last case reads an unnamed field by its index.
  const Case cases[] = {
      {"struct S { a: u8 }", "&self.a"},
      {"#[repr(packed)] struct S { a: u8 }", "&{self.a}"},
      {"#[vakto(remote = \"O\")] struct S { a: u8 }", "_vakto::private::ser::constrain::<u8>(&__self.a)"},
      {"#[vakto(remote = \"O\")] #[repr(packed)] struct S { a: u8 }",
       "_vakto::private::ser::constrain::<u8>(&{__self.a})"},
      {"#[vakto(remote = \"O\")] #[repr(packed)] struct S { #[vakto(getter = \"O::get\")] a: u8 }",
       "_vakto::private::ser::constrain::<u8>(&O::get(__self))"},
      {"#[vakto(remote = \"O\")] struct S(u8, u16);", "_vakto::private::ser::constrain::<u8>(&__self.0)"},
  };
  for (const Case& c : cases) {
    auto m = spanned(c.src);
    const ast::Field& f = m->data.fields.front();
    EXPECT_EQ(testing::str(get_member(*m.params, f, f.member)), code(c.member)) << c.src;
  }

  auto getter = spanned("#[vakto(remote = \"O\")] struct S { #[vakto(getter = \"O::get\")] a: u8 }");
  // Clearing the flag on a copy is how the test reaches the guard in `get_member`.
  Parameters local = *getter.params;
  local.is_remote = false;
  const ast::Field& f = getter->data.fields.front();
  try {
    get_member(local, f, f.member);
    ADD_FAILURE() << "a getter outside a remote derive went through";
  } catch (const tok::InternalError& e) {
    EXPECT_STREQ(e.what(), "internal error: entered unreachable code: getter is only allowed for remote impls");
  }
}

TEST(SerStructs, TransparentReadsTheFieldWithoutGetterOrConstrain) {
  struct Case {
    const char* src;
    const char* body;
  };
  // In the second case `x` is skipped and `a` is the transparent field. It is read through
  // `__self` as the derive is remote, but without `constrain`. In the third, the user's function
  // stands in for the trait call.
  const Case cases[] = {
      // A reference into a packed struct does not compile: the value is copied out.
      {"#[vakto(transparent)] #[repr(packed)] struct S { a: u32 }",
       "_vakto::Serialize::serialize(&{self.a}, __serializer)"},
      {"#[vakto(transparent, remote = \"O\")] struct S { #[vakto(skip_serializing)] x: (), a: u8 }",
       "_vakto::Serialize::serialize(&__self.a, __serializer)"},
      {"#[vakto(transparent)] struct S(#[vakto(serialize_with = \"m::f\")] u8);", "m::f(&self.0, __serializer)"},
  };
  for (const Case& c : cases) EXPECT_EQ(testing::str(body_of(spanned(c.src))), code(c.body)) << c.src;
}

TEST(SerStructs, ConditionalFieldsCountAndGuardWithTheUnwrappedValue) {
  auto m = spanned(R"(struct S(
      #[vakto(skip_serializing_if = "z", serialize_with = "w")] u8,
      #[vakto(skip_serializing)] u8,
  );)");
  tok::String text = testing::str(body_of(m));
  // The count starts at 0 because no field is unconditional. The predicate sees the plain
  // `&self.0` in both the length and the guard, while `w` receives the value through the wrapper's
  // `values`.
  EXPECT_NE(text.find(code("__serializer, \"S\", { let mut __vakto_len = 0; "
                           "__vakto_len += if z(&self.0) { 0 } else { 1 }; __vakto_len }")),
            tok::String::npos) << text;
  EXPECT_NE(text.find(code("if !z(&self.0)")), tok::String::npos) << text;
  EXPECT_NE(text.find(code("w(self.values.0, __s)")), tok::String::npos) << text;
  // The skipped field takes no part in the length or the statements.
  EXPECT_EQ(text.find(code("self.1")), tok::String::npos) << text;
}

}  // namespace
}  // namespace vakto_derive::ser
