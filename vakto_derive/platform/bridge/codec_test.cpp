/*
 * Checks the codec by playing its functions against each other and against hand-written bytes.
 * sample() builds a stream, encode_input turns it into a buffer and decode_input reads it back, so
 * one round trip covers both directions. Output records and error messages are compared literally,
 * and random buffers that happen to decode must encode to the same bytes.
 */
#include "bridge/codec.h"

#include <gtest/gtest.h>

#include <random>

#include "tokens/literal.h"

namespace bridge {
namespace {

using tok::Delimiter;
using tok::Spacing;
using tok::Span;

// Every kind of token, spans numbered in order as the host numbers them.
tok::TokenStream sample() {
  tok::TokenStream s;
  // Ids follow push order, as the decoder numbers records: `fn` is 1, the parenthesis group 5, the
  // last literal 17. A group takes its id on opening; closing takes none.
  uint32_t id = 1;
  s.push_ident("fn", Span{id++});
  s.push_ident("match", Span{id++}, true);
  s.push_punct('\'', Spacing::Joint, Span{id++});
  s.push_ident("a", Span{id++});
  size_t outer = s.open_group(Delimiter::Parenthesis, Span{id++});
  for (const char* lit : {"-5", "\"s\\n\"", "r#\"x\"#", "b'x'", "1.5e3f64", "c\"z\""})
    s.push_literal(lit, tok::classify_literal(lit), Span{id++});
  size_t none = s.open_group(Delimiter::None, Span{id++});
  size_t empty = s.open_group(Delimiter::Bracket, Span{id++});
  s.close_group(empty);
  s.close_group(none);
  s.close_group(outer);
  size_t brace = s.open_group(Delimiter::Brace, Span{id++});
  s.push_punct(':', Spacing::Joint, Span{id++});
  s.push_punct(':', Spacing::Alone, Span{id++});
  s.close_group(brace);
  // The explicit length of 12 keeps the NUL and what follows it; without it the string would stop
  // after `"nul`.
  s.push_literal(std::string("\"nul\0inside\"", 12), tok::LitKind::Str, Span{id++});
  return s;
}

tok::TokenStream decode(const std::vector<uint8_t>& b) {
  Decoded d = decode_input(b.data(), b.size());
  EXPECT_EQ(d.error, "");
  return d.stream;
}

TEST(BridgeCodec, InputRoundTripKeepsEveryTokenAndNumbersSpans) {
  tok::TokenStream s = sample();
  EXPECT_EQ(decode(encode_input(s)), s);
}

TEST(BridgeCodec, OutputCarriesSpanIdsAndCloseRecords) {
  tok::TokenStream s;
  size_t g = s.open_group(Delimiter::Brace, Span{7});
  s.push_ident("x", Span{0}, true);
  s.close_group(g);
  s.push_punct('!', Spacing::Joint, Span{258});
  std::vector<uint8_t> out;
  encode_output(s, out);
  // Brace is delimiter 1, and span 258 is 0x102, so its little-endian bytes are 2, 1, 0, 0. The
  // close record has no span id.
  std::vector<uint8_t> expected = {kGroup + 1, 7, 0, 0, 0, kRawIdent, 0, 0, 0, 0, 1, 0, 0, 0, 'x',
                                   kClose,     kJoint, 2, 1, 0, 0, '!'};
  EXPECT_EQ(out, expected);
}

TEST(BridgeCodec, MalformedInputIsReportedNotTrusted) {
  struct Case {
    std::vector<uint8_t> bytes;
    const char* error;
  };
  // Offsets name the start of the failing record, not the byte where data ran out: `+` ends at
  // byte 1, so the cut literal is reported at 2.
  const Case cases[] = {
      {{kIdent, 5, 0, 0, 0, 'a', 'b'}, "truncated identifier in the record at byte 0"},
      {{kPunct, '+', kLiteral, 1, 0}, "truncated literal in the record at byte 2"},
      {{kRawIdent, 0xff, 0xff, 0xff, 0xff, 'a'}, "truncated identifier in the record at byte 0"},
      {{kPunct}, "truncated punctuation in the record at byte 0"},
      {{kGroup, kClose, kClose}, "unbalanced group close in the record at byte 2"},
      {{kGroup, kGroup + 3, kClose}, "group not closed at end of buffer"},
      {{0}, "unknown record tag in the record at byte 0"},
      {{kClose + 1}, "unknown record tag in the record at byte 0"},
  };
  for (const Case& c : cases) {
    Decoded d = decode_input(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(d.error, c.error);
  }
  // A null pointer with length 0 is an empty buffer; with any other length it must give an error.
  EXPECT_EQ(decode_input(nullptr, 0).error, "");
  EXPECT_NE(decode_input(nullptr, 3).error, "");
}

// The format has one spelling per stream, so whatever decodes must encode
// back to the same bytes; nothing may crash on the way.
TEST(BridgeCodec, ArbitraryBytesDecodeSafelyAndCanonically) {
  std::mt19937 rng(42);
  const std::vector<uint8_t> valid = encode_input(sample());
  for (int round = 0; round < 20000; ++round) {
    std::vector<uint8_t> b;
    // Odd rounds damage and cut a valid buffer, even ones are pure noise. Values 0 to 11 are the
    // ten tags plus one unknown value on either side.
    if (round % 2) {
      b = valid;
      for (int k = 0; k < 3; ++k) b[rng() % b.size()] = static_cast<uint8_t>(rng() % 12);
      b.resize(rng() % (b.size() + 1));
    } else {
      b.resize(rng() % 24);
      for (auto& x : b) x = static_cast<uint8_t>(rng() % 12);
    }
    Decoded d = decode_input(b.data(), b.size());
    if (d.error.empty()) {
      EXPECT_EQ(encode_input(d.stream), b);
    }
  }
}

TEST(BridgeCodec, DeepNestingNeedsNoRecursion) {
  const size_t depth = 200000;
  std::vector<uint8_t> b(depth, kGroup);
  b.push_back(kPunct);
  b.push_back(';');
  b.insert(b.end(), depth, kClose);
  Decoded d = decode_input(b.data(), b.size());
  ASSERT_EQ(d.error, "");
  // The extent counts the tokens inside: 199999 nested groups and the `;`. Close records are not
  // tokens.
  EXPECT_EQ(d.stream[0].extent, depth);
  std::vector<uint8_t> out;
  encode_output(d.stream, out);
  EXPECT_EQ(encode_input(d.stream), b);
}

TEST(BridgeCodec, StreamsThatCannotBeEncodedThrow) {
  // push_token takes the extent as given: here 3, with one token following.
  tok::TokenStream overrun;
  overrun.push_token(tok::Token{tok::Kind::Group, 0, Span{}, 3, ""});
  overrun.push_ident("x");

  tok::TokenStream crossing;  // an inner group reaching past its parent
  // The outer group covers just the inner one, whose own extent then takes in `x`.
  crossing.push_token(tok::Token{tok::Kind::Group, 0, Span{}, 1, ""});
  crossing.push_token(tok::Token{tok::Kind::Group, 0, Span{}, 1, ""});
  crossing.push_ident("x");

  tok::TokenStream long_punct;
  long_punct.push_token(tok::Token{tok::Kind::Punct, 0, Span{}, 0, "::"});

  for (const tok::TokenStream* s : {&overrun, &crossing, &long_punct}) {
    std::vector<uint8_t> out;
    EXPECT_THROW(encode_output(*s, out), tok::InternalError);
  }
}

}  // namespace
}  // namespace bridge
