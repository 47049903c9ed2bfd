// The byte format that carries token trees across the plug-in boundary.
//
// A buffer is a sequence of records, each opened by a tag byte:
//
//   kIdent    len:u32 text      identifier (`r#` stripped)
//   kRawIdent len:u32 text      raw identifier (`r#` stripped)
//   kPunct    ch                punctuation, alone (a char of is_punct_char)
//   kJoint    ch                punctuation, joint with the next one
//   kLiteral  len:u32 text      literal, as the compiler prints it
//   kGroup+d                    opens a group; d = tok::Delimiter
//   kClose                      closes the innermost open group
//   kText     len:u32 text      output only: whole trees at the call site, as
//                               source text that lexes back to exactly them
//
// Integers are little endian. Towards the core (input) span ids are
// implicit: the n-th record other than kClose carries span n, 1-based, an
// index into the host's span table. Towards the host (output) every record
// other than kClose and kText has a u32 span id right after its tag (0 =
// call site). The host makes each kText run with one parse of its text
// instead of one call per token.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tokens/token.h"
#include "tokens/vec.h"

namespace bridge {

enum Tag : uint8_t {
  kIdent = 1,
  kRawIdent = 2,
  kPunct = 3,
  kJoint = 4,
  kLiteral = 5,
  kGroup = 6,  // 6..9, plus the delimiter
  kClose = 10,
  kText = 11,
};

// The characters the host accepts as punctuation; any other would make it
// panic when it builds the token.
constexpr bool is_punct_char(uint8_t c) {
  for (char p : {'=', '<', '>', '!', '~', '+', '-', '*', '/', '%', '^', '&', '|', '@', '.', ',', ';', ':', '#', '$', '?', '\''})
    if (c == static_cast<uint8_t>(p)) return true;
  return false;
}

struct Decoded {
  tok::TokenStream stream;
  tok::String error;  // non-empty: the buffer is malformed, `stream` is unusable
};

// Never throws on bad input (only on memory exhaustion); every read is
// bounds-checked and nesting is tracked without recursion.
Decoded decode_input(const uint8_t* data, size_t len);

// Throws tok::InternalError for a stream that cannot be encoded: a group
// extent that runs past its enclosing tree, punctuation that is not one
// character, text longer than 4 GiB.
void encode_output(const tok::TokenStream& s, tok::Vec<uint8_t>& out);

// The input format for a stream, with span ids dropped; for tests and tools.
tok::Vec<uint8_t> encode_input(const tok::TokenStream& s);

}  // namespace bridge
