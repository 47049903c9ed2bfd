/*
 * Compares whole expansions with the text stored beside their inputs. check_golden_dir walks a
 * directory and passes each input to render, which cuts it into definitions; expand then lexes one
 * definition, runs the derive and prints the result. In bless mode the rendered text is written
 * out instead of compared.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "lib.h"
#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace vakto_derive {
namespace {

namespace fs = std::filesystem;

// Golden expansions: DIR/NAME.rs holds definitions (as the derive receives
// them, without the `#[derive]` line) separated by lines starting with
// `// ---`; DIR/NAME.expanded.rs holds, per definition, what the derive
// returns, pretty-printed: tests/golden/ser for derive_serialize,
// tests/golden/de for derive_deserialize. VAKTO_BLESS=1 rewrites them.
using Derive = tok::TokenStream (*)(tok::TokenStream);
constexpr std::string_view kExpandedSuffix = ".expanded.rs";

// Binary mode keeps line endings as they are, so the comparison is byte for byte. A file that
// can't be opened reads as an empty string.
std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool ends_with(const std::string& s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string text(tok::Str s) { return std::string(s.data(), s.size()); }

// Failures become text too, so an input that is meant to fail can have its message stored as the
// expected expansion, and the definitions after it still run.
std::string expand(Derive derive, const std::string& chunk) {
  tok::SpanTable table;
  tok::LexResult lexed = tok::lex(chunk, table);
  if (lexed.error) return "lex error: " + text(lexed.error->message) + "\n";
  try {
    return text(tok::pretty(derive(std::move(lexed.stream)))) + "\n";
  } catch (const tok::InternalError& e) {
    return std::string("internal error: ") + e.what() + "\n";
  }
}

std::string render(Derive derive, const std::string& source) {
  std::string out, chunk;
  size_t line_no = 0, chunk_start = 1;
  std::istringstream in(source);
  std::string line;
  auto flush = [&] {
    if (chunk.find_first_not_of(" \n\t") != std::string::npos)
      out += "// == line " + std::to_string(chunk_start) + "\n" + expand(derive, chunk);
    chunk.clear();
  };
  while (std::getline(in, line)) {
    ++line_no;
    if (line.rfind("// ---", 0) == 0) {
      flush();
      chunk_start = line_no + 1;
      continue;
    }
    chunk += line + "\n";
  }
  // The last definition has no separator after it.
  flush();
  return out;
}

void check_golden_dir(Derive derive, const fs::path& dir) {
  const char* bless_env = std::getenv("VAKTO_BLESS");
  const bool bless = bless_env && std::string(bless_env) == "1";
  size_t seen = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    // `a.expanded.rs` also has the extension `.rs`, so without the suffix test outputs would be
    // taken for inputs.
    if (entry.path().extension() != ".rs" || ends_with(name, kExpandedSuffix)) continue;
    ++seen;
    fs::path expected_path = dir / (entry.path().stem().string() + std::string(kExpandedSuffix));
    std::string got = render(derive, read_file(entry.path()));
    if (bless) {
      std::ofstream(expected_path, std::ios::binary) << got;
      continue;
    }
    // A failed ASSERT returns from this function, so the remaining inputs of the directory are not
    // compared.
    ASSERT_TRUE(fs::exists(expected_path)) << expected_path << " missing; run with VAKTO_BLESS=1";
    EXPECT_EQ(got, read_file(expected_path)) << "expansion of " << name << " changed; inspect, then VAKTO_BLESS=1";
  }
  // Keeps an empty directory from passing unnoticed.
  EXPECT_GT(seen, 0u) << "no golden inputs in " << dir;
}

TEST(Golden, SerializeExpansions) { check_golden_dir(derive_serialize, fs::path(VAKTO_SOURCE_DIR) / "tests/golden/ser"); }

TEST(Golden, DeserializeExpansions) {
  check_golden_dir(derive_deserialize, fs::path(VAKTO_SOURCE_DIR) / "tests/golden/de");
}

}  // namespace
}  // namespace vakto_derive
