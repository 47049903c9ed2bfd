// Values of literal tokens.
#pragma once

#include <cstddef>

#include "tokens/opt.h"
#include "tokens/token.h"

namespace tok {

// The form of a literal's source text, suffix allowed; LitKind::Err when the
// text is not exactly one literal (`-5` is two tokens, so it is Err).
LitKind classify_literal(tok::Str text);

// The content of a string literal (plain or raw, not byte or C strings)
// with escapes resolved; nothing for any other literal or a bad escape.
tok::Opt<tok::String> string_value(const Token& t);
tok::Opt<tok::String> string_value(const Literal& l);

// The suffix of a literal (`u32` of `1u32`), empty when there is none.
tok::Str literal_suffix(tok::Str text);

// Source text of a string literal holding `value`, escaped as needed:
// quotes, backslashes, control and bidirectional-override characters.
// Bytes that are not UTF-8 come out as U+FFFD.
tok::String quote_string(tok::Str value);
// Source text of a byte-string literal holding the bytes of `value`:
// printable ASCII as it is, everything else as `\xNN`.
tok::String quote_byte_string(tok::Str value);

// Shared with the lexer.

struct EscapeError {
  tok::String message;
  size_t offset = 0;  // into the body
};

// Resolves the escapes of `body`, the text between the quotes of a literal
// of form Str, ByteStr, CStr, Char or Byte (raw forms: RawStr, RawByteStr,
// RawCStr are checked for the characters they may not hold and copied).
// Appends the value to `out` (bytes for the byte forms). False on a fault.
bool unescape(tok::Str body, LitKind kind, tok::String& out, EscapeError* err);

// Decodes the UTF-8 character at `i`, advancing `i`; -1 (and one byte
// skipped) when the bytes there are not UTF-8.
int32_t decode_utf8(tok::Str s, size_t& i);
void append_utf8(tok::String& out, uint32_t cp);

}  // namespace tok
