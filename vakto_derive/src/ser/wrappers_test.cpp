/*
 * Checks the wrapper block generated around `serialize_with` functions. The field test compares
 * the whole output, then the spacing of its lifetime tokens; the variant test searches the output
 * for the parts that differ between unit, tuple and struct variants.
 */
#include <gtest/gtest.h>

#include "ser/ser_testing.h"

namespace vakto_derive::ser {
namespace {

using testing::code;
using testing::spanned;

// `X` doesn't mention `T`, yet the wrapper still declares `T` and repeats its where clause,
// because `phantom` names `S<T>`.
TEST(SerWrappers, FieldWrapperBorrowsTheValueUnderTheTypesGenerics) {
  auto m = spanned("struct S<T> { #[vakto(serialize_with = \"ser_x\")] x: X, t: T }");
  const ast::Field& x = m->data.fields.front();
  tok::TokenStream out = wrap_serialize_field_with(*m.params, *x.ty, *x.attrs.serialize_with(),
                                                   get_member(*m.params, x, x.member));
  EXPECT_EQ(testing::str(out), code(R"({
    struct __SerializeWith<'__a, T: '__a> where T: _vakto::Serialize {
        values: (&'__a X,),
        phantom: _vakto::export::PhantomData<S<T>>,
    }
    impl<'__a, T: '__a> _vakto::Serialize for __SerializeWith<'__a, T> where T: _vakto::Serialize {
        fn serialize<__S>(&self, __s: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where __S: _vakto::Serializer,
        { ser_x(self.values.0, __s) }
    }
    &__SerializeWith { values: (&self.x,), phantom: _vakto::export::PhantomData::<S<T>>, }
  })"));
  // `'__a` must stay a joint pair, or it prints as a stray quote.
  for (size_t i = 0; i + 1 < out.size(); ++i) {
    // The text comparison can't catch this, since `spaced()` omits the space after a quote
    // whatever the token's spacing.
    if (out[i].is_punct('\'')) {
      EXPECT_EQ(out[i].spacing(), tok::Spacing::Joint);
    }
  }
}

TEST(SerWrappers, VariantWrapperHandsOverEveryBindingInOrder) {
  struct Case {
    const char* variant;
    const char* values_ty;
    const char* call;
    const char* values;
  };
  const Case cases[] = {
      {"V", "()", "f(__s)", "()"},
      {"V(A, B)", "(&'__a A, &'__a B,)", "f(self.values.0, self.values.1, __s)",
       "(__field0, __field1,)"},
      {"V { a: A, b: B }", "(&'__a A, &'__a B,)", "f(self.values.0, self.values.1, __s)", "(a, b,)"},
  };
  for (const Case& c : cases) {
    // With `remote` the target type is `Other`, so that name, not `L`, must appear in `phantom`.
    auto m = spanned(tok::String("#[vakto(remote = \"Other\")] enum L { #[vakto(serialize_with = \"f\")] ") +
                     c.variant + " }");
    const ast::Variant& v = m->data.variants.front();
    tok::String text = testing::str(wrap_serialize_variant_with(*m.params, *v.attrs.serialize_with(), v));
    EXPECT_NE(text.find(code(tok::String("values: ") + c.values_ty + ",")), tok::String::npos) << text;
    EXPECT_NE(text.find(code(c.call)), tok::String::npos) << text;
    // The `::<Other>` form occurs in the struct literal and not in the declaration, so this match
    // pins the values passed rather than their types.
    EXPECT_NE(text.find(code(tok::String("values: ") + c.values + ", phantom: _vakto::export::PhantomData::<Other>")),
              tok::String::npos)
        << text;
    // Both sides are booleans: the lifetime must be absent for the unit variant, which borrows
    // nothing, and present for the other two.
    EXPECT_EQ(text.find("'__a") == tok::String::npos, tok::String(c.variant) == "V") << text;
  }
}

}  // namespace
}  // namespace vakto_derive::ser
