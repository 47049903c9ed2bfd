#include "quote/quote.h"

#include "tokens/literal.h"

#include <cstring>
#include <memory>
#include <string>

namespace quote {

namespace detail {
// Only ever named in a failed compile-time check; never called.
void template_has_a_bad_character() {}
void template_has_an_unterminated_literal() {}
void template_has_a_bad_lifetime() {}
void template_has_an_unbalanced_delimiter() {}
void template_has_an_unclosed_delimiter() {}
void template_repetition_needs_star_or_separator_star() {}
void template_is_nested_too_deeply() {}
}  // namespace detail

namespace {

using detail::Fault;
using detail::Lexeme;
using detail::Lx;

constexpr size_t kMaxArgs = 64;

const char* fault_text(Fault f) {
  switch (f) {
    case Fault::BadChar: return "unexpected character";
    case Fault::UnterminatedLiteral: return "unterminated literal";
    case Fault::BadLifetime: return "`'` is neither a lifetime nor a character";
    case Fault::Unbalanced: return "unbalanced delimiter";
    case Fault::Unclosed: return "unclosed delimiter";
    case Fault::BadRepetition: return "`#(...)` must be followed by `*` or a separator and `*`";
    case Fault::TooDeep: return "nested too deeply";
    case Fault::None: break;
  }
  return "malformed";
}

tok::Delimiter delimiter_of(char open) {
  return open == '(' ? tok::Delimiter::Parenthesis : open == '[' ? tok::Delimiter::Bracket : tok::Delimiter::Brace;
}

// Bindings of the current repetition level; on the stack for the usual few.
class Env {
 public:
  Env(const Value* from, size_t n) {
    data_ = n <= kSmall ? reinterpret_cast<Value*>(small_) : static_cast<Value*>(::operator new(n * sizeof(Value)));
    heap_ = n > kSmall;
    if (n) std::memcpy(static_cast<void*>(data_), from, n * sizeof(Value));
  }
  Env(const Env&) = delete;
  Env& operator=(const Env&) = delete;
  ~Env() {
    if (heap_) ::operator delete(data_);
  }
  Value* data() { return data_; }

 private:
  static constexpr size_t kSmall = 16;
  alignas(Value) unsigned char small_[kSmall * sizeof(Value)];
  Value* data_;
  bool heap_;
};
static_assert(std::is_trivially_copyable_v<Value>);

class Expander {
 public:
  Expander(std::string_view src, tok::Span span, tok::TokenStream& out, Args args)
      : src_(src), span_(span), out_(out), args_(args.begin()), n_(args.size()) {
    if (n_ > kMaxArgs) throw tok::InternalError("quote: more than 64 bindings");
    for (size_t i = 0; i < n_; ++i)
      for (size_t j = 0; j < i; ++j)
        if (args_[i].name == args_[j].name)
          throw tok::InternalError("quote: `#" + std::string(args_[i].name) + "` is bound twice");
  }

  void run() {
    alignas(Value) unsigned char raw[kMaxArgs * sizeof(Value)];
    Value* env = reinterpret_cast<Value*>(raw);
    for (size_t i = 0; i < n_; ++i) std::memcpy(static_cast<void*>(env + i), &args_[i].value, sizeof(Value));
    if (out_.empty()) out_.reserve(src_.size() / 2 + 8);  // templates run near 3 characters a token
    emit(0, 0, env, 0);
    for (size_t i = 0; i < n_; ++i)
      if (!(used_ >> i & 1))
        throw tok::InternalError("quote: `#" + std::string(args_[i].name) + "` is bound but not used by the template");
  }

 private:
  [[noreturn]] void malformed(Fault f, size_t at) const {
    throw tok::InternalError("quote: malformed template (" + std::string(fault_text(f)) + ") at offset " +
                             std::to_string(at) + ": `" + excerpt(at, at + 40) + (at + 40 < src_.size() ? "...`" : "`"));
  }

  std::string excerpt(size_t from, size_t to) const {
    from = std::min(from, src_.size());
    to = std::min(to, src_.size());
    return std::string(src_.substr(from, to - from));
  }

  std::string_view text(const Lexeme& l) const { return src_.substr(l.begin, l.end - l.begin); }

  size_t lookup(std::string_view name) {
    for (size_t i = 0; i < n_; ++i) {
      if (args_[i].name == name) {
        used_ |= uint64_t{1} << i;
        return i;
      }
    }
    throw tok::InternalError("quote: placeholder `#" + std::string(name) + "` is not bound");
  }

  // Expands from `p` up to the delimiter `close` (0: the end of the text);
  // returns the position past it.
  size_t emit(size_t p, char close, const Value* env, size_t depth) {
    if (depth > detail::kMaxDepth) malformed(Fault::TooDeep, p);
    for (;;) {
      Lexeme l = detail::lex_one(src_, p);
      switch (l.kind) {
        case Lx::End:
          if (close) malformed(Fault::Unclosed, l.begin);
          return l.next;
        case Lx::Error:
          malformed(l.fault, l.begin);
        case Lx::Ident:
          out_.push_ident(text(l), span_);
          break;
        case Lx::RawIdent:
          out_.push_ident(text(l), span_, true);
          break;
        case Lx::Lifetime:
          out_.push_punct('\'', tok::Spacing::Joint, span_);
          out_.push_ident(text(l), span_);
          break;
        case Lx::Punct:
          out_.push_punct(l.ch, l.sub ? tok::Spacing::Joint : tok::Spacing::Alone, span_);
          break;
        case Lx::Literal:
          out_.push_literal(text(l), static_cast<tok::LitKind>(l.sub), span_);
          break;
        case Lx::Open: {
          size_t g = out_.open_group(delimiter_of(l.ch), span_);
          l.next = static_cast<uint32_t>(emit(l.next, detail::closer_of(l.ch), env, depth + 1));
          out_.close_group(g);
          break;
        }
        case Lx::Close:
          if (l.ch != close) malformed(Fault::Unbalanced, l.begin);
          return l.next;
        case Lx::Placeholder: {
          size_t i = lookup(text(l));
          if (env[i].is_list())
            throw tok::InternalError("quote: list `#" + std::string(text(l)) + "` used outside a repetition");
          env[i].print(out_);
          break;
        }
        case Lx::RepOpen:
          l.next = static_cast<uint32_t>(repetition(l.begin, l.next, env, depth + 1));
          break;
      }
      p = l.next;
    }
  }

  // `start` at `#(`, `body` just past it; returns the position past the
  // closing `*`.
  size_t repetition(size_t start, size_t body, const Value* env, size_t depth) {
    uint64_t lists = 0;
    size_t close = body;
    for (size_t q = body, d = 0;;) {
      Lexeme l = detail::lex_one(src_, q);
      if (l.kind == Lx::Error) malformed(l.fault, l.begin);
      if (l.kind == Lx::End) malformed(Fault::Unclosed, l.begin);
      if (l.kind == Lx::Placeholder) {
        size_t i = lookup(text(l));
        if (env[i].is_list()) lists |= uint64_t{1} << i;
      } else if (l.kind == Lx::Open || l.kind == Lx::RepOpen) {
        ++d;
      } else if (l.kind == Lx::Close && d-- == 0) {
        if (l.ch != ')') malformed(Fault::Unbalanced, l.begin);
        close = l.next;
        break;
      }
      q = l.next;
    }
    char sep = 0;
    size_t after = detail::repetition_tail(src_, close, sep);
    if (after == std::string_view::npos) malformed(Fault::BadRepetition, start);
    if (!lists)
      throw tok::InternalError("quote: repetition `" + excerpt(start, after) + "` uses no list");

    size_t len = 0, first = n_;
    for (size_t i = 0; i < n_; ++i) {
      if (!(lists >> i & 1)) continue;
      size_t n = env[i].size();
      if (first == n_) {
        first = i;
        len = n;
      } else if (n != len) {
        throw tok::InternalError("quote: lists `#" + std::string(args_[first].name) + "` (" + std::to_string(len) +
                                 " elements) and `#" + std::string(args_[i].name) + "` (" + std::to_string(n) +
                                 " elements) differ in length in one repetition");
      }
    }

    Env cur(env, n_);
    Value* vals = cur.data();
    for (size_t k = 0; k < len; ++k) {
      if (k && sep) out_.push_punct(sep, tok::Spacing::Alone, span_);
      for (size_t i = 0; i < n_; ++i)
        if (lists >> i & 1) vals[i] = env[i].at(k);
      emit(body, ')', vals, depth);
    }
    return after;
  }

  std::string_view src_;
  tok::Span span_;
  tok::TokenStream& out_;
  const Arg* args_;
  size_t n_;
  uint64_t used_ = 0;
};

bool ident_start(unsigned char c) { return detail::is_ident_start(static_cast<char>(c)) || c >= 0x80; }
bool ident_continue(unsigned char c) { return detail::is_ident_continue(static_cast<char>(c)) || c >= 0x80; }

void check_ident(std::string_view name, std::string_view what) {
  bool ok = !name.empty() && ident_start(static_cast<unsigned char>(name[0]));
  for (size_t i = 1; ok && i < name.size(); ++i) ok = ident_continue(static_cast<unsigned char>(name[i]));
  if (!ok) throw tok::InternalError("quote::ident: `" + std::string(what) + "` is not an identifier");
}

tok::Literal int_literal(uint64_t v, const char* suffix, tok::Span span) {
  return tok::Literal{std::to_string(v) + suffix, tok::LitKind::Int, span};
}

}  // namespace

void quote_spanned_into(tok::TokenStream& out, tok::Span span, Template t, Args args) {
  Expander(t.text(), span, out, args).run();
}

void quote_into(tok::TokenStream& out, Template t, Args args) { quote_spanned_into(out, tok::Span{}, t, args); }

tok::TokenStream quote_spanned(tok::Span span, Template t, Args args) {
  tok::TokenStream out;
  quote_spanned_into(out, span, t, args);
  return out;
}

tok::TokenStream quote(Template t, Args args) { return quote_spanned(tok::Span{}, t, args); }

tok::Ident ident(std::string_view name, tok::Span span) {
  bool raw = name.size() > 2 && name.substr(0, 2) == "r#";
  check_ident(raw ? name.substr(2) : name, name);
  return tok::Ident{std::string(raw ? name.substr(2) : name), raw, span};
}

tok::Ident ident(std::string_view prefix, uint64_t i, tok::Span span) {
  check_ident(prefix, prefix);
  return tok::Ident{std::string(prefix) + std::to_string(i), false, span};
}

tok::Literal lit_u32(uint32_t v, tok::Span span) { return int_literal(v, "u32", span); }
tok::Literal lit_usize(uint64_t v, tok::Span span) { return int_literal(v, "usize", span); }
tok::Literal lit_u64(uint64_t v, tok::Span span) { return int_literal(v, "u64", span); }
tok::Literal lit_unsuffixed(uint64_t v, tok::Span span) { return int_literal(v, "", span); }

tok::Literal lit_str(std::string_view value, tok::Span span) {
  return tok::Literal{tok::quote_string(value), tok::LitKind::Str, span};
}

tok::Literal lit_byte_str(std::string_view value, tok::Span span) {
  return tok::Literal{tok::quote_byte_string(value), tok::LitKind::ByteStr, span};
}

}  // namespace quote
