/*
 * Checks which paths and lifetimes a walk over a parsed type reaches, and in what order. `walk`
 * parses the text and runs a `Collect` over it, which records a path before descending, so an
 * outer path precedes its arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "syn/syn.h"
#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace syn {
namespace {

// Records every path and lifetime met, and stops below `PhantomData`.
struct Collect : Visitor {
  std::vector<tok::String> seen;
  void visit_path(const Path& p) override {
    seen.push_back(tok::to_string(tok::to_token_stream(p)));
    // Tested after recording, so `PhantomData<T>` itself is listed but its `T` is not. Only the
    // last segment counts, whatever precedes it.
    if (p.segments.back().ident == "PhantomData") return;
    // Without this call the walk would end at the outermost path, and `Vec<T>` would never yield
    // `T`.
    Visitor::visit_path(p);
  }
  void visit_lifetime(const Lifetime& l) override { seen.push_back(l.to_string()); }
};

std::vector<tok::String> walk(const char* type) {
  tok::SpanTable table;
  auto lexed = tok::lex(type, table);
  auto t = parse_type(share(lexed.stream));
  EXPECT_TRUE(t.ok()) << type;
  Collect c;
  if (t.ok()) c.visit_type(*t);
  return c.seen;
}

using V = std::vector<tok::String>;

TEST(SynVisit, FindsPathsEverywhere) {
  EXPECT_EQ(walk("Vec<T>"), (V{"Vec < T >", "T"}));
  EXPECT_EQ(walk("&'a [(A, [B; 3])]"), (V{"'a", "A", "B"}));
  EXPECT_EQ(walk("*const fn(X) -> Y"), (V{"X", "Y"}));
  EXPECT_EQ(walk("Box<dyn Fn(A) -> B + 'b>"), (V{"Box < dyn Fn(A) -> B + 'b >", "Fn(A) -> B", "A", "B", "'b"}));
  EXPECT_EQ(walk("impl Iterator<Item = I::Item, N = 3, X: Bound>"),
            (V{"Iterator < Item = I :: Item, N = 3, X : Bound >", "I :: Item", "Bound"}));
  EXPECT_EQ(walk("PhantomData<T>"), (V{"PhantomData < T >"}));
  EXPECT_EQ(walk("(m!(T), T)"), (V{"T"}));
}

TEST(SynVisit, QualifiedSelfIsWalked) {
  // The self type comes first, then the path, then the trait's argument.
  V seen = walk("<T as Tr<U>>::X");
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], "T");
  EXPECT_EQ(seen[2], "U");
}

// The default does not look inside a macro; an override can.
TEST(SynVisit, MacroHook) {
  struct Macros : Collect {
    int macros = 0;
    void visit_type_macro(const Type& t) override {
      ++macros;
      // Records the macro's path only; the `T` among its arguments stays unseen.
      Collect::visit_path(t.path);
    }
  } m;
  tok::SpanTable table;
  auto t = parse_type(share(tok::lex("Vec<a::m!(T)>", table).stream));
  ASSERT_TRUE(t.ok());
  m.visit_type(*t);
  EXPECT_EQ(m.macros, 1);
  EXPECT_EQ(m.seen, (V{"Vec < a :: m!(T) >", "a :: m"}));
}

}  // namespace
}  // namespace syn
