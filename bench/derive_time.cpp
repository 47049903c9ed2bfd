// Time spent inside the plug-in per derive, by phase: decoding the host's
// bytes (bridge in), the core's derive, encoding the result (bridge out),
// and the whole `extern "C"` entry as the host calls it.
//
//   derive_time FILE.rs [rounds] [--derive Serialize|Deserialize]
//
// Every item of FILE.rs that derives the chosen trait (default `Serialize`)
// is fed as the compiler would feed it (its own derive attribute removed).
// Prints the best round's mean per derive.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bridge/bridge.h"
#include "bridge/codec.h"
#include "lib.h"
#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Compares each top-level identifier of the list, so a path such as `vakto::Serialize` also
// matches through its last segment.
bool derives(const tok::TokenStream& list, const std::string& trait) {
  // `next(i)` jumps past a whole group, so names inside nested delimiters are not looked at.
  for (size_t i = 0; i < list.size(); i = list[i].next(i))
    if (list[i].is_ident(trait)) return true;
  return false;
}

// Top-level items that derive `trait`, without their derive attributes.
std::vector<tok::TokenStream> items(const tok::TokenStream& file, const std::string& trait) {
  std::vector<tok::TokenStream> out;
  size_t i = 0;
  while (i < file.size()) {
    tok::TokenStream kept;
    bool wanted = false;
    // Each pass takes one `#` and the group after it. A derive attribute is read and dropped; any
    // other is copied to `kept` in source order, ready for the item's own tokens to follow.
    while (i + 1 < file.size() && file[i].is_punct('#') && file[i + 1].is_group()) {
      // `body()` gives the group's content as a stream of its own, so its indices start at 0 and
      // are unrelated to those of `file`.
      tok::TokenStream body = tok::TreeRef{&file, i + 1}.body();
      if (body.size() > 1 && body[0].is_ident("derive") && body[1].is_group()) {
        // An item may carry several derive attributes, so one match has to survive the later ones.
        wanted = wanted || derives(tok::TreeRef{&body, 1}.body(), trait);
      } else {
        kept.append_range(file, i, file[i + 1].next(i + 1));
      }
      i = file[i + 1].next(i + 1);
    }
    size_t end = i;
    // `end` moves past the tree before the tree is tested, so the closing `;` or brace group
    // belongs to the item. A `;` inside brackets, as in `[u8; 4]`, is stepped over with its group.
    while (end < file.size()) {
      const tok::Token& t = file[end];
      end = t.next(end);
      if (t.is_punct(';') || (t.is_group() && t.delimiter() == tok::Delimiter::Brace)) break;
    }
    if (end == i) end = i + 1;
    if (wanted) {
      kept.append_range(file, i, end);
      out.push_back(std::move(kept));
    }
    i = end;
  }
  return out;
}

// A floating-point count keeps fractions: 1500 ns gives 1.5, where an integer cast would give 1.
double us(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: derive_time FILE.rs [rounds] [--derive Serialize|Deserialize]\n";
    return 2;
  }
  int rounds = 5;
  std::string trait = "Serialize";
  for (int a = 2; a < argc; ++a) {
    std::string arg = argv[a];
    // Raising the count to at least 1 makes sure a round runs; with none, the 1e300 starting
    // values below would be printed as times.
    if (arg == "--derive" && a + 1 < argc) trait = argv[++a];
    else rounds = std::max(1, std::stoi(arg));
  }
  if (trait != "Serialize" && trait != "Deserialize") {
    std::cerr << "--derive takes Serialize or Deserialize\n";
    return 2;
  }
  const bool de = trait == "Deserialize";
  // `derive` and `which` must name the same derive, or the core's time and the whole entry's time
  // would describe different work.
  auto derive = de ? vakto_derive::derive_deserialize : vakto_derive::derive_serialize;
  const uint32_t which = de ? bridge::kDeserialize : bridge::kSerialize;
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  tok::SpanTable table;
  tok::LexResult lexed = tok::lex(text.str(), table);
  if (lexed.error) {
    std::cerr << argv[1] << ':' << lexed.error->at.line << ": " << lexed.error->message << '\n';
    return 1;
  }
  std::vector<tok::TokenStream> inputs = items(lexed.stream, trait);
  if (inputs.empty()) {
    std::cerr << "no " << trait << " derives in " << argv[1] << '\n';
    return 1;
  }
  // The buffers are encoded once, ahead of the clocks, since making the input is the host's cost
  // and not the plug-in's.
  std::vector<tok::Vec<uint8_t>> wire;
  for (const tok::TokenStream& s : inputs) wire.push_back(bridge::encode_input(s));

  // Starting values larger than any real time, so that the first round replaces them.
  double best_in = 1e300, best_core = 1e300, best_out = 1e300, best_entry = 1e300;
  size_t in_tokens = 0, out_tokens = 0, out_bytes = 0;
  for (int r = 0; r < rounds; ++r) {
    Clock::duration t_in{}, t_core{}, t_out{}, t_entry{};
    // Counts restart with each round, so the figures printed are those of one round however many
    // are run.
    in_tokens = out_tokens = out_bytes = 0;
    for (size_t k = 0; k < wire.size(); ++k) {
      auto t0 = Clock::now();
      bridge::Decoded d = bridge::decode_input(wire[k].data(), wire[k].size());
      auto t1 = Clock::now();
      // The size has to be read before the stream is moved into the derive.
      in_tokens += d.stream.size();
      tok::TokenStream result = derive(std::move(d.stream));
      auto t2 = Clock::now();
      tok::Vec<uint8_t> bytes;
      bridge::encode_output(result, bytes);
      auto t3 = Clock::now();
      VaktoOut o{};
      // The entry starts again from the same bytes, so its time can be set against the sum of the
      // three phases above.
      uint32_t status = vakto_derive_expand(which, wire[k].data(), wire[k].size(), &o);
      auto t4 = Clock::now();
      if (status != bridge::kOk) {
        std::cerr << "derive " << k << " failed: " << std::string(reinterpret_cast<const char*>(o.ptr), o.len) << '\n';
        return 1;
      }
      // Releasing the buffer comes after `t4` and is not timed. `result` and `bytes` likewise die
      // at the end of the iteration, outside the measured spans.
      vakto_derive_free(o.owner);
      t_in += t1 - t0;
      t_core += t2 - t1;
      t_out += t3 - t2;
      t_entry += t4 - t3;
      out_tokens += result.size();
      out_bytes += bytes.size();
    }
    // Each phase keeps its own minimum, so the four figures can come from different rounds and
    // need not add up.
    best_in = std::min(best_in, us(t_in));
    best_core = std::min(best_core, us(t_core));
    best_out = std::min(best_out, us(t_out));
    best_entry = std::min(best_entry, us(t_entry));
  }
  // The best times are sums over one round's derives; dividing by the number of items gives the
  // mean per derive.
  const double n = static_cast<double>(inputs.size());
  std::printf("derives %zu, input %.0f tokens/derive, output %.0f tokens (%.0f bytes)/derive\n", inputs.size(),
              in_tokens / n, out_tokens / n, out_bytes / n);
  std::printf("per derive (best of %d rounds): bridge in %.2f us, core %.2f us, bridge out %.2f us; whole entry %.2f us\n",
              rounds, best_in / n, best_core / n, best_out / n, best_entry / n);
  return 0;
}
