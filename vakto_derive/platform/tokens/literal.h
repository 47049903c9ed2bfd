// Values of literal tokens.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tokens/token.h"

namespace tok {

// The form of a literal's source text, suffix allowed; LitKind::Err when the
// text is not exactly one literal.
LitKind classify_literal(std::string_view text);

// The content of a string literal (plain or raw, not byte or C strings)
// with escapes resolved; nothing for any other literal or a bad escape.
std::optional<std::string> string_value(const Token& t);
std::optional<std::string> string_value(const Literal& l);

// The suffix of a literal (`u32` of `1u32`), empty when there is none.
std::string_view literal_suffix(std::string_view text);

// Source text of a string literal holding `value`, escaped as needed.
std::string quote_string(std::string_view value);

}  // namespace tok
