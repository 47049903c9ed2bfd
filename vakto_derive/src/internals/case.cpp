/*
 * Parses the spelling of a rename rule and rewrites variant and field names by it. In a variant
 * name the word starts have to be found, so variant_snake puts an underscore before uppercase
 * characters, and the screaming and hyphenated forms pass its result through further byte-wise
 * steps. In a field name underscores already separate the words, so field_pascal only has to
 * remove them and capitalize what follows. Uppercase is recognized beyond ASCII by a table lookup,
 * but only ASCII letters ever change case.
 */
#include "internals/case.h"

#include "tokens/search.h"

#include "internals/attr/debug.h"

namespace vakto_derive::internals {
namespace {

// Code points with the Unicode 14.0.0 Uppercase property, as runs from
// `first` to `last` taking every `step`-th code point (case pairs alternate).
struct UpperRun {
  // Both ends belong to the run; a lone code point has `first` equal to `last`.
  uint32_t first;
  uint32_t last;
  // Must not be 0, since is_uppercase takes a remainder by it.
  uint8_t step;
};
// Must stay sorted by `first` and free of overlaps: is_uppercase does a binary search and then
// looks at a single run.
constexpr UpperRun kUppercase[] = {
    {0x41, 0x5a, 1}, {0xc0, 0xd6, 1}, {0xd8, 0xde, 1}, {0x100, 0x136, 2}, {0x139, 0x147, 2},
    {0x14a, 0x176, 2}, {0x178, 0x179, 1}, {0x17b, 0x17d, 2}, {0x181, 0x182, 1}, {0x184, 0x184, 1},
    {0x186, 0x187, 1}, {0x189, 0x18b, 1}, {0x18e, 0x191, 1}, {0x193, 0x194, 1}, {0x196, 0x198, 1},
    {0x19c, 0x19d, 1}, {0x19f, 0x1a0, 1}, {0x1a2, 0x1a4, 2}, {0x1a6, 0x1a7, 1}, {0x1a9, 0x1a9, 1},
    {0x1ac, 0x1ac, 1}, {0x1ae, 0x1af, 1}, {0x1b1, 0x1b3, 1}, {0x1b5, 0x1b5, 1}, {0x1b7, 0x1b8, 1},
    {0x1bc, 0x1bc, 1}, {0x1c4, 0x1c4, 1}, {0x1c7, 0x1c7, 1}, {0x1ca, 0x1ca, 1}, {0x1cd, 0x1db, 2},
    {0x1de, 0x1ee, 2}, {0x1f1, 0x1f1, 1}, {0x1f4, 0x1f4, 1}, {0x1f6, 0x1f8, 1}, {0x1fa, 0x232, 2},
    {0x23a, 0x23b, 1}, {0x23d, 0x23e, 1}, {0x241, 0x241, 1}, {0x243, 0x246, 1}, {0x248, 0x24e, 2},
    {0x370, 0x372, 2}, {0x376, 0x376, 1}, {0x37f, 0x37f, 1}, {0x386, 0x386, 1}, {0x388, 0x38a, 1},
    {0x38c, 0x38c, 1}, {0x38e, 0x38f, 1}, {0x391, 0x3a1, 1}, {0x3a3, 0x3ab, 1}, {0x3cf, 0x3cf, 1},
    {0x3d2, 0x3d4, 1}, {0x3d8, 0x3ee, 2}, {0x3f4, 0x3f4, 1}, {0x3f7, 0x3f7, 1}, {0x3f9, 0x3fa, 1},
    {0x3fd, 0x42f, 1}, {0x460, 0x480, 2}, {0x48a, 0x4be, 2}, {0x4c0, 0x4c1, 1}, {0x4c3, 0x4cd, 2},
    {0x4d0, 0x52e, 2}, {0x531, 0x556, 1}, {0x10a0, 0x10c5, 1}, {0x10c7, 0x10c7, 1},
    {0x10cd, 0x10cd, 1}, {0x13a0, 0x13f5, 1}, {0x1c90, 0x1cba, 1}, {0x1cbd, 0x1cbf, 1},
    {0x1e00, 0x1e94, 2}, {0x1e9e, 0x1efe, 2}, {0x1f08, 0x1f0f, 1}, {0x1f18, 0x1f1d, 1},
    {0x1f28, 0x1f2f, 1}, {0x1f38, 0x1f3f, 1}, {0x1f48, 0x1f4d, 1}, {0x1f59, 0x1f5f, 2},
    {0x1f68, 0x1f6f, 1}, {0x1fb8, 0x1fbb, 1}, {0x1fc8, 0x1fcb, 1}, {0x1fd8, 0x1fdb, 1},
    {0x1fe8, 0x1fec, 1}, {0x1ff8, 0x1ffb, 1}, {0x2102, 0x2102, 1}, {0x2107, 0x2107, 1},
    {0x210b, 0x210d, 1}, {0x2110, 0x2112, 1}, {0x2115, 0x2115, 1}, {0x2119, 0x211d, 1},
    {0x2124, 0x2128, 2}, {0x212a, 0x212d, 1}, {0x2130, 0x2133, 1}, {0x213e, 0x213f, 1},
    {0x2145, 0x2145, 1}, {0x2160, 0x216f, 1}, {0x2183, 0x2183, 1}, {0x24b6, 0x24cf, 1},
    {0x2c00, 0x2c2f, 1}, {0x2c60, 0x2c60, 1}, {0x2c62, 0x2c64, 1}, {0x2c67, 0x2c6b, 2},
    {0x2c6d, 0x2c70, 1}, {0x2c72, 0x2c72, 1}, {0x2c75, 0x2c75, 1}, {0x2c7e, 0x2c80, 1},
    {0x2c82, 0x2ce2, 2}, {0x2ceb, 0x2ced, 2}, {0x2cf2, 0x2cf2, 1}, {0xa640, 0xa66c, 2},
    {0xa680, 0xa69a, 2}, {0xa722, 0xa72e, 2}, {0xa732, 0xa76e, 2}, {0xa779, 0xa77b, 2},
    {0xa77d, 0xa77e, 1}, {0xa780, 0xa786, 2}, {0xa78b, 0xa78d, 2}, {0xa790, 0xa792, 2},
    {0xa796, 0xa7a8, 2}, {0xa7aa, 0xa7ae, 1}, {0xa7b0, 0xa7b4, 1}, {0xa7b6, 0xa7c2, 2},
    {0xa7c4, 0xa7c7, 1}, {0xa7c9, 0xa7c9, 1}, {0xa7d0, 0xa7d0, 1}, {0xa7d6, 0xa7d8, 2},
    {0xa7f5, 0xa7f5, 1}, {0xff21, 0xff3a, 1}, {0x10400, 0x10427, 1}, {0x104b0, 0x104d3, 1},
    {0x10570, 0x1057a, 1}, {0x1057c, 0x1058a, 1}, {0x1058c, 0x10592, 1}, {0x10594, 0x10595, 1},
    {0x10c80, 0x10cb2, 1}, {0x118a0, 0x118bf, 1}, {0x16e40, 0x16e5f, 1}, {0x1d400, 0x1d419, 1},
    {0x1d434, 0x1d44d, 1}, {0x1d468, 0x1d481, 1}, {0x1d49c, 0x1d49c, 1}, {0x1d49e, 0x1d49f, 1},
    {0x1d4a2, 0x1d4a2, 1}, {0x1d4a5, 0x1d4a6, 1}, {0x1d4a9, 0x1d4ac, 1}, {0x1d4ae, 0x1d4b5, 1},
    {0x1d4d0, 0x1d4e9, 1}, {0x1d504, 0x1d505, 1}, {0x1d507, 0x1d50a, 1}, {0x1d50d, 0x1d514, 1},
    {0x1d516, 0x1d51c, 1}, {0x1d538, 0x1d539, 1}, {0x1d53b, 0x1d53e, 1}, {0x1d540, 0x1d544, 1},
    {0x1d546, 0x1d546, 1}, {0x1d54a, 0x1d550, 1}, {0x1d56c, 0x1d585, 1}, {0x1d5a0, 0x1d5b9, 1},
    {0x1d5d4, 0x1d5ed, 1}, {0x1d608, 0x1d621, 1}, {0x1d63c, 0x1d655, 1}, {0x1d670, 0x1d689, 1},
    {0x1d6a8, 0x1d6c0, 1}, {0x1d6e2, 0x1d6fa, 1}, {0x1d71c, 0x1d734, 1}, {0x1d756, 0x1d76e, 1},
    {0x1d790, 0x1d7a8, 1}, {0x1d7ca, 0x1d7ca, 1}, {0x1e900, 0x1e921, 1}, {0x1f130, 0x1f149, 1},
    {0x1f150, 0x1f169, 1}, {0x1f170, 0x1f189, 1},
};

// Finds the first run that starts after `cp`; only the run before that one can hold `cp`. For
// 0x101 this is {0x100, 0x136, 2}: the distance 1 leaves remainder 1, so it is not uppercase,
// while 0x102 leaves 0 and is.
bool is_uppercase(uint32_t cp) {
  const UpperRun* it = tok::upper_bound(kUppercase, cp, [](uint32_t c, const UpperRun& r) { return c < r.first; });
  // Code points below 0x41 have no run before them, and stepping back would leave the array.
  if (it == kUppercase) return false;
  --it;
  return cp <= it->last && (cp - it->first) % it->step == 0;
}

// Length of the UTF-8 sequence that starts with `c`; stray bytes count as
// one character so that no text is lost.
size_t char_len(tok::Str s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // The high bits of the lead byte give the length; a continuation byte or an invalid lead byte
  // ends at the last 1.
  size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
  // A sequence cut off by the end of the text counts as one byte, which also keeps the loop below
  // inside `s`.
  if (i + n > s.size()) return 1;
  // In C3 61 the second byte is no continuation byte, so C3 stands alone and 61 is read as the
  // next character.
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

// `ch` must be one non-empty piece as measured by char_len, because nothing is validated again
// here.
uint32_t code_point(tok::Str ch) {
  unsigned char c = static_cast<unsigned char>(ch[0]);
  if (ch.size() == 1) return c;
  // The shift keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
  // for four. C3 89 gives 3, then 3 << 6 | 9 = 0xC9.
  uint32_t cp = c & (0x7F >> ch.size());
  for (size_t k = 1; k < ch.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(ch[k]) & 0x3F);
  return cp;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// ASCII mapping is byte-wise safe: UTF-8 continuation and lead bytes are
// never ASCII letters.
tok::String lowered(tok::Str s) {
  tok::String out(s);
  for (char& c : out) c = lower(c);
  return out;
}
tok::String uppered(tok::Str s) {
  tok::String out(s);
  for (char& c : out) c = upper(c);
  return out;
}
tok::String underscores_to_hyphens(tok::String s) {
  for (char& c : s)
    if (c == '_') c = '-';
  return s;
}

// `HttpError` becomes `http_error`. Every uppercase character starts a word, so `HTTPCode` becomes
// `h_t_t_p_code`.
tok::String variant_snake(tok::Str name) {
  tok::String out;
  out.reserve(name.size() + 4);
  for (size_t i = 0; i < name.size();) {
    size_t n = char_len(name, i);
    tok::Str ch = name.substr(i, n);
    // The first character gets no separator, or `Ok` would become `_ok`.
    if (i > 0 && is_uppercase(code_point(ch))) out += '_';
    // Longer sequences are copied unchanged: an É inside a name gets an underscore before it but
    // stays É.
    if (n == 1)
      out += lower(ch[0]);
    else
      out += ch;
    i += n;
  }
  return out;
}

// `user_id` becomes `UserId`. Underscores are dropped wherever they stand, so `_id` gives `Id`,
// and a name made only of underscores gives an empty string.
tok::String field_pascal(tok::Str name) {
  tok::String out;
  out.reserve(name.size());
  bool capitalize = true;
  for (size_t i = 0; i < name.size();) {
    size_t n = char_len(name, i);
    if (name[i] == '_') {
      capitalize = true;
    } else if (capitalize) {
      out += upper(name[i]);
      // Adds the rest of a multi-byte character, whose lead byte `upper` left alone; for ASCII, n
      // - 1 is 0 and nothing is added.
      out.append(name.substr(i + 1, n - 1));
      capitalize = false;
    } else {
      out.append(name.substr(i, n));
    }
    i += n;
  }
  return out;
}

}  // namespace

tok::Opt<RenameRule> RenameRule::from_str(tok::Str text) {
  struct Spelling {
    tok::Str text;
    Kind kind;
  };
  static constexpr Spelling kSpellings[] = {
      {"lowercase", LowerCase},
      {"UPPERCASE", UPPERCASE},
      {"PascalCase", PascalCase},
      {"camelCase", CamelCase},
      {"snake_case", SnakeCase},
      {"SCREAMING_SNAKE_CASE", ScreamingSnakeCase},
      {"kebab-case", KebabCase},
      {"SCREAMING-KEBAB-CASE", ScreamingKebabCase},
  };
  // The whole text is compared, case included, so `camelcase` matches nothing.
  for (const auto& [spelling, kind] : kSpellings)
    if (spelling == text) return RenameRule(kind);
  return tok::none;
}

tok::String RenameRule::unknown_rule_message(tok::Str text) {
  return "unknown rename rule for #[vakto(rename_all = " + attr::debug_str(text) + ")]";
}

tok::String RenameRule::apply_to_variant(tok::Str name) const {
  switch (kind_) {
    case None:
    case PascalCase:
      return tok::String(name);
    case LowerCase:
      return lowered(name);
    case UPPERCASE:
      return uppered(name);
    case CamelCase: {
      tok::String out(name);
      // `HttpError` becomes `httpError`; a non-ASCII first character stays as it is.
      if (!out.empty()) out[0] = lower(out[0]);
      return out;
    }
    case SnakeCase:
      return variant_snake(name);
    case ScreamingSnakeCase:
      // The words must be split before uppercasing; afterwards every ASCII letter would look like
      // the start of a word.
      return uppered(variant_snake(name));
    case KebabCase:
      return underscores_to_hyphens(variant_snake(name));
    case ScreamingKebabCase:
      return underscores_to_hyphens(uppered(variant_snake(name)));
  }
  return tok::String(name);
}

// LowerCase shares the branch of SnakeCase: the name is copied without lowering it, and `user_id`
// keeps its underscore. UPPERCASE likewise gives the same `USER_ID` as ScreamingSnakeCase.
tok::String RenameRule::apply_to_field(tok::Str name) const {
  switch (kind_) {
    case None:
    case LowerCase:
    case SnakeCase:
      return tok::String(name);
    case UPPERCASE:
    case ScreamingSnakeCase:
      return uppered(name);
    case PascalCase:
      return field_pascal(name);
    case CamelCase: {
      tok::String out = field_pascal(name);
      // field_pascal may have returned an empty string, which has no first byte to change.
      if (!out.empty()) out[0] = lower(out[0]);
      return out;
    }
    case KebabCase:
      return underscores_to_hyphens(tok::String(name));
    case ScreamingKebabCase:
      return underscores_to_hyphens(uppered(name));
  }
  // Reached only when kind_ holds none of the named kinds, as every case above returns.
  return tok::String(name);
}

}  // namespace vakto_derive::internals
