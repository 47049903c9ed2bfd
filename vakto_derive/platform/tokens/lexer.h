// Rust source text to token trees.
#pragma once

#include "tokens/opt.h"
#include "tokens/token.h"
#include "tokens/vec.h"

namespace tok {

// 1-based line; 1-based column counted in characters (code points).
struct Position {
  uint32_t line = 1;
  uint32_t column = 1;
  friend bool operator==(Position a, Position b) { return a.line == b.line && a.column == b.column; }
};

struct SourceRange {
  Position start;
  Position end;  // just past the last character
};

// Positions of the spans the lexer handed out: span id N is ranges[N-1].
struct SpanTable {
  tok::Vec<SourceRange> ranges;
  Span add(SourceRange r) {
    ranges.push_back(r);
    return Span{static_cast<uint32_t>(ranges.size())};
  }
  const SourceRange* find(Span s) const {
    return s.id == 0 || s.id > ranges.size() ? nullptr : &ranges[s.id - 1];
  }
};

struct LexError {
  tok::String message;
  Position at;
};

struct LexResult {
  TokenStream stream;
  tok::Opt<LexError> error;  // set: `stream` is unusable
};

// Tokens come out as the compiler hands them to a derive: single-character
// puncts, joint when the next character starts another punct (a comment, a
// lifetime or a char literal does not); a lifetime is a joint `'` then an
// identifier; `-1` is a `-` then a literal. A fault is a value (`error`),
// never a crash; nesting depth is unbounded.
//
// Lexes `src`, giving each token tree a fresh span recorded in `table`
// (a group's span covers both delimiters). Comments are skipped; doc
// comments become `#[doc = r"..."]` (`#![doc = ...]` for inner ones), all
// of their tokens carrying the comment's span.
LexResult lex(tok::Str src, SpanTable& table);

// Lexes `src` with every token, delimiters included, carrying `span`.
LexResult lex(tok::Str src, Span span);

// Unicode identifier classes (`_` counts as a start).
bool is_ident_start(uint32_t cp);
bool is_ident_continue(uint32_t cp);

}  // namespace tok
