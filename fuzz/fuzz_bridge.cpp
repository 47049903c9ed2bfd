// Feeds arbitrary bytes to the plug-in's `extern "C"` entry as the host
// would, for both derives and the echo, and reads what comes back with the
// host's rules. A buffer the decoder refuses must fail with the decoder's
// message; any other failure is an internal error. A derive's output is
// never empty. Output must be what the host can build without a panic
// (known tags, span ids within the input, punctuation it accepts) and, for
// input the host could send, UTF-8 texts that lex as their records say,
// building exactly the trees the core made: the derive's own result, or
// the input itself for the echo.
#include <cstddef>
#include <cstdint>

#include "bridge/bridge.h"
#include "bridge/codec.h"
#include "finding.h"
#include "lib.h"
#include "tokens/lexer.h"
#include "tokens/literal.h"
#include "tokens/printer.h"

namespace {

using fuzz::finding;

// What the host's strict UTF-8 check accepts: no overlong forms, no
// surrogates, nothing past U+10FFFF.
bool utf8(tok::Str s) {
  const auto* p = reinterpret_cast<const uint8_t*>(s.data());
  const size_t n = s.size();
  for (size_t i = 0; i < n;) {
    const uint8_t b = p[i];
    size_t len;
    uint32_t cp, min;
    if (b < 0x80) { ++i; continue; }
    if (b >= 0xc2 && b <= 0xdf) { len = 2; cp = b & 0x1f; min = 0x80; }
    else if (b >= 0xe0 && b <= 0xef) { len = 3; cp = b & 0x0f; min = 0x800; }
    else if (b >= 0xf0 && b <= 0xf4) { len = 4; cp = b & 0x07; min = 0x10000; }
    else return false;
    if (n - i < len) return false;
    for (size_t k = 1; k < len; ++k) {
      if ((p[i + k] & 0xc0) != 0x80) return false;
      cp = cp << 6 | (p[i + k] & 0x3f);
    }
    if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
    i += len;
  }
  return true;
}

tok::TokenStream lexed(tok::Str text) {
  tok::LexResult r = tok::lex(text, tok::Span{});
  if (r.error) finding("output text does not lex", text);
  return std::move(r.stream);
}

// Texts the host makes tokens of without a panic, and hands over itself.
bool ident_text(tok::Str t, bool raw) {
  tok::LexResult r = tok::lex(t, tok::Span{});
  if (r.error || r.stream.size() != 1 || !r.stream[0].is_ident() || r.stream[0].raw() || r.stream[0].text.view() != t)
    return false;
  return !raw || !(t == "_" || t == "crate" || t == "self" || t == "super" || t == "Self");
}

// The host parses a literal and takes a leading minus with it.
bool literal_text(tok::Str t) {
  tok::LexResult r = tok::lex(t, tok::Span{});
  if (r.error) return false;
  const tok::TokenStream& s = r.stream;
  const size_t minus = !s.empty() && s[0].is_punct('-') ? 1 : 0;
  return s.size() == minus + 1 && s[minus].is_literal() && s[minus].text.view() == t.substr(minus);
}

// Whether the host could have sent `s`: the decoder takes any text for an
// identifier or a literal, and what the core makes of one the host never
// sends need not be readable.
bool from_host(const tok::TokenStream& s) {
  for (const tok::Token& t : s.tokens()) {
    if (t.is_ident() && !ident_text(t.text.view(), t.raw())) return false;
    if (t.is_literal() && !literal_text(t.text.view())) return false;
  }
  return true;
}

// The host reads the output: one tree per record, a run per text record.
// Not `strict`, texts are taken as they come, and text runs skipped.
tok::TokenStream read_output(const uint8_t* p, size_t n, size_t input_trees, bool strict) {
  tok::TokenStream s;
  tok::Vec<size_t> open;
  size_t at = 0;
  auto u32 = [&]() {
    if (n - at < 4) finding("output record truncated");
    uint32_t v = uint32_t(p[at]) | uint32_t(p[at + 1]) << 8 | uint32_t(p[at + 2]) << 16 | uint32_t(p[at + 3]) << 24;
    at += 4;
    return v;
  };
  auto text = [&]() {
    const size_t len = u32();
    if (n - at < len) finding("output text truncated");
    tok::Str t(reinterpret_cast<const char*>(p + at), len);
    at += len;
    if (strict && !utf8(t)) finding("output text not UTF-8");
    return t;
  };
  while (at < n) {
    const uint8_t tag = p[at++];
    if (tag == bridge::kClose) {
      if (open.empty()) finding("output closes a group never opened");
      s.close_group(open.back());
      open.pop_back();
      continue;
    }
    if (tag == bridge::kText) {
      tok::Str t = text();
      if (strict) s.append(lexed(t));
      continue;
    }
    const uint32_t id = u32();
    if (id > input_trees) finding("output span id past the input's trees");
    const tok::Span span{id};
    switch (tag) {
      case bridge::kIdent:
      case bridge::kRawIdent: {
        tok::Str t = text();
        const bool raw = tag == bridge::kRawIdent;
        if (strict && !ident_text(t, raw)) finding("output identifier the host cannot make", t);
        s.push_ident(t, span, raw);
        break;
      }
      case bridge::kPunct:
      case bridge::kJoint:
        if (at == n) finding("output punctuation truncated");
        if (!bridge::is_punct_char(p[at])) finding("output punctuation the host refuses");
        s.push_punct(static_cast<char>(p[at++]), tag == bridge::kJoint ? tok::Spacing::Joint : tok::Spacing::Alone, span);
        break;
      case bridge::kLiteral: {
        tok::Str t = text();
        if (strict && !literal_text(t)) finding("output literal the host cannot make", t);
        s.push_literal(t, tok::classify_literal(t), span);
        break;
      }
      case bridge::kGroup:
      case bridge::kGroup + 1:
      case bridge::kGroup + 2:
      case bridge::kGroup + 3:
        open.push_back(s.open_group(static_cast<tok::Delimiter>(tag - bridge::kGroup), span));
        break;
      default:
        finding("output record of unknown tag");
    }
  }
  if (!open.empty()) finding("output group never closed");
  return s;
}

// The same trees, a literal's kind aside (the host only has its text).
void expect_same(const tok::TokenStream& got, const tok::TokenStream& want) {
  const size_t n = got.size() < want.size() ? got.size() : want.size();
  for (size_t i = 0; i < n; ++i) {
    const tok::Token& a = got[i];
    const tok::Token& b = want[i];
    const bool same = a.kind == b.kind && a.span == b.span && a.extent == b.extent && a.text.view() == b.text.view() &&
                      (a.is_literal() || a.sub == b.sub);
    if (!same) finding("output differs from what the core made, at token", tok::to_string(i));
  }
  if (got.size() != want.size()) finding("output differs from what the core made in length");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const bridge::Decoded in = bridge::decode_input(data, size);
  const bool strict = in.error.empty() && from_host(in.stream);
  for (uint32_t entry : {bridge::kSerialize, bridge::kDeserialize, bridge::kEcho}) {
    VaktoOut out{};
    const uint32_t status = vakto_derive_expand(entry, data, size, &out);
    const tok::Str bytes(reinterpret_cast<const char*>(out.ptr), out.len);
    if (status != bridge::kOk && status != bridge::kFailed) finding("unknown status");
    if (!in.error.empty()) {
      if (status != bridge::kFailed || bytes != "vakto_derive: malformed token buffer: " + in.error)
        finding("a malformed buffer not refused with the decoder's message", bytes);
    } else if (status != bridge::kOk) {
      finding("a well-formed buffer failed", bytes);
    } else {
      tok::TokenStream got = read_output(out.ptr, out.len, in.stream.size(), strict);
      if (entry != bridge::kEcho && out.len == 0) finding("a derive emitted nothing");
      if (strict) {
        expect_same(got, entry == bridge::kEcho        ? in.stream
                         : entry == bridge::kSerialize ? vakto_derive::derive_serialize(in.stream)
                                                       : vakto_derive::derive_deserialize(in.stream));
      }
    }
    vakto_derive_free(out.owner);
  }
  return 0;
}
