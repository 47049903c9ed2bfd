// Pieces of generated code, and how they print where they are inserted.
#pragma once

#include "tokens/token.h"

namespace vakto_derive {

// A body generator returns one expression or a run of statements; the
// caller picks the wrapper that fits the place it inserts it into, so the
// generator never needs to know.
struct Fragment {
  enum class Kind { Expr, Block };
  Kind kind = Kind::Expr;
  tok::TokenStream tokens;  // a Block holds statements without their braces

  static Fragment expr(tok::TokenStream t) { return {Kind::Expr, std::move(t)}; }
  static Fragment block(tok::TokenStream t) { return {Kind::Block, std::move(t)}; }
};

namespace fragment {

// A value in expression position: a block gets braces.
struct Expr {
  Fragment f;
};
// A function body: the braces are the function's.
struct Stmts {
  Fragment f;
};
// A match arm body: an expression gets its comma, a block its braces.
struct Match {
  Fragment f;
};

void to_tokens(const Expr& e, tok::TokenStream& out);
void to_tokens(const Stmts& s, tok::TokenStream& out);
void to_tokens(const Match& m, tok::TokenStream& out);

}  // namespace fragment

// Tokens of a fragment used as they are; the function form of Stmts.
inline fragment::Stmts Stmts(Fragment f) { return fragment::Stmts{std::move(f)}; }

}  // namespace vakto_derive
