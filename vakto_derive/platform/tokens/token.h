// Token trees as the compiler hands them over, kept in one flat array.
//
// A stream is a vector of tokens in source order. A group is a single
// `Group` token followed by its body; the group token records how many
// tokens its body holds (at every depth), so skipping a tree is O(1) and
// no closing token is stored.
#pragma once

#include <cstdint>
#include <cstring>
#include <exception>

#include "tokens/str.h"
#include "tokens/vec.h"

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

// The immutable text of a token. Short text lives inside; longer text is
// either borrowed from storage that outlives every stream (a template's
// literal) or held in one counted block shared by all copies, so copying a
// token never allocates and never copies characters beyond the first 15.
class Text {
 public:
  Text() = default;
  Text(const char* s) : Text(Str(s)) {}
  explicit Text(Str s) { set(s); }
  explicit Text(char c) : raw_{c}, tag_(1) {}
  // Text with static storage, not copied.
  static Text borrowed(Str s) {
    if (s.size() <= kInline) return Text(s);
    Text t;
    t.set_far(s.data(), s.size(), kBorrowed);
    return t;
  }
  Text(const Text& o) noexcept : raw_{}, tag_(o.tag_) {
    std::memcpy(raw_, o.raw_, sizeof raw_);
    if (tag_ == kShared) ++*refs();
  }
  Text(Text&& o) noexcept : raw_{}, tag_(o.tag_) {
    std::memcpy(raw_, o.raw_, sizeof raw_);
    o.tag_ = 0;
  }
  Text& operator=(const Text& o) noexcept {
    if (this != &o) {
      Text copy(o);
      swap(copy);
    }
    return *this;
  }
  Text& operator=(Text&& o) noexcept {
    Text moved(static_cast<Text&&>(o));
    swap(moved);
    return *this;
  }
  ~Text() {
    if (tag_ == kShared) release();
  }

  void assign(Str s) { *this = Text(s); }

  const char* data() const { return tag_ <= kInline ? raw_ : far_ptr(); }
  size_t size() const {
    if (tag_ <= kInline) return tag_;
    uint32_t n;
    std::memcpy(&n, raw_ + sizeof(const char*), sizeof n);
    return n;
  }
  bool empty() const { return size() == 0; }
  Str view() const { return Str(data(), size()); }
  char operator[](size_t i) const { return data()[i]; }
  char front() const { return data()[0]; }
  char back() const { return data()[size() - 1]; }
  const char* begin() const { return data(); }
  const char* end() const { return data() + size(); }

 private:
  static constexpr uint8_t kInline = 15;
  static constexpr uint8_t kBorrowed = 16;
  static constexpr uint8_t kShared = 17;

  void set(Str s) {
    if (s.size() <= kInline) {
      if (!s.empty()) std::memcpy(raw_, s.data(), s.size());
      tag_ = static_cast<uint8_t>(s.size());
    } else {
      set_shared(s);
    }
  }
  void set_shared(Str s);
  void release();
  void set_far(const char* p, size_t n, uint8_t tag) {
    const uint32_t len = static_cast<uint32_t>(n);
    std::memcpy(raw_, &p, sizeof p);
    std::memcpy(raw_ + sizeof p, &len, sizeof len);
    tag_ = tag;
  }
  const char* far_ptr() const {
    const char* p;
    std::memcpy(&p, raw_, sizeof p);
    return p;
  }
  // A shared block: the count, then the characters.
  size_t* refs() const { return reinterpret_cast<size_t*>(const_cast<char*>(far_ptr()) - sizeof(size_t)); }
  void swap(Text& o) noexcept {
    char r[sizeof raw_];
    std::memcpy(r, raw_, sizeof raw_);
    std::memcpy(raw_, o.raw_, sizeof raw_);
    std::memcpy(o.raw_, r, sizeof raw_);
    uint8_t t = tag_;
    tag_ = o.tag_;
    o.tag_ = t;
  }

  alignas(8) char raw_[kInline] = {};
  uint8_t tag_ = 0;  // <= kInline: the length of inline text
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
  Text text;

  bool is_ident() const { return kind == Kind::Ident; }
  bool is_punct() const { return kind == Kind::Punct; }
  bool is_literal() const { return kind == Kind::Literal; }
  bool is_group() const { return kind == Kind::Group; }
  bool is_ident(Str s) const { return kind == Kind::Ident && sub == 0 && text == s; }
  bool is_punct(char c) const { return kind == Kind::Punct && text.size() == 1 && text[0] == c; }
  bool raw() const { return kind == Kind::Ident && sub != 0; }
  Spacing spacing() const { return static_cast<Spacing>(sub); }
  LitKind lit_kind() const { return static_cast<LitKind>(sub); }
  Delimiter delimiter() const { return static_cast<Delimiter>(sub); }
  // Index just past this tree, when the token sits at index `at`.
  size_t next(size_t at) const { return at + 1 + extent; }
};

static_assert(sizeof(Token) == 32);
// Text's move copies the bytes and leaves the source empty.
template <>
inline constexpr bool vec_detail::kRelocatable<Token> = true;

// Typed values of single tokens, for syntax nodes and templates.
struct Ident {
  String name;  // without `r#`
  bool raw = false;
  Span span;
  friend bool operator==(const Ident& a, const Ident& b) { return a.name == b.name && a.raw == b.raw; }
  bool operator==(Str s) const { return name == s; }
};

struct Punct {
  char ch = 0;
  Spacing spacing = Spacing::Alone;
  Span span;
};

struct Literal {
  String text;  // source text
  LitKind kind = LitKind::Err;
  Span span;
};

// The deepest nesting that any recursive walk of the core takes: the
// parser's over input, the node printer's, the template expander's. Deeper
// input is an error at the token that goes too deep, never a stack overflow.
inline constexpr int kMaxNesting = 128;

// Internal invariant failure. Thrown, never fatal: the bridge turns it into
// a failed derive with this message.
// Its members are out of line, so that its vtable and type information
// are made once, not in every unit that throws one.
struct InternalError : std::exception {
  explicit InternalError(Str message);
  InternalError(const InternalError&);
  ~InternalError() override;
  const char* what() const noexcept override;
  String message;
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
  explicit TokenStream(tok::Vec<Token> toks) : toks_(std::move(toks)) {}
  // Out of line: inline, every temporary stream in the generators would
  // carry its own copy of the loop over tokens, and of its unwinding path.
  TokenStream(const TokenStream& o);
  TokenStream(TokenStream&& o) noexcept : toks_(std::move(o.toks_)) {}
  TokenStream& operator=(const TokenStream& o);
  TokenStream& operator=(TokenStream&& o) noexcept;
  ~TokenStream();

  const tok::Vec<Token>& tokens() const { return toks_; }
  size_t size() const { return toks_.size(); }
  bool empty() const { return toks_.empty(); }
  const Token& operator[](size_t i) const { return toks_[i]; }
  void reserve(size_t n) { toks_.reserve(n); }

  void push_ident(Str name, Span span = {}, bool raw = false);
  void push_punct(char ch, Spacing spacing = Spacing::Alone, Span span = {});
  // Several punctuation characters as one joint sequence (`::`, `=>`, `..=`):
  // all but the last are joint.
  void push_puncts(Str chars, Span span = {});
  void push_literal(Str text, LitKind kind, Span span = {});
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
  tok::Vec<TreeRef> trees() const;
  // The span of the first and of the last top-level tree.
  Span first_span() const;
  Span last_span() const;

  friend bool operator==(const TokenStream& a, const TokenStream& b);

 private:
  tok::Vec<Token> toks_;
};

// Its one member is a Vec.
static_assert(sizeof(TokenStream) == sizeof(Vec<Token>));
template <>
inline constexpr bool vec_detail::kRelocatable<TokenStream> = true;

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
