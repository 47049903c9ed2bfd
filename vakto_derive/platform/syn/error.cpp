#include "syn/syn.h"

namespace syn {

namespace {

const char kHex[] = "0123456789abcdef";

// A normal string literal for `s`: UTF-8 passes through, control
// characters become escapes, so the literal always lexes back to `s`.
tok::String quote(tok::Str s) {
  tok::String out;
  out.reserve(s.size() + 2);
  out.push_back('"');
  for (unsigned char ch : s) {
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (ch < 0x20 || ch == 0x7f) {
          out += "\\u{";
          if (ch >= 0x10) out.push_back(kHex[ch >> 4]);
          out.push_back(kHex[ch & 15]);
          out.push_back('}');
        } else {
          out.push_back(static_cast<char>(ch));
        }
    }
  }
  out.push_back('"');
  return out;
}

}  // namespace

Error Error::new_at(Span span, tok::String message) {
  Error e;
  e.messages.push_back(ErrorMessage{span, span, std::move(message)});
  return e;
}

Error Error::new_spanned(const TokenStream& tokens, tok::String message) {
  Error e;
  e.messages.push_back(ErrorMessage{tokens.first_span(), tokens.last_span(), std::move(message)});
  return e;
}

const tok::String& Error::message() const {
  if (messages.empty()) throw tok::InternalError("syn::Error without a message");
  return messages.front().message;
}

void Error::combine(Error other) {
  for (auto& m : other.messages) messages.push_back(std::move(m));
}

TokenStream Error::to_compile_error() const {
  TokenStream out;
  // Four tokens per message: the name, `!`, the brace group and the literal; the group's end is
  // not a token.
  out.reserve(messages.size() * 4);
  for (const auto& m : messages) {
    // The name and `!` carry the start span, the group and literal the end span, so the reported
    // range runs from one to the other.
    out.push_ident("compile_error", m.start);
    out.push_punct('!', tok::Spacing::Alone, m.start);
    size_t g = out.open_group(tok::Delimiter::Brace, m.end);
    out.push_literal(quote(m.message), tok::LitKind::Str, m.end);
    out.close_group(g);
  }
  return out;
}

void throw_wrong_side(bool wanted_value) {
  throw tok::InternalError(wanted_value ? "the value of a failed result" : "the error of a successful result");
}

}  // namespace syn
