// Templates of generated code, written as the code itself.
//
//   tok::TokenStream ts = quote::quote(
//       "impl #impl_generics _vakto::Serialize for #this #ty_generics #where_clause {"
//       "  fn f() { #(#stmts)* } }",
//       {{"impl_generics", impl_generics}, {"this", this_path},
//        {"ty_generics", ty_generics}, {"where_clause", where_view}, {"stmts", stmts}});
//
//   quote::quote_spanned(field_span, "...", {...})  every made-up token at field_span
//   quote::quote_into(out, "...", {...})            appends to an existing stream
//
// Template text: every character stands for itself (whitespace separates
// tokens, nothing more), except
//   #name       the bound value, printed through its `to_tokens`;
//   #( ... )*   the body once per element of the lists used inside it;
//   #( ... ),*  the same with a `,` (any single punctuation) between.
// A plain `#` (as in `#[doc]`) is any `#` not followed by a name or `(`.
// A punctuation character directly followed by another is Joint (`::`, `=>`).
//
// Bindings are references, valid for the call: bind any value with an ADL
// `to_tokens(const T&, tok::TokenStream&)`, a tok::Opt of one (prints
// nothing when empty), or a tok::Vec of bindable values (a list). Inside
// a repetition a list stands for its current element and a single value
// repeats; a repetition walks every list named anywhere in its body, nested
// repetitions included, so `#(#names: #(#values),*);*` wants `values` as a
// list of lists. Misuse throws tok::InternalError naming the placeholder:
// unbound or unused bindings, a name bound twice, a list outside a
// repetition, a repetition without a list, lists of unequal lengths.
//
// Template literals are checked while compiling (delimiters, literals,
// repetition syntax); Template::dynamic takes text known only at run time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "tokens/opt.h"
#include "tokens/token.h"
#include "tokens/vec.h"

namespace quote {

// ------------------------------------------------------------- bindings

template <class T>
concept Printable = requires(const T& v, tok::TokenStream& out) { to_tokens(v, out); };

namespace detail {
template <class T> struct is_vector : std::false_type {};
template <class T> struct is_vector<tok::Vec<T>> : std::true_type {};
template <class T> struct is_optional : std::false_type {};
template <class T> struct is_optional<tok::Opt<T>> : std::true_type {};

template <class T>
constexpr bool bindable() {
  if constexpr (is_vector<T>::value) return bindable<typename T::value_type>();
  else if constexpr (is_optional<T>::value) return Printable<typename T::value_type>;
  else return Printable<T>;
}
}  // namespace detail

template <class T>
concept Bindable = detail::bindable<T>();

class Value;

namespace detail {
struct VTable {
  void (*print)(const void*, tok::TokenStream&);  // single values
  size_t (*size)(const void*);                    // lists
  Value (*at)(const void*, size_t);               // lists
};
}  // namespace detail

// A type-erased reference to a bindable value.
class Value {
 public:
  template <Bindable T>
  Value(const T& v);

  bool is_list() const { return vt_->size != nullptr; }
  void print(tok::TokenStream& out) const { vt_->print(obj_, out); }
  size_t size() const { return vt_->size(obj_); }
  Value at(size_t i) const { return vt_->at(obj_, i); }

 private:
  const void* obj_;
  const detail::VTable* vt_;
};

namespace detail {
template <class T>
void print_one(const void* p, tok::TokenStream& out) {
  const T& v = *static_cast<const T*>(p);
  if constexpr (is_optional<T>::value) {
    if (v) to_tokens(*v, out);
  } else {
    to_tokens(v, out);
  }
}
template <class T>
size_t list_size(const void* p) { return static_cast<const T*>(p)->size(); }
template <class T>
Value list_at(const void* p, size_t i) { return Value((*static_cast<const T*>(p))[i]); }

// A constant, so that binding a value costs two stores, not a call.
template <class T>
constexpr VTable make_vtable() {
  if constexpr (is_vector<T>::value) return VTable{nullptr, &list_size<T>, &list_at<T>};
  else return VTable{&print_one<T>, nullptr, nullptr};
}
template <class T>
inline constexpr VTable vtable_of = make_vtable<T>();
}  // namespace detail

template <Bindable T>
[[gnu::always_inline]] inline Value::Value(const T& v) : obj_(&v), vt_(&detail::vtable_of<T>) {}

struct Arg {
  tok::Str name;  // without `#`
  Value value;
};
using Args = std::initializer_list<Arg>;

// -------------------------------------------------------------- scanner
//
// One lexeme of template text at a time, without allocating; shared by the
// compile-time check and the run-time expansion.

namespace detail {

enum class Lx : uint8_t { End, Ident, RawIdent, Lifetime, Punct, Literal, Open, Close, Placeholder, RepOpen, Error };

enum class Fault : uint8_t {
  None, BadChar, UnterminatedLiteral, BadLifetime, Unbalanced, Unclosed, BadRepetition, TooDeep
};

struct Lexeme {
  Lx kind = Lx::End;
  // Punct: the character; Open/Close: the delimiter character.
  char ch = 0;
  // Punct: 1 when joint; Literal: tok::LitKind.
  uint8_t sub = 0;
  Fault fault = Fault::None;
  // Ident, Lifetime, Placeholder: the name; Literal: the whole text.
  uint32_t begin = 0, end = 0;
  uint32_t next = 0;  // just past the lexeme
};

enum : uint8_t { kSpace = 1, kIdentStart = 2, kIdentContinue = 4, kDigit = 8, kPunct = 16 };

constexpr uint8_t class_of_char(unsigned char c) {
  if (c == ' ' || c == '\n' || c == '\t' || c == '\r') return kSpace;
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_') return kIdentStart | kIdentContinue;
  if (c >= '0' && c <= '9') return kDigit | kIdentContinue;
  for (char p : tok::Str("=<>!~+-*/%^&|@.,;:#$?'"))
    if (c == static_cast<unsigned char>(p)) return kPunct;
  return 0;
}

struct CharClasses {
  uint8_t v[256] = {};
  constexpr CharClasses() {
    for (int c = 0; c < 256; ++c) v[c] = class_of_char(static_cast<unsigned char>(c));
  }
};
inline constexpr CharClasses kClasses{};

constexpr bool has(char c, uint8_t k) { return kClasses.v[static_cast<unsigned char>(c)] & k; }
constexpr bool is_ident_start(char c) { return has(c, kIdentStart); }
constexpr bool is_ident_continue(char c) { return has(c, kIdentContinue); }
constexpr bool is_digit(char c) { return has(c, kDigit); }
constexpr bool is_space(char c) { return has(c, kSpace); }
constexpr bool is_punct(char c) { return has(c, kPunct); }

// Whether the punctuation at `p` is emitted as a punctuation token that a
// preceding one joins: not an apostrophe, nor a `#` that opens a
// placeholder or repetition.
constexpr bool joins(tok::Str s, size_t p) {
  if (p >= s.size() || !is_punct(s[p]) || s[p] == '\'') return false;
  if (s[p] == '#' && p + 1 < s.size() && (is_ident_start(s[p + 1]) || s[p + 1] == '(')) return false;
  return true;
}

constexpr size_t skip_ident(tok::Str s, size_t p) {
  while (p < s.size() && is_ident_continue(s[p])) ++p;
  return p;
}

constexpr Lexeme fail(Fault f, size_t at) {
  Lexeme l;
  l.kind = Lx::Error;
  l.fault = f;
  l.begin = l.end = l.next = static_cast<uint32_t>(at);
  return l;
}

constexpr Lexeme literal(size_t b, size_t e, tok::LitKind k) {
  Lexeme l;
  l.kind = Lx::Literal;
  l.sub = static_cast<uint8_t>(k);
  l.begin = static_cast<uint32_t>(b);
  l.end = l.next = static_cast<uint32_t>(e);
  return l;
}

// A quoted body starting at the opening quote `q` at `p`; returns the
// position past the closing quote, or npos.
constexpr size_t skip_quoted(tok::Str s, size_t p, char q) {
  for (++p; p < s.size(); ++p) {
    if (s[p] == '\\') ++p;
    else if (s[p] == q) return p + 1;
  }
  return tok::Str::npos;
}

// `"..."###` after `r`: `p` at the first `#` or quote.
constexpr size_t skip_raw(tok::Str s, size_t p) {
  size_t hashes = 0;
  while (p < s.size() && s[p] == '#') ++hashes, ++p;
  if (p >= s.size() || s[p] != '"') return tok::Str::npos;
  for (++p; p < s.size(); ++p) {
    if (s[p] != '"') continue;
    size_t n = 0;
    while (n < hashes && p + 1 + n < s.size() && s[p + 1 + n] == '#') ++n;
    if (n == hashes) return p + 1 + n;
  }
  return tok::Str::npos;
}

constexpr Lexeme number(tok::Str s, size_t b) {
  size_t p = b;
  bool is_float = false;
  if (s[p] == '0' && p + 1 < s.size() && (s[p + 1] == 'x' || s[p + 1] == 'o' || s[p + 1] == 'b')) {
    bool hex = s[p + 1] == 'x';
    p += 2;
    while (p < s.size() && (is_digit(s[p]) || s[p] == '_' ||
                            (hex && ((s[p] >= 'a' && s[p] <= 'f') || (s[p] >= 'A' && s[p] <= 'F')))))
      ++p;
  } else {
    while (p < s.size() && (is_digit(s[p]) || s[p] == '_')) ++p;
    if (p + 1 < s.size() && s[p] == '.' && is_digit(s[p + 1])) {
      is_float = true;
      for (++p; p < s.size() && (is_digit(s[p]) || s[p] == '_');) ++p;
    }
    if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
      size_t q = p + 1;
      if (q < s.size() && (s[q] == '+' || s[q] == '-')) ++q;
      if (q < s.size() && is_digit(s[q])) {
        is_float = true;
        p = q;
        while (p < s.size() && (is_digit(s[p]) || s[p] == '_')) ++p;
      }
    }
  }
  size_t e = skip_ident(s, p);  // suffix
  return literal(b, e, is_float ? tok::LitKind::Float : tok::LitKind::Int);
}

constexpr Lexeme lex_one(tok::Str s, size_t p) {
  while (p < s.size() && is_space(s[p])) ++p;
  Lexeme l;
  l.begin = l.end = l.next = static_cast<uint32_t>(p);
  if (p >= s.size()) return l;
  const char c = s[p];
  const auto at = [](Lexeme x, Lx k, size_t b, size_t e, size_t n) {
    x.kind = k;
    x.begin = static_cast<uint32_t>(b);
    x.end = static_cast<uint32_t>(e);
    x.next = static_cast<uint32_t>(n);
    return x;
  };
  if (is_ident_start(c)) {
    size_t e = skip_ident(s, p);
    if (e - p > 2 || e >= s.size() || (s[e] != '"' && s[e] != '#' && s[e] != '\'')) return at(l, Lx::Ident, p, e, e);
    tok::Str id = s.substr(p, e - p);
    bool str_prefix = id == "b" || id == "c" || id == "r" || id == "br" || id == "cr";
    if (str_prefix && (s[e] == '"' || (s[e] == '#' && id.back() == 'r' && e + 1 < s.size() &&
                                       (s[e + 1] == '"' || s[e + 1] == '#')))) {
      bool raw = id.back() == 'r';
      size_t q = raw ? skip_raw(s, e) : skip_quoted(s, e, '"');
      if (q == tok::Str::npos) return fail(Fault::UnterminatedLiteral, p);
      tok::LitKind k = id[0] == 'b' ? (raw ? tok::LitKind::RawByteStr : tok::LitKind::ByteStr)
                       : id[0] == 'c' ? (raw ? tok::LitKind::RawCStr : tok::LitKind::CStr)
                                      : tok::LitKind::RawStr;
      return literal(p, skip_ident(s, q), k);
    }
    if (id == "b" && e < s.size() && s[e] == '\'') {
      size_t q = skip_quoted(s, e, '\'');
      if (q == tok::Str::npos) return fail(Fault::UnterminatedLiteral, p);
      return literal(p, skip_ident(s, q), tok::LitKind::Byte);
    }
    if (id == "r" && e + 1 < s.size() && s[e] == '#' && is_ident_start(s[e + 1])) {
      size_t f = skip_ident(s, e + 1);
      return at(l, Lx::RawIdent, e + 1, f, f);
    }
    return at(l, Lx::Ident, p, e, e);
  }
  if (is_digit(c)) return number(s, p);
  if (c == '"') {
    size_t q = skip_quoted(s, p, '"');
    if (q == tok::Str::npos) return fail(Fault::UnterminatedLiteral, p);
    return literal(p, skip_ident(s, q), tok::LitKind::Str);
  }
  if (c == '\'') {
    // `'x'` and `'\n'` are characters, `'a` a lifetime.
    if (p + 1 < s.size() && s[p + 1] == '\\') {
      size_t q = skip_quoted(s, p, '\'');
      if (q == tok::Str::npos) return fail(Fault::UnterminatedLiteral, p);
      return literal(p, skip_ident(s, q), tok::LitKind::Char);
    }
    size_t cp = p + 1;  // one code point
    if (cp < s.size()) {
      size_t len = 1;
      unsigned char u = static_cast<unsigned char>(s[cp]);
      if (u >= 0xF0) len = 4;
      else if (u >= 0xE0) len = 3;
      else if (u >= 0xC0) len = 2;
      if (cp + len < s.size() && s[cp + len] == '\'' && s[cp] != '\'')
        return literal(p, skip_ident(s, cp + len + 1), tok::LitKind::Char);
    }
    if (cp < s.size() && is_ident_start(s[cp])) {
      size_t e = skip_ident(s, cp);
      return at(l, Lx::Lifetime, cp, e, e);
    }
    return fail(Fault::BadLifetime, p);
  }
  if (c == '#' && p + 1 < s.size()) {
    if (is_ident_start(s[p + 1])) {
      size_t e = skip_ident(s, p + 1);
      return at(l, Lx::Placeholder, p + 1, e, e);
    }
    if (s[p + 1] == '(') return at(l, Lx::RepOpen, p, p + 2, p + 2);
  }
  if (is_punct(c)) {
    l.ch = c;
    l.sub = joins(s, p + 1) ? 1 : 0;
    return at(l, Lx::Punct, p, p + 1, p + 1);
  }
  if (c == '(' || c == '[' || c == '{') {
    l.ch = c;
    return at(l, Lx::Open, p, p + 1, p + 1);
  }
  if (c == ')' || c == ']' || c == '}') {
    l.ch = c;
    return at(l, Lx::Close, p, p + 1, p + 1);
  }
  return fail(Fault::BadChar, p);
}

constexpr char closer_of(char open) { return open == '(' ? ')' : open == '[' ? ']' : '}'; }

// After the `)` of a repetition: `*` or one separator punctuation and `*`.
// Sets `sep` (0 for none) and returns the position past `*`, or npos.
constexpr size_t repetition_tail(tok::Str s, size_t p, char& sep) {
  while (p < s.size() && is_space(s[p])) ++p;
  sep = 0;
  if (p < s.size() && s[p] == '*') return p + 1;
  if (p + 1 < s.size() && is_punct(s[p]) && s[p] != '#' && s[p] != '\'' && s[p + 1] == '*') {
    sep = s[p];
    return p + 2;
  }
  return tok::Str::npos;
}

inline constexpr size_t kMaxDepth = tok::kMaxNesting;

struct Check {
  Fault fault = Fault::None;
  size_t at = 0;
};

// Delimiters, literals and repetition syntax of a whole template. Walks
// characters and leaves only literals and lifetimes to lex_one: this runs
// in the compiler's constant evaluator for every template literal.
constexpr Check check(tok::Str s) {
  // Plain pointer and table reads: each call the evaluator makes is costly.
  const char* d = s.data();
  const size_t n = s.size();
  const uint8_t* cls = kClasses.v;
  char stack[kMaxDepth];  // expected closers; 'R' for a repetition
  size_t depth = 0;
  size_t p = 0;
  while (p < n) {
    const char c = d[p];
    const uint8_t k = cls[static_cast<unsigned char>(c)];
    if (k & kIdentStart) {
      size_t e = p + 1;
      while (e < n && (cls[static_cast<unsigned char>(d[e])] & kIdentContinue)) ++e;
      if (e - p > 2 || e >= n || (d[e] != '"' && d[e] != '#' && d[e] != '\'')) {
        p = e;
        continue;
      }
    } else if (k & (kSpace | kDigit)) {
      ++p;
      continue;
    }
    if ((k & kIdentStart) || c == '"' || c == '\'') {
      Lexeme l = lex_one(s, p);
      if (l.kind == Lx::Error) return {l.fault, l.begin};
      p = l.next;
      continue;
    }
    if (c == '#' && p + 1 < n && d[p + 1] == '(') {
      if (depth == kMaxDepth) return {Fault::TooDeep, p};
      stack[depth++] = 'R';
      p += 2;
      continue;
    }
    if (k & kPunct) {
      ++p;
      continue;
    }
    if (c == '(' || c == '[' || c == '{') {
      if (depth == kMaxDepth) return {Fault::TooDeep, p};
      stack[depth++] = c == '(' ? ')' : c == '[' ? ']' : '}';
      ++p;
      continue;
    }
    if (c != ')' && c != ']' && c != '}') return {Fault::BadChar, p};
    if (depth == 0) return {Fault::Unbalanced, p};
    const char want = stack[--depth];
    if (want == 'R') {
      char sep = 0;
      if (c != ')') return {Fault::Unbalanced, p};
      size_t t = repetition_tail(s, p + 1, sep);
      if (t == tok::Str::npos) return {Fault::BadRepetition, p};
      p = t;
      continue;
    }
    if (want != c) return {Fault::Unbalanced, p};
    ++p;
  }
  if (depth != 0) return {Fault::Unclosed, n};
  return {};
}

// Not constexpr: reaching one while compiling names the fault in the error.
void template_has_a_bad_character();
void template_has_an_unterminated_literal();
void template_has_a_bad_lifetime();
void template_has_an_unbalanced_delimiter();
void template_has_an_unclosed_delimiter();
void template_repetition_needs_star_or_separator_star();
void template_is_nested_too_deeply();

consteval void require_valid(tok::Str s) {
  switch (check(s).fault) {
    case Fault::None: break;
    case Fault::BadChar: template_has_a_bad_character(); break;
    case Fault::UnterminatedLiteral: template_has_an_unterminated_literal(); break;
    case Fault::BadLifetime: template_has_a_bad_lifetime(); break;
    case Fault::Unbalanced: template_has_an_unbalanced_delimiter(); break;
    case Fault::Unclosed: template_has_an_unclosed_delimiter(); break;
    case Fault::BadRepetition: template_repetition_needs_star_or_separator_star(); break;
    case Fault::TooDeep: template_is_nested_too_deeply(); break;
  }
}

}  // namespace detail

// Template text; a literal is checked while compiling.
class Template {
 public:
  consteval Template(const char* s) : text_(s), literal_(true) { detail::require_valid(text_); }
  // Text known only at run time; faults surface when it is expanded.
  static Template dynamic(tok::Str s) { return Template(s, 0); }
  tok::Str text() const { return text_; }
  // Text with static storage, the same at every expansion from one call.
  bool literal() const { return literal_; }

 private:
  constexpr Template(tok::Str s, int) : text_(s), literal_(false) {}
  tok::Str text_;
  bool literal_;
};

// ------------------------------------------------------------ expansion

namespace detail {

// One lexeme of a template, lexed ahead of expansion.
struct Op {
  Lx kind = Lx::End;  // no Close or End: a group or repetition records its extent
  char ch = 0;        // as in Lexeme; RepOpen: the separator, 0 for none
  uint8_t sub = 0;    // as in Lexeme
  uint8_t slot = 0;   // Placeholder: index into Lexed::names
  uint32_t begin = 0, end = 0;  // text as in Lexeme; RepOpen: from `#(` to past `*`
  uint32_t skip = 0;            // Open, RepOpen: index of the first op after the body
  uint64_t lists = 0;           // RepOpen: slots named anywhere in the body
};

// A template lexed once: its ops and the distinct placeholder names in
// order of first use. Malformed text throws while lexing.
class Lexed {
 public:
  // `lasting`: the text outlives every stream, so tokens may borrow it.
  explicit Lexed(tok::Str text, bool lasting = false);
  tok::Str text() const { return text_; }
  bool lasting() const { return lasting_; }
  const tok::Vec<Op>& ops() const { return ops_; }
  const tok::Vec<tok::Str>& names() const { return names_; }

 private:
  uint32_t build(uint32_t p, char close, size_t depth);
  tok::Str text_;
  bool lasting_;
  tok::Vec<Op> ops_;
  tok::Vec<tok::Str> names_;
};

void expand(const Lexed& t, tok::Span span, tok::TokenStream& out, Args args);

// Where a call site keeps its literal's lexing, made at the site's first
// expansion and never changed or freed. Constant-initialised, so a site
// costs one pointer of static storage and no code of its own.
struct Site {
  const Lexed* lexed = nullptr;  // read and set atomically
};
template <class Tag>
constinit Site site_of{};

// Expands `t` through `site`'s lexing when that is `t`'s, else lexes it now.
void expand_from(Site& site, tok::TokenStream& out, tok::Span span, Template t, Args args);
tok::TokenStream expand_new(Site& site, tok::Span span, Template t, Args args);

}  // namespace detail

template <class Site = decltype([] {})>
[[gnu::always_inline]] inline void quote_spanned_into(tok::TokenStream& out, tok::Span span, Template t, Args args = {}) {
  detail::expand_from(detail::site_of<Site>, out, span, t, args);
}
template <class Site = decltype([] {})>
[[gnu::always_inline]] inline void quote_into(tok::TokenStream& out, Template t, Args args = {}) {
  detail::expand_from(detail::site_of<Site>, out, tok::Span{}, t, args);
}
template <class Site = decltype([] {})>
[[gnu::always_inline]] inline tok::TokenStream quote_spanned(tok::Span span, Template t, Args args = {}) {
  return detail::expand_new(detail::site_of<Site>, span, t, args);
}
template <class Site = decltype([] {})>
[[gnu::always_inline]] inline tok::TokenStream quote(Template t, Args args = {}) {
  return detail::expand_new(detail::site_of<Site>, tok::Span{}, t, args);
}

// ------------------------------------------------------ token helpers
//
// Made-up single tokens, at the call site unless a span is given.

// From text; `r#name` gives a raw identifier. Throws on anything else
// than an identifier.
tok::Ident ident(tok::Str name, tok::Span span = {});
// `prefix` followed by `i` in decimal: ident("__field", 0) is `__field0`.
tok::Ident ident(tok::Str prefix, uint64_t i, tok::Span span = {});

tok::Literal lit_u32(uint32_t v, tok::Span span = {});      // `3u32`
tok::Literal lit_usize(uint64_t v, tok::Span span = {});    // `3usize`
tok::Literal lit_u64(uint64_t v, tok::Span span = {});      // `3u64`
tok::Literal lit_unsuffixed(uint64_t v, tok::Span span = {});  // `3`
// A string literal holding `value`.
tok::Literal lit_str(tok::Str value, tok::Span span = {});
// A byte-string literal holding the bytes of `value`.
tok::Literal lit_byte_str(tok::Str value, tok::Span span = {});

}  // namespace quote
