/*
 * Tests the type predicates, the lifetime collection and its error report on types parsed from
 * source text. The helpers lex and parse a string into a syn::Type, either directly or wrapped in
 * an invisible group, and the tables then run over the results. The last test parses a whole
 * struct instead, because it checks where in the source an error points.
 */
#include "internals/attr/borrow.h"

#include <gtest/gtest.h>

#include "internals/internals.h"
#include "tokens/lexer.h"

namespace vakto_derive::internals::attr {
namespace {

tok::TokenStream lex(tok::Str src) {
  tok::LexResult lexed = tok::lex(src, tok::Span{});
  // The helpers return values, and gtest's ASSERT macros work only in functions returning void, so
  // bad test input is raised as an exception.
  if (lexed.error) throw tok::InternalError("lex: " + lexed.error->message);
  // A member of a local is not moved implicitly on return, hence the explicit std::move.
  return std::move(lexed.stream);
}

syn::Type parse_type(tok::TokenStream tokens) {
  auto ty = syn::parse_type(syn::share(std::move(tokens)));
  if (!ty) throw tok::InternalError("parse: " + ty.error().message());
  return std::move(ty.value());
}
syn::Type type(tok::Str src) { return parse_type(lex(src)); }

// The type as a macro may hand it over: inside an invisible group.
syn::Type grouped(tok::Str src) {
  tok::TokenStream s;
  // A group with delimiter None has no visible brackets; it stands for the wrapping that ungroup
  // has to remove.
  s.push_group(tok::Delimiter::None, lex(src));
  return parse_type(std::move(s));
}

// Joins the set in iteration order with single spaces, so one string comparison checks content,
// order and absence of repeats together.
tok::String lifetimes_of(const syn::Type& ty) {
  LifetimeSet set;
  collect_lifetimes(ty, set);
  tok::String out;
  for (const auto& l : set) out += (out.empty() ? "" : " ") + l.to_string();
  return out;
}

bool is_cow_str(const syn::Type& t) { return is_cow(t, is_str); }

TEST(TypePredicates, Table) {
  struct Row {
    const char* ty;
    bool (*pred)(const syn::Type&);
    const char* name;
    bool expected;
  };
  // These lambdas capture nothing, so they convert to the plain function pointer stored in Row.
  auto cow_bytes = [](const syn::Type& t) { return is_cow(t, is_slice_u8); };
  auto opt_str = [](const syn::Type& t) { return is_option(t, is_str); };
  const Row rows[] = {
      {"Cow<'a, str>", is_cow_str, "cow str", true},
      {"a::b::Cow<'a, [u8]>", cow_bytes, "cow bytes", true},
      {"<X as Y>::Cow<'a, str>", is_cow_str, "cow str", true},
      {"Cow<str>", is_cow_str, "cow str", false},
      {"Cow<'a, str, X>", is_cow_str, "cow str", false},
      {"Cow<'a, [u8]>", is_cow_str, "cow str", false},
      {"Cow<'a, &str>", is_cow_str, "cow str", false},
      {"&str", is_implicitly_borrowed, "implicit", true},
      {"&'a [u8]", is_implicitly_borrowed, "implicit", true},
      {"Option<&'a str>", is_implicitly_borrowed, "implicit", true},
      {"std::option::Option<&[u8]>", is_implicitly_borrowed, "implicit", true},
      {"&'a mut str", is_implicitly_borrowed, "implicit", false},
      {"&String", is_implicitly_borrowed, "implicit", false},
      {"&[u16]", is_implicitly_borrowed, "implicit", false},
      {"&::str", is_implicitly_borrowed, "implicit", false},
      {"Option<Option<&str>>", is_implicitly_borrowed, "implicit", false},
      {"Option<str>", opt_str, "option str", true},
      {"Option<str, str>", opt_str, "option str", false},
      {"Option", opt_str, "option str", false},
      {"<T as X>::str", is_str, "str", false},
      {"str", is_str, "str", true},
      {"[u8]", is_slice_u8, "slice", true},
      {"[u8; 4]", is_slice_u8, "slice", false},
      // A raw identifier is a different word from the keyword it spells.
      {"&r#str", is_implicitly_borrowed, "implicit", false},
      {"r#Cow<'a, str>", is_cow_str, "cow str", false},
      {"r#Option<str>", opt_str, "option str", false},
  };
  for (const Row& r : rows) {
    // Each row runs twice, bare and inside an invisible group, and must give the same answer. A
    // predicate that forgot to call ungroup would fail only the second check.
    EXPECT_EQ(r.pred(type(r.ty)), r.expected) << r.name << ": " << r.ty;
    EXPECT_EQ(r.pred(grouped(r.ty)), r.expected) << r.name << " (grouped): " << r.ty;
  }
}

TEST(TypePredicates, PrimitivePath) {
  auto path = [](tok::Str src) {
    auto p = syn::parse_path(syn::share(lex(src)));
    if (!p) throw tok::InternalError("parse: " + p.error().message());
    return std::move(p.value());
  };
  EXPECT_TRUE(is_primitive_path(path("Self"), "Self"));
  EXPECT_TRUE(is_primitive_path(path("u8"), "u8"));
  // This and the next two cases each break one condition: a leading `::`, a second segment, and
  // arguments on the segment.
  EXPECT_FALSE(is_primitive_path(path("::u8"), "u8"));
  EXPECT_FALSE(is_primitive_path(path("a::u8"), "u8"));
  EXPECT_FALSE(is_primitive_path(path("u8<T>"), "u8"));
  EXPECT_FALSE(is_primitive_path(path("u16"), "u8"));
  EXPECT_FALSE(is_primitive_path(path("r#u8"), "u8"));
}

TEST(TypePredicates, UngroupSeesThroughNestedInvisibleGroups) {
  // Two None groups are nested by hand, since grouped() makes only one level; removing a single
  // layer would leave a Group instead of the Reference.
  tok::TokenStream inner;
  inner.push_group(tok::Delimiter::None, lex("&'a str"));
  tok::TokenStream outer;
  outer.push_group(tok::Delimiter::None, inner);
  syn::Type ty = parse_type(outer);
  EXPECT_EQ(ungroup(ty).kind, syn::Type::Kind::Reference);
  EXPECT_TRUE(is_implicitly_borrowed(ty));
  // collect_lifetimes does not call ungroup; it gets through both layers by its own Group case.
  EXPECT_EQ(lifetimes_of(ty), "'a");
}

TEST(CollectLifetimes, SortedWithoutRepeatsAndNotInsideOpaqueTypes) {
  // Expected names are in sorted order, not source order: (&'b T, Vec<&'a U>) gives 'a before 'b.
  // In the second row 'z is written twice and listed once. An empty string means that no lifetime
  // was collected.
  const std::pair<const char*, const char*> rows[] = {
      {"(&'b T, Vec<&'a U>)", "'a 'b"},
      {"&'z [&'y (*const &'x u8, [&'z (); 3])]", "'x 'y 'z"},
      {"<&'q T as Tr<'r>>::Assoc<'s, Item = &'t u8>", "'q 'r 's 't"},
      {"Box<dyn Fn(&'a str) -> &'b str>", ""},
      {"X<Item: Tr<'a>>", ""},
      {"Fn(&'a str)", ""},
      {"fn(&'a str)", ""},
      {"impl Tr<'a>", ""},
      {"m!('a)", ""},
      {"&str", ""},
      {"((&'b u8))", "'b"},
  };
  for (const auto& [ty, expected] : rows) EXPECT_EQ(lifetimes_of(type(ty)), expected) << ty;
}

TEST(BorrowableLifetimes, FieldWithoutLifetimesIsReportedAtTheField) {
  tok::SpanTable table;
  // Lexing with a SpanTable lets the spans in the errors be looked up as source columns further
  // down.
  tok::LexResult lexed = tok::lex("struct S<'a> { x: u32, y: fn(&'a str), z: &'a str }", table);
  ASSERT_FALSE(lexed.error);
  auto input = syn::parse_derive_input(syn::share(std::move(lexed.stream)));
  ASSERT_TRUE(input.ok());
  const auto& fields = input->data.as_struct()->fields.fields;
  Ctxt cx;
  EXPECT_FALSE(borrowable_lifetimes(cx, "x", fields[0]).has_value());
  // The 'a in this field sits inside a function pointer, which is not walked, so the field counts
  // as having no lifetimes.
  EXPECT_FALSE(borrowable_lifetimes(cx, "y", fields[1]).has_value());
  auto z = borrowable_lifetimes(cx, "z", fields[2]);
  ASSERT_TRUE(z.has_value());
  EXPECT_EQ(z->size(), 1u);
  auto errors = cx.check();
  ASSERT_TRUE(errors.has_value());
  // Only x and y report; the successful call for z leaves no error behind. The messages come out
  // in the order of the calls.
  ASSERT_EQ(errors->size(), 2u);
  EXPECT_EQ((*errors)[0].message(), "field `x` has no lifetimes to borrow");
  EXPECT_EQ((*errors)[1].message(), "field `y` has no lifetimes to borrow");
  const tok::SourceRange* at = table.find((*errors)[0].messages[0].start);
  const tok::SourceRange* end = table.find((*errors)[0].messages[0].end);
  ASSERT_TRUE(at && end);
  // Columns count from one: `x` is the 16th character and `u32` begins at the 19th. The end of the
  // range is the field's last token, so its start column is compared, not the column after it.
  EXPECT_EQ(at->start.column, 16u);  // `x`
  EXPECT_EQ(end->start.column, 19u);  // `u32`
}

}  // namespace
}  // namespace vakto_derive::internals::attr
