/*
 * Turns raw bytes into quoted, escaped text in one pass. debug_str takes one code point at a time
 * from next_char, gives a few characters short escapes, and asks needs_escape whether the others
 * are written as they are or in hex.
 */
#include "internals/attr/debug.h"

#include <cstdint>

#include "internals/attr/escape_table.h"
#include "tokens/literal.h"
#include "tokens/search.h"

namespace vakto_derive::internals::attr {
namespace {

bool needs_escape(uint32_t cp) {
  // Counts the boundaries at or below `cp`, which relies on ascending order. They alternate
  // between the start of an escaped range and the first code point after it, so an odd count means
  // inside: with boundaries 0 and 0x20, 0x1b counts one.
  const uint32_t* at = tok::upper_bound(kEscapedBoundaries, cp, [](uint32_t c, uint32_t b) { return c < b; });
  const size_t n = static_cast<size_t>(at - kEscapedBoundaries);
  return n % 2 == 1;
}

// The code point at `i`, advancing `i`; U+FFFD (one byte consumed) for bytes
// that are not UTF-8.
uint32_t next_char(tok::Str s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  if (len == 1) {
    ++i;
    return c;
  }
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  // Keeps the payload bits of the lead byte: C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
  uint32_t cp = c & (0x7F >> len);
  for (size_t k = 1; k < len; ++k) {
    unsigned char d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (d & 0x3F);
  }
  // Smallest value allowed per length, which rejects overlong forms such as C0 80.
  static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += len;
  return cp;
}

}  // namespace

tok::String debug_str(tok::Str value) {
  static constexpr char kHex[] = "0123456789abcdef";
  tok::String out;
  out.reserve(value.size() + 2);
  out += '"';
  for (size_t i = 0; i < value.size();) {
    uint32_t cp = next_char(value, i);
    switch (cp) {
      case '\t': out += "\\t"; continue;
      case '\n': out += "\\n"; continue;
      case '\r': out += "\\r"; continue;
      case '"': case '\'': case '\\':
        out += '\\';
        out += static_cast<char>(cp);
        continue;
      default: break;
    }
    if (!needs_escape(cp)) {
      append_utf8(out, cp);
      continue;
    }
    out += "\\u{";
    // Six hex digits cover 0x10FFFF; skipping zeros stops at shift 0, so NUL still prints one
    // digit.
    int shift = 20;
    while (shift > 0 && ((cp >> shift) & 0xF) == 0) shift -= 4;
    for (; shift >= 0; shift -= 4) out += kHex[(cp >> shift) & 0xF];
    out += '}';
  }
  out += '"';
  return out;
}

}  // namespace vakto_derive::internals::attr
