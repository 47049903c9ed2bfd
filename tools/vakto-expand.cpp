// vakto-expand: runs the derive core on the items of a Rust file that derive
// Serialize or Deserialize, and prints what the plug-in would hand back.
//
//   vakto-expand [--tokens | --model] [FILE.rs]     (stdin without FILE)

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "internals/dump.h"
#include "lib.h"
#include "tokens/lexer.h"
#include "tokens/literal.h"
#include "tokens/printer.h"

namespace {

enum class Mode { Expand, Tokens, Model };

// Both flags can be set, in which case `run` handles the same tokens twice, once for each derive.
struct Item {
  tok::TokenStream tokens;  // without its derive attributes
  bool serialize = false;
  bool deserialize = false;
};

// Names in `#[derive(...)]` count by their last segment, so that
// `vakto::Serialize` and `Serialize` both match.
void read_derive_list(const tok::TokenStream& body, Item& item) {
  for (size_t i = 0; i < body.size(); i = body[i].next(i)) {
    const tok::Token& t = body[i];
    // A segment followed by `:` has more of the path after it. In `vakto::Serialize` the name
    // `vakto` is skipped, while `Serialize`, followed by a comma or the end, counts.
    bool last_segment = i + 1 >= body.size() || !body[i + 1].is_punct(':');
    if (!t.is_ident() || !last_segment) continue;
    if (t.text == "Serialize") item.serialize = true;
    if (t.text == "Deserialize") item.deserialize = true;
  }
}

// Splits the top level of a file into the items that derive our traits. An
// item runs from its attributes to the first top-level `;` or to the braced
// body that follows `struct`, `enum` or `union`; a brace inside the generics
// is a const argument's block, not the body.
std::vector<Item> find_items(const tok::TokenStream& file) {
  std::vector<Item> items;
  size_t i = 0;
  while (i < file.size()) {
    // `start` stays at the first attribute while `i` moves on to the item proper, so the step at
    // the end can tell whether anything was consumed.
    size_t start = i;
    Item item;
    tok::TokenStream kept;
    // Outer attributes.
    while (i + 1 < file.size() && file[i].is_punct('#') && file[i + 1].is_group() &&
           file[i + 1].delimiter() == tok::Delimiter::Bracket) {
      size_t g = i + 1;
      tok::TokenStream body = tok::TreeRef{&file, g}.body();
      if (!body.empty() && body[0].is_ident("derive") && body.size() > 1 && body[1].is_group()) {
        // Flags only go from false to true, so several derive attributes on one item add up.
        read_derive_list(tok::TreeRef{&body, 1}.body(), item);
      } else {
        kept.append_range(file, i, file[g].next(g));
      }
      i = file[g].next(g);
    }
    bool is_type = false;
    size_t end = i;
    int angles = 0;
    while (end < file.size()) {
      const tok::Token& t = file[end];
      // Only top-level tokens are seen, since groups are stepped over. A function or `impl`
      // without one of these words at its top level is still consumed as an item, but not kept.
      if (t.is_ident("struct") || t.is_ident("enum") || t.is_ident("union")) is_type = true;
      // The `>` of `->` closes nothing. In `<F: Fn(u8) -> u8>` the first `>` follows a joint `-`
      // and is ignored, and the second brings the count back to 0. The `end > i` test keeps the
      // look back within the item.
      bool arrow = end > i && file[end - 1].is_punct('-') && file[end - 1].spacing() == tok::Spacing::Joint;
      if (t.is_punct('<')) ++angles;
      // A stray `>` must not take the count below zero, or the `angles == 0` test would miss the
      // body that follows.
      if (t.is_punct('>') && !arrow && angles > 0) --angles;
      // Ends the item whatever the angle count. The `;` of an array type lies inside its bracket
      // group and is not met here.
      if (t.is_punct(';')) { end = end + 1; break; }
      if (angles == 0 && t.is_group() && t.delimiter() == tok::Delimiter::Brace) { end = t.next(end); break; }
      end = t.next(end);
    }
    if (is_type && (item.serialize || item.deserialize)) {
      // The other attributes are already in `kept`, so appending the item now restores the source
      // order without the derives.
      kept.append_range(file, i, end);
      item.tokens = std::move(kept);
      items.push_back(std::move(item));
    }
    i = end > start ? end : start + 1;
  }
  return items;
}

// A span the table does not know is printed as `0:0`, so the message keeps its `file:line:column`
// shape.
std::string where(const std::string& file, const tok::SpanTable& table, tok::Span span) {
  const tok::SourceRange* r = table.find(span);
  std::ostringstream os;
  os << file << ':' << (r ? r->start.line : 0) << ':' << (r ? r->start.column : 0);
  return os.str();
}

// Output made only of `compile_error! { "..." }` invocations is a list of
// errors; anything else is an expansion.
bool print_errors(const std::string& file, const tok::SpanTable& table, const tok::TokenStream& out) {
  // An empty stream holds no errors and counts as an expansion.
  if (out.empty()) return false;
  // Lines are held back until the whole stream has proved to be errors. A false result has
  // therefore printed nothing, and the caller can print the stream as code.
  std::vector<std::string> lines;
  for (size_t i = 0; i < out.size();) {
    if (i + 2 >= out.size()) return false;
    if (!out[i].is_ident("compile_error") || !out[i + 1].is_punct('!') || !out[i + 2].is_group()) return false;
    tok::TokenStream body = tok::TreeRef{&out, i + 2}.body();
    // The group must hold exactly one token that is a string literal; otherwise the output is
    // taken for an expansion.
    tok::Opt<tok::String> message = body.size() == 1 ? tok::string_value(body[0]) : tok::none;
    if (!message) return false;
    lines.push_back(where(file, table, out[i].span) + ": " + std::string(message->data(), message->size()));
    // Moves past the braces and their content to where the next invocation would start.
    i = out[i + 2].next(i + 2);
  }
  for (const std::string& l : lines) std::cout << l << '\n';
  return true;
}

// Returns 1 if the file does not lex or if some derive reported errors or threw, and 0 otherwise.
// A failing derive does not stop the ones after it.
int run(Mode mode, const std::string& name, const std::string& text) {
  tok::SpanTable table;
  tok::LexResult lexed = tok::lex(text, table);
  if (lexed.error) {
    std::cerr << name << ':' << lexed.error->at.line << ':' << lexed.error->at.column << ": "
              << lexed.error->message << '\n';
    return 1;
  }
  // Dumps the stream of the whole file, before items are picked out and without regard to derives.
  if (mode == Mode::Tokens) {
    std::cout << tok::dump(lexed.stream, &table);
    return 0;
  }
  int status = 0;
  for (const Item& item : find_items(lexed.stream)) {
    struct Derive { bool on; const char* trait; tok::TokenStream (*run)(tok::TokenStream); vakto_derive::internals::Derive which; };
    // Each row ties a flag to the function for expansion and the enum value for the model dump, so
    // one loop body serves both derives, `Serialize` first.
    const Derive derives[] = {
        {item.serialize, "Serialize", vakto_derive::derive_serialize, vakto_derive::internals::Derive::Serialize},
        {item.deserialize, "Deserialize", vakto_derive::derive_deserialize, vakto_derive::internals::Derive::Deserialize},
    };
    for (const Derive& d : derives) {
      if (!d.on) continue;
      // The `try` lies inside the loop, so an exception costs one derive only.
      try {
        if (mode == Mode::Model) {
          auto parsed = syn::parse_derive_input(syn::share(item.tokens));
          if (!parsed) {
            // A parse error is turned into `compile_error` tokens first, so it is printed in the
            // same form as errors that come out of a derive.
            print_errors(name, table, parsed.error().to_compile_error());
            status = 1;
          } else {
            std::cout << "// " << d.trait << '\n' << vakto_derive::internals::dump_model(*parsed, d.which, &table) << '\n';
          }
          continue;
        }
        // The derive takes its stream by value and `item` is const, so it works on a copy and the
        // tokens remain for the second derive.
        tok::TokenStream out = d.run(item.tokens);
        if (print_errors(name, table, out)) {
          status = 1;
        } else {
          std::cout << "// " << d.trait << '\n' << tok::pretty(out) << '\n';
        }
      } catch (const std::exception& e) {
        // Exceptions go to standard error at the item's first token, whereas errors found in the
        // output go to standard output at their own spans.
        std::cerr << where(name, table, item.tokens.first_span()) << ": derive " << d.trait
                  << " failed: " << e.what() << '\n';
        status = 1;
      }
    }
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Mode mode = Mode::Expand;
  std::string path;
  // The last mode flag and the last path win. An argument that is not a known option is taken as
  // the path, a misspelt option included.
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--tokens") mode = Mode::Tokens;
    else if (a == "--model") mode = Mode::Model;
    else if (a == "-h" || a == "--help") {
      std::cout << "usage: vakto-expand [--tokens | --model] [FILE.rs]\n";
      return 0;
    } else path = a;
  }
  std::stringstream buf;
  if (path.empty()) {
    buf << std::cin.rdbuf();
    // Stands in for the file name in the positions that `run` prints.
    path = "<stdin>";
  } else {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::cerr << "vakto-expand: cannot read " << path << '\n';
      // An unreadable file gives 2, which sets it apart from the 1 for input that does not lex or
      // derive.
      return 2;
    }
    buf << in.rdbuf();
  }
  return run(mode, path, buf.str());
}
