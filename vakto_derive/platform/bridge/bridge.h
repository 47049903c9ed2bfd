// The plug-in's single entry from the host language, and its deallocator.
//
// The host passes the input in the format of codec.h and receives either
// the encoded output (status kOk) or a failure message in UTF-8 (status
// kFailed), which it reports as a failed derive. The output buffer belongs
// to the core until the host hands `owner` back to vakto_derive_free.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bridge {

enum Entry : uint32_t {
  kSerialize = 0,
  kDeserialize = 1,
  kEcho = 2,        // decode and re-encode, unchanged
  kEchoDerive = 3,  // the input inside `const _: () = { ... };`
  kFail = 4,        // throws what its first identifier names: `internal`, `std`, else an int
};

enum Status : uint32_t { kOk = 0, kFailed = 1 };

}  // namespace bridge

extern "C" {

struct VaktoOut {
  const uint8_t* ptr;
  size_t len;
  void* owner;  // null when nothing was allocated
};

uint32_t vakto_derive_expand(uint32_t entry, const uint8_t* in, size_t in_len, VaktoOut* out) noexcept;
void vakto_derive_free(void* owner) noexcept;

}
