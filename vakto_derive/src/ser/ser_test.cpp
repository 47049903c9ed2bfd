/*
 * Parses small Rust items and checks what the Serialize generator makes of them: the `where`
 * clause it infers, the names and flags in `Parameters`, the effective style of enum variants, and
 * the output of whole derives. The first three tests work on a model from `spanned`, while the
 * others call `derive_serialize` on a token stream. Expected text goes through `code`, so it can
 * be spaced like ordinary Rust and still match.
 */
#include <gtest/gtest.h>

#include "lib.h"
#include "ser/ser_testing.h"

namespace vakto_derive::ser {
namespace {

using testing::code;
using testing::spanned;

TEST(SerDriver, InfersBoundsOnlyForFieldsThatAreSerializedByTheirOwnImpl) {
  struct Case {
    const char* src;
    const char* where;
  };
  // Nothing calls `Serialize` on a skipped field or on one with `serialize_with`, so its type
  // parameter gets no bound. The second case declares `b` before `a` but expects `A` first:
  // inferred bounds follow the order of the generics, not of the fields.
  const Case cases[] = {
      {"struct S<T> { a: T, b: Vec<T> }", "where T : _vakto :: Serialize"},
      {"struct S<A, B> { b: B, a: A }", "where A : _vakto :: Serialize , B : _vakto :: Serialize"},
      {"struct S<T> { #[vakto(skip_serializing)] a: T }", ""},
      {"struct S<T> { #[vakto(serialize_with = \"f\")] a: T }", ""},
      {"struct S<T> { #[vakto(bound = \"T: Copy\")] a: T }", "where T : Copy"},
      {"enum E<T> { #[vakto(skip_serializing)] A(T) }", ""},
      {"enum E<T> { #[vakto(serialize_with = \"f\")] A(T) }", ""},
      {"enum E<T> { #[vakto(bound = \"T: Copy\")] A(T) }", "where T : Copy"},
      {"enum E<T, U> { A(T), B(#[vakto(skip_serializing)] U) }", "where T : _vakto :: Serialize"},
      // The container's bound replaces inference; the others come first.
      {"#[vakto(bound = \"T: Clone\")] struct S<T, U> { #[vakto(bound = \"U: Copy\")] u: U, t: T }",
       "where U : Copy , T : Clone"},
      // A `crate` path changes the impl header only.
      {"#[vakto(crate = \"x::y\")] struct S<T> { a: T }", "where T : _vakto :: Serialize"},
  };
  for (const Case& c : cases) {
    auto m = spanned(c.src);
    EXPECT_EQ(testing::str(m.params->generics.where_view()), code(c.where)) << c.src;
  }
}

TEST(SerDriver, ParametersNameTheRemoteTypeAndReadThroughSelfVar) {
  auto local = spanned("struct S<T = i32> { a: T }");
  EXPECT_EQ(local.params->type_name(), "S");
  EXPECT_EQ(local.params->self_var.name, "self");
  EXPECT_FALSE(local.params->is_remote);
  EXPECT_EQ(testing::str(local.params->generics.impl_generics()), code("<T>"));

  // The type name is the last path segment, `Other`, and `rename` does not touch it.
  auto remote = spanned("#[vakto(remote = \"a::b::Other\", rename = \"R\")] #[repr(packed)] struct S { a: u8 }");
  EXPECT_EQ(remote.params->type_name(), "Other");
  EXPECT_EQ(testing::str(remote.params->this_), code("a::b::Other"));
  EXPECT_EQ(remote.params->self_var.name, "__self");
  EXPECT_TRUE(remote.params->is_remote);
  EXPECT_TRUE(remote.params->is_packed);

  // A copy is emptied here, as a path without segments has no last one to return.
  Parameters broken = *remote.params;
  broken.this_.segments.clear();
  EXPECT_THROW(broken.type_name(), tok::InternalError);
}

TEST(SerDriver, EffectiveStyleTurnsOnlyASkippedNewtypeVariantIntoUnit) {
  auto m = spanned(R"(enum E {
    A(#[vakto(skip_serializing)] u8),
    B(u8),
    C(#[vakto(skip_serializing)] u8, u8),
    D { #[vakto(skip_serializing)] a: u8 },
    U,
  })");
  using ast::Style;
  // `A` has one field and loses it, which leaves a unit. `C` keeps its tuple style with one of two
  // fields skipped, and `D` stays a struct with none left.
  const Style expected[] = {Style::Unit, Style::Newtype, Style::Tuple, Style::Struct, Style::Unit};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(effective_style(m->data.variants[i]), expected[i]) << i;

  // A newtype variant that lost its field is a broken model, not a crash.
  ast::Variant broken = m->data.variants[1];
  broken.fields.clear();
  EXPECT_THROW(effective_style(broken), tok::InternalError);
}

TEST(SerDriver, RemoteDeriveIsAnInherentFunctionWithPretendCodeFirst) {
  auto out = derive_serialize(vakto_derive::testing::lex(
      "#[vakto(remote = \"Other\")] pub struct Local<T> { a: T }"));
  tok::String text = testing::str(out);
  EXPECT_NE(text.find(code("impl<T> Local<T> where T: _vakto::Serialize")), tok::String::npos) << text;
  EXPECT_NE(text.find(code("pub fn serialize<__S>(__self: &Other<T>, __serializer: __S)")), tok::String::npos);
  EXPECT_EQ(text.find("automatically_derived"), tok::String::npos);
  // A struct body without flatten emits no `None` path, so one found ahead of `serialize_struct`
  // comes from the pretend code.
  EXPECT_LT(text.find(code("_vakto::export::None")), text.find("serialize_struct"));
}

TEST(SerDriver, IdentifierEnumsAreRefusedAtTheWholeDefinition) {
  struct Case {
    const char* src;
    const char* message;
  };
  const Case cases[] = {
      {"#[vakto(field_identifier)] enum F { A, B }", "field identifiers cannot be serialized"},
      {"#[vakto(variant_identifier)] enum V { A }", "variant identifiers cannot be serialized"},
  };
  for (const Case& c : cases) {
    tok::SpanTable table;
    tok::TokenStream input = tok::lex(c.src, table).stream;
    // Both spans are read before the stream is moved into the call. They must end up on the first
    // and last output tokens, so that rustc underlines the whole definition.
    const tok::Span first = input.first_span(), last = input.last_span();
    tok::TokenStream out = derive_serialize(std::move(input));
    EXPECT_EQ(testing::str(out), code(tok::String("compile_error ! { \"") + c.message + "\" }"));
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].span, first);
    EXPECT_EQ(out[3].span, last);
  }
}

TEST(SerDriver, UnionGivesItsErrorsAndNothingElse) {
  tok::TokenStream out = derive_serialize(vakto_derive::testing::lex("union U { a: u8 }"));
  // Comparing the full text shows that no impl follows the error.
  EXPECT_EQ(testing::str(out), code("compile_error ! { \"Vakto does not support derive for unions\" }"));
}

}  // namespace
}  // namespace vakto_derive::ser
