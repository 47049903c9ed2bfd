/*
 * Turns template text into tokens in two stages: lexing the text into a flat array of ops, then
 * walking that array against the bound values and pushing tokens to a stream. `expand_from` picks
 * between a lexing kept at the call site and a fresh one, and hands it to an `Expander`, which
 * matches bindings to placeholder slots before it emits anything. Slots tie the stages together: a
 * placeholder's slot indexes the lexed names, the table of bound values and the bits of the 64-bit
 * list masks. The functions at the end build single identifiers and literals without any template.
 */
#include "quote/quote.h"

#include "tokens/literal.h"

#include <cstring>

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

// Bindings and slots are tracked as bits of a `uint64_t`, so this can't exceed 64 without widening
// `used`, `Op::lists` and the masks in `repetition`.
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

// Anything other than `(` or `[` counts as a brace, so callers pass only an opening delimiter.
tok::Delimiter delimiter_of(char open) {
  return open == '(' ? tok::Delimiter::Parenthesis : open == '[' ? tok::Delimiter::Bracket : tok::Delimiter::Brace;
}

// Bindings of the current repetition level; on the stack for the usual few.
class Env {
 public:
  // `Value` has no default constructor, so the entries are copied as bytes into raw storage. Up to
  // 16 fit in `small_`; 17 or more go to the heap.
  Env(const Value* from, size_t n) {
    data_ = n <= kSmall ? reinterpret_cast<Value*>(small_) : static_cast<Value*>(::operator new(n * sizeof(Value)));
    heap_ = n > kSmall;
    if (n) std::memcpy(static_cast<void*>(data_), from, n * sizeof(Value));
  }
  // `data_` may point into this object's own `small_` or own a heap block, so a memberwise copy
  // would dangle or free twice.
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
// Both `Env` and `Expander` fill raw storage with memcpy and never run destructors on it, which is
// valid only while this holds.
static_assert(std::is_trivially_copyable_v<Value>);

// Quotes at most 40 bytes of the template from the fault on. With 100 bytes and a fault at 50 it
// shows 50 to 89 and adds `...`; at 70 it shows the rest without it. An offset at the end gives an
// empty excerpt.
[[noreturn]] void throw_malformed(tok::Str src, Fault f, size_t at) {
  if (at > src.size()) at = src.size();
  const size_t to = src.size() - at > 40 ? at + 40 : src.size();
  throw tok::InternalError("quote: malformed template (" + tok::String(fault_text(f)) + ") at offset " +
                           tok::to_string(at) + ": `" + tok::String(src.substr(at, to - at)) +
                           (at + 40 < src.size() ? "...`" : "`"));
}

class Expander {
 public:
  // Checks names in both directions and fills `env_` in slot order, so binding mistakes throw
  // before `out` is touched. Misused lists are found later, during `run`.
  Expander(const detail::Lexed& t, tok::Span span, tok::TokenStream& out, Args args)
      : t_(t), ops_(t.ops().data()), span_(span), out_(out), names_(t.names().data()) {
    const Arg* a = args.begin();
    const size_t n = args.size();
    // Must come before the loops below: it keeps the shift by `i` under 64.
    if (n > kMaxArgs) throw tok::InternalError("quote: more than 64 bindings");
    for (size_t i = 0; i < n; ++i)
      for (size_t j = 0; j < i; ++j)
        if (a[i].name == a[j].name) throw tok::InternalError("quote: `#" + tok::String(a[i].name) + "` is bound twice");
    // Every placeholder is bound to one argument, and every argument used.
    const size_t slots = t.names().size();
    uint64_t used = 0;
    for (size_t s = 0; s < slots; ++s) {
      size_t i = 0;
      while (i < n && a[i].name != names_[s]) ++i;
      if (i == n) throw tok::InternalError("quote: placeholder `#" + tok::String(names_[s]) + "` is not bound");
      used |= uint64_t{1} << i;
      // `env_` has room for every slot because the `Lexed` constructor refuses templates with more
      // than `kMaxArgs` names.
      std::memcpy(static_cast<void*>(env_ + s), &a[i].value, sizeof(Value));
    }
    for (size_t i = 0; i < n; ++i)
      if (!(used >> i & 1))
        throw tok::InternalError("quote: `#" + tok::String(a[i].name) + "` is bound but not used by the template");
    slots_ = slots;
  }

  void run() {
    if (out_.empty()) out_.reserve(t_.text().size() / 2 + 8);  // templates run near 3 characters a token
    emit(0, static_cast<uint32_t>(t_.ops().size()), env_);
  }

 private:
  tok::Str text(const detail::Op& o) const { return t_.text().substr(o.begin, o.end - o.begin); }
  // Only a lasting template's text is passed on as borrowed; the characters of other templates may
  // be gone before the stream is.
  tok::Text token_text(const detail::Op& o) const {
    return t_.lasting() ? tok::Text::borrowed(text(o)) : tok::Text(text(o));
  }
  void push(tok::Kind kind, uint8_t sub, const detail::Op& o) {
    out_.push_token(tok::Token{kind, sub, span_, 0, token_text(o)});
  }

  // Emits ops `from` up to but not including `to`, looking placeholders up in `env`. Closing
  // delimiters have no op: `f(a, b) c` lexes to f, `(`, a, `,`, b, c, where `(` at index 1 has
  // `skip` 5, so the body is ops 2 to 4 and the walk resumes at c.
  void emit(uint32_t from, uint32_t to, const Value* env) {
    for (uint32_t i = from; i < to;) {
      const detail::Op& o = ops_[i];
      switch (o.kind) {
        case Lx::Ident:
          push(tok::Kind::Ident, 0, o);
          break;
        case Lx::RawIdent:
          push(tok::Kind::Ident, 1, o);
          break;
        case Lx::Lifetime:
          // A lifetime becomes two tokens, a joint apostrophe and the name, because the op's text
          // leaves the apostrophe out.
          out_.push_punct('\'', tok::Spacing::Joint, span_);
          push(tok::Kind::Ident, 0, o);
          break;
        case Lx::Punct:
          out_.push_token(tok::Token{tok::Kind::Punct, o.sub, span_, 0, tok::Text(o.ch)});
          break;
        case Lx::Literal:
          push(tok::Kind::Literal, o.sub, o);
          break;
        case Lx::Open: {
          size_t g = out_.open_group(delimiter_of(o.ch), span_);
          emit(i + 1, o.skip, env);
          out_.close_group(g);
          i = o.skip;
          continue;
        }
        case Lx::Placeholder:
          // This test has to precede `print`, whose function pointer is null for a list.
          if (env[o.slot].is_list())
            throw tok::InternalError("quote: list `#" + tok::String(names_[o.slot]) + "` used outside a repetition");
          env[o.slot].print(out_);
          break;
        case Lx::RepOpen:
          repetition(o, i + 1, env);
          i = o.skip;
          continue;
        default:
          throw tok::InternalError("quote: corrupt template");
      }
      ++i;
    }
  }

  // Runs the body once per element, with the lists swapped for their current elements. In
  // `#(#names: #(#values),*);*` the outer mask covers slots 0 and 1; inside, slot 1 holds one
  // inner list and the nested call walks that.
  void repetition(const detail::Op& o, uint32_t body, const Value* env) {
    uint64_t lists = 0;
    // The op's mask names every placeholder in the body; single values are dropped here since they
    // just repeat and have no `size`. A flat list already replaced by its element in an outer
    // repetition counts as single too.
    for (size_t s = 0; s < slots_; ++s)
      if ((o.lists >> s & 1) && env[s].is_list()) lists |= uint64_t{1} << s;
    if (!lists)
      throw tok::InternalError("quote: repetition `" + tok::String(text(o)) + "` uses no list");

    // `first == slots_` means no list has been seen yet, so a first list of length 0 still sets
    // the length that the others must match.
    size_t len = 0, first = slots_;
    for (size_t s = 0; s < slots_; ++s) {
      if (!(lists >> s & 1)) continue;
      size_t n = env[s].size();
      if (first == slots_) {
        first = s;
        len = n;
      } else if (n != len) {
        throw tok::InternalError("quote: lists `#" + tok::String(names_[first]) + "` (" + tok::to_string(len) +
                                 " elements) and `#" + tok::String(names_[s]) + "` (" + tok::to_string(n) +
                                 " elements) differ in length in one repetition");
      }
    }

    // Starts as a copy so that single values stay visible in the body. Elements are read from the
    // untouched `env`, as `vals` is overwritten on each pass.
    Env cur(env, slots_);
    Value* vals = cur.data();
    for (size_t k = 0; k < len; ++k) {
      // The separator goes before every element but the first, so three elements get two and an
      // empty list emits nothing.
      if (k && o.ch) out_.push_punct(o.ch, tok::Spacing::Alone, span_);
      for (size_t s = 0; s < slots_; ++s)
        if (lists >> s & 1) vals[s] = env[s].at(k);
      emit(body, o.skip, vals);
    }
  }

  const detail::Lexed& t_;
  const detail::Op* ops_;
  tok::Span span_;
  tok::TokenStream& out_;
  const tok::Str* names_;
  size_t slots_ = 0;
  alignas(Value) unsigned char raw_[kMaxArgs * sizeof(Value)];
  // Points into this object's own `raw_`, so an `Expander` must not be copied or moved.
  Value* env_ = reinterpret_cast<Value*>(raw_);
};

// Bytes from 0x80 up pass so that UTF-8 names are accepted; the template scanner's character table
// has no class for them.
bool ident_start(unsigned char c) { return detail::is_ident_start(static_cast<char>(c)) || c >= 0x80; }
bool ident_continue(unsigned char c) { return detail::is_ident_continue(static_cast<char>(c)) || c >= 0x80; }

void check_ident(tok::Str name, tok::Str what) {
  bool ok = !name.empty() && ident_start(static_cast<unsigned char>(name[0]));
  for (size_t i = 1; ok && i < name.size(); ++i) ok = ident_continue(static_cast<unsigned char>(name[i]));
  if (!ok) throw tok::InternalError("quote::ident: `" + tok::String(what) + "` is not an identifier");
}

tok::Literal int_literal(uint64_t v, const char* suffix, tok::Span span) {
  return tok::Literal{tok::to_string(v) + suffix, tok::LitKind::Int, span};
}

}  // namespace

namespace detail {

Lexed::Lexed(tok::Str text, bool lasting) : text_(text), lasting_(lasting) {
  // Scans the whole text before any op is made, which also bounds how deep `build` can recurse.
  Check c = check(text);
  if (c.fault != Fault::None) throw_malformed(text, c.fault, c.at);
  ops_.reserve(text.size() / 3 + 4);
  build(0, 0, 0);
  if (names_.size() > kMaxArgs) throw tok::InternalError("quote: more than 64 placeholders");
}

// Lexes from `p` up to the delimiter `close` (0: the end of the text);
// returns the position past it.
uint32_t Lexed::build(uint32_t p, char close, size_t depth) {
  if (depth > kMaxDepth) throw_malformed(text_, Fault::TooDeep, p);
  for (;;) {
    Lexeme l = lex_one(text_, p);
    Op o;
    o.kind = l.kind;
    o.ch = l.ch;
    o.sub = l.sub;
    o.begin = l.begin;
    o.end = l.end;
    switch (l.kind) {
      case Lx::End:
        if (close) throw_malformed(text_, Fault::Unclosed, l.begin);
        return l.next;
      case Lx::Error:
        throw_malformed(text_, l.fault, l.begin);
      case Lx::Close:
        // At the top level `close` is 0, which no closing delimiter equals, so a stray one ends up
        // here.
        if (l.ch != close) throw_malformed(text_, Fault::Unbalanced, l.begin);
        return l.next;
      case Lx::Placeholder: {
        tok::Str name = text_.substr(l.begin, l.end - l.begin);
        size_t s = 0;
        while (s < names_.size() && names_[s] != name) ++s;
        if (s == names_.size()) names_.push_back(name);
        // Clamping keeps the slot within `uint8_t` however many names there are. Slot 64 is left
        // out of the `lists` masks, where the shift would be undefined, and the constructor then
        // rejects the template.
        o.slot = static_cast<uint8_t>(s < kMaxArgs ? s : kMaxArgs);
        ops_.push_back(o);
        break;
      }
      case Lx::Open:
      case Lx::RepOpen: {
        // Kept as an index, not a reference: the recursive call appends to `ops_` and may move its
        // elements.
        size_t at = ops_.size();
        ops_.push_back(o);
        uint32_t after = build(l.next, l.kind == Lx::Open ? closer_of(l.ch) : ')', depth + 1);
        Op& g = ops_[at];
        g.skip = static_cast<uint32_t>(ops_.size());
        if (l.kind == Lx::RepOpen) {
          char sep = 0;
          size_t tail = repetition_tail(text_, after, sep);
          if (tail == tok::Str::npos) throw_malformed(text_, Fault::BadRepetition, l.begin);
          g.ch = sep;
          // Stretches the op's text over the whole `#(...),*`, which is what the "uses no list"
          // error quotes.
          g.end = static_cast<uint32_t>(tail);
          // The ops of nested repetitions also lie in this range, so their placeholders count for
          // the outer one as well.
          for (size_t j = at + 1; j < ops_.size(); ++j)
            if (ops_[j].kind == Lx::Placeholder && ops_[j].slot < kMaxArgs) g.lists |= uint64_t{1} << ops_[j].slot;
          after = static_cast<uint32_t>(tail);
        }
        l.next = after;
        break;
      }
      default:
        ops_.push_back(o);
        break;
    }
    p = l.next;
  }
}

void expand(const Lexed& t, tok::Span span, tok::TokenStream& out, Args args) { Expander(t, span, out, args).run(); }

void expand_from(Site& site, tok::TokenStream& out, tok::Span span, Template t, Args args) {
  if (!t.literal()) return expand(Lexed(t.text()), span, out, args);
  // The acquire load pairs with the release in the exchange below, so a thread that sees the
  // pointer also sees the finished ops and names.
  const Lexed* lexed = __atomic_load_n(&site.lexed, __ATOMIC_ACQUIRE);
  if (!lexed) {
    // Two threads may lex one site at once; the first to publish wins.
    const Lexed* made = new Lexed(t.text(), true);
    const Lexed* seen = nullptr;
    if (__atomic_compare_exchange_n(&site.lexed, &seen, made, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE)) {
      lexed = made;
    } else {
      delete made;
      // A failed exchange has stored the winner's pointer in `seen`.
      lexed = seen;
    }
  }
  // One site may be handed different literals (a function forwarding its
  // own `Template` parameter); only the first is kept.
  if (lexed->text().data() == t.text().data() && lexed->text().size() == t.text().size())
    return expand(*lexed, span, out, args);
  expand(Lexed(t.text()), span, out, args);
}

tok::TokenStream expand_new(Site& site, tok::Span span, Template t, Args args) {
  tok::TokenStream out;
  expand_from(site, out, span, t, args);
  return out;
}

}  // namespace detail

tok::Ident ident(tok::Str name, tok::Span span) {
  // `r#type` gives the name `type` with the raw flag set. A bare `r#` is too short to count as raw
  // and then fails the check on its `#`.
  bool raw = name.size() > 2 && name.substr(0, 2) == "r#";
  check_ident(raw ? name.substr(2) : name, name);
  return tok::Ident{tok::String(raw ? name.substr(2) : name), raw, span};
}

tok::Ident ident(tok::Str prefix, uint64_t i, tok::Span span) {
  // Checking the prefix is enough, since decimal digits may continue any identifier. An `r#`
  // prefix is refused here.
  check_ident(prefix, prefix);
  return tok::Ident{tok::String(prefix) + tok::to_string(i), false, span};
}

tok::Literal lit_u32(uint32_t v, tok::Span span) { return int_literal(v, "u32", span); }
tok::Literal lit_usize(uint64_t v, tok::Span span) { return int_literal(v, "usize", span); }
tok::Literal lit_u64(uint64_t v, tok::Span span) { return int_literal(v, "u64", span); }
tok::Literal lit_unsuffixed(uint64_t v, tok::Span span) { return int_literal(v, "", span); }

tok::Literal lit_str(tok::Str value, tok::Span span) {
  return tok::Literal{tok::quote_string(value), tok::LitKind::Str, span};
}

tok::Literal lit_byte_str(tok::Str value, tok::Span span) {
  return tok::Literal{tok::quote_byte_string(value), tok::LitKind::ByteStr, span};
}

}  // namespace quote
