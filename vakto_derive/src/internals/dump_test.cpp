#include "internals/dump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tokens/lexer.h"

namespace vakto_derive::internals {
namespace {

namespace fs = std::filesystem;

// Golden files: NAME.rs holds definitions separated by lines starting with
// `// ---`; NAME.txt holds, per definition, its model for Serialize and, when
// it differs, for Deserialize. VAKTO_BLESS=1 rewrites the .txt files.
const fs::path kDir = fs::path(VAKTO_SOURCE_DIR) / "vakto_derive/src/internals/testdata/model";

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string text(tok::Str s) { return std::string(s.data(), s.size()); }

// Unlike dump_model, shows what the model holds despite errors, which is
// what later steps would see were the errors not fatal.
std::string errors_and_model(const syn::DeriveInput& input, Derive derive, const tok::SpanTable& table) {
  Ctxt cx;
  tok::Opt<ast::Container> cont = ast::Container::from_ast(cx, input, derive);
  std::string out;
  if (auto errors = cx.check()) out = text(render_errors(*errors, &table));
  return out + (cont ? text(dump(*cont)) : "(no model)\n");
}

std::string model_of(const std::string& chunk, size_t first_line) {
  // Leading newlines keep reported positions equal to those in the file.
  std::string src(first_line - 1, '\n');
  src += chunk;
  tok::SpanTable table;
  tok::LexResult lexed = tok::lex(src, table);
  if (lexed.error) return "lex error: " + text(lexed.error->message) + "\n";
  auto parsed = syn::parse_derive_input(syn::share(std::move(lexed.stream)));
  if (!parsed) return "parse error: " + text(parsed.error().message()) + "\n";
  std::string ser = errors_and_model(parsed.value(), Derive::Serialize, table);
  std::string de = errors_and_model(parsed.value(), Derive::Deserialize, table);
  if (ser == de) return ser;
  return ser + "-- Deserialize:\n" + de;
}

std::string render(const std::string& source) {
  std::string out, chunk;
  size_t line_no = 0, chunk_start = 1;
  std::istringstream in(source);
  std::string line;
  auto flush = [&] {
    if (chunk.find_first_not_of(" \n\t") != std::string::npos) {
      out += "== line " + std::to_string(chunk_start) + "\n" + model_of(chunk, chunk_start);
    }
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
  flush();
  return out;
}

TEST(ModelGolden, MatchesExpectedDumps) {
  const bool bless = std::getenv("VAKTO_BLESS") && std::string(std::getenv("VAKTO_BLESS")) == "1";
  size_t seen = 0;
  for (const auto& entry : fs::directory_iterator(kDir)) {
    if (entry.path().extension() != ".rs") continue;
    ++seen;
    fs::path expected_path = entry.path();
    expected_path.replace_extension(".txt");
    std::string got = render(read_file(entry.path()));
    if (bless) {
      std::ofstream(expected_path, std::ios::binary) << got;
      continue;
    }
    ASSERT_TRUE(fs::exists(expected_path)) << expected_path << " missing; run with VAKTO_BLESS=1";
    EXPECT_EQ(got, read_file(expected_path)) << "model of " << entry.path().filename()
                                             << " changed; inspect, then VAKTO_BLESS=1";
  }
  EXPECT_GT(seen, 0u) << "no golden inputs in " << kDir;
}

}  // namespace
}  // namespace vakto_derive::internals
