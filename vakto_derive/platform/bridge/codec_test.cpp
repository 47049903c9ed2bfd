/*
 * Checks the byte format in both directions, by round trips and against bytes written out by hand.
 * Streams are built with explicit spans where records are wanted and with default ones where text
 * runs are. Because input buffers have no span ids, a round trip only gives back a stream whose
 * spans count up from 1. The later tests feed damaged, random and very deeply nested buffers to
 * the decoder, and inconsistent streams to the output encoder.
 */
#include "bridge/codec.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "tokens/literal.h"

namespace bridge {
namespace {

using tok::Delimiter;
using tok::Spacing;
using tok::Span;

// Every kind of token, spans numbered in order as the host numbers them.
tok::TokenStream sample() {
  tok::TokenStream s;
  // A group takes one id when it opens and none when it closes, as in the decoder, so the last
  // literal gets 17.
  uint32_t id = 1;
  s.push_ident("fn", Span{id++});
  s.push_ident("match", Span{id++}, true);
  s.push_punct('\'', Spacing::Joint, Span{id++});
  s.push_ident("a", Span{id++});
  size_t outer = s.open_group(Delimiter::Parenthesis, Span{id++});
  for (const char* lit : {"-5", "\"s\\n\"", "r#\"x\"#", "b'x'", "1.5e3f64", "c\"z\""})
    s.push_literal(lit, tok::classify_literal(lit), Span{id++});
  // An invisible group whose only content is an empty one: both end at the same place, so two
  // close records follow each other. Groups are closed innermost first.
  size_t none = s.open_group(Delimiter::None, Span{id++});
  size_t empty = s.open_group(Delimiter::Bracket, Span{id++});
  s.close_group(empty);
  s.close_group(none);
  s.close_group(outer);
  size_t brace = s.open_group(Delimiter::Brace, Span{id++});
  s.push_punct(':', Spacing::Joint, Span{id++});
  s.push_punct(':', Spacing::Alone, Span{id++});
  s.close_group(brace);
  // The length is given because the text has a NUL inside, where a C string would end: 2 quotes, 3
  // + 6 letters and the NUL make 12.
  s.push_literal(tok::String("\"nul\0inside\"", 12), tok::LitKind::Str, Span{id++});
  return s;
}

tok::TokenStream decode(const tok::Vec<uint8_t>& b) {
  Decoded d = decode_input(b.data(), b.size());
  // A failed check here is recorded and the function goes on; a fatal gtest assertion would need a
  // void return type.
  EXPECT_EQ(d.error, "");
  return d.stream;
}

TEST(BridgeCodec, InputRoundTripKeepsEveryTokenAndNumbersSpans) {
  tok::TokenStream s = sample();
  // Encoding drops the ids and decoding counts them afresh, which agrees with the numbering in
  // sample().
  EXPECT_EQ(decode(encode_input(s)), s);
}

TEST(BridgeCodec, OutputCarriesSpanIdsAndCloseRecords) {
  tok::TokenStream s;
  // The group's span is not the call site, so it needs a record of its own, while the identifier
  // inside has span 0 and becomes a text run.
  size_t g = s.open_group(Delimiter::Brace, Span{7});
  s.push_ident("x", Span{0}, true);
  s.close_group(g);
  s.push_punct('!', Spacing::Joint, Span{258});
  tok::Vec<uint8_t> out;
  encode_output(s, out);
  // Span 258 is 0x102, hence the bytes 2, 1, 0, 0. The length 3 of the run counts the `r#` put
  // back before `x`.
  tok::Vec<uint8_t> expected = {kGroup + 1, 7, 0, 0, 0, kText, 3, 0, 0, 0, 'r', '#', 'x',
                                   kClose,     kJoint, 2, 1, 0, 0, '!'};
  EXPECT_EQ(out, expected);
}

// Output records in short: `"text"` for a run, `i7 x`, `p7 ,`, `j7 :`,
// `l7 5`, `{7` ... `}` for the others.
tok::String records(const tok::Vec<uint8_t>& b) {
  tok::String out;
  auto u32 = [&](size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24; };
  for (size_t at = 0; at < b.size();) {
    if (!out.empty()) out += ' ';
    uint8_t tag = b[at++];
    if (tag == kClose) {
      out += '}';
      continue;
    }
    // Close and text records have no span id, so both must be dealt with before the id is read
    // below.
    if (tag == kText) {
      uint32_t n = u32(at);
      out += '"' + tok::String(reinterpret_cast<const char*>(b.data()) + at + 4, n) + '"';
      at += 4 + n;
      continue;
    }
    tok::String id = tok::to_string(u32(at));
    at += 4;
    if (tag >= kGroup && tag < kGroup + 4) {
      out += "{" + id;
    } else if (tag == kPunct || tag == kJoint) {
      out += (tag == kJoint ? "j" : "p") + id + " " + char(b[at++]);
    } else {
      uint32_t n = u32(at);
      // Raw and plain identifiers both print as `i`; the difference does not show in this
      // notation.
      out += (tag == kLiteral ? "l" : "i") + id + " " +
             tok::String(reinterpret_cast<const char*>(b.data()) + at + 4, n);
      at += 4 + n;
    }
  }
  return out;
}

TEST(BridgeCodec, CallSiteTreesGoAsTextThatLexesBackToThem) {
  using S = tok::TokenStream;
  struct Case {
    const char* what;
    std::function<void(S&)> build;
    const char* want;
  };
  const Case cases[] = {
      {"spacing and groups",
       [](S& s) {
         // All spans are call site, so the whole stream is one run. Joint punctuation and an
         // opening delimiter suppress the space after them, which keeps `::`, `=>` and `'a`
         // together.
         s.push_puncts("::");
         s.push_ident("a");
         size_t g = s.open_group(Delimiter::Parenthesis);
         s.push_puncts("=>");
         s.push_literal("1u8", tok::LitKind::Int);
         s.push_ident("type", Span{}, true);
         s.close_group(g);
         s.push_punct('\'', Spacing::Joint);
         s.push_ident("a");
       },
       R"(":: a (=> 1u8 r#type) 'a")"},
      {"input spans split runs; a joint punct never ends one",
       [](S& s) {
         s.push_ident("x");
         // This colon is at the call site, but its successor has span 4 and cannot join the run.
         // Text would lose the joint spacing, so it becomes the record `j0 :`.
         s.push_punct(':', Spacing::Joint);
         s.push_punct(':', Spacing::Joint, Span{4});
         s.push_ident("y", Span{5});
         s.push_punct('\'', Spacing::Joint);
         s.push_ident("b", Span{6});
         size_t g = s.open_group(Delimiter::Brace);
         // Last in its group, the joint `=` has no successor to lean on, and one token without a
         // text form makes the whole group a record.
         s.push_punct('=', Spacing::Joint);
         s.close_group(g);
       },
       R"("x" j0 : j4 : i5 y j0 ' i6 b {0 j0 = })"},
      {"no text form",
       [](S& s) {
         s.push_literal("-5", tok::LitKind::Int);
         // As text the two slashes would start a comment. Only the first needs a record; the
         // second is alone and forms a run by itself.
         s.push_punct('/', Spacing::Joint);
         s.push_punct('/');
         size_t g = s.open_group(Delimiter::None);
         s.push_ident("t");
         s.close_group(g);
         s.push_punct('\'');
       },
       R"(l0 -5 j0 / "/" {0 "t" } p0 ')"},
  };
  for (const Case& c : cases) {
    S s;
    c.build(s);
    tok::Vec<uint8_t> out;
    encode_output(s, out);
    EXPECT_EQ(records(out), c.want) << c.what;
  }
}

TEST(BridgeCodec, MalformedInputIsReportedNotTrusted) {
  struct Case {
    tok::Vec<uint8_t> bytes;
    const char* error;
  };
  // Offsets name the start of the failing record: in the second case `+` fills bytes 0 and 1, so
  // the literal is at 2. A length is compared with the bytes left, so 0xffffffff fails like 5 does
  // with two bytes. An unclosed group shows only at the end and has no offset. kClose + 1 is
  // kText, which input does not accept.
  const Case cases[] = {
      {{kIdent, 5, 0, 0, 0, 'a', 'b'}, "truncated identifier in the record at byte 0"},
      {{kPunct, '+', kLiteral, 1, 0}, "truncated literal in the record at byte 2"},
      {{kRawIdent, 0xff, 0xff, 0xff, 0xff, 'a'}, "truncated identifier in the record at byte 0"},
      {{kPunct}, "truncated punctuation in the record at byte 0"},
      {{kPunct, '+', kPunct, 'o'}, "invalid punctuation character in the record at byte 2"},
      {{kJoint, ' '}, "invalid punctuation character in the record at byte 0"},
      {{kPunct, 0}, "invalid punctuation character in the record at byte 0"},
      {{kJoint, 0xa7}, "invalid punctuation character in the record at byte 0"},
      {{kGroup, kClose, kClose}, "unbalanced group close in the record at byte 2"},
      {{kGroup, kGroup + 3, kClose}, "group not closed at end of buffer"},
      {{0}, "unknown record tag in the record at byte 0"},
      {{kClose + 1}, "unknown record tag in the record at byte 0"},
  };
  for (const Case& c : cases) {
    Decoded d = decode_input(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(d.error, c.error);
  }
  // A null pointer is valid for zero bytes, as an empty vector may give one; with a length of 3 it
  // is an error.
  EXPECT_EQ(decode_input(nullptr, 0).error, "");
  EXPECT_NE(decode_input(nullptr, 3).error, "");
}

TEST(BridgeCodec, PunctuationIsOnlyWhatTheHostAccepts) {
  const tok::Str accepted = "=<>!~+-*/%^&|@.,;:#$?'";
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
  for (int c = 0; c < 256; ++c) {
    const tok::Vec<uint8_t> b = {kJoint, static_cast<uint8_t>(c), kPunct, static_cast<uint8_t>(c)};
    Decoded d = decode_input(b.data(), b.size());
    const bool want = accepted.find(static_cast<char>(c)) != tok::Str::npos;
    EXPECT_EQ(d.error.empty(), want) << "byte " << c;
    if (want) {
      EXPECT_EQ(encode_input(d.stream), b) << "byte " << c;
    }
  }
}

// The format has one spelling per stream, so whatever decodes must encode
// back to the same bytes; nothing may crash on the way.
TEST(BridgeCodec, ArbitraryBytesDecodeSafelyAndCanonically) {
  // The fixed seed gives the same buffers on each run, so a failure can be repeated.
  std::mt19937 rng(42);
  const tok::Vec<uint8_t> valid = encode_input(sample());
  for (int round = 0; round < 20000; ++round) {
    tok::Vec<uint8_t> b;
    if (round % 2) {
      b = valid;
      // Odd rounds damage up to three bytes of a valid buffer and then cut it anywhere, even to
      // nothing. Values 0 to 11 span all the tags plus 0, so the damage often yields another
      // plausible record.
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
  tok::Vec<uint8_t> b(depth, kGroup);
  b.push_back(kPunct);
  b.push_back(';');
  for (size_t i = 0; i < depth; ++i) b.push_back(kClose);
  Decoded d = decode_input(b.data(), b.size());
  ASSERT_EQ(d.error, "");
  // The outermost group holds the other 199999 groups and the `;`, which makes exactly `depth`
  // tokens.
  EXPECT_EQ(d.stream[0].extent, depth);
  tok::Vec<uint8_t> out;
  // This output is not compared; the call has to get through the nesting without exhausting the
  // stack.
  encode_output(d.stream, out);
  EXPECT_EQ(encode_input(d.stream), b);
}

TEST(BridgeCodec, StreamsThatCannotBeEncodedThrow) {
  tok::TokenStream overrun;
  // The extent claims three tokens after the group, but only one follows.
  overrun.push_token(tok::Token{tok::Kind::Group, 0, Span{}, 3, ""});
  overrun.push_ident("x");

  tok::TokenStream crossing;  // an inner group reaching past its parent
  crossing.push_token(tok::Token{tok::Kind::Group, 0, Span{}, 1, ""});
  // The parent ends at index 2 and this group at 3, which is still within the stream; only the
  // comparison with the parent's end catches it.
  crossing.push_token(tok::Token{tok::Kind::Group, 0, Span{}, 1, ""});
  crossing.push_ident("x");

  tok::TokenStream long_punct;
  long_punct.push_token(tok::Token{tok::Kind::Punct, 0, Span{}, 0, "::"});

  for (const tok::TokenStream* s : {&overrun, &crossing, &long_punct}) {
    tok::Vec<uint8_t> out;
    EXPECT_THROW(encode_output(*s, out), tok::InternalError);
  }
}

}  // namespace
}  // namespace bridge
