// The debug form of a text as messages quote attribute values.
#pragma once

#include "tokens/str.h"

namespace vakto_derive::internals::attr {

// In double quotes; `"`, `'` and `\` get a backslash; tab, line feed and
// carriage return are `\t`, `\n`, `\r`; any other non-printable character
// and every combining mark is `\u{hex}` (lower case). Bytes that are not
// UTF-8 show as U+FFFD.
tok::String debug_str(tok::Str value);

}  // namespace vakto_derive::internals::attr
