/*
 * Translates between token streams and a flat sequence of tagged byte records. In memory a group
 * is one token whose extent counts the tokens inside it; on the wire it is an opening record, its
 * contents and a kClose. decode_input rebuilds the extents with a stack and assigns fresh spans,
 * reporting bad bytes through Decoded::error. Both encoders share encode, which throws on a
 * malformed stream, and differ in the record head: encode_output adds the span id after the tag,
 * so its bytes are not valid input for decode_input.
 */
#include "bridge/codec.h"

#include <limits>

#include "tokens/literal.h"

namespace bridge {
namespace {

// A bounded cursor over the input. Each read checks the remaining length before touching memory
// and returns false when too little is left.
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
    // Assembled byte by byte, least significant first, so neither host byte order nor alignment
    // matters. Bytes 5, 1, 0, 0 give 261.
    v = uint32_t(p_[0]) | uint32_t(p_[1]) << 8 | uint32_t(p_[2]) << 16 | uint32_t(p_[3]) << 24;
    p_ += 4;
    return true;
  }
  bool text(std::string& s) {
    uint32_t n;
    // The length is compared with what remains rather than added to p_, which could run past the
    // buffer for a large n.
    if (!u32(n) || static_cast<size_t>(end_ - p_) < n) return false;
    s.assign(reinterpret_cast<const char*>(p_), n);
    p_ += n;
    return true;
  }

 private:
  const uint8_t* p_;
  const uint8_t* end_;
  const uint8_t* begin_;
};

void put_u32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
  out.push_back(uint8_t(v >> 16));
  out.push_back(uint8_t(v >> 24));
}

void put_text(std::vector<uint8_t>& out, const std::string& s) {
  // The length prefix has 32 bits, and the cast below would silently cut a longer size.
  if (s.size() > std::numeric_limits<uint32_t>::max()) throw tok::InternalError("token text too long for the bridge");
  put_u32(out, static_cast<uint32_t>(s.size()));
  out.insert(out.end(), s.begin(), s.end());
}

// Walks `s` record by record; `head` writes a record's tag (and span).
template <class Head>
void encode(const tok::TokenStream& s, std::vector<uint8_t>& out, Head head) {
  std::vector<size_t> ends;  // one past the body of each open group
  const size_t n = s.size();
  for (size_t i = 0;; ++i) {
    // Several groups can end at one index. For `((a))` the outer group has extent 2 and the inner
    // 1, so both end at 3 and two closes are written. This runs before the end check so that
    // groups reaching the end of the stream are closed too.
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
        // A punctuation record holds a single byte with no length, so other sizes cannot be
        // represented.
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
        // An inner group must end no later than its parent, because closes are matched against the
        // top of the stack only.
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
  // A null pointer is accepted with length zero, which decodes to an empty stream.
  if (len != 0 && data == nullptr) {
    d.error = "no input buffer";
    return d;
  }
  std::vector<tok::Token> toks;
  toks.reserve(len / 4);
  std::vector<size_t> open;  // indices of the groups still open
  Reader r(data, len);
  // The first token gets id 1 and each later one the next number, group openings included. Close
  // records take none.
  uint32_t next_span = 1;
  size_t record = 0;
  // Reports where the current record starts, not the byte at which reading failed. The stream is
  // still empty then, since it is set only on success.
  auto fail = [&](const char* what) {
    d.error = std::string(what) + " in the record at byte " + std::to_string(record);
    return d;
  };
  while (!r.done()) {
    record = r.offset();
    uint8_t tag;
    r.byte(tag);
    if (tag == kClose) {
      if (open.empty()) return fail("unbalanced group close");
      // For `(a b)` opened at index 0, three tokens exist at the close, so the extent is 3 - 0 - 1
      // = 2.
      toks[open.back()].extent = static_cast<uint32_t>(toks.size() - open.back() - 1);
      open.pop_back();
      continue;
    }
    // Keeps span ids and extents within 32 bits.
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
        t.kind = tok::Kind::Punct;
        t.sub = static_cast<uint8_t>(tag == kJoint ? tok::Spacing::Joint : tok::Spacing::Alone);
        t.text.assign(1, static_cast<char>(ch));
        break;
      }
      case kLiteral:
        t.kind = tok::Kind::Literal;
        if (!r.text(t.text)) return fail("truncated literal");
        // The kind of literal is not on the wire, so it is worked out from the text just read.
        t.sub = static_cast<uint8_t>(tok::classify_literal(t.text));
        break;
      case kGroup:
      case kGroup + 1:
      case kGroup + 2:
      case kGroup + 3:
        t.kind = tok::Kind::Group;
        t.sub = static_cast<uint8_t>(tag - kGroup);
        // Taken before the push below, so this is the group's own index. An index stays valid when
        // the vector reallocates.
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

void encode_output(const tok::TokenStream& s, std::vector<uint8_t>& out) {
  out.reserve(out.size() + s.size() * 12);
  encode(s, out, [&](uint8_t tag, const tok::Token& t) {
    out.push_back(tag);
    put_u32(out, t.span.id);
  });
}

// Spans are dropped, since decode_input numbers the tokens anew.
std::vector<uint8_t> encode_input(const tok::TokenStream& s) {
  std::vector<uint8_t> out;
  encode(s, out, [&](uint8_t tag, const tok::Token&) { out.push_back(tag); });
  return out;
}

}  // namespace bridge
