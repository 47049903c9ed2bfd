/*
 * Checks the model built from parsed source, then the errors that both derive entry points report
 * for it. Parsing goes through parse, which throws on a bad test source, so such a mistake isn't
 * taken for an error of the derive.
 */
#include "internals/ast.h"

#include <gtest/gtest.h>

#include "de.h"
#include "ser.h"
#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace vakto_derive::internals {
namespace {

syn::DeriveInput parse(tok::Str src) {
  tok::LexResult lexed = tok::lex(src, tok::Span{7});
  if (lexed.error) throw tok::InternalError(lexed.error->message);
  auto parsed = syn::parse_derive_input(syn::share(std::move(lexed.stream)));
  if (!parsed) throw tok::InternalError(parsed.error().message());
  return std::move(parsed.value());
}

// A successful expansion gives an empty list, so comparing with an empty list asserts success.
// Order counts in the comparison.
tok::Vec<tok::String> messages(Checked<tok::TokenStream> out) {
  tok::Vec<tok::String> m;
  if (!out.ok())
    for (const syn::Error& e : out.errors()) m.push_back(e.message());
  return m;
}

TEST(AstModel, RefersIntoTheSyntaxTree) {
  // Three variants but also three fields: two in A, one in B and none in C. The input stays in a
  // named variable because the model points into it.
  syn::DeriveInput input = parse("enum E<T> { A(u8, T), B { x: T }, C }");
  Ctxt cx;
  tok::Opt<ast::Container> cont = ast::Container::from_ast(cx, input, Derive::Serialize);
  ASSERT_FALSE(cx.check().has_value());
  ASSERT_TRUE(cont.has_value());
  const auto& e = *input.data.as_enum();
  EXPECT_EQ(cont->original, &input);
  EXPECT_EQ(cont->generics, &input.generics);
  ASSERT_EQ(cont->data.variants.size(), 3u);
  EXPECT_EQ(cont->data.variants[1].original, &e.variants[1]);
  EXPECT_EQ(cont->data.variants[0].fields[1].ty, &e.variants[0].fields.fields[1].ty);
  EXPECT_EQ(cont->data.variants[1].fields[0].original, &e.variants[1].fields.fields[0]);

  tok::Vec<const ast::Field*> all = cont->data.all_fields();
  ASSERT_EQ(all.size(), 3u);
  // all_fields runs on from variant to variant, so index 2 is the `x` of B, and index 1 is the
  // second field of A, whose position is also 1.
  EXPECT_EQ(all[2]->member.named->name, "x");
  // An unnamed member prints as a bare position at the call site, for `self.1`.
  tok::TokenStream member = tok::to_token_stream(all[1]->member);
  ASSERT_EQ(member.size(), 1u);
  EXPECT_EQ(member[0].text, "1");
  EXPECT_TRUE(member[0].span.is_call_site());
  EXPECT_FALSE(cont->data.has_getter());
}

TEST(AstModel, FrameworkPathDefaultsToTheLocalBinding) {
  syn::DeriveInput plain = parse("struct S;");
  syn::DeriveInput custom = parse("#[vakto(crate = \"a::b\")] struct S;");
  Ctxt cx;
  auto a = ast::Container::from_ast(cx, plain, Derive::Serialize);
  auto b = ast::Container::from_ast(cx, custom, Derive::Serialize);
  ASSERT_FALSE(cx.check().has_value());
  // Null is also the value for which dummy::wrap_in_const binds the crate itself as `_vakto`.
  EXPECT_EQ(a->attrs.custom_vakto_path(), nullptr);
  EXPECT_EQ(tok::to_string(tok::to_token_stream(a->attrs.vakto_path())), "_vakto");
  EXPECT_TRUE(tok::to_token_stream(a->attrs.vakto_path())[0].span.is_call_site());
  EXPECT_EQ(tok::to_string(tok::to_token_stream(b->attrs.vakto_path())), "a :: b");
}

TEST(EntryPoints, ReportTheModelsErrorsPerDerive) {
  // The same source passes one derive and fails the other: the only field has a default, which the
  // check counts against it for Deserialize alone.
  syn::DeriveInput transparent = parse("#[vakto(transparent)] struct S { #[vakto(default)] a: u8 }");
  EXPECT_EQ(messages(ser::expand_derive_serialize(transparent)), tok::Vec<tok::String>{});
  EXPECT_EQ(messages(de::expand_derive_deserialize(transparent)),
            tok::Vec<tok::String>{
                "#[vakto(transparent)] requires at least one field that is neither skipped nor has a default"});

  syn::DeriveInput onion = parse("#[vakto(nope)] union U { a: u8 }");
  // The attribute error comes first because the container's attributes are read before the union
  // is refused. That refusal leaves no model, yet both errors still have to come out.
  tok::Vec<tok::String> both{"unknown vakto container attribute `nope`", "Vakto does not support derive for unions"};
  EXPECT_EQ(messages(ser::expand_derive_serialize(onion)), both);
  EXPECT_EQ(messages(de::expand_derive_deserialize(onion)), both);
}

}  // namespace
}  // namespace vakto_derive::internals
