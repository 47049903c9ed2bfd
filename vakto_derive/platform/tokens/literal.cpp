#include "tokens/literal.h"

#include "tokens/lexer.h"

namespace tok {

int32_t decode_utf8(tok::Str s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) {
    ++i;
    return c;
  }
  size_t n;
  uint32_t cp;
  if ((c & 0xE0) == 0xC0) {
    n = 1, cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    n = 2, cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    n = 3, cp = c & 0x07;
  } else {
    ++i;
    return -1;
  }
  if (i + n >= s.size()) {
    ++i;
    return -1;
  }
  for (size_t k = 1; k <= n; ++k) {
    unsigned char b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return -1;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return -1;
  }
  i += n + 1;
  return static_cast<int32_t>(cp);
}

void append_utf8(tok::String& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool fail(EscapeError* err, tok::String message, size_t offset) {
  if (err) *err = EscapeError{std::move(message), offset};
  return false;
}

bool unescape_raw(tok::Str body, LitKind kind, tok::String& out, EscapeError* err) {
  for (size_t k = 0; k < body.size();) {
    size_t at = k;
    int32_t cp = decode_utf8(body, k);
    if (cp < 0) return fail(err, "invalid UTF-8 in literal", at);
    if (cp == '\r') {
      if (k >= body.size() || body[k] != '\n') return fail(err, "bare CR not allowed in raw string", at);
      continue;  // CRLF reads as LF, as in a source file
    }
    if (kind == LitKind::RawByteStr && cp >= 0x80)
      return fail(err, "non-ASCII character in raw byte string literal", at);
    if (kind == LitKind::RawCStr && cp == 0)
      return fail(err, "null characters in C string literals are not supported", at);
    out.append(body.substr(at, k - at));
  }
  return true;
}

}  // namespace

bool unescape(tok::Str body, LitKind kind, tok::String& out, EscapeError* err) {
  if (kind == LitKind::RawStr || kind == LitKind::RawByteStr || kind == LitKind::RawCStr)
    return unescape_raw(body, kind, out, err);
  const bool single = kind == LitKind::Char || kind == LitKind::Byte;
  const bool bytes = kind == LitKind::ByteStr || kind == LitKind::Byte;
  if (!single && !bytes && kind != LitKind::Str && kind != LitKind::CStr)
    return fail(err, "not a quoted literal", 0);
  size_t units = 0;
  for (size_t k = 0; k < body.size();) {
    size_t at = k;
    ++units;
    if (single && units > 1)
      return fail(err,
                  kind == LitKind::Byte ? "byte literal may only contain one byte"
                                        : "character literal may only contain one codepoint",
                  at);
    char c = body[k];
    if (c == '\\') {
      if (k + 1 >= body.size()) return fail(err, "unterminated escape", at);
      char e = body[k + 1];
      k += 2;
      switch (e) {
        case 'n': out += '\n'; continue;
        case 'r': out += '\r'; continue;
        case 't': out += '\t'; continue;
        case '\\': out += '\\'; continue;
        case '\'': out += '\''; continue;
        case '"': out += '"'; continue;
        case '0':
          if (kind == LitKind::CStr) return fail(err, "null characters in C string literals are not supported", at);
          out += '\0';
          continue;
        case 'x': {
          if (k + 2 > body.size()) return fail(err, "numeric character escape is too short", at);
          int hi = hex_value(body[k]), lo = hex_value(body[k + 1]);
          if (hi < 0 || lo < 0) return fail(err, "invalid character in numeric character escape", at);
          int v = hi * 16 + lo;
          k += 2;
          if (v > 0x7F && (kind == LitKind::Str || kind == LitKind::Char))
            return fail(err, "out of range hex escape", at);
          if (v == 0 && kind == LitKind::CStr)
            return fail(err, "null characters in C string literals are not supported", at);
          out += static_cast<char>(v);
          continue;
        }
        case 'u': {
          if (bytes) return fail(err, "unicode escape in byte string", at);
          if (k >= body.size() || body[k] != '{') return fail(err, "incorrect unicode escape sequence", at);
          ++k;
          uint32_t v = 0;
          int digits = 0;
          bool closed = false;
          while (k < body.size()) {
            char d = body[k++];
            if (d == '}') {
              closed = true;
              break;
            }
            if (d == '_') {
              if (digits == 0) return fail(err, "invalid start of unicode escape: `_`", at);
              continue;
            }
            int h = hex_value(d);
            if (h < 0) return fail(err, "invalid character in unicode escape", at);
            if (++digits > 6) return fail(err, "overlong unicode escape", at);
            v = v * 16 + static_cast<uint32_t>(h);
          }
          if (!closed) return fail(err, "unterminated unicode escape", at);
          if (digits == 0) return fail(err, "empty unicode escape", at);
          if (v > 0x10FFFF) return fail(err, "invalid unicode character escape", at);
          if (v >= 0xD800 && v <= 0xDFFF) return fail(err, "invalid unicode character escape", at);
          if (v == 0 && kind == LitKind::CStr)
            return fail(err, "null characters in C string literals are not supported", at);
          append_utf8(out, v);
          continue;
        }
        case '\n':
        case '\r':
          if (!single && (e == '\n' || (k < body.size() && body[k] == '\n'))) {
            // Line continuation: the break and the indentation after it go.
            --units;
            while (k < body.size() && (body[k] == ' ' || body[k] == '\t' || body[k] == '\n' || body[k] == '\r')) ++k;
            continue;
          }
          [[fallthrough]];
        default: {
          tok::String m = "unknown character escape: `";
          size_t e_at = k - 1;
          size_t e_end = e_at;
          decode_utf8(body, e_end);
          m.append(body.substr(e_at, e_end - e_at));
          return fail(err, m + "`", at);
        }
      }
    }
    int32_t cp = decode_utf8(body, k);
    if (cp < 0) return fail(err, "invalid UTF-8 in literal", at);
    if (cp == '\r') {
      if (!single && k < body.size() && body[k] == '\n') {
        --units;
        continue;  // CRLF reads as LF
      }
      if (!single) return fail(err, "bare CR not allowed in string, use \\r instead", at);
    }
    if (single && (cp == '\n' || cp == '\r' || cp == '\t' || cp == '\''))
      return fail(err,
                  tok::String("character constant must be escaped: `") +
                      (cp == '\n' ? "\\n" : cp == '\r' ? "\\r" : cp == '\t' ? "\\t" : "'") + "`",
                  at);
    if (!single && cp == '"') return fail(err, "unescaped double quote in string", at);
    if (bytes && cp >= 0x80)
      return fail(err,
                  kind == LitKind::Byte ? "non-ASCII character in byte literal"
                                        : "non-ASCII character in byte string literal",
                  at);
    if (cp == 0 && kind == LitKind::CStr)
      return fail(err, "null characters in C string literals are not supported", at);
    out.append(body.substr(at, k - at));
  }
  if (single && units == 0)
    return fail(err, kind == LitKind::Byte ? "empty byte literal" : "empty character literal", 0);
  return true;
}

LitKind classify_literal(tok::Str text) {
  LexResult r = lex(text, Span{});
  if (r.error || r.stream.size() != 1) return LitKind::Err;
  const Token& t = r.stream[0];
  if (!t.is_literal() || t.text != text) return LitKind::Err;
  return t.lit_kind();
}

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Where the literal proper ends and its suffix begins; npos when `text`
// does not start like a literal.
size_t literal_end(tok::Str text) {
  auto at = [&](size_t j) { return j < text.size() ? text[j] : '\0'; };
  auto quoted = [&](size_t q, char quote) -> size_t {
    size_t j = q + 1;
    while (j < text.size() && text[j] != quote) j += text[j] == '\\' ? 2 : 1;
    return j < text.size() ? j + 1 : tok::Str::npos;
  };
  auto raw = [&](size_t h) -> size_t {
    size_t j = h;
    while (at(j) == '#') ++j;
    size_t hashes = j - h;
    if (at(j) != '"') return tok::Str::npos;
    tok::String close = "\"" + tok::String(hashes, '#');
    size_t c = text.find(close, j + 1);
    return c == tok::Str::npos ? c : c + close.size();
  };
  char c = at(0);
  if (c == '"') return quoted(0, '"');
  if (c == '\'') {
    // `'''` holds an unescaped quote; anything else closes at the next one.
    if (at(1) == '\'' && at(2) == '\'') return 3;
    return quoted(0, '\'');
  }
  if (c == 'r') return raw(1);
  if (c == 'b' || c == 'c') {
    if (c == 'b' && at(1) == '\'') return quoted(1, '\'');
    if (at(1) == '"') return quoted(1, '"');
    if (at(1) == 'r') return raw(2);
    return tok::Str::npos;
  }
  if (!is_digit(c)) return tok::Str::npos;
  size_t j = 0;
  bool hex = false;
  if (c == '0' && (at(1) == 'x' || at(1) == 'o' || at(1) == 'b')) {
    hex = at(1) == 'x';
    j = 2;
  }
  auto digits = [&](size_t k) {
    while (is_digit(at(k)) || at(k) == '_' ||
           (hex && ((at(k) >= 'a' && at(k) <= 'f') || (at(k) >= 'A' && at(k) <= 'F'))))
      ++k;
    return k;
  };
  j = digits(j);
  if (hex) return j;
  if (at(j) == '.' && is_digit(at(j + 1))) j = digits(j + 1);
  else if (at(j) == '.' && j + 1 == text.size()) return j + 1;
  if (at(j) == 'e' || at(j) == 'E') {
    size_t k = j + 1;
    if (at(k) == '+' || at(k) == '-') ++k;
    size_t e = digits(k);
    bool any = false;
    for (size_t m = k; m < e; ++m) any |= is_digit(text[m]);
    if (any) j = e;
  }
  return j;
}

bool is_identifier(tok::Str s) {
  if (s.empty()) return false;
  size_t k = 0;
  int32_t cp = decode_utf8(s, k);
  if (cp < 0 || !is_ident_start(static_cast<uint32_t>(cp))) return false;
  while (k < s.size()) {
    cp = decode_utf8(s, k);
    if (cp < 0 || !is_ident_continue(static_cast<uint32_t>(cp))) return false;
  }
  return true;
}

}  // namespace

tok::Str literal_suffix(tok::Str text) {
  size_t end = literal_end(text);
  if (end == tok::Str::npos || end >= text.size()) return {};
  tok::Str rest = text.substr(end);
  return is_identifier(rest) ? rest : tok::Str{};
}

namespace {

tok::Opt<tok::String> string_value_of(tok::Str text) {
  size_t end = literal_end(text);
  if (end == tok::Str::npos || text.empty() || (text[0] != '"' && text[0] != 'r')) return tok::none;
  if (end < text.size() && !is_identifier(text.substr(end))) return tok::none;
  tok::String out;
  if (text[0] == '"') {
    if (end < 2) return tok::none;
    if (!unescape(text.substr(1, end - 2), LitKind::Str, out, nullptr)) return tok::none;
    return out;
  }
  size_t hashes = 0;
  while (1 + hashes < text.size() && text[1 + hashes] == '#') ++hashes;
  size_t from = 2 + hashes, to = end - 1 - hashes;
  if (to < from) return tok::none;
  if (!unescape(text.substr(from, to - from), LitKind::RawStr, out, nullptr)) return tok::none;
  return out;
}

}  // namespace

tok::Opt<tok::String> string_value(const Token& t) {
  if (!t.is_literal()) return tok::none;
  return string_value_of(t.text);
}

tok::Opt<tok::String> string_value(const Literal& l) { return string_value_of(l.text); }

tok::String quote_byte_string(tok::Str value) {
  static const char* hex = "0123456789abcdef";
  tok::String out = "b\"";
  for (unsigned char c : value) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 0xF];
    }
  }
  out += '"';
  return out;
}

tok::String quote_string(tok::Str value) {
  static const char* hex = "0123456789abcdef";
  tok::String out;
  out.reserve(value.size() + 2);
  out += '"';
  for (size_t k = 0; k < value.size();) {
    size_t at = k;
    int32_t cp = decode_utf8(value, k);
    switch (cp) {
      case '"': out += "\\\""; continue;
      case '\\': out += "\\\\"; continue;
      case '\n': out += "\\n"; continue;
      case '\r': out += "\\r"; continue;
      case '\t': out += "\\t"; continue;
      case 0: out += "\\0"; continue;
      case -1: out += "\xEF\xBF\xBD"; continue;
      default: break;
    }
    // Controls, and the direction overrides the compiler refuses to see
    // unescaped in a literal.
    bool escape = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || (cp >= 0x202A && cp <= 0x202E) ||
                  (cp >= 0x2066 && cp <= 0x2069);
    if (!escape) {
      out.append(value.substr(at, k - at));
      continue;
    }
    out += "\\u{";
    bool started = false;
    for (int shift = 20; shift >= 0; shift -= 4) {
      int d = (cp >> shift) & 0xF;
      if (d || started || shift == 0) {
        out += hex[d];
        started = true;
      }
    }
    out += '}';
  }
  out += '"';
  return out;
}

}  // namespace tok
