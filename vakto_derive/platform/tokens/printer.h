// Token trees back to text.
#pragma once

#include "tokens/lexer.h"
#include "tokens/token.h"

namespace tok {

// One line, lexing back to the same trees: one space between trees, none
// after a joint punctuation (`::`, `+=`) nor inside `()`/`[]`, none before a
// `,` or `;` that follows a non-punctuation, none in `#[`, `f(`, `v[`,
// `name!(`; braces are padded: `S { a : 1 }`, `{}`. A lifetime's quote
// touches its name (`'a`). Where touching would lex differently (`/` then
// `/`), a space goes in. Invisible groups print as their bodies.
tok::String to_string(const TokenStream& s);

// Readable layout of generated code for people: rustfmt-like spacing,
// short brace groups inline, the rest as 4-space blocks, where clauses and
// attributes on their own lines. Only whitespace differs from to_string, so
// it lexes back to the same trees. No trailing newline.
tok::String pretty(const TokenStream& s);

// One line per token, indented two spaces per depth: kind, text (`r#` for
// raw identifiers), then Joint/Alone for puncts, the form for literals
// (`Literal Str "s"`), the delimiter for groups (`Group Brace`), and the
// span as line:column-line:column when `table` knows it, else `#id`.
tok::String dump(const TokenStream& s, const SpanTable* table);

}  // namespace tok
