/*
 * Builds models from small Rust items and compares the dead `match` code generated for them with
 * the expected Rust, as text. The first test covers structs through `pretend_used`; the second
 * calls the two enum helpers separately and ends with an enum that has no variants.
 */
#include "pretend.h"

#include <gtest/gtest.h>

#include "testing.h"

namespace vakto_derive::pretend {
namespace {

using testing::code;
using testing::model;
using testing::str;

TEST(Pretend, StructWithNamedFieldsIsMatchedAndOthersGiveNothing) {
  EXPECT_EQ(str(pretend_used(*model("struct S { a: u8, b: u8 }"))),
            code("match _vakto::export::None::<S> {"
                 "  _vakto::export::Some(S { a: ref __v0, b: ref __v1 }) => {}"
                 "  _ => {} }"));
  // A braced struct without fields still gets its match, with the pattern `S {}`, unlike the unit
  // form `struct S;` below.
  EXPECT_EQ(str(pretend_used(*model("struct S {}"))),
            code("match _vakto::export::None::<S> { _vakto::export::Some(S {}) => {} _ => {} }"));
  // A packed struct is matched by value: `ref` to one of its fields does not compile.
  EXPECT_EQ(str(pretend_used(*model("#[repr(packed)] struct S { a: u32, b: u8 }"))),
            code("match _vakto::export::None::<S> {"
                 "  _vakto::export::Some(S { a: __v0, b: __v1 }) => {}"
                 "  _ => {} }"));
  for (const char* src : {"struct S(u8, u8);", "struct S(u8);", "struct S;"})
    EXPECT_EQ(str(pretend_used(*model(src))), "") << src;
}

TEST(Pretend, EnumNamesStructVariantsAndConstructsEveryVariant) {
  // `x` is skipped for serialization, yet it is still bound and still constructed.
  auto m = model("enum E<T, U> { A, B(T, U), C { #[vakto(skip)] x: T } }");
  EXPECT_EQ(str(pretend_fields_used(*m)),
            code("match _vakto::export::None::<E<T, U>> {"
                 "  _vakto::export::Some(E::C { x: ref __v0 }) => {}"
                 "  _ => {} }"));
  // One match per variant, in declaration order. The matched tuple has one value per field: `()`
  // for `A`, `(__v0, __v1,)` for `B` and `(__v0,)` for `C`, where the trailing comma is what makes
  // it a tuple.
  EXPECT_EQ(str(pretend_variants_used(*m)),
            code("match _vakto::export::None { _vakto::export::Some(()) => {"
                 "    let _ = E::A::<T, U>; } _ => {} }"
                 "match _vakto::export::None { _vakto::export::Some((__v0, __v1,)) => {"
                 "    let _ = E::B::<T, U>(__v0, __v1); } _ => {} }"
                 "match _vakto::export::None { _vakto::export::Some((__v0,)) => {"
                 "    let _ = E::C::<T, U> { x: __v0 }; } _ => {} }"));
  // With no variants, just the wildcard arm is left and no constructing match follows.
  EXPECT_EQ(str(pretend_used(*model("enum E {}"))), code("match _vakto::export::None::<E> { _ => {} }"));
}

}  // namespace
}  // namespace vakto_derive::pretend
