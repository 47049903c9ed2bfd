#include "internals/attr/values.h"

#include <gtest/gtest.h>

#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace vakto_derive::internals::attr {
namespace {

using Strings = tok::Vec<tok::String>;

// The printer's one-line form of `src`, for comparing token streams.
tok::String printed(tok::Str src) {
  return tok::to_string(tok::lex(src, tok::Span{}).stream);
}

// One definition with its attributes, and the positions of its spans.
struct Input {
  tok::SpanTable table;
  syn::DeriveInput item;

  explicit Input(tok::Str src) {
    tok::LexResult lexed = tok::lex(src, table);
    if (lexed.error) throw tok::InternalError("lex: " + lexed.error->message);
    auto parsed = syn::parse_derive_input(syn::share(std::move(lexed.stream)));
    if (!parsed) throw tok::InternalError("parse: " + parsed.error().message());
    item = std::move(parsed.value());
  }

  tok::String at(tok::Span s) const {
    const tok::SourceRange* r = table.find(s);
    if (!r) return "call-site";
    return tok::to_string(r->start.line) + ":" + tok::to_string(r->start.column);
  }
  // "line:column: message" of every error, in order.
  Strings errors(Ctxt& cx) const {
    Strings out;
    if (auto errs = cx.check())
      for (const auto& e : *errs)
        for (const auto& m : e.messages) out.push_back(at(m.start) + ": " + m.message);
    return out;
  }
  // The nested items of the first attribute.
  tok::Vec<syn::NestedMeta> items(const Ctxt& cx) const {
    auto got = get_vakto_meta_items(cx, item.attrs[0]);
    if (!got) throw std::runtime_error("no items");
    return *got;
  }
};

// The items inside `key(...)`, the first item of the first attribute.
tok::Vec<syn::NestedMeta> list_of(const tok::Vec<syn::NestedMeta>& items) {
  return items[0].meta[0].nested;
}
const syn::Lit& value_of(const syn::NestedMeta& item) { return item.meta[0].lit; }

TEST(VaktoMetaItems, ReadsOnlyVaktoListsAndReportsOtherForms) {
  Input in(
      "#[other(rename = \"x\")] #[a::vakto(x)] #[vakto()] #[vakto(a, b = \"c\", \"lit\")]\n"
      "#[vakto] #[vakto = \"x\"]\nstruct S;");
  Ctxt cx;
  const size_t counts[] = {0, 0, 0, 3};
  for (size_t i = 0; i < 4; ++i) {
    auto items = get_vakto_meta_items(cx, in.item.attrs[i]);
    ASSERT_TRUE(items.has_value()) << i;
    EXPECT_EQ(items->size(), counts[i]) << i;
  }
  EXPECT_TRUE((*get_vakto_meta_items(cx, in.item.attrs[3]))[2].is_lit());
  EXPECT_FALSE(get_vakto_meta_items(cx, in.item.attrs[4]).has_value());
  EXPECT_FALSE(get_vakto_meta_items(cx, in.item.attrs[5]).has_value());
  EXPECT_EQ(in.errors(cx), (Strings{"2:3: expected #[vakto(...)]", "2:12: expected #[vakto(...)]"}));
}

TEST(VaktoMetaItems, UnreadableAttributeGivesTheParserErrorUnchanged) {
  Input in("#[vakto(rename = )] struct S;");
  Ctxt cx;
  syn::Result<syn::Meta> direct = in.item.attrs[0].parse_meta();
  ASSERT_FALSE(direct.ok());
  EXPECT_FALSE(get_vakto_meta_items(cx, in.item.attrs[0]).has_value());
  auto errors = cx.check();
  ASSERT_TRUE(errors.has_value());
  ASSERT_EQ(errors->size(), 1u);
  EXPECT_EQ((*errors)[0].message(), direct.error().message());
  EXPECT_EQ((*errors)[0].messages[0].start.id, direct.error().messages[0].start.id);
}

TEST(Renames, RepeatedKeyFailsTheListAtTheSecondKey) {
  struct Row {
    const char* attr;
    bool ok;
    const char* ser;
    const char* de;
    Strings errors;
  };
  const Row rows[] = {
      {"rename(serialize = \"a\", deserialize = \"b\")", true, "a", "b", {}},
      {"rename(deserialize = \"b\")", true, nullptr, "b", {}},
      {"rename()", true, nullptr, nullptr, {}},
      // Only the serialize repeat is reported; the deserialize side is not looked at.
      {"rename(serialize = \"a\", serialize = \"b\", deserialize = \"c\", deserialize = \"d\")",
       false, nullptr, nullptr, {"1:33: duplicate vakto attribute `rename`"}},
      {"rename_all(deserialize = \"a\", deserialize = \"b\", deserialize = \"c\")", false, nullptr,
       nullptr, {"1:39: duplicate vakto attribute `rename_all`"}},
      // A value that is not a string does not count; the next one is used.
      {"rename(deserialize = 1, serialize = \"s\", deserialize = \"d\")", true, "s", "d",
       {"1:30: expected vakto rename attribute to be a string: `deserialize = \"...\"`"}},
      {"rename_all(serialize = \"a\", other = \"b\", deserialize = 3)", false, nullptr, nullptr,
       {"1:37: malformed rename_all attribute, expected "
        "`rename_all(serialize = ..., deserialize = ...)`"}},
      {"rename(\"lit\")", false, nullptr, nullptr,
       {"1:16: malformed rename attribute, expected `rename(serialize = ..., deserialize = ...)`"}},
      {"rename(serialize)", false, nullptr, nullptr,
       {"1:16: malformed rename attribute, expected `rename(serialize = ..., deserialize = ...)`"}},
  };
  for (const Row& r : rows) {
    Input in("#[vakto(" + tok::String(r.attr) + ")] struct S;");
    Ctxt cx;
    auto items = in.items(cx);
    Symbol key = items[0].meta[0].path.is_ident("rename") ? symbol::RENAME : symbol::RENAME_ALL;
    auto got = get_renames(cx, key, list_of(items));
    EXPECT_EQ(got.has_value(), r.ok) << r.attr;
    if (got) {
      EXPECT_EQ(got->ser ? got->ser->value() : "<none>", r.ser ? r.ser : "<none>") << r.attr;
      EXPECT_EQ(got->de ? got->de->value() : "<none>", r.de ? r.de : "<none>") << r.attr;
    }
    EXPECT_EQ(in.errors(cx), r.errors) << r.attr;
  }
}

TEST(Renames, MultipleDeserializeNamesAreAllKept) {
  Input in("#[vakto(rename(deserialize = \"a\", deserialize = \"b\"), "
           "rename(serialize = \"x\", serialize = \"y\", deserialize = \"z\"))] struct S;");
  Ctxt cx;
  auto items = in.items(cx);
  auto ok = get_multiple_renames(cx, items[0].meta[0].nested);
  ASSERT_TRUE(ok.has_value());
  EXPECT_FALSE(ok->ser.has_value());
  ASSERT_EQ(ok->de.size(), 2u);
  EXPECT_EQ(ok->de[0].value(), "a");
  EXPECT_EQ(ok->de[1].value(), "b");
  EXPECT_FALSE(get_multiple_renames(cx, items[1].meta[0].nested).has_value());
  EXPECT_EQ(in.errors(cx), Strings{"1:79: duplicate vakto attribute `rename`"});
}

TEST(WherePredicates, ParsesBothSidesAndReportsDuplicatesAndParserErrors) {
  Input in(
      "#[vakto(bound(serialize = \"T: A\", deserialize = \"T: B<'de>, U: C\"),\n"
      "bound(serialize = \"T: A\", serialize = \"\"),\n"
      "bound(serialize = \"\"),\n"
      "bound(deserialize = \"T: : A\"),\n"
      "bound(x = \"T: A\"))] struct S;");
  Ctxt cx;
  auto items = in.items(cx);
  auto both = get_where_predicates(cx, items[0].meta[0].nested);
  ASSERT_TRUE(both.has_value());
  ASSERT_TRUE(both->ser && both->de);
  EXPECT_EQ(both->ser->size(), 1u);
  ASSERT_EQ(both->de->size(), 2u);
  EXPECT_EQ(tok::to_string(tok::to_token_stream((*both->de)[1])), printed("U: C"));

  EXPECT_FALSE(get_where_predicates(cx, items[1].meta[0].nested).has_value());
  auto empty = get_where_predicates(cx, items[2].meta[0].nested);
  ASSERT_TRUE(empty.has_value() && empty->ser.has_value());
  EXPECT_TRUE(empty->ser->empty());  // given but empty
  EXPECT_FALSE(empty->de.has_value());

  auto bad = get_where_predicates(cx, items[3].meta[0].nested);
  ASSERT_TRUE(bad.has_value());  // the value is skipped, the list stands
  EXPECT_FALSE(bad->de.has_value());
  EXPECT_FALSE(get_where_predicates(cx, items[4].meta[0].nested).has_value());

  Strings errors = in.errors(cx);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0], "2:27: duplicate vakto attribute `bound`");
  EXPECT_EQ(errors[1].substr(0, 6), "4:21: ");  // the parser's own text, at the literal
  EXPECT_EQ(errors[2],
            "5:7: malformed bound attribute, expected `bound(serialize = ..., deserialize = ...)`");
}

// Every token that comes out of a string literal carries the literal's span.
void expect_all_at(const tok::TokenStream& s, tok::Span span, const tok::String& what) {
  ASSERT_FALSE(s.empty()) << what;
  for (const tok::Token& t : s.tokens()) EXPECT_EQ(t.span.id, span.id) << what << ": " << t.text;
}

TEST(LitValues, ParsedCodeCarriesTheLiteralSpan) {
  Input in(
      "#[vakto(into = \"std::vec::Vec<(u8, [u16; 2])>\", remote = \"a::B<'x>\",\n"
      "  with = \"<T as X>::f::<{ 1 }>\", borrow = \"'b + 'a\", bound = \"T: Fn(&str) -> u8\")]\n"
      "struct S;");
  Ctxt cx;
  auto items = in.items(cx);
  auto ty = parse_lit_into_ty(cx, symbol::INTO, value_of(items[0]));
  auto path = parse_lit_into_path(cx, symbol::REMOTE, value_of(items[1]));
  auto expr = parse_lit_into_expr_path(cx, symbol::WITH, value_of(items[2]));
  auto lifetimes = parse_lit_into_lifetimes(cx, symbol::BORROW, value_of(items[3]));
  auto preds = parse_lit_into_where(cx, symbol::BOUND, symbol::BOUND, value_of(items[4]));
  ASSERT_TRUE(ty && path && expr && lifetimes && preds);
  expect_all_at(tok::to_token_stream(*ty), value_of(items[0]).span(), "ty");
  expect_all_at(tok::to_token_stream(*path), value_of(items[1]).span(), "path");
  expect_all_at(tok::to_token_stream(*expr), value_of(items[2]).span(), "expr");
  expect_all_at(tok::to_token_stream((*preds)[0]), value_of(items[4]).span(), "where");
  EXPECT_EQ(tok::to_string(tok::to_token_stream(*ty)), printed("std::vec::Vec<(u8, [u16; 2])>"));
  ASSERT_EQ(lifetimes->size(), 2u);
  EXPECT_EQ(lifetimes->begin()->to_string(), "'a");  // sorted by name
  EXPECT_EQ(lifetimes->begin()->ident.span.id, value_of(items[3]).span().id);
  EXPECT_EQ(in.at(value_of(items[0]).span()), "1:16");
  EXPECT_TRUE(in.errors(cx).empty());
}

TEST(LitValues, EachFailureHasItsMessageAtTheLiteral) {
  struct Row {
    const char* attr;
    tok::String error;
  };
  const Row rows[] = {
      {"rename = 1", "expected vakto rename attribute to be a string: `rename = \"...\"`"},
      {"remote = b\"x\"", "expected vakto remote attribute to be a string: `remote = \"...\"`"},
      // The value would silently drop a suffix.
      {"rename = \"x\"suffix", "expected vakto rename attribute to be a string without a suffix: `rename = \"...\"`"},
      {"remote = r\"x\"s", "expected vakto remote attribute to be a string without a suffix: `remote = \"...\"`"},
      {"with = r#\"f\"#_x", "expected vakto with attribute to be a string without a suffix: `with = \"...\"`"},
      {"remote = \"a::\"", "failed to parse path: \"a::\""},
      {"remote = \"a\\nb\"", "failed to parse path: \"a\\nb\""},
      {"with = \"a b\"", "failed to parse path: \"a b\""},
      {"with = \"f(\"", "failed to parse path: \"f(\""},
      {"into = \"Vec<[u8>\"", "failed to parse type: into = \"Vec<[u8>\""},
      {"try_from = \"\"", "failed to parse type: try_from = \"\""},
      {"from = \"\\\"x\\\"\"", "failed to parse type: from = \"\\\"x\\\"\""},
      {"borrow = \"\"", "at least one lifetime must be borrowed"},
      {"borrow = \"'a +\"", "failed to parse borrowed lifetimes: \"\\'a +\""},
      {"borrow = \"a\"", "failed to parse borrowed lifetimes: \"a\""},
      {"borrow = \"'a 'b\"", "failed to parse borrowed lifetimes: \"\\'a \\'b\""},
      {"borrow = 'a'", "expected vakto borrow attribute to be a string: `borrow = \"...\"`"},
  };
  for (const Row& r : rows) {
    Input in("#[vakto(" + tok::String(r.attr) + ")] struct S;");
    Ctxt cx;
    auto items = in.items(cx);
    const syn::Meta& meta = items[0].meta[0];
    const syn::Lit& lit = meta.lit;
    tok::String key = meta.path.segments[0].ident.name;
    bool ok = key == "rename"    ? get_lit_str(cx, symbol::RENAME, lit).has_value()
              : key == "remote"  ? parse_lit_into_path(cx, symbol::REMOTE, lit).has_value()
              : key == "with"    ? parse_lit_into_expr_path(cx, symbol::WITH, lit).has_value()
              : key == "into"    ? parse_lit_into_ty(cx, symbol::INTO, lit).has_value()
              : key == "try_from" ? parse_lit_into_ty(cx, symbol::TRY_FROM, lit).has_value()
              : key == "from"    ? parse_lit_into_ty(cx, symbol::FROM, lit).has_value()
                                 : parse_lit_into_lifetimes(cx, symbol::BORROW, lit).has_value();
    EXPECT_FALSE(ok) << r.attr;
    tok::String col = tok::to_string(9 + key.size() + 3);
    EXPECT_EQ(in.errors(cx), Strings{"1:" + col + ": " + r.error}) << r.attr;
  }
}

TEST(LitValues, DuplicateBorrowedLifetimeIsReportedAndKeptOnce) {
  Input in("#[vakto(borrow = \"'a + 'b + 'a + 'a\")] struct S;");
  Ctxt cx;
  auto items = in.items(cx);
  auto set = parse_lit_into_lifetimes(cx, symbol::BORROW, value_of(items[0]));
  ASSERT_TRUE(set.has_value());
  EXPECT_EQ(set->size(), 2u);
  EXPECT_EQ(in.errors(cx), (Strings{"1:18: duplicate borrowed lifetime `'a`",
                                    "1:18: duplicate borrowed lifetime `'a`"}));
}

TEST(LitValues, UnbalancedWhereIsTheParserTextAtTheLiteral) {
  Input in("#[vakto(bound = \"T: A<(\")] struct S;");
  Ctxt cx;
  auto items = in.items(cx);
  EXPECT_FALSE(parse_lit_into_where(cx, symbol::BOUND, symbol::BOUND, value_of(items[0])));
  Strings errors = in.errors(cx);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].substr(0, 6), "1:17: ");
  EXPECT_GT(errors[0].size(), 6u);
}

TEST(Respan, GroupsAndTheirBodiesTakeTheSpan) {
  tok::SpanTable table;
  tok::LexResult lexed = tok::lex("a (b [c]) d", table);
  ASSERT_FALSE(lexed.error);
  tok::Span span{77};
  tok::TokenStream all = respan_token_stream(lexed.stream, span);
  expect_all_at(all, span, "stream");
  EXPECT_EQ(tok::to_string(all), printed("a (b [c]) d"));
  tok::TokenStream tree = respan_token_tree(lexed.stream.trees()[1], span);
  expect_all_at(tree, span, "tree");
  EXPECT_EQ(tok::to_string(tree), printed("(b [c])"));
}

}  // namespace
}  // namespace vakto_derive::internals::attr
