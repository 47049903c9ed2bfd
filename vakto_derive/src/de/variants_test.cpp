/*
 * Checks the Rust code generated for the body of one enum variant, in each of three ways an enum
 * can be represented. A test turns enum source into a model with spanned, takes a variant from it
 * and hands both to body, which picks the generator function. The resulting Fragment is then
 * compared by text and kind, searched for a call, or asked for the spans its tokens carry; one
 * test expects an exception instead. The variant is a reference into the model, so the model has
 * to stay alive while it is used.
 */
#include <gtest/gtest.h>

#include "de/de_testing.h"

namespace vakto_derive::de {
namespace {

using testing::code;
using testing::spanned;
using Spans = tok::Vec<tok::String>;

enum class Way { External, Internal, Untagged };

// External passes no deserializer, because its generated code reads from `__variant`; the other
// two get the tokens `__d`, which then appear in their expected texts as the deserializer to read
// from.
Fragment body(const testing::Spanned& m, Way way, const ast::Variant& v) {
  switch (way) {
    case Way::External: return deserialize_externally_tagged_variant(*m.params, v, m->attrs);
    case Way::Internal: return deserialize_internally_tagged_variant(*m.params, v, m->attrs, vakto_derive::testing::lex("__d"));
    case Way::Untagged: return deserialize_untagged_variant(*m.params, v, m->attrs, vakto_derive::testing::lex("__d"));
  }
  // Reached only for a value outside the three enumerators, since each case returns.
  throw std::logic_error("way");
}

// The bodies that this unit writes itself, for each way a representation
// reaches a variant; tuple and struct bodies belong to the visitors.
TEST(DeVariants, EachShapeInEachWay) {
  struct Case {
    Way way;
    const char* variant;
    // Checked apart from the text: a Block's text carries no braces, so the text alone can't tell
    // whether a caller will have to add them.
    Fragment::Kind kind;
    const char* expected;
  };
  // A newtype whose only field is skipped has nothing to read, so C goes through the same unit
  // step as A, and its field is then filled by `Default::default()`, or by `m::make()` when a
  // default path is given. The unit step itself depends on the way: External calls `unit_variant`,
  // while Internal and Untagged call `deserialize_any` with a visitor of their own.
  const Case cases[] = {
      {Way::External, "A", Fragment::Kind::Block,
       "try!(_vakto::de::VariantAccess::unit_variant(__variant)); _vakto::export::Ok(E::A)"},
      {Way::External, "B(i32)", Fragment::Kind::Expr,
       "_vakto::export::Result::map(_vakto::de::VariantAccess::newtype_variant::<i32>(__variant), E::B)"},
      {Way::External, "C(#[vakto(skip_deserializing)] String)", Fragment::Kind::Block,
       "try!(_vakto::de::VariantAccess::unit_variant(__variant)); "
       "_vakto::export::Ok(E::C(_vakto::export::Default::default()))"},
      {Way::External, "C(#[vakto(skip_deserializing, default = \"m::make\")] String)", Fragment::Kind::Block,
       "try!(_vakto::de::VariantAccess::unit_variant(__variant)); _vakto::export::Ok(E::C(m::make()))"},
      {Way::Internal, "A", Fragment::Kind::Block,
       "try!(_vakto::Deserializer::deserialize_any(__d, "
       "_vakto::private::de::InternallyTaggedUnitVisitor::new(\"E\", \"A\"))); _vakto::export::Ok(E::A)"},
      {Way::Internal, "C(#[vakto(skip_deserializing)] String)", Fragment::Kind::Block,
       "try!(_vakto::Deserializer::deserialize_any(__d, "
       "_vakto::private::de::InternallyTaggedUnitVisitor::new(\"E\", \"C\"))); "
       "_vakto::export::Ok(E::C(_vakto::export::Default::default()))"},
      {Way::Internal, "B(i32)", Fragment::Kind::Expr,
       "_vakto::export::Result::map(<i32 as _vakto::Deserialize>::deserialize(__d), E::B)"},
      {Way::Untagged, "C(#[vakto(skip_deserializing)] String)", Fragment::Kind::Expr,
       "match _vakto::Deserializer::deserialize_any(__d, _vakto::private::de::UntaggedUnitVisitor::new(\"E\", \"C\")) {"
       " _vakto::export::Ok(()) => _vakto::export::Ok(E::C(_vakto::export::Default::default())),"
       " _vakto::export::Err(__err) => _vakto::export::Err(__err), }"},
      {Way::Untagged, "B(#[vakto(deserialize_with = \"f\")] Vec<u8>)", Fragment::Kind::Block,
       "let __value: _vakto::export::Result<Vec<u8>, _> = f(__d); _vakto::export::Result::map(__value, E::B)"},
      // Internally tagged, a field function is the untagged newtype body.
      {Way::Internal, "B(#[vakto(deserialize_with = \"f\")] i32)", Fragment::Kind::Block,
       "let __value: _vakto::export::Result<i32, _> = f(__d); _vakto::export::Result::map(__value, E::B)"},
  };
  for (const Case& c : cases) {
    // The messages name the type and the variant as written, whatever
    // their renames.
    auto m = spanned(tok::String("#[vakto(rename = \"Outer\", rename_all = \"UPPERCASE\")] enum E { ") + c.variant + " }");
    const Fragment f = body(m, c.way, m->data.variants.front());
    EXPECT_EQ(testing::str(f), code(c.expected)) << c.variant;
    EXPECT_EQ(f.kind, c.kind) << c.variant;
  }
}

// A variant function reads the whole content as its wrapper type in every
// way, before any look at the shape.
TEST(DeVariants, VariantFunctionReadsTheWrapper) {
  // V has two fields, a shape that Way::Internal refuses with an InternalError in the last test
  // here. Getting a fragment for it below shows that the variant function is handled before the
  // style.
  auto m = spanned("enum E { #[vakto(deserialize_with = \"g\")] V(u8, u16) }");
  const ast::Variant& v = m->data.variants.front();
  // The wrapper holds both fields as one tuple, so the closure takes them out by position:
  // `__wrap.value.0` for the u8 and `__wrap.value.1` for the u16.
  const tok::String ext = testing::str(body(m, Way::External, v));
  EXPECT_NE(ext.find(code("_vakto::export::Result::map(_vakto::de::VariantAccess::newtype_variant::"
                          "<__DeserializeWith<'de>>(__variant), |__wrap| E::V(__wrap.value.0, __wrap.value.1))")),
            tok::String::npos) << ext;
  for (Way way : {Way::Internal, Way::Untagged}) {
    const Fragment f = body(m, way, v);
    EXPECT_EQ(f.kind, Fragment::Kind::Block);
    const tok::String text = testing::str(f);
    // With a start position of 0, rfind can match only at the beginning, so 0 means that the text
    // starts with the wrapper's definition.
    EXPECT_EQ(text.rfind(code("struct __DeserializeWith"), 0), 0u) << text;
    EXPECT_NE(text.find(code("_vakto::export::Result::map(<__DeserializeWith<'de> as _vakto::Deserialize>::deserialize(__d), "
                             "|__wrap| E::V(__wrap.value.0, __wrap.value.1))")),
              tok::String::npos) << text;
  }
}

// Only the call that depends on the newtype's field type points at the field.
TEST(DeVariants, NewtypeCallIsSpannedAtTheField) {
  auto m = spanned("enum E {\n  B(\n    u8),\n  #[vakto(skip_deserializing)] C }");
  const ast::Variant& v = m->data.variants.front();
  EXPECT_EQ(m.path_spans(body(m, Way::External, v).tokens, "newtype_variant"), (Spans{"3:5"}));
  // `<u8 as _vakto::Deserialize>::deserialize`, every token of it; the
  // call of `map` around it stays at the call site.
  const tok::TokenStream unt = body(m, Way::Untagged, v).tokens;
  tok::String placed;
  for (size_t i = 0; i < unt.size(); ++i) {
    const tok::Token& t = unt[i];
    // `__d` is the argument of `deserialize`, so the walk ends before it and never reaches `E::B`.
    // Group tokens are skipped, but the walk still enters the parentheses of `map`, because their
    // contents follow in the same index order.
    if (t.is_ident("__d")) break;
    if (!t.is_group()) placed += t.text + "@" + m.where(t.span) + " ";
  }
  // A `::` is two `:` tokens, so it gives two entries.
  EXPECT_EQ(placed, "_vakto@call site :@call site :@call site export@call site :@call site :@call site "
                    "Result@call site :@call site :@call site map@call site "
                    "<@3:5 u8@3:5 as@3:5 _vakto@3:5 :@3:5 :@3:5 Deserialize@3:5 >@3:5 :@3:5 :@3:5 deserialize@3:5 ");
  EXPECT_EQ(m.path_spans(body(m, Way::External, v).tokens, "map"), (Spans{"call site"}));
}

// ADD_FAILURE runs only if body returns; an exception of another type would pass the catch and
// fail the test as well.
TEST(DeVariants, InternallyTaggedTupleVariantIsAnInternalError) {
  auto m = spanned("enum E { A(u8, u8) }");
  try {
    body(m, Way::Internal, m->data.variants.front());
    ADD_FAILURE() << "tuple variant went through";
  } catch (const tok::InternalError& e) {
    EXPECT_STREQ(e.what(), "internal error: entered unreachable code: checked in vakto_derive_internals");
  }
}

}  // namespace
}  // namespace vakto_derive::de
