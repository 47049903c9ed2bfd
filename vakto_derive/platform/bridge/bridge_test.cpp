/*
 * Tests the C entry points from the caller's side, with real buffers in and out. A helper makes
 * the call, copies the result and frees the core's buffer, so the tests compare plain statuses and
 * bytes. They cover the echo entries, an unknown entry, malformed and empty input, and exceptions
 * turned into messages.
 */
#include "bridge/bridge.h"

#include <gtest/gtest.h>

#include <string>

#include "bridge/codec.h"
#include "tokens/literal.h"

namespace bridge {
namespace {

struct Call {
  uint32_t status;
  tok::Vec<uint8_t> bytes;
};

Call call(uint32_t entry, const tok::Vec<uint8_t>& in) {
  // Starts with junk in all three fields: the core has to overwrite them even on failure, or the
  // copy and the free below would act on bad pointers.
  VaktoOut out{reinterpret_cast<const uint8_t*>(1), 99, reinterpret_cast<void*>(1)};
  uint32_t status = vakto_derive_expand(entry, in.data(), in.size(), &out);
  // The bytes must be copied before the free, since `ptr` points into what `owner` holds.
  Call c{status, tok::Vec<uint8_t>(out.ptr, out.ptr + out.len)};
  vakto_derive_free(out.owner);
  return c;
}

tok::String text(const Call& c) { return tok::String(reinterpret_cast<const char*>(c.bytes.data()), c.bytes.size()); }

tok::TokenStream numbered(std::initializer_list<const char*> idents) {
  tok::TokenStream s;
  uint32_t id = 1;
  // Ids run from 1 as the decoder assigns them, so an echoed stream has the same spans as this
  // one.
  for (const char* i : idents) s.push_ident(i, tok::Span{id++});
  return s;
}

TEST(BridgeEntry, EchoReturnsTheInputWithItsSpans) {
  tok::TokenStream s = numbered({"a", "b"});
  tok::Vec<uint8_t> expected;
  encode_output(s, expected);
  Call c = call(kEcho, encode_input(s));
  EXPECT_EQ(c.status, kOk);
  EXPECT_EQ(c.bytes, expected);
}

TEST(BridgeEntry, EchoDeriveWrapsTheInputInAConstant) {
  tok::TokenStream s = numbered({"struct", "S"});
  s.push_punct(';', tok::Spacing::Alone, tok::Span{3});
  // The wrapper has call-site spans and goes out as text, the input as records: `const _ : () =`,
  // then a brace group with spans 1 to 3 inside, then `;`.
  Call c = call(kEchoDerive, encode_input(s));
  ASSERT_EQ(c.status, kOk);
  // Output records carry spans; re-reading them as input drops the ids.
  tok::TokenStream expected;
  expected.push_ident("const");
  expected.push_ident("_");
  expected.push_punct(':');
  expected.close_group(expected.open_group(tok::Delimiter::Parenthesis));
  expected.push_punct('=');
  expected.push_group(tok::Delimiter::Brace, s);
  expected.push_punct(';');
  tok::Vec<uint8_t> bytes;
  encode_output(expected, bytes);
  EXPECT_EQ(c.bytes, bytes);
}

TEST(BridgeEntry, FailuresComeBackAsMessages) {
  Call bad = call(kEcho, {kClose});
  EXPECT_EQ(bad.status, kFailed);
  EXPECT_EQ(text(bad), "vakto_derive: malformed token buffer: unbalanced group close in the record at byte 0");

  // Empty input decodes without error, so the call gets as far as the entry switch, where 77
  // matches no case.
  Call unknown = call(77, {});
  EXPECT_EQ(unknown.status, kFailed);
  EXPECT_EQ(text(unknown), "unknown bridge entry 77");

  EXPECT_EQ(vakto_derive_expand(kEcho, nullptr, 0, nullptr), kFailed);
}

TEST(BridgeEntry, EveryExceptionBecomesAFailureMessage) {
  const std::pair<const char*, const char*> cases[] = {
      {"internal", "requested internal error"},
      {"std", "requested std exception"},
      {"other", "vakto_derive: unknown C++ exception"},
  };
  for (auto [first, message] : cases) {
    Call c = call(kFail, encode_input(numbered({first})));
    EXPECT_EQ(c.status, kFailed);
    EXPECT_EQ(text(c), message);
  }
}

TEST(BridgeEntry, EmptyInputEchoesNothing) {
  Call c = call(kEcho, {});
  EXPECT_EQ(c.status, kOk);
  EXPECT_TRUE(c.bytes.empty());
}

}  // namespace
}  // namespace bridge
