#include "bridge/codec.h"

#include <cstring>
#include <limits>

#include "tokens/literal.h"
#include "tokens/vec.h"

namespace bridge {
namespace {

class Reader {
 public:
  Reader(const uint8_t* data, size_t len) : p_(data), end_(data + len), begin_(data) {}
  bool done() const { return p_ == end_; }
  size_t offset() const { return static_cast<size_t>(p_ - begin_); }
  bool byte(uint8_t& b) {
    if (p_ == end_) return false;
    b = *p_++;
    return true;
  }
  bool u32(uint32_t& v) {
    if (end_ - p_ < 4) return false;
    v = uint32_t(p_[0]) | uint32_t(p_[1]) << 8 | uint32_t(p_[2]) << 16 | uint32_t(p_[3]) << 24;
    p_ += 4;
    return true;
  }
  bool text(tok::Text& s) {
    uint32_t n;
    if (!u32(n) || static_cast<size_t>(end_ - p_) < n) return false;
    s.assign(tok::Str(reinterpret_cast<const char*>(p_), n));
    p_ += n;
    return true;
  }

 private:
  const uint8_t* p_;
  const uint8_t* end_;
  const uint8_t* begin_;
};

void put_u32(tok::Vec<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
  out.push_back(uint8_t(v >> 16));
  out.push_back(uint8_t(v >> 24));
}

void put_text(tok::Vec<uint8_t>& out, tok::Str s) {
  if (s.size() > std::numeric_limits<uint32_t>::max()) throw tok::InternalError("token text too long for the bridge");
  put_u32(out, static_cast<uint32_t>(s.size()));
  out.insert(out.end(), s.begin(), s.end());
}

// Walks `s` record by record; `head` writes a record's tag (and span).
template <class Head>
void encode(const tok::TokenStream& s, tok::Vec<uint8_t>& out, Head head) {
  tok::Vec<size_t> ends;  // one past the body of each open group
  const size_t n = s.size();
  for (size_t i = 0;; ++i) {
    while (!ends.empty() && ends.back() == i) {
      out.push_back(kClose);
      ends.pop_back();
    }
    if (i == n) break;
    const tok::Token& t = s[i];
    switch (t.kind) {
      case tok::Kind::Ident:
        head(t.raw() ? kRawIdent : kIdent, t);
        put_text(out, t.text);
        break;
      case tok::Kind::Punct:
        if (t.text.size() != 1) throw tok::InternalError("punctuation token without exactly one character");
        head(t.spacing() == tok::Spacing::Joint ? kJoint : kPunct, t);
        out.push_back(static_cast<uint8_t>(t.text[0]));
        break;
      case tok::Kind::Literal:
        head(kLiteral, t);
        put_text(out, t.text);
        break;
      case tok::Kind::Group: {
        if (static_cast<uint8_t>(t.delimiter()) > 3) throw tok::InternalError("group with an unknown delimiter");
        size_t end = i + 1 + size_t(t.extent);
        if (end > (ends.empty() ? n : ends.back())) throw tok::InternalError("group extent runs past its enclosing tree");
        head(static_cast<uint8_t>(kGroup + static_cast<uint8_t>(t.delimiter())), t);
        ends.push_back(end);
        break;
      }
      default:
        throw tok::InternalError("token of unknown kind");
    }
  }
}

}  // namespace

Decoded decode_input(const uint8_t* data, size_t len) {
  Decoded d;
  if (len != 0 && data == nullptr) {
    d.error = "no input buffer";
    return d;
  }
  tok::Vec<tok::Token> toks;
  toks.reserve(len / 4);
  tok::Vec<size_t> open;  // indices of the groups still open
  Reader r(data, len);
  uint32_t next_span = 1;
  size_t record = 0;
  auto fail = [&](const char* what) {
    d.error = tok::String(what) + " in the record at byte " + tok::to_string(record);
    return d;
  };
  while (!r.done()) {
    record = r.offset();
    uint8_t tag;
    r.byte(tag);
    if (tag == kClose) {
      if (open.empty()) return fail("unbalanced group close");
      toks[open.back()].extent = static_cast<uint32_t>(toks.size() - open.back() - 1);
      open.pop_back();
      continue;
    }
    if (toks.size() >= std::numeric_limits<uint32_t>::max() - 1) return fail("too many tokens");
    tok::Token t;
    t.span = tok::Span{next_span++};
    switch (tag) {
      case kIdent:
      case kRawIdent:
        t.kind = tok::Kind::Ident;
        t.sub = tag == kRawIdent;
        if (!r.text(t.text)) return fail("truncated identifier");
        break;
      case kPunct:
      case kJoint: {
        uint8_t ch;
        if (!r.byte(ch)) return fail("truncated punctuation");
        if (!is_punct_char(ch)) return fail("invalid punctuation character");
        t.kind = tok::Kind::Punct;
        t.sub = static_cast<uint8_t>(tag == kJoint ? tok::Spacing::Joint : tok::Spacing::Alone);
        const char c = static_cast<char>(ch);
        t.text.assign(tok::Str(&c, 1));
        break;
      }
      case kLiteral:
        t.kind = tok::Kind::Literal;
        if (!r.text(t.text)) return fail("truncated literal");
        t.sub = static_cast<uint8_t>(tok::classify_literal(t.text));
        break;
      case kGroup:
      case kGroup + 1:
      case kGroup + 2:
      case kGroup + 3:
        t.kind = tok::Kind::Group;
        t.sub = static_cast<uint8_t>(tag - kGroup);
        open.push_back(toks.size());
        break;
      default:
        return fail("unknown record tag");
    }
    toks.push_back(std::move(t));
  }
  if (!open.empty()) {
    d.error = "group not closed at end of buffer";
    return d;
  }
  d.stream = tok::TokenStream(std::move(toks));
  return d;
}

namespace {

// Whether a token may go into a text run, given its successor `next`
// (nullptr at the end of its group or stream) and whether that one may.
// Text lexes back to call-site tokens with the same spacing only where a
// joint punctuation is followed by punctuation in the same run (or a
// lifetime's quote by its name) and would not open a comment; invisible
// groups have no text, and a negative literal would come back as two.
bool fits_text_run(const tok::Token& t, const tok::Token* next, bool next_ok) {
  if (!t.span.is_call_site()) return false;
  switch (t.kind) {
    case tok::Kind::Group: return t.delimiter() != tok::Delimiter::None;
    case tok::Kind::Literal: return !t.text.empty() && t.text[0] != '-';
    case tok::Kind::Ident: return true;
    case tok::Kind::Punct: {
      const char c = t.text[0];
      if (c == '\'') return t.spacing() == tok::Spacing::Joint && next && next_ok && next->is_ident() && !next->raw();
      if (t.spacing() != tok::Spacing::Joint) return true;
      if (!next || !next_ok || !next->is_punct() || next->text[0] == '\'') return false;
      return !(c == '/' && (next->text[0] == '/' || next->text[0] == '*'));
    }
  }
  return false;
}

// Writes into room reserved ahead: the output is sized once from a bound.
struct Writer {
  uint8_t* p;
  void byte(uint8_t b) { *p++ = b; }
  void u32(uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
    p += 4;
  }
  void bytes(tok::Str s) {
    if (!s.empty()) std::memcpy(p, s.data(), s.size());
    p += s.size();
  }
  void text(tok::Str s) {
    u32(static_cast<uint32_t>(s.size()));
    bytes(s);
  }
};

char run_opener(tok::Delimiter d) {
  return d == tok::Delimiter::Parenthesis ? '(' : d == tok::Delimiter::Brace ? '{' : '[';
}
char run_closer(tok::Delimiter d) {
  return d == tok::Delimiter::Parenthesis ? ')' : d == tok::Delimiter::Brace ? '}' : ']';
}

// Tokens [from, to), whole trees, as text; no recursion. `open` (the
// groups open, by index) is scratch.
void put_run(Writer& w, const tok::TokenStream& s, size_t from, size_t to, tok::Vec<size_t>& open) {
  w.byte(kText);
  uint8_t* const at = w.p;
  w.p += 4;
  open.clear();
  bool glue = true;  // no space before the next token
  for (size_t i = from;; ++i) {
    while (!open.empty() && s[open.back()].next(open.back()) == i) {
      w.byte(static_cast<uint8_t>(run_closer(s[open.back()].delimiter())));
      open.pop_back();
      glue = false;
    }
    if (i == to) break;
    const tok::Token& t = s[i];
    if (!glue) w.byte(' ');
    glue = false;
    switch (t.kind) {
      case tok::Kind::Ident:
        if (t.raw()) w.bytes("r#");
        w.bytes(t.text);
        break;
      case tok::Kind::Punct:
        w.byte(static_cast<uint8_t>(t.text[0]));
        glue = t.spacing() == tok::Spacing::Joint;
        break;
      case tok::Kind::Literal:
        w.bytes(t.text);
        break;
      case tok::Kind::Group:
        w.byte(static_cast<uint8_t>(run_opener(t.delimiter())));
        open.push_back(i);
        glue = true;
        break;
    }
  }
  const size_t len = static_cast<size_t>(w.p - at) - 4;
  if (len > std::numeric_limits<uint32_t>::max()) throw tok::InternalError("token text too long for the bridge");
  for (int k = 0; k < 4; ++k) at[k] = static_cast<uint8_t>(len >> (8 * k));
}

}  // namespace

void encode_output(const tok::TokenStream& s, tok::Vec<uint8_t>& out) {
  const size_t n = s.size();
  // The structure is checked first, and the size of the output bounded:
  // a record is at most a tag, a span, a length and the text; in a run a
  // token is at most its text, `r#`, a space and its closing delimiter.
  // last[i]: token i ends the body of its group (or the stream).
  tok::Vec<uint8_t> last(n, 0);
  size_t bound = 0;
  {
    tok::Vec<size_t> ends;
    for (size_t i = 0; i < n; ++i) {
      while (!ends.empty() && ends.back() == i) ends.pop_back();
      const size_t end = ends.empty() ? n : ends.back();
      const tok::Token& t = s[i];
      if (t.is_group()) {
        if (static_cast<uint8_t>(t.delimiter()) > 3) throw tok::InternalError("group with an unknown delimiter");
        if (t.next(i) > end) throw tok::InternalError("group extent runs past its enclosing tree");
        ends.push_back(t.next(i));
      } else if (t.is_punct() && t.text.size() != 1) {
        throw tok::InternalError("punctuation token without exactly one character");
      } else if (t.text.size() > std::numeric_limits<uint32_t>::max()) {
        throw tok::InternalError("token text too long for the bridge");
      }
      bound += 14 + t.text.size();
      if (t.next(i) == end) last[i] = 1;
    }
  }
  // ok_before[i]: how many of the tokens before i may go into text; a tree
  // is text when all of its tokens may.
  tok::Vec<uint8_t> ok(n, 0);
  for (size_t i = n; i-- > 0;) {
    const bool has_next = !last[i] && !s[i].is_group();
    ok[i] = fits_text_run(s[i], has_next ? &s[i + 1] : nullptr, has_next && ok[i + 1]);
  }
  tok::Vec<uint32_t> ok_before(n + 1, 0);
  for (size_t i = 0; i < n; ++i) ok_before[i + 1] = ok_before[i] + ok[i];
  auto text_tree = [&](size_t i) { return ok_before[s[i].next(i)] - ok_before[i] == s[i].next(i) - i; };

  const size_t start = out.size();
  out.resize(start + bound);
  Writer w{out.data() + start};
  tok::Vec<size_t> ends;  // one past the body of each open group
  tok::Vec<size_t> scratch;
  for (size_t i = 0;;) {
    while (!ends.empty() && ends.back() == i) {
      w.byte(kClose);
      ends.pop_back();
    }
    if (i == n) break;
    const size_t end = ends.empty() ? n : ends.back();
    if (text_tree(i)) {
      size_t j = i;
      while (j < end && text_tree(j)) j = s[j].next(j);
      put_run(w, s, i, j, scratch);
      i = j;
      continue;
    }
    const tok::Token& t = s[i];
    uint8_t tag = 0;
    switch (t.kind) {
      case tok::Kind::Ident: tag = t.raw() ? kRawIdent : kIdent; break;
      case tok::Kind::Punct: tag = t.spacing() == tok::Spacing::Joint ? kJoint : kPunct; break;
      case tok::Kind::Literal: tag = kLiteral; break;
      case tok::Kind::Group: tag = static_cast<uint8_t>(kGroup + static_cast<uint8_t>(t.delimiter())); break;
      default: throw tok::InternalError("token of unknown kind");
    }
    w.byte(tag);
    w.u32(t.span.id);
    if (t.is_group()) {
      ends.push_back(t.next(i));
    } else if (t.is_punct()) {
      w.byte(static_cast<uint8_t>(t.text[0]));
    } else {
      w.text(t.text);
    }
    ++i;
  }
  out.resize(static_cast<size_t>(w.p - out.data()));
}

tok::Vec<uint8_t> encode_input(const tok::TokenStream& s) {
  tok::Vec<uint8_t> out;
  encode(s, out, [&](uint8_t tag, const tok::Token&) { out.push_back(tag); });
  return out;
}

}  // namespace bridge
