// Writes seeds for both fuzz targets from realistic derive inputs: built-in
// definitions far larger than mutation reaches from small ones (many
// attributes, deep nesting, many fields and variants), and every item of
// the given Rust files (items separated by `// ---` lines, as in the golden
// inputs). Each item becomes DERIVE_DIR/NAME.txt, in the derive target's
// text form, and BRIDGE_DIR/NAME.bin, the lexed item in the byte format.
//
//   vakto_fuzz_seeds DERIVE_DIR BRIDGE_DIR [FILE.rs ...]
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bridge/codec.h"
#include "tokens/lexer.h"

namespace {

using Items = std::vector<std::pair<std::string, std::string>>;

// Some of these use `'a` and `T`, so the item holding the fields must declare both. With 11 types
// against 14 attribute forms, a pairing comes back only after 154 fields, so the 150 of the wide
// record are all different.
const char* const kTypes[] = {"u8", "i64", "String", "Option<u32>", "Vec<T>", "&'a str", "Box<[u8]>",
                              "(u8, char)", "[u16; 4]", "BTreeMap<String, Vec<T>>", "PhantomData<fn() -> T>"};

// One field attribute of every kind in turn, with the type it needs.
std::string field(size_t i, const char* type) {
  // The index goes into each name and string, which keeps fields distinct: `field(15, ...)` takes
  // case 1 and gives `f15` renamed to `field-15`.
  const std::string n = std::to_string(i);
  // Cases 8 and 13 ignore `type` and write their own, `Cow<'a, str>` and `Extra<T>`; case 5 wraps
  // it in `Option` to suit `Option::is_none`.
  switch (i % 14) {
    case 0: return "    pub f" + n + ": " + type + ",\n";
    case 1: return "    #[vakto(rename = \"field-" + n + "\")]\n    f" + n + ": " + type + ",\n";
    case 2: return "    #[vakto(alias = \"a" + n + "\", alias = \"b" + n + "\")]\n    f" + n + ": " + type + ",\n";
    case 3: return "    #[vakto(default)]\n    f" + n + ": " + type + ",\n";
    case 4: return "    #[vakto(default = \"make::f" + n + "\")]\n    f" + n + ": " + type + ",\n";
    case 5: return "    #[vakto(skip_serializing_if = \"Option::is_none\")]\n    f" + n + ": Option<" + type + ">,\n";
    case 6: return "    #[vakto(with = \"codec\")]\n    f" + n + ": " + type + ",\n";
    case 7: return "    #[vakto(serialize_with = \"w::s\", deserialize_with = \"w::d\")]\n    f" + n + ": " + type + ",\n";
    case 8: return "    #[vakto(borrow)]\n    f" + n + ": Cow<'a, str>,\n";
    case 9: return "    #[vakto(skip)]\n    f" + n + ": " + type + ",\n";
    case 10: return "    #[vakto(bound(serialize = \"T: Ser\", deserialize = \"T: De<'de>\"))]\n    f" + n + ": " + type + ",\n";
    case 11: return "    /// Field " + n + ", documented.\n    #[vakto(rename(serialize = \"s" + n + "\", deserialize = \"d" + n + "\"))]\n    f" + n + ": " + type + ",\n";
    case 12: return "    #[vakto(skip_deserializing, skip_serializing)]\n    r#type" + n + ": " + type + ",\n";
    default: return "    #[vakto(flatten)]\n    f" + n + ": Extra<T>,\n";
  }
}

// The struct header declares the `'a` and `T` that the field types mention. Field 25 shows the two
// cycles at work: 25 % 14 = 11 picks the documented field with a split rename, and 25 % 11 = 3
// picks `Option<u32>`.
std::string many_fields(size_t count) {
  std::string s = "/// A wide record.\n#[vakto(rename_all = \"camelCase\", deny_unknown_fields, bound = \"T: Clone\")]\n"
                  "pub struct Wide<'a, T: Clone + 'a> {\n";
  for (size_t i = 0; i < count; ++i) s += field(i, kTypes[i % (sizeof kTypes / sizeof *kTypes)]);
  return s + "}\n";
}

// `internal`: the enum is internally tagged, which has no tuple variants;
// `other` is for the tagged forms only.
std::string many_variants(size_t count, const char* container, bool internal, bool other) {
  // `container` is placed as given above the enum, so the same variants can be produced under
  // different tagging attributes.
  std::string s = std::string(container) + "\npub enum Many<'a, T> {\n";
  for (size_t i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    // For an internally tagged enum the two forms with several unnamed fields, 2 and 5, become
    // struct variants: index 10 has remainder 2 and gives `Struct10` instead of `Tuple10`. The
    // total stays `count`.
    switch (internal && (i % 8 == 2 || i % 8 == 5) ? 3 : i % 8) {
      case 0: s += "    Unit" + n + ",\n"; break;
      case 1: s += "    #[vakto(rename = \"v" + n + "\", alias = \"w" + n + "\")]\n    Newtype" + n + "(T),\n"; break;
      case 2: s += "    Tuple" + n + "(u8, #[vakto(skip)] T, &'a str),\n"; break;
      case 3: s += "    #[vakto(rename_all = \"SCREAMING-KEBAB-CASE\")]\n    Struct" + n + " { first_field: T, #[vakto(default)] second: Vec<u8> },\n"; break;
      case 4: s += "    #[vakto(skip_deserializing)]\n    Skipped" + n + "(fn(T) -> T),\n"; break;
      case 5: s += "    #[vakto(serialize_with = \"w::s\", deserialize_with = \"w::d\")]\n    With" + n + "(T, T),\n"; break;
      case 6: s += "    #[vakto(borrow)]\n    Borrowed" + n + "(Cow<'a, str>),\n"; break;
      default: s += "    Empty" + n + " {},\n"; break;
    }
  }
  // The catch-all variant is added after the loop, so it comes last and makes the enum one variant
  // longer than `count`.
  return s + (other ? "    #[vakto(other)]\n    Unknown,\n}\n" : "}\n");
}

// Types and generics nested to about `depth`, the core's limit lying
// between the shallow and the deep ones.
std::string deep(size_t depth) {
  // Each string starts as its opening half, gets an innermost type, and is then closed as often as
  // it was opened. A depth of 2 gives `Vec<Option<T>>`, `((u8,),)`, `[[u8; 1]; 2]`, `&'a &'a str`
  // and `fn(fn(u8))`.
  std::string opt, tuple, array, refs, fns, paths;
  for (size_t i = 0; i < depth; ++i) {
    opt += i % 2 ? "Option<" : "Vec<";
    tuple += "(";
    array += "[";
    refs += "&'a ";
    fns += "fn(";
  }
  opt += "T";
  tuple += "u8";
  array += "u8";
  refs += "str";
  fns += "u8";
  // `refs` has no part here because a reference has no closing token.
  for (size_t i = 0; i < depth; ++i) {
    opt += ">";
    // The comma is what makes a one-element tuple; `(u8)` is only a type in parentheses.
    tuple += ",)";
    array += "; " + std::to_string(i % 3 + 1) + "]";
    fns += ")";
  }
  // This one grows in length rather than nesting: a depth of 2 gives `m0::m1::`. It is used both
  // inside the string of `default` and as the path of a field's type.
  for (size_t i = 0; i < depth; ++i) paths += "m" + std::to_string(i) + "::";
  // The generics and bounds are the same at each depth. They add nesting of other kinds: a block
  // within an array length, a higher-ranked bound and a trait object inside an associated type.
  std::string s = "#[vakto(bound = \"T: for<'x> Tr<'x, [u8; { 1 + (2 * (3 - 1)) }]>\")]\n";
  s += "pub struct Deep<'a, 'b: 'a, T: ?Sized + Tr<Out = Box<dyn Fn(&'a T) -> Option<T> + 'b>>, const N: usize = 4>\n";
  s += "where\n    T: Iterator<Item = Vec<(T, [u8; N])>> + 'static,\n    for<'c> &'c T: IntoIterator,\n{\n";
  s += "    #[vakto(default = \"" + paths + "make\")]\n    a: " + opt + ",\n";
  s += "    b: " + tuple + ",\n";
  s += "    c: " + array + ",\n";
  s += "    d: " + refs + ",\n";
  s += "    e: " + fns + ",\n";
  s += "    f: " + paths + "Leaf<<T as Tr>::Out, impl Sized>,\n}\n";
  return s;
}

// Every container attribute, many of them clashing: the checks and their
// errors are part of what is fuzzed.
std::string container_attributes() {
  // `main` asks only that the text lexes, so contradictory attributes still make a seed. The
  // `derive`, `doc` and `cfg_attr` lines put attributes with other names among the `vakto` ones.
  return "#[vakto(rename = \"outer\", rename_all(serialize = \"lowercase\", deserialize = \"PascalCase\"))]\n"
         "#[vakto(deny_unknown_fields, default = \"Self::fallback\", tag = \"kind\", content = \"body\")]\n"
         "#[vakto(bound(serialize = \"T: A\", deserialize = \"T: B<'de>\"), crate = \"self::v\")]\n"
         "#[vakto(from = \"Raw<T>\", try_from = \"String\", into = \"Raw<T>\", remote = \"other::Kind\")]\n"
         "#[vakto(untagged, transparent, variant_identifier, field_identifier)]\n"
         "#[derive(Clone, Debug)]\n#[doc = \"text\"]\n#[cfg_attr(test, vakto(rename = \"t\"))]\n"
         "pub(crate) enum Soup<'de, T> where T: 'de {\n"
         "    #[vakto(rename = \"a\", alias = \"aa\", skip_serializing, other)]\n    A,\n"
         "    #[vakto(with = \"m\", borrow = \"'de\", untagged)]\n    B(&'de T),\n"
         "    C { #[vakto(flatten, getter = \"get\", skip_serializing_if = \"f\")] x: T },\n"
         "}\n";
}

// Items of a Rust file, split at its `// ---` lines.
Items split(const std::string& name, const std::string& text) {
  Items out;
  std::istringstream in(text);
  std::string line, item;
  // Numbers come from the items kept so far, so a blank stretch between separators uses none up:
  // the items of `x` are `x_0`, `x_1` and so on without gaps.
  auto flush = [&]() {
    if (item.find_first_not_of(" \n") != std::string::npos)
      out.emplace_back(name + "_" + std::to_string(out.size()), item);
    // Cleared even when nothing was kept, or the blank lines would lead the next item.
    item.clear();
  };
  while (std::getline(in, line)) {
    // The line must match exactly; with a trailing space it is ordinary text of the current item.
    if (line == "// ---") flush();
    else item += line + "\n";
  }
  // The last item has no separator after it, so it is stored here.
  flush();
  return out;
}

// A file that cannot be opened leaves the stream failed, the write then does nothing, and the one
// test at the end covers both. An existing file is replaced, but directories are not created, so
// both must exist beforehand.
bool write(const std::string& path, const void* data, size_t size) {
  std::ofstream f(path, std::ios::binary);
  f.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s DERIVE_DIR BRIDGE_DIR [FILE.rs ...]\n", argv[0]);
    return 2;
  }
  const std::string derive_dir = argv[1], bridge_dir = argv[2];
  // The first part of each pair becomes the file name of both seeds, so names must differ or a
  // later item overwrites an earlier one. The untagged enum goes without the `other` variant, and
  // only the first enum asks for the internally tagged form.
  Items items = {
      {"wide", many_fields(150)},
      {"internally_tagged", many_variants(80, "#[vakto(tag = \"type\", rename_all = \"snake_case\")]", true, true)},
      {"adjacently_tagged", many_variants(80, "#[vakto(tag = \"t\", content = \"c\", deny_unknown_fields)]", false, true)},
      {"untagged", many_variants(40, "#[vakto(untagged, bound = \"T: Clone\")]", false, false)},
      {"shallow", deep(20)},
      {"nested", deep(60)},
      {"deep", deep(130)},
      {"attributes", container_attributes()},
  };
  for (int i = 3; i < argc; ++i) {
    std::ifstream f(argv[i], std::ios::binary);
    std::stringstream text;
    text << f.rdbuf();
    // Tests the input stream and not `text`: an empty file is no error and simply yields no items.
    if (!f) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 1;
    }
    std::string name = argv[i];
    // Drops the directories, then cuts at the first dot. Without a slash, `npos + 1` wraps to 0
    // and the whole name is kept.
    name = name.substr(name.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    // Goldens of both derives share file names.
    const std::string parent = std::string(argv[i]).substr(0, std::string(argv[i]).find_last_of('/'));
    // `golden/serialize/enum.rs` becomes `serialize_enum`, and `split` adds the item's number to
    // give `serialize_enum_0`.
    name = parent.substr(parent.find_last_of('/') + 1) + "_" + name;
    for (auto& item : split(name, text.str())) items.push_back(std::move(item));
  }
  for (const auto& [name, text] : items) {
    tok::LexResult lexed = tok::lex(tok::Str(text.data(), text.size()), tok::Span{});
    // The run ends at the first item that does not lex; seeds written before it stay on disk.
    if (lexed.error) {
      std::fprintf(stderr, "%s does not lex: %s\n", name.c_str(), lexed.error->message.c_str());
      return 1;
    }
    const std::string derive_seed = "1" + text;  // odd first byte: lexed as text
    // No selector byte here: the bridge target passes its whole input to the decoder, so a prefix
    // would spoil the records.
    const tok::Vec<uint8_t> bridge_seed = bridge::encode_input(lexed.stream);
    if (!write(derive_dir + "/" + name + ".txt", derive_seed.data(), derive_seed.size()) ||
        !write(bridge_dir + "/" + name + ".bin", bridge_seed.data(), bridge_seed.size())) {
      std::fprintf(stderr, "cannot write the seeds of %s\n", name.c_str());
      return 1;
    }
  }
  return 0;
}
