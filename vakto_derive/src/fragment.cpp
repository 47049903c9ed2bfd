/*
 * Prints a fragment to suit its position: expressions and match arms put braces around a block,
 * while statements are appended bare.
 */
#include "fragment.h"

namespace vakto_derive::fragment {

void to_tokens(const Expr& e, tok::TokenStream& out) {
  if (e.f.kind == Fragment::Kind::Block) out.push_group(tok::Delimiter::Brace, e.f.tokens);
  else out.append(e.f.tokens);
}

void to_tokens(const Stmts& s, tok::TokenStream& out) { out.append(s.f.tokens); }

void to_tokens(const Match& m, tok::TokenStream& out) {
  if (m.f.kind == Fragment::Kind::Block) {
    out.push_group(tok::Delimiter::Brace, m.f.tokens);
  } else {
    out.append(m.f.tokens);
    // Rust needs this comma between an expression arm and the next one; a braced arm does without.
    out.push_punct(',');
  }
}

}  // namespace vakto_derive::fragment
