/*
 * Turns Rust source text into a flat vector of tokens in one forward pass. A loop looks at the
 * byte under the cursor and hands over to a scanner, which appends tokens and moves the cursor, or
 * records an error that ends the loop. Groups have no closing token: the opener is pushed first
 * and learns its length when its delimiter closes, with a stack holding the openers still waiting.
 * Spans come either from a table that collects line and column ranges or from one fixed span given
 * to every token. Doc comments become attribute tokens; other comments vanish.
 */
#include "tokens/lexer.h"

#include "tokens/literal.h"
#include "tokens/search.h"
#include "tokens/vec.h"
#include "tokens/xid_tables.h"

namespace tok {

namespace {

using xid::Range;

template <size_t N>
bool in_ranges(const Range (&table)[N], uint32_t cp) {
  // Finds the first range starting above `cp`, so the one before it is the only candidate. This
  // needs the table sorted by `lo` without overlaps. When `r == table`, `cp` lies below every
  // range and there is no earlier entry to read.
  const Range* r = upper_bound(table, cp, [](uint32_t v, const Range& x) { return v < x.lo; });
  return r != table && cp <= (r - 1)->hi;
}

bool ascii_ident_start(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool ascii_ident_continue(unsigned char c) { return ascii_ident_start(c) || (c >= '0' && c <= '9'); }
bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

bool is_punct_char(unsigned char c) {
  switch (c) {
    case '=': case '<': case '>': case '!': case '~': case '+': case '-': case '*': case '/': case '%':
    case '^': case '&': case '|': case '@': case '.': case ',': case ';': case ':': case '#': case '$':
    case '?':
      return true;
    default:
      return false;
  }
}

// Pattern_White_Space beyond ASCII.
bool is_unicode_space(int32_t cp) {
  return cp == 0x85 || cp == 0x200E || cp == 0x200F || cp == 0x2028 || cp == 0x2029;
}

// A group still waiting for its closing delimiter: `index` is its token's place in `out_`, `close`
// the character that must end it, and `offset` the source position to blame if it never comes.
struct Open {
  size_t index;
  char close;
  size_t offset;
};

class Lexer {
 public:
  Lexer(tok::Str src, SpanTable* table, Span fixed) : src_(src), table_(table), fixed_(fixed) {}

  LexResult run() {
    out_.reserve(src_.size() / 4 + 16);
    if (table_) {
      // Geometric, as one table may collect many small lexes.
      auto& r = table_->ranges;
      size_t want = r.size() + src_.size() / 2 + 4;
      if (want > r.capacity()) r.reserve(want > 2 * r.capacity() ? want : 2 * r.capacity());
    }
    while (!error_ && i_ < src_.size()) step();
    // The top of the stack is the innermost open group, so for `( [` the error points at the `[`.
    if (!error_ && !stack_.empty()) fail("this file contains an unclosed delimiter", stack_.back().offset);
    LexResult r;
    // On failure the tokens are dropped and only the error is returned, but ranges already added
    // to the caller's table stay there.
    if (error_) {
      r.error = std::move(error_);
    } else {
      r.stream = TokenStream(std::move(out_));
    }
    return r;
  }

 private:
  tok::Str src_;
  SpanTable* table_;
  Span fixed_;
  size_t i_ = 0;
  tok::Vec<Token> out_;
  tok::Vec<Open> stack_;
  tok::Opt<LexError> error_;
  // Position cursor: positions are asked for in increasing order nearly
  // always, so counting resumes where it stopped.
  size_t cur_off_ = 0;
  Position cur_{};

  // Reads 0 past the end, so lookahead needs no bounds checks. A NUL byte in the source reads the
  // same, which is why loops that must stop at the end also compare with `src_.size()`.
  unsigned char at(size_t j) const { return j < src_.size() ? static_cast<unsigned char>(src_[j]) : 0; }

  // The code point at `j` (0 past the end, -1 when not UTF-8).
  int32_t cp_at(size_t j) const {
    if (j >= src_.size()) return 0;
    return decode_utf8(src_, j);
  }
  bool ident_start_at(size_t j) const {
    unsigned char c = at(j);
    if (c < 0x80) return ascii_ident_start(c);
    int32_t cp = cp_at(j);
    return cp > 0 && is_ident_start(static_cast<uint32_t>(cp));
  }

  // Counts lines and columns from the last position asked for. An earlier offset restarts the
  // count from the top of the source, so asking backwards often would make lexing quadratic.
  Position pos(size_t off) {
    if (off < cur_off_) {
      cur_off_ = 0;
      cur_ = Position{};
    }
    if (off > src_.size()) off = src_.size();
    for (; cur_off_ < off; ++cur_off_) {
      unsigned char c = static_cast<unsigned char>(src_[cur_off_]);
      if (c == '\n') {
        ++cur_.line;
        cur_.column = 1;
      } else if ((c & 0xC0) != 0x80) {
        ++cur_.column;
      }
    }
    return cur_;
  }

  void fail(tok::String message, size_t off) {
    // The first error wins; later calls leave it alone.
    if (!error_) error_ = LexError{std::move(message), pos(off)};
  }

  Span span(size_t from, size_t to) {
    // Without a table no positions are counted at all, except for an error.
    if (!table_) return fixed_;
    // The start is asked for before the end, so the cursor only moves forward.
    Position a = pos(from);
    return table_->add(SourceRange{a, pos(to)});
  }

  // Leaves `extent` untouched: whoever pushes a group has to fill it in later. The reference `t`
  // must not be kept past the next push, which may move the vector.
  void push(Kind kind, uint8_t sub, Span sp, tok::Str text) {
    Token& t = out_.emplace_back();
    t.kind = kind;
    t.sub = sub;
    t.span = sp;
    t.text.assign(text);
  }

  // Index just past the identifier characters starting at `j`.
  size_t ident_end(size_t j) const {
    // Does not check that the first character may start an identifier; callers do that.
    // `quote_mark` relies on this to run over `'1x` too.
    while (j < src_.size()) {
      unsigned char c = at(j);
      if (c < 0x80) {
        if (!ascii_ident_continue(c)) break;
        ++j;
        continue;
      }
      // Decodes through a copy, so that when the character is rejected `j` still points at its
      // first byte.
      size_t k = j;
      int32_t cp = decode_utf8(src_, k);
      if (cp < 0 || !is_ident_continue(static_cast<uint32_t>(cp))) break;
      j = k;
    }
    return j;
  }

  // Literal suffixes are part of the literal: in `1u8` this moves from the `u` to the end. With no
  // identifier there, it returns `j` unchanged.
  size_t suffix_end(size_t j) const { return ident_start_at(j) ? ident_end(j) : j; }

  void step() {
    unsigned char c = at(i_);
    switch (c) {
      case ' ': case '\t': case '\n': case '\r': case '\v': case '\f':
        ++i_;
        return;
      case '/':
        if (at(i_ + 1) == '/') return line_comment();
        if (at(i_ + 1) == '*') return block_comment();
        return punct();
      case '(': return open(Delimiter::Parenthesis, ')');
      case '[': return open(Delimiter::Bracket, ']');
      case '{': return open(Delimiter::Brace, '}');
      case ')': case ']': case '}': return close(static_cast<char>(c));
      case '"': return quoted(i_, i_, LitKind::Str);
      case '\'': return quote_mark();
      case 'r':
        // The identifier test comes first: `r#abc` is a raw identifier, while `r#"abc"#` has a
        // quote after the `#` and falls to the raw string below.
        if (at(i_ + 1) == '#' && ident_start_at(i_ + 2)) return raw_ident();
        if (at(i_ + 1) == '#' || at(i_ + 1) == '"') return raw_quoted(i_, i_ + 1, LitKind::RawStr);
        return ident();
      case 'b':
        if (at(i_ + 1) == '\'') return char_like(i_, i_ + 1, LitKind::Byte);
        if (at(i_ + 1) == '"') return quoted(i_, i_ + 1, LitKind::ByteStr);
        if (at(i_ + 1) == 'r' && (at(i_ + 2) == '"' || at(i_ + 2) == '#'))
          return raw_quoted(i_, i_ + 2, LitKind::RawByteStr);
        return ident();
      case 'c':
        if (at(i_ + 1) == '"') return quoted(i_, i_ + 1, LitKind::CStr);
        if (at(i_ + 1) == 'r' && (at(i_ + 2) == '"' || at(i_ + 2) == '#'))
          return raw_quoted(i_, i_ + 2, LitKind::RawCStr);
        return ident();
      default:
        break;
    }
    if (is_digit(c)) return number();
    if (ascii_ident_start(c)) return ident();
    if (is_punct_char(c)) return punct();
    if (c >= 0x80) {
      size_t k = i_;
      int32_t cp = decode_utf8(src_, k);
      if (cp < 0) return fail("invalid UTF-8 in source", i_);
      if (is_unicode_space(cp)) {
        i_ = k;
        return;
      }
      if (is_ident_start(static_cast<uint32_t>(cp))) return ident();
    }
    tok::String m = "unknown start of token: ";
    if (c >= 0x20 && c < 0x7f) {
      m += static_cast<char>(c);
    } else {
      size_t k = i_;
      int32_t cp = decode_utf8(src_, k);
      char buf[16];
      static const char* hex = "0123456789abcdef";
      int n = 0;
      // Writes hex digits from the highest, skipping leading zeros: U+20AC gives `20ac`. The
      // `shift == 0` case makes a NUL print as `0` instead of nothing. Six digits at most, so
      // `buf` is large enough.
      for (int shift = 20; shift >= 0; shift -= 4)
        if ((cp >> shift) != 0 || shift == 0 || n) buf[n++] = hex[(cp >> shift) & 0xF];
      m += "\\u{";
      m.append(buf, n);
      m += "}";
    }
    fail(std::move(m), i_);
  }

  // A punct is joint when the next character starts another punct token:
  // a comment, a lifetime or a char literal do not count.
  bool joint_follows(size_t j) const {
    unsigned char n = at(j);
    if (!is_punct_char(n)) return false;
    if (n == '/' && (at(j + 1) == '/' || at(j + 1) == '*')) return false;
    return true;
  }

  // Takes one character only; longer operators are runs of tokens linked by spacing. In `=> x` the
  // `=` is joint and the `>` alone.
  void punct() {
    Spacing s = joint_follows(i_ + 1) ? Spacing::Joint : Spacing::Alone;
    push(Kind::Punct, static_cast<uint8_t>(s), span(i_, i_ + 1), src_.substr(i_, 1));
    ++i_;
  }

  void ident() {
    size_t end = ident_end(i_);
    // Reached if a character counts as a start but not as a continuation. Without the throw, `i_`
    // would stay put and the main loop would not end.
    if (end == i_) throw InternalError("lexer: identifier without a start character");
    push(Kind::Ident, 0, span(i_, end), src_.substr(i_, end - i_));
    i_ = end;
  }

  // Returns true once the error is recorded, so the caller just has to return.
  bool bad_raw_name(tok::Str name, size_t off) {
    if (name == "_" || name == "crate" || name == "self" || name == "super" || name == "Self") {
      fail("`" + tok::String(name) + "` cannot be a raw identifier", off);
      return true;
    }
    return false;
  }

  void raw_ident() {
    size_t end = ident_end(i_ + 2);
    tok::Str name = src_.substr(i_ + 2, end - i_ - 2);
    if (bad_raw_name(name, i_)) return;
    // The text leaves out `r#`, and the sub value 1 marks the name as raw; the span still covers
    // the prefix.
    push(Kind::Ident, 1, span(i_, end), name);
    i_ = end;
  }

  // Pushes the group with an empty range at the delimiter; `close` later sets the range's end and
  // the token count.
  void open(Delimiter d, char close_ch) {
    Span sp = fixed_;
    if (table_) {
      Position a = pos(i_);
      sp = table_->add(SourceRange{a, a});
    }
    push(Kind::Group, static_cast<uint8_t>(d), sp, {});
    stack_.push_back(Open{out_.size() - 1, close_ch, i_});
    ++i_;
  }

  void close(char c) {
    if (stack_.empty()) return fail(tok::String("unexpected closing delimiter: `") + c + "`", i_);
    if (stack_.back().close != c) return fail(tok::String("mismatched closing delimiter: `") + c + "`", i_);
    // Copied, not referenced, because the entry is popped on the next line.
    Open o = stack_.back();
    stack_.pop_back();
    // Counts every token after the opener, nested ones included. For `(a b)` the group sits at
    // index 0 and `out_` holds 3 tokens, so the extent is 2.
    out_[o.index].extent = static_cast<uint32_t>(out_.size() - o.index - 1);
    ++i_;
    // Runs after `i_` has passed the delimiter, so the range includes it. Relies on span ids being
    // one above their index in `ranges`.
    if (table_) table_->ranges[out_[o.index].span.id - 1].end = pos(i_);
  }

  // The text is kept as written, with prefix, quotes and suffix.
  void literal(size_t start, size_t end, LitKind kind) {
    push(Kind::Literal, static_cast<uint8_t>(kind), span(start, end), src_.substr(start, end - start));
    i_ = end;
  }

  // Runs the unescaper only to validate; the decoded text is thrown away. The error offset is
  // relative to the body, so `body_from` is added to place it in the source.
  bool check_body(size_t body_from, size_t body_to, LitKind kind) {
    tok::String scratch;
    EscapeError e;
    if (unescape(src_.substr(body_from, body_to - body_from), kind, scratch, &e)) return true;
    fail(std::move(e.message), body_from + e.offset);
    return false;
  }

  // "..." with escapes; `q` is the index of the opening quote.
  void quoted(size_t start, size_t q, LitKind kind) {
    // A backslash skips the byte after it, so `\"` does not end the string. A backslash as the
    // last byte carries `j` past the end, hence `>=` in the check below.
    size_t j = q + 1;
    while (j < src_.size() && src_[j] != '"') j += src_[j] == '\\' ? 2 : 1;
    if (j >= src_.size()) {
      const char* what = kind == LitKind::ByteStr ? "unterminated double quote byte string"
                         : kind == LitKind::CStr  ? "unterminated C string"
                                                  : "unterminated double quote string";
      return fail(what, start);
    }
    if (!check_body(q + 1, j, kind)) return;
    literal(start, suffix_end(j + 1), kind);
  }

  // r#"..."#; `h` is the index of the first `#` or of the quote.
  void raw_quoted(size_t start, size_t h, LitKind kind) {
    size_t j = h;
    while (at(j) == '#') ++j;
    size_t hashes = j - h;
    if (at(j) != '"') return fail("found invalid character; only `#` is allowed in raw string delimitation", j);
    if (hashes > 255) return fail("too many `#` symbols: raw strings may be delimited by up to 255 `#` symbols", start);
    size_t body = j + 1;
    size_t k = body;
    for (;;) {
      size_t qpos = src_.find('"', k);
      if (qpos == tok::Str::npos) return fail("unterminated raw string", start);
      // Counts hashes after the quote, but no more than are needed. In `r##"a"#b"##` the second
      // quote has one hash of two, so the search resumes behind it; surplus hashes after the real
      // end are lexed as separate tokens.
      size_t m = qpos + 1;
      while (m < src_.size() && m - qpos - 1 < hashes && src_[m] == '#') ++m;
      if (m - qpos - 1 == hashes) {
        if (!check_body(body, qpos, kind)) return;
        return literal(start, suffix_end(m), kind);
      }
      k = qpos + 1;
    }
  }

  // '.' or b'.'; `q` is the index of the opening quote. Terminates the way
  // the compiler does, so `'''` is one (bad) literal.
  void char_like(size_t start, size_t q, LitKind kind) {
    size_t j = q + 1;
    bool closed = false;
    // Handles one byte between quotes before the loop is tried. That lets `'/'` through, which the
    // loop would give up on, and takes the middle quote of `'''` as the body.
    if (at(j + 1) == '\'' && at(j) != '\\' && j + 1 < src_.size()) {
      j += 1;
      closed = true;
    } else {
      while (j < src_.size()) {
        unsigned char c = at(j);
        if (c == '\'') {
          closed = true;
          break;
        }
        // Gives up at a slash or a line end, so a stray quote does not swallow the source up to
        // the next one. A newline directly before the closing quote is let through for
        // `check_body` to judge.
        if (c == '/' || (c == '\n' && at(j + 1) != '\'')) break;
        // In `'\''` the backslash at 1 moves `j` to 3, the closing quote, leaving `\'` as the
        // body.
        j += c == '\\' ? 2 : 1;
      }
    }
    if (!closed || j >= src_.size())
      return fail(kind == LitKind::Byte ? "unterminated byte constant" : "unterminated character literal", start);
    if (!check_body(q + 1, j, kind)) return;
    literal(start, suffix_end(j + 1), kind);
  }

  void quote_mark() {
    size_t q = i_;
    // Becomes the index after the first code point, which may be several bytes long. A quote there
    // means a char literal, as in `'a'` or `'é'`; otherwise `'a` is a lifetime.
    size_t second = q + 1;
    if (second < src_.size()) decode_utf8(src_, second);
    bool can_be_lifetime = at(second) != '\'' && (ident_start_at(q + 1) || is_digit(at(q + 1)));
    if (!can_be_lifetime) return char_like(q, q, LitKind::Char);
    // Raw lifetime `'r#name`: a joint quote followed by a raw identifier, whose span includes the
    // `r#`.
    if (at(q + 1) == 'r' && at(q + 2) == '#' && ident_start_at(q + 3)) {
      size_t end = ident_end(q + 3);
      tok::Str name = src_.substr(q + 3, end - q - 3);
      if (bad_raw_name(name, q)) return;
      push(Kind::Punct, static_cast<uint8_t>(Spacing::Joint), span(q, q + 1), "'");
      push(Kind::Ident, 1, span(q + 1, end), name);
      i_ = end;
      return;
    }
    bool number = is_digit(at(q + 1));
    size_t end = ident_end(q + 1);
    // Tested before the number case, so `'12'` is reported as an overlong character and `'1x` as a
    // bad lifetime.
    if (at(end) == '\'') return fail("character literal may only contain one codepoint", q);
    if (number) return fail("lifetimes cannot start with a number", q);
    push(Kind::Punct, static_cast<uint8_t>(Spacing::Joint), span(q, q + 1), "'");
    push(Kind::Ident, 0, span(q + 1, end), src_.substr(q + 1, end - q - 1));
    i_ = end;
  }

  // Returns the index of the first character that is neither a digit nor `_`. `any` is set only by
  // real digits and never cleared, so `0x_` still counts as having none.
  size_t eat_digits(size_t j, bool hex, bool& any) const {
    for (;; ++j) {
      unsigned char c = at(j);
      if (is_digit(c) || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))) {
        any = true;
      } else if (c != '_') {
        return j;
      }
    }
  }

  void number() {
    size_t start = i_;
    int base = 10;
    size_t j = i_;
    if (at(j) == '0') {
      unsigned char p = at(j + 1);
      base = p == 'b' ? 2 : p == 'o' ? 8 : p == 'x' ? 16 : 10;
    }
    bool any = false;
    if (base != 10) {
      size_t digits = j + 2;
      j = eat_digits(digits, base == 16, any);
      if (!any) return fail("no valid digits found for number", start);
      // All decimal digits were eaten whatever the base, so the error can point at the wrong one:
      // in `0b102` that is the `2`, four bytes after the start.
      for (size_t k = digits; k < j; ++k) {
        unsigned char c = at(k);
        if (c != '_' && base < 10 && c - '0' >= base)
          return fail("invalid digit for a base " + tok::to_string(base) + " literal", k);
      }
    } else {
      j = eat_digits(j, false, any);
    }
    bool is_float = false;
    // The dot belongs to the number only if neither a second dot nor a name follows: `1..2` stays
    // a range and `1.max(2)` a method call, while `1.` and `1.5` are floats.
    if (at(j) == '.' && at(j + 1) != '.' && !ident_start_at(j + 1)) {
      is_float = true;
      ++j;
      if (is_digit(at(j))) {
        j = eat_digits(j, false, any);
        if (at(j) == 'e' || at(j) == 'E') {
          if (!exponent(j)) return;
        }
      }
    } else if (at(j) == 'e' || at(j) == 'E') {
      is_float = true;
      if (!exponent(j)) return;
    }
    if (is_float && base != 10) {
      const char* name = base == 2 ? "binary" : base == 8 ? "octal" : "hexadecimal";
      return fail(tok::String(name) + " float literal is not supported", start);
    }
    // The suffix does not affect the kind: `1f32` is pushed as `Int`.
    literal(start, suffix_end(j), is_float ? LitKind::Float : LitKind::Int);
  }

  // Eats `e[+-]digits` at `j` (updating j through i_ when done).
  bool exponent(size_t& j) {
    size_t k = j + 1;
    if (at(k) == '+' || at(k) == '-') ++k;
    bool any = false;
    k = eat_digits(k, false, any);
    if (!any) {
      fail("expected at least one digit in exponent", j);
      return false;
    }
    // `j` moves only on success; a failure such as `2e+` is reported at the `e`.
    j = k;
    return true;
  }

  void line_comment() {
    size_t start = i_;
    size_t end = src_.find('\n', i_);
    if (end == tok::Str::npos) end = src_.size();
    i_ = end;
    // Three slashes make a doc comment, four or more a plain one.
    bool outer = at(start + 2) == '/' && at(start + 3) != '/';
    bool inner = at(start + 2) == '!';
    if (!outer && !inner) return;
    size_t text_end = end;
    // Drops the CR of a CRLF line end, which `doc` would otherwise reject as a bare CR at the end
    // of the text.
    if (text_end > start + 3 && src_[text_end - 1] == '\r') --text_end;
    doc(start, end, start + 3, text_end, inner);
  }

  void block_comment() {
    size_t start = i_;
    size_t depth = 1;
    size_t j = i_ + 2;
    while (depth > 0) {
      if (j + 1 >= src_.size()) return fail("unterminated block comment", start);
      if (src_[j] == '/' && src_[j + 1] == '*') {
        ++depth;
        j += 2;
      } else if (src_[j] == '*' && src_[j + 1] == '/') {
        --depth;
        j += 2;
      } else {
        ++j;
      }
    }
    i_ = j;
    if (j - start < 5) return;  // `/**/`
    bool outer = at(start + 2) == '*' && at(start + 3) != '*';
    bool inner = at(start + 2) == '!';
    if (outer || inner) doc(start, j, start + 3, j - 2, inner);
  }

  // Emits `#[doc = r"..."]` for the comment [start, end) with text [from, to).
  void doc(size_t start, size_t end, size_t from, size_t to, bool inner) {
    tok::Str text = src_.substr(from, to - from);
    for (size_t k = 0; k < text.size();) {
      size_t at = k;
      int32_t cp = decode_utf8(text, k);
      if (cp < 0) return fail("invalid UTF-8 in source", from + at);
      // `k` is already past the CR here, so `text[k]` is the character after it.
      if (cp == '\r' && (k >= text.size() || text[k] != '\n')) return fail("bare CR not allowed in doc-comment", from + at);
    }
    // Fewest hashes that keep the text from closing the raw string early.
    size_t hashes = 0, run = 0;
    for (char ch : text) {
      // `run` is a quote plus the hashes right after it. The text `a"#b` reaches 2 and becomes
      // `r##"a"#b"##`; text without quotes needs no hashes.
      run = ch == '"' ? 1 : (ch == '#' && run > 0) ? run + 1 : 0;
      if (run > hashes) hashes = run;
    }
    tok::String lit = "r";
    lit.append(hashes, '#');
    lit += '"';
    lit += text;
    lit += '"';
    lit.append(hashes, '#');
    // All the tokens made here share the span of the whole comment.
    Span sp = span(start, end);
    push(Kind::Punct, static_cast<uint8_t>(Spacing::Alone), sp, "#");
    if (inner) push(Kind::Punct, static_cast<uint8_t>(Spacing::Alone), sp, "!");
    push(Kind::Group, static_cast<uint8_t>(Delimiter::Bracket), sp, {});
    // Set by hand, as this group never goes through `open` and `close`. It must match the three
    // pushes that follow: `doc`, `=` and the literal.
    out_.back().extent = 3;
    push(Kind::Ident, 0, sp, "doc");
    push(Kind::Punct, static_cast<uint8_t>(Spacing::Alone), sp, "=");
    push(Kind::Literal, static_cast<uint8_t>(LitKind::RawStr), sp, lit);
  }
};

}  // namespace

bool is_ident_start(uint32_t cp) {
  if (cp < 0x80) return ascii_ident_start(static_cast<unsigned char>(cp));
  return in_ranges(xid::kStart, cp);
}

bool is_ident_continue(uint32_t cp) {
  if (cp < 0x80) return ascii_ident_continue(static_cast<unsigned char>(cp));
  return in_ranges(xid::kContinue, cp);
}

LexResult lex(tok::Str src, SpanTable& table) { return Lexer(src, &table, Span{}).run(); }

// With no table, every token carries `span`, whatever its place in `src`.
LexResult lex(tok::Str src, Span span) { return Lexer(src, nullptr, span).run(); }

}  // namespace tok
