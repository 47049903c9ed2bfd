/*
 * Turns one plug-in call into a status and a byte buffer: the input is decoded to a token stream,
 * handed to the action chosen by the entry number, and the result is encoded again. An exception
 * thrown on the way does not cross the C boundary but becomes a message with kFailed. Results and
 * messages alike leave in a heap-allocated vector, which the caller must hand back only after its
 * last read of the bytes.
 */
#include "bridge/bridge.h"

#include <exception>
#include <new>

#include "bridge/codec.h"
#include "lib.h"
#include "tokens/str.h"
#include "tokens/vec.h"

namespace bridge {
namespace {

tok::TokenStream echo_derive(const tok::TokenStream& input) {
  tok::TokenStream out;
  // The wrapper adds seven tokens (`const`, `_`, `:`, two groups, `=`, `;`), as closing a group
  // adds none; 8 covers them.
  out.reserve(input.size() + 8);
  out.push_ident("const");
  out.push_ident("_");
  out.push_punct(':');
  size_t unit = out.open_group(tok::Delimiter::Parenthesis);
  out.close_group(unit);
  out.push_punct('=');
  size_t body = out.open_group(tok::Delimiter::Brace);
  out.append(input);
  out.close_group(body);
  out.push_punct(';');
  return out;
}

// A standard exception that is not ours.
struct RequestedFailure : std::exception {
  const char* what() const noexcept override { return "requested std exception"; }
};

[[noreturn]] void fail_on_request(const tok::TokenStream& input) {
  // Empty input gives an empty name, which matches neither word and so ends in the int.
  tok::Str what = input.empty() ? "" : input[0].text.view();
  if (what == "internal") throw tok::InternalError("requested internal error");
  if (what == "std") throw RequestedFailure();
  throw 42;
}

tok::TokenStream run(uint32_t entry, tok::TokenStream input) {
  switch (entry) {
    case kSerialize:
      return vakto_derive::derive_serialize(std::move(input));
    case kDeserialize:
      return vakto_derive::derive_deserialize(std::move(input));
    case kEcho:
      return input;
    case kEchoDerive:
      return echo_derive(input);
    case kFail:
      fail_on_request(input);
  }
  throw tok::InternalError("unknown bridge entry " + tok::to_string(entry));
}

uint32_t deliver(tok::Vec<uint8_t>* buf, uint32_t status, VaktoOut* out) {
  out->ptr = buf->data();
  out->len = buf->size();
  out->owner = buf;
  return status;
}

uint32_t fail(const char* message, VaktoOut* out) noexcept {
  try {
    tok::String m(message);
    return deliver(new tok::Vec<uint8_t>(m.begin(), m.end()), kFailed, out);
  } catch (...) {
    // Out of memory even for the message: the host reports a generic failure.
    return kFailed;
  }
}

}  // namespace
}  // namespace bridge

extern "C" uint32_t vakto_derive_expand(uint32_t entry, const uint8_t* in, size_t in_len, VaktoOut* out) noexcept {
  using namespace bridge;
  if (out == nullptr) return kFailed;
  *out = VaktoOut{nullptr, 0, nullptr};
  try {
    Decoded d = decode_input(in, in_len);
    // The joined string is a temporary; fail copies its text before it dies at the end of this
    // statement.
    if (!d.error.empty()) return fail(("vakto_derive: malformed token buffer: " + d.error).c_str(), out);
    tok::TokenStream result = run(entry, std::move(d.stream));
    auto* buf = new tok::Vec<uint8_t>();
    try {
      encode_output(result, *buf);
    } catch (...) {
      // deliver has not passed the buffer on yet, so a throw from the encoder would leak it.
      delete buf;
      throw;
    }
    return deliver(buf, kOk, out);
  } catch (const tok::InternalError& e) {
    return fail(e.what(), out);
  } catch (const std::bad_alloc&) {
    // bad_alloc derives from std::exception, so this handler must stand before that one to be
    // reached.
    return fail("vakto_derive: out of memory", out);
  } catch (const std::exception& e) {
    return fail(e.what(), out);
  } catch (...) {
    return fail("vakto_derive: unknown C++ exception", out);
  }
}

extern "C" void vakto_derive_free(void* owner) noexcept { delete static_cast<tok::Vec<uint8_t>*>(owner); }
