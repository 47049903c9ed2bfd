// Feeds arbitrary token streams through both derive entry points. The first
// byte picks how the rest becomes tokens: lexed as Rust text (inputs that
// look like definitions), or decoded as raw token records (any tree shape,
// including ones the lexer never makes).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "finding.h"
#include "lib.h"
#include "tokens/lexer.h"
#include "tokens/literal.h"

namespace {

// Far past the core's nesting limit, so that every recursive entry meets it.
constexpr size_t kMaxOpen = 64 * tok::kMaxNesting;

tok::TokenStream from_records(const uint8_t* data, size_t size) {
  static constexpr const char* kIdents[] = {"struct", "enum", "union", "pub", "where", "vakto", "rename",
                                            "T", "a", "dyn", "impl", "fn", "for", "const", "crate", "in"};
  static constexpr char kPuncts[] = {'#', '<', '>', ',', ':', ';', '=', '&', '\'', '!', '-', '+', '?', '*', '.'};
  static constexpr const char* kLits[] = {"\"x\"", "1", "'c'", "r\"s\"", "1u32", "\"a::b\"", "\"'a\""};
  tok::TokenStream s;
  std::vector<size_t> open;
  for (size_t i = 0; i < size; ++i) {
    uint8_t b = data[i];
    tok::Span span{static_cast<uint32_t>(i + 1)};
    switch (b % 6) {
      case 0: s.push_ident(kIdents[(b / 6) % 16], span, b & 0x80); break;
      case 1: s.push_punct(kPuncts[(b / 6) % 15], (b & 0x80) ? tok::Spacing::Joint : tok::Spacing::Alone, span); break;
      case 2: { const char* l = kLits[(b / 6) % 7]; s.push_literal(l, tok::classify_literal(l), span); break; }
      case 3: if (open.size() < kMaxOpen) open.push_back(s.open_group(static_cast<tok::Delimiter>((b / 6) % 4), span)); break;
      default: if (!open.empty()) { s.close_group(open.back()); open.pop_back(); } break;
    }
  }
  while (!open.empty()) { s.close_group(open.back()); open.pop_back(); }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  tok::TokenStream input;
  if (data[0] & 1) {
    tok::LexResult lexed = tok::lex(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), tok::Span{1});
    if (lexed.error) return 0;
    input = std::move(lexed.stream);
  } else {
    input = from_records(data + 1, size - 1);
  }
  // In the plug-in an internal failure is a failed derive, not a crash, but
  // it is still a fault: every input gets an impl or located errors.
  for (auto derive : {vakto_derive::derive_serialize, vakto_derive::derive_deserialize}) {
    try {
      if (derive(input).empty()) fuzz::finding("a derive emitted nothing");
    } catch (const tok::InternalError& e) {
      fuzz::finding("internal error", e.what());
    }
  }
  return 0;
}
