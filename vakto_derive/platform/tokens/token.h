// Token trees as the compiler hands them over, kept in one flat array.
//
// A stream is a vector of tokens in source order. A group is a single
// `Group` token followed by its body; the group token records how many
// tokens its body holds (at every depth), so skipping a tree is O(1) and
// no closing token is stored.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tok {

// An opaque location. Id 0 is the call site; every other id names a span
// the host gave us (the bridge's span table, or a position table kept by
// the lexer's caller). The core never looks inside.
struct Span {
  uint32_t id = 0;
  static constexpr Span call_site() { return Span{0}; }
  bool is_call_site() const { return id == 0; }
  friend bool operator==(Span a, Span b) { return a.id == b.id; }
};

enum class Kind : uint8_t { Ident, Punct, Literal, Group };

enum class Delimiter : uint8_t { Parenthesis, Brace, Bracket, None };

enum class Spacing : uint8_t { Alone, Joint };

// Classification of a literal's source text; `Err` for text that is not a
// literal of any form.
enum class LitKind : uint8_t {
  Str, RawStr, ByteStr, RawByteStr, CStr, RawCStr, Char, Byte, Int, Float, Err
};

struct Token {
  Kind kind = Kind::Ident;
  // Ident: 1 when raw (`r#` is not part of `text`); Punct: Spacing;
  // Literal: LitKind; Group: Delimiter.
  uint8_t sub = 0;
  Span span;
  // Group: number of tokens of its body, at every depth; 0 otherwise.
  uint32_t extent = 0;
  // Ident: the name without `r#`; Punct: the one character; Literal: the
  // source text, suffix included; Group: empty.
  std::string text;

  bool is_ident() const { return kind == Kind::Ident; }
  bool is_punct() const { return kind == Kind::Punct; }
  bool is_literal() const { return kind == Kind::Literal; }
  bool is_group() const { return kind == Kind::Group; }
  bool is_ident(std::string_view s) const { return kind == Kind::Ident && sub == 0 && text == s; }
  bool is_punct(char c) const { return kind == Kind::Punct && text.size() == 1 && text[0] == c; }
  bool raw() const { return kind == Kind::Ident && sub != 0; }
  Spacing spacing() const { return static_cast<Spacing>(sub); }
  LitKind lit_kind() const { return static_cast<LitKind>(sub); }
  Delimiter delimiter() const { return static_cast<Delimiter>(sub); }
  // Index just past this tree, when the token sits at index `at`.
  size_t next(size_t at) const { return at + 1 + extent; }
};

// Typed values of single tokens, for syntax nodes and templates.
struct Ident {
  std::string name;  // without `r#`
  bool raw = false;
  Span span;
  friend bool operator==(const Ident& a, const Ident& b) { return a.name == b.name && a.raw == b.raw; }
  bool operator==(std::string_view s) const { return name == s; }
};

struct Punct {
  char ch = 0;
  Spacing spacing = Spacing::Alone;
  Span span;
};

struct Literal {
  std::string text;  // source text
  LitKind kind = LitKind::Err;
  Span span;
};

// The deepest nesting that any recursive walk of the core takes: the
// parser's over input, the node printer's, the template expander's. Deeper
// input is an error at the token that goes too deep, never a stack overflow.
inline constexpr int kMaxNesting = 128;

// Internal invariant failure. Thrown, never fatal: the bridge turns it into
// a failed derive with this message.
struct InternalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TokenStream;

// A view of one token tree inside a stream.
struct TreeRef {
  const TokenStream* stream = nullptr;
  size_t index = 0;
  const Token& token() const;
  // The body of a group as a stream of its own.
  TokenStream body() const;
};

class TokenStream {
 public:
  TokenStream() = default;
  explicit TokenStream(std::vector<Token> toks) : toks_(std::move(toks)) {}

  const std::vector<Token>& tokens() const { return toks_; }
  size_t size() const { return toks_.size(); }
  bool empty() const { return toks_.empty(); }
  const Token& operator[](size_t i) const { return toks_[i]; }
  void reserve(size_t n) { toks_.reserve(n); }

  void push_ident(std::string_view name, Span span = {}, bool raw = false);
  void push_punct(char ch, Spacing spacing = Spacing::Alone, Span span = {});
  // Several punctuation characters as one joint sequence (`::`, `=>`, `..=`):
  // all but the last are joint.
  void push_puncts(std::string_view chars, Span span = {});
  void push_literal(std::string_view text, LitKind kind, Span span = {});
  void push(const Ident& id) { push_ident(id.name, id.span, id.raw); }
  void push(const Punct& p) { push_punct(p.ch, p.spacing, p.span); }
  void push(const Literal& l) { push_literal(l.text, l.kind, l.span); }
  void push_token(Token t) { toks_.push_back(std::move(t)); }

  // Opens a group; returns its index, to be passed to close_group once the
  // body has been appended.
  size_t open_group(Delimiter delim, Span span = {});
  void close_group(size_t open_index);
  // A whole group around an existing stream.
  void push_group(Delimiter delim, const TokenStream& body, Span span = {});

  void append(const TokenStream& other);
  // Appends tokens [from, to) of `other`, which must be whole trees.
  void append_range(const TokenStream& other, size_t from, size_t to);

  // Top-level trees, in order.
  std::vector<TreeRef> trees() const;
  // The span of the first and of the last top-level tree.
  Span first_span() const;
  Span last_span() const;

  friend bool operator==(const TokenStream& a, const TokenStream& b);

 private:
  std::vector<Token> toks_;
};

// Anything with `void to_tokens(const T&, TokenStream&)` found by argument
// dependent lookup prints itself as tokens.
inline void to_tokens(const TokenStream& s, TokenStream& out) { out.append(s); }
inline void to_tokens(const Ident& v, TokenStream& out) { out.push(v); }
inline void to_tokens(const Punct& v, TokenStream& out) { out.push(v); }
inline void to_tokens(const Literal& v, TokenStream& out) { out.push(v); }

template <class T>
TokenStream to_token_stream(const T& v) {
  TokenStream out;
  to_tokens(v, out);
  return out;
}

}  // namespace tok
