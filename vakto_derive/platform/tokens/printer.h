// Token trees back to text.
#pragma once

#include <string>

#include "tokens/lexer.h"
#include "tokens/token.h"

namespace tok {

// One line; a space between two trees except after a joint punctuation, so
// that the text lexes back to the same trees. Used by tests and messages.
std::string to_string(const TokenStream& s);

// Readable layout for people: a line break after `;` and around braced
// bodies, indentation by depth. Lexes back to the same trees.
std::string pretty(const TokenStream& s);

// One line per token: depth, kind, text, spacing or delimiter, and the span
// (as line:column-line:column when `table` knows it, else its id).
std::string dump(const TokenStream& s, const SpanTable* table);

}  // namespace tok
