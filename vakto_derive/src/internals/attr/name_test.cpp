/*
 * Checks name resolution through slots filled by hand: how a raw identifier loses its marker, how
 * aliases are ordered and joined with the deserialize name, and what rename rules may change. The
 * tests that use a Ctxt end by checking that no error was recorded.
 */
#include "internals/attr/name.h"

#include <gtest/gtest.h>

namespace vakto_derive::internals::attr {
namespace {

using Strings = tok::Vec<tok::String>;

VecAttr<tok::String> aliases(const Ctxt& cx, Strings values) {
  VecAttr<tok::String> slot(cx, symbol::ALIAS);
  // Empty keyword tokens will do, since VecAttr::get hands the values over without reporting
  // repeats.
  for (auto& v : values) slot.insert(tok::TokenStream{}, v);
  return slot;
}

TEST(Name, UnrawDropsOnlyTheRawMarker) {
  EXPECT_EQ(unraw(tok::Ident{"type", true, {}}), "type");
  EXPECT_EQ(unraw(tok::Ident{"rename", false, {}}), "rename");
}

TEST(Name, AliasesAreSortedByteWiseWithoutRepeatsAndEndWithTheDeserializeName) {
  Ctxt cx;
  struct Row {
    Strings given;
    const char* de_name;  // null: not renamed
    Strings sorted;
    Strings accepted;
  };
  // In turn: a name outside the aliases is appended, one among them is not repeated, `Z` (0x5A)
  // sorts before `a` (0x61), and with nothing given the source name stands alone.
  const Row rows[] = {
      {{"b", "a", "b"}, "c", {"a", "b"}, {"a", "b", "c"}},
      {{"b", "a", "b"}, "a", {"a", "b"}, {"a", "b"}},
      {{"a", "Z"}, nullptr, {"Z", "a"}, {"Z", "a", "src"}},
      {{}, nullptr, {}, {"src"}},
  };
  for (const Row& r : rows) {
    Attr<tok::String> de(cx, symbol::RENAME);
    if (r.de_name) de.set(tok::TokenStream{}, r.de_name);
    Name n = Name::from_attrs("src", Attr<tok::String>(cx, symbol::RENAME), std::move(de),
                              aliases(cx, r.given));
    EXPECT_EQ(n.aliases(), r.sorted);
    EXPECT_EQ(n.deserialize_aliases(), r.accepted);
    EXPECT_EQ(n.deserialize_renamed(), r.de_name != nullptr);
    EXPECT_FALSE(n.serialize_renamed());
    EXPECT_EQ(n.serialize_name(), "src");
  }
  EXPECT_FALSE(cx.check().has_value());
}

TEST(Name, RulesLeaveExplicitNamesAndAliasesAlone) {
  Ctxt cx;
  Attr<tok::String> ser(cx, symbol::RENAME);
  ser.set(tok::TokenStream{}, "Given");
  Name field = Name::from_attrs("user_id", std::move(ser), Attr<tok::String>(cx, symbol::RENAME),
                                aliases(cx, {"user_id"}));
  field.rename_field_by_rules({RenameRule::ScreamingKebabCase, RenameRule::CamelCase});
  EXPECT_EQ(field.serialize_name(), "Given");
  EXPECT_EQ(field.deserialize_name(), "userId");
  // The alias keeps its spelling, and the converted name follows it although `userId` sorts before
  // `user_id`.
  EXPECT_EQ(field.deserialize_aliases(), (Strings{"user_id", "userId"}));

  Name variant = Name::from_attrs("IOError", Attr<tok::String>(cx, symbol::RENAME),
                                  Attr<tok::String>(cx, symbol::RENAME));
  // Each capital starts a new word, so `IOError` splits into i, o and error.
  variant.rename_variant_by_rules({RenameRule::SnakeCase, RenameRule::KebabCase});
  EXPECT_EQ(variant.serialize_name(), "i_o_error");
  EXPECT_EQ(variant.deserialize_name(), "i-o-error");
  EXPECT_TRUE(variant.aliases().empty());
  EXPECT_FALSE(cx.check().has_value());
}

}  // namespace
}  // namespace vakto_derive::internals::attr
