// The readable layout and the token dump: only the tools and tests use
// them, so the plug-in does not compile this unit.
#include <algorithm>

#include "tokens/printer.h"
#include "tokens/printer_internal.h"
#include "tokens/str.h"
#include "tokens/vec.h"

namespace tok {

using namespace printer_internal;

namespace {

// Readable layout. Four passes over the events: generics and closure pipes
// are paired, the inline separators chosen, each brace group judged block
// or inline (children first), then the text is written with line breaks.
// Only whitespace may differ from the one-line form: every place where
// two tokens touch is checked against what the lexer would read back.
class Layout {
 public:
  explicit Layout(const TokenStream& s) : s_(s) {}

  tok::String run() {
    walk(s_, [&](Event e) { ev_.push_back(e); });
    const size_t n = ev_.size();
    mate_.assign(n, 0);
    flag_.assign(n, 0);
    angle_.assign(n, 0);
    sep_.assign(n, kNone);
    pair_groups();
    classify();
    for (size_t k = 1; k < n; ++k) sep_[k] = separator(k - 1, k);
    judge_blocks();
    emit();
    return std::move(out_);
  }

 private:
  enum Flag : uint16_t {
    kGenOpen = 1 << 0,    // `<` of generics
    kGenClose = 1 << 1,   // its `>`
    kPipeOpen = 1 << 2,   // `|` opening closure parameters
    kPipeClose = 1 << 3,  // the `|` closing them
    kUnary = 1 << 4,      // last punct of a prefix operator (`&`, `&&`, `*`, `!`, `-`)
    kBlock = 1 << 5,      // open/close of a brace group laid out as a block
    kEndsStmt = 1 << 6,   // open/close of a brace group that ends a statement
    kWhere = 1 << 7,      // `where` opening a clause at item level
    kWhereEnd = 1 << 8,   // the `{` or `;` after the clause
    kAttrClose = 1 << 9,  // `]` of `#[..]` or `#![..]`
  };
  enum Sep : uint8_t { kNone, kSpace, kGlue };

  // Brace groups printed inline must stay under this width.
  static constexpr size_t kInlineWidth = 70;
  // Far enough to pair the generics of generated code; bounded so that a
  // run of stray `<` stays linear.
  static constexpr size_t kScan = 256;
  // Deeper blocks are not indented further, so output stays linear in the
  // input however deep it nests.
  static constexpr size_t kMaxIndent = 40;

  const TokenStream& s_;
  tok::Vec<Event> ev_;
  tok::Vec<size_t> mate_;  // open <-> close event
  tok::Vec<uint16_t> flag_;
  tok::Vec<uint32_t> angle_;  // open generics around a leaf, within its group
  tok::Vec<uint8_t> sep_;     // before each event, when inline
  tok::String out_;

  // ---- token queries ----

  const Token* leaf(size_t k) const {
    return k < ev_.size() && ev_[k].ev == Ev::Leaf ? &s_[ev_[k].index] : nullptr;
  }
  bool punct(size_t k, char c) const {
    const Token* t = leaf(k);
    return t && t->is_punct(c);
  }
  bool any_punct(size_t k) const {
    const Token* t = leaf(k);
    return t && t->is_punct();
  }
  bool ident(size_t k) const {
    const Token* t = leaf(k);
    return t && t->is_ident();
  }
  bool ident(size_t k, tok::Str name) const {
    const Token* t = leaf(k);
    return t && t->is_ident(name);
  }
  bool joint(size_t k) const { return any_punct(k) && leaf(k)->spacing() == Spacing::Joint; }
  // First punct of a joint run (`::`, `=>`, `&&`).
  bool run_start(size_t k) const { return any_punct(k) && !(k > 0 && joint(k - 1)); }
  // A one-character operator, not part of a longer run.
  bool single(size_t k, char c) const { return punct(k, c) && run_start(k) && !joint(k); }
  bool is_open(size_t k, Delimiter d) const {
    return k < ev_.size() && ev_[k].ev == Ev::Open && s_[ev_[k].index].delimiter() == d;
  }
  bool is_close(size_t k, Delimiter d) const {
    return k < ev_.size() && ev_[k].ev == Ev::Close && s_[ev_[k].index].delimiter() == d;
  }
  bool is_group_edge(size_t k, Ev ev) const {
    return k < ev_.size() && ev_[k].ev == ev && s_[ev_[k].index].delimiter() != Delimiter::Brace;
  }
  // `::` may end a joint run (`>::`), so neither half needs to start one.
  bool path_first(size_t k) const {
    return punct(k, ':') && joint(k) && punct(k + 1, ':') && !(k > 0 && joint(k - 1) && punct(k - 1, ':'));
  }
  bool path_second(size_t k) const { return punct(k, ':') && k > 0 && path_first(k - 1); }
  bool lone_colon(size_t k) const { return punct(k, ':') && !joint(k) && !path_second(k); }
  // A `.` of field access or a method call, not part of `..`.
  bool dot(size_t k) const { return punct(k, '.') && !joint(k) && !(k > 0 && joint(k - 1) && punct(k - 1, '.')); }
  // First and last punct of `..`, `..=`, `...`.
  bool range_start(size_t k) const { return punct(k, '.') && run_start(k) && joint(k) && punct(k + 1, '.'); }
  bool range_end(size_t k) const {
    if (!any_punct(k) || joint(k)) return false;
    size_t r = k;
    while (r > 0 && joint(r - 1)) --r;
    return r < k && range_start(r);
  }
  bool fat_arrow_end(size_t k) const { return punct(k, '>') && k > 0 && joint(k - 1) && punct(k - 1, '='); }

  static bool keyword(const Token& t) {
    static constexpr tok::Str kWords[] = {
        "as",   "async", "await",  "box",    "break",  "const", "continue", "crate", "dyn",   "else",
        "enum", "extern", "false", "fn",     "for",    "if",    "impl",     "in",    "let",   "loop",
        "match", "mod",  "move",   "mut",    "pub",    "ref",   "return",   "self",  "Self",  "static",
        "struct", "super", "trait", "true",  "type",   "union", "unsafe",   "use",   "where", "while",
        "yield",
    };
    if (!t.is_ident() || t.raw()) return false;
    for (tok::Str w : kWords)
      if (t.text == w) return true;
    return false;
  }
  // Keywords that start or continue a path (`self::`, `Self(..)`).
  static bool pathy(const Token& t) {
    return t.is_ident("self") || t.is_ident("Self") || t.is_ident("super") || t.is_ident("crate");
  }
  // Keywords after which an operator is a prefix one (`return &x`, `in *v`).
  static bool operand_keyword(const Token& t) {
    return keyword(t) && !pathy(t) && !t.is_ident("true") && !t.is_ident("false") && !t.is_ident("await");
  }
  bool numeric(const Token& t) const {
    return t.is_literal() && !t.text.empty() && t.text[0] >= '0' && t.text[0] <= '9';
  }

  // Whether an operator starting at `k` is a prefix one: nothing before
  // it, or an opening delimiter, an operator, a keyword, a lifetime
  // (`&'a &T`), or a `}` (mostly the end of a statement in generated code).
  bool operand_expected(size_t k) const {
    if (k == 0) return true;
    size_t p = k - 1;
    if (ev_[p].ev == Ev::Open) return true;
    if (ev_[p].ev == Ev::Close) return is_close(p, Delimiter::Brace);
    const Token& t = *leaf(p);
    if (t.is_ident()) return operand_keyword(t) || (p > 0 && punct(p - 1, '\''));
    if (t.is_literal()) return false;
    if (t.is_punct('?') && run_start(p)) return false;
    return !(flag_[p] & (kGenClose | kPipeClose));
  }

  bool macro_bang(size_t k) const {
    if (!single(k, '!') || k == 0 || !ident(k - 1) || keyword(*leaf(k - 1))) return false;
    return k + 1 < ev_.size() && (ev_[k + 1].ev == Ev::Open || ident(k + 1));
  }

  // ---- pass 1: pairs ----

  void pair_groups() {
    tok::Vec<size_t> stack;
    for (size_t k = 0; k < ev_.size(); ++k) {
      if (ev_[k].ev == Ev::Open) {
        stack.push_back(k);
      } else if (ev_[k].ev == Ev::Close && !stack.empty()) {
        mate_[k] = stack.back();
        mate_[stack.back()] = k;
        stack.pop_back();
      }
    }
  }

  bool opens_angle(size_t k) const {
    if (!punct(k, '<') || (k > 0 && joint(k - 1) && punct(k - 1, '<'))) return false;
    return !(joint(k) && (punct(k + 1, '=') || punct(k + 1, '<')));
  }
  bool closes_angle(size_t k) const {
    if (!punct(k, '>') || (k > 0 && joint(k - 1) && (punct(k - 1, '-') || punct(k - 1, '=')))) return false;
    return !(joint(k) && punct(k + 1, '='));
  }

  // The `>` matching the `<` at `k` within its group, if it comes before
  // anything that cannot sit inside generics.
  bool angle_mate(size_t k, size_t& close) const {
    size_t depth = 0;
    for (size_t j = k, steps = 0; j < ev_.size() && steps < kScan; ++steps) {
      if (ev_[j].ev == Ev::Close) return false;
      if (ev_[j].ev == Ev::Open) {
        if (is_open(j, Delimiter::Brace) || mate_[j] <= j) return false;
        j = mate_[j] + 1;
        continue;
      }
      if (punct(j, ';') || fat_arrow_end(j)) return false;
      if (joint(j) && ((punct(j, '&') && punct(j + 1, '&')) || (punct(j, '|') && punct(j + 1, '|')) ||
                       ((punct(j, '=') || punct(j, '!')) && punct(j + 1, '='))))
        return false;
      if (opens_angle(j)) {
        ++depth;
      } else if (closes_angle(j) && depth > 0 && --depth == 0) {
        close = j;
        return true;
      }
      ++j;
    }
    return false;
  }

  void classify() {
    for (size_t k = 0; k < ev_.size(); ++k) {
      if (opens_angle(k) && !(flag_[k] & kGenOpen)) {
        bool after_path = k > 0 && (ident(k - 1) || path_second(k - 1));
        bool qualified = !after_path && operand_expected(k);  // `<T as Trait>::f`
        size_t close = 0;
        if ((after_path || qualified) && angle_mate(k, close) && (!qualified || path_first(close + 1))) {
          flag_[k] |= kGenOpen;
          flag_[close] |= kGenClose;
        }
      }
      if (single(k, '|') && !(flag_[k] & kPipeClose) && operand_expected(k)) {
        for (size_t j = k + 1, steps = 0; j < ev_.size() && steps < kScan; ++steps) {
          if (ev_[j].ev == Ev::Close || is_open(j, Delimiter::Brace) || punct(j, ';')) break;
          if (ev_[j].ev == Ev::Open) {
            if (mate_[j] <= j) break;
            j = mate_[j] + 1;
            continue;
          }
          if (single(j, '|')) {
            flag_[k] |= kPipeOpen;
            flag_[j] |= kPipeClose;
            break;
          }
          ++j;
        }
      }
      if (run_start(k) && operand_expected(k)) {
        size_t e = k;
        bool prefix = true;
        for (;; ++e) {
          const Token& t = *leaf(e);
          if (!(t.is_punct('&') || t.is_punct('*') || t.is_punct('!') || t.is_punct('-') || t.is_punct('?')))
            prefix = false;  // `?` as in `?Sized`
          if (!joint(e) || !any_punct(e + 1)) break;
        }
        if (prefix && !joint(e)) flag_[e] |= kUnary;
      }
    }
    // Open generics at each leaf, per group.
    tok::Vec<uint32_t> depth(1, 0);
    for (size_t k = 0; k < ev_.size(); ++k) {
      if (ev_[k].ev == Ev::Open) {
        depth.push_back(0);
      } else if (ev_[k].ev == Ev::Close) {
        if (depth.size() > 1) depth.pop_back();
      } else {
        // Closure parameters count too: their commas stay on the line.
        if (flag_[k] & (kGenClose | kPipeClose) && depth.back() > 0) --depth.back();
        angle_[k] = depth.back();
        if (flag_[k] & (kGenOpen | kPipeOpen)) ++depth.back();
      }
    }
  }

  // ---- pass 2: inline separators ----

  // Whether the lexer reads `a` then `b` back as the same tokens when they
  // touch. An alone punct touching a punct would turn joint; words and
  // numbers run into each other; `r#`, `b'`, `1.` start other tokens.
  bool can_touch(size_t a, size_t b) const {
    const Token* ta = leaf(a);
    const Token* tb = leaf(b);
    if (!ta || !tb) return true;
    if (ta->is_punct()) return !tb->is_punct() || tb->is_punct('\'');
    if (!tb->is_punct()) return false;
    if (tb->is_punct('\'') || tb->is_punct('#')) return false;
    if (ta->is_literal() && tb->is_punct('.') && numeric(*ta)) return false;
    return true;
  }

  bool wants_tight(size_t a, size_t b) const {
    if (ev_[a].ev == Ev::Open) return is_group_edge(a, Ev::Open) || ev_[b].ev == Ev::Close;
    if (ev_[b].ev == Ev::Close) return is_group_edge(b, Ev::Close);
    if (is_group_edge(a, Ev::Close) && is_group_edge(b, Ev::Open)) return true;  // `v[0][1]`, `f()(x)`
    const Token* ta = leaf(a);
    const Token* tb = leaf(b);
    bool word_before = ev_[a].ev == Ev::Close || (ta && (ta->is_ident() || ta->is_literal()));
    if (path_first(b))
      return ev_[a].ev == Ev::Close || (flag_[a] & kGenClose) ||
             (ta && ta->is_ident() && (!keyword(*ta) || pathy(*ta)));
    if (dot(b) && word_before) return true;
    if (lone_colon(b)) return true;
    // `a..b`, but `{ x, .. }` and `..;`.
    if (range_start(b) && word_before && !(ta && ta->is_literal())) {
      size_t e = b;
      while (joint(e)) ++e;
      if (e + 1 < ev_.size() && (ident(e + 1) || (leaf(e + 1) && leaf(e + 1)->is_literal()) ||
                                 is_open(e + 1, Delimiter::Parenthesis)))
        return true;
    }
    if (range_end(a) && (ident(b) || (leaf(b) && leaf(b)->is_literal()) || is_open(b, Delimiter::Parenthesis))) {
      size_t r = a;
      while (r > 0 && joint(r - 1)) --r;
      if (r > 0 && (ev_[r - 1].ev == Ev::Close || ident(r - 1))) return true;
    }
    if (tb && tb->is_punct() && run_start(b)) {
      if (tb->is_punct(',') || tb->is_punct(';')) return true;
      if (punct(b, '?') && word_before) return true;
      if (flag_[b] & kGenOpen) return ta && ta->is_ident();
      if (flag_[b] & (kGenClose | kPipeClose)) return true;
      if (macro_bang(b)) return true;
    }
    if (tb && (flag_[b] & kGenClose)) return true;  // `>` of `>>` is not a run start
    if (ta && ta->is_punct()) {
      if (path_second(a) || (flag_[a] & (kGenOpen | kPipeOpen | kUnary)) || punct(a, '$')) return true;
      if (dot(a)) return tb && (tb->is_ident() || tb->is_literal());
      if (flag_[a] & kGenClose)
        return is_open(b, Delimiter::Parenthesis) || path_first(b) || punct(b, '.') || punct(b, '?');
      if (macro_bang(a)) return ev_[b].ev == Ev::Open && !is_open(b, Delimiter::Brace);
      if (lone_colon(a) && a >= 2 && ident(a - 1) && punct(a - 2, '$')) return true;  // `$e:expr`
      if (punct(a, '#') && is_open(b, Delimiter::Bracket)) return true;
      if (punct(a, '!') && is_open(b, Delimiter::Bracket) && a > 0 && joint(a - 1) && punct(a - 1, '#'))
        return true;
    }
    if (ta && ta->is_ident() && (is_open(b, Delimiter::Parenthesis) || is_open(b, Delimiter::Bracket)))
      return !keyword(*ta) || pathy(*ta) || ta->is_ident("pub");
    return false;
  }

  uint8_t separator(size_t a, size_t b) const {
    const Token* ta = leaf(a);
    if (ta && ta->is_punct()) {
      if (ta->is_punct('\'')) return ident(b) ? kGlue : kSpace;
      if (ta->spacing() == Spacing::Joint) {
        if (any_punct(b)) return ta->is_punct('/') && (punct(b, '/') || punct(b, '*')) ? kSpace : kGlue;
        return ev_[b].ev == Ev::Leaf ? kSpace : kNone;
      }
    }
    return wants_tight(a, b) && can_touch(a, b) ? kNone : kSpace;
  }

  // ---- pass 3: blocks ----

  struct Frame {
    size_t open;  // event of the group; the stream's root has none
    bool items;   // brace or root: statements, items, match arms
    bool forced = false;  // by what heads it: `fn`, `match`, `=>` ..
    bool semi = false, arms = false, attrs = false, inner_block = false;
    bool stmt_start = true, in_where = false;
    bool head_forces = false;  // the current statement's head keyword
  };

  static bool block_head(const Token& t) {
    static constexpr tok::Str kHeads[] = {
        "fn", "impl", "trait", "mod", "struct", "enum", "union", "macro_rules",
        "if", "else", "match", "loop", "while", "for", "extern", "unsafe",
    };
    if (!t.is_ident() || t.raw()) return false;
    for (tok::Str w : kHeads)
      if (t.text == w) return true;
    return false;
  }
  static bool modifier(const Token& t) {
    return t.is_ident("pub") || t.is_ident("async") || t.is_ident("default") ||
           t.is_ident("const");
  }
  static void restart(Frame& f) {
    f.stmt_start = true;
    f.head_forces = false;
  }

  size_t width(const Token& t) const {
    tok::Str x = t.text;
    size_t w = t.raw() ? 2 : 0;
    for (unsigned char c : x) w += (c & 0xC0) != 0x80;
    return w;
  }

  void judge_blocks() {
    const size_t n = ev_.size();
    // Inline width up to each event.
    tok::Vec<size_t> upto(n + 1, 0);
    for (size_t k = 0; k < n; ++k) {
      size_t w = ev_[k].ev == Ev::Leaf ? width(s_[ev_[k].index]) : 1;
      upto[k + 1] = upto[k] + w + (k > 0 && sep_[k] == kSpace);
    }
    tok::Vec<Frame> st;
    st.push_back(Frame{SIZE_MAX, true});
    for (size_t k = 0; k < n; ++k) {
      Frame& f = st.back();
      const Event& e = ev_[k];
      if (e.ev == Ev::Open) {
        Frame g{k, is_open(k, Delimiter::Brace)};
        if (g.items) {
          g.forced = (k > 0 && fat_arrow_end(k - 1)) || (f.items && f.head_forces);
          if (f.items && f.in_where) {
            flag_[k] |= kWhereEnd;
            f.in_where = false;
          }
        }
        if (f.items && f.stmt_start && !(k > 0 && ident(k - 1, "pub"))) f.stmt_start = false;
        st.push_back(g);
        continue;
      }
      if (e.ev == Ev::Close) {
        if (st.size() < 2) continue;
        Frame g = st.back();
        st.pop_back();
        Frame& p = st.back();
        size_t o = g.open;
        bool ends = false;
        if (g.items) {
          bool empty = mate_[k] + 1 == k;
          bool block = !empty && (g.forced || g.semi || g.arms || g.attrs || g.inner_block ||
                                  upto[k + 1] - upto[o] - (o > 0 && sep_[o] == kSpace) >= kInlineWidth);
          // `m! { .. }` at item level is a whole statement.
          ends = block || (empty && g.forced) || (p.items && o > 0 && macro_bang(o - 1));
          if (block) flag_[o] |= kBlock, flag_[k] |= kBlock;
          if (ends) flag_[o] |= kEndsStmt, flag_[k] |= kEndsStmt;
          p.inner_block |= block;
        } else {
          p.inner_block |= g.inner_block;
          if (is_open(o, Delimiter::Bracket) && o > 0 &&
              (punct(o - 1, '#') || (punct(o - 1, '!') && o > 1 && joint(o - 2) && punct(o - 2, '#')))) {
            flag_[k] |= kAttrClose;
            ends = true;
          }
        }
        if (p.items && ends) restart(p);
        continue;
      }
      if (!f.items) continue;
      const Token& t = s_[e.index];
      if (f.stmt_start) {
        if (t.is_ident() && modifier(t)) {
          // still before the head
        } else {
          f.stmt_start = false;
          f.head_forces = block_head(t);
        }
      }
      if (t.is_ident("where") && !f.in_where) {
        flag_[k] |= kWhere;
        f.in_where = true;
        f.attrs = true;  // a clause means items inside: lay out as a block
      } else if (t.is_punct(';')) {
        f.semi = true;
        if (f.in_where) flag_[k] |= kWhereEnd;
        f.in_where = false;
        restart(f);
      } else if (t.is_punct(',') && angle_[k] == 0 && !f.in_where) {
        restart(f);
      } else if (fat_arrow_end(k)) {
        f.arms = true;
        restart(f);
      } else if (t.is_punct('#') && (is_open(k + 1, Delimiter::Bracket) || punct(k + 1, '!'))) {
        f.attrs = true;
      }
    }
  }

  // ---- pass 4: text ----

  void newline(size_t indent) {
    out_ += '\n';
    out_.append(std::min(indent, kMaxIndent) * 4, ' ');
  }

  // What may follow a block's `}` on its line.
  bool joins_block(size_t k) const {
    if (k >= ev_.size()) return true;
    if (ev_[k].ev == Ev::Close) return true;
    return ident(k, "else") || punct(k, ',') || punct(k, ';') || punct(k, '.') || punct(k, '?') ||
           (punct(k, '=') && joint(k));
  }

  void emit() {
    struct Ctx {
      bool block, where_open;
    };
    tok::Vec<Ctx> cx{{true, false}};
    size_t indent = 0;
    bool pending = false;
    auto dedent = [&] {
      if (indent > 0) --indent;
    };
    for (size_t k = 0; k < ev_.size(); ++k) {
      const Event& e = ev_[k];
      bool brk = pending;
      pending = false;
      if (e.ev == Ev::Close) {
        if (cx.back().where_open) dedent();
        if (flag_[k] & kBlock) {
          dedent();
          brk = true;
        }
      }
      if ((flag_[k] & kWhere) && cx.back().block) brk = true;
      if ((flag_[k] & kWhereEnd) && e.ev == Ev::Open && cx.back().where_open) {
        cx.back().where_open = false;
        dedent();
        brk = true;
      }
      if (k > 0) {
        if (sep_[k] == kGlue) brk = false;
        if (brk) {
          newline(indent);
        } else if (sep_[k] == kSpace) {
          out_ += ' ';
        }
      }
      print(s_, e, out_);
      if (e.ev == Ev::Open) {
        bool block = flag_[k] & kBlock;
        cx.push_back(Ctx{block, false});
        if (block) {
          ++indent;
          pending = true;
        }
      } else if (e.ev == Ev::Close) {
        if (cx.size() > 1) cx.pop_back();
        if (cx.back().block && (((flag_[k] & kEndsStmt) && !joins_block(k + 1)) || (flag_[k] & kAttrClose)))
          pending = true;
      } else if (cx.back().block) {
        Ctx& c = cx.back();
        if ((flag_[k] & kWhere)) {
          c.where_open = true;
          ++indent;
          pending = true;
        } else if (punct(k, ';')) {
          pending = true;
          if ((flag_[k] & kWhereEnd) && c.where_open) {
            c.where_open = false;
            dedent();
          }
        } else if (punct(k, ',') && angle_[k] == 0) {
          pending = true;
        }
      }
    }
  }
};
}  // namespace

tok::String pretty(const TokenStream& s) { return Layout(s).run(); }

namespace {

const char* kind_name(LitKind k) {
  switch (k) {
    case LitKind::Str: return "Str";
    case LitKind::RawStr: return "RawStr";
    case LitKind::ByteStr: return "ByteStr";
    case LitKind::RawByteStr: return "RawByteStr";
    case LitKind::CStr: return "CStr";
    case LitKind::RawCStr: return "RawCStr";
    case LitKind::Char: return "Char";
    case LitKind::Byte: return "Byte";
    case LitKind::Int: return "Int";
    case LitKind::Float: return "Float";
    case LitKind::Err: return "Err";
  }
  return "?";
}

const char* delim_name(Delimiter d) {
  switch (d) {
    case Delimiter::Parenthesis: return "Parenthesis";
    case Delimiter::Brace: return "Brace";
    case Delimiter::Bracket: return "Bracket";
    case Delimiter::None: return "None";
  }
  return "?";
}

void append_span(tok::String& out, Span sp, const SpanTable* table) {
  const SourceRange* r = table ? table->find(sp) : nullptr;
  if (!r) {
    out += '#';
    out += tok::to_string(sp.id);
    return;
  }
  out += tok::to_string(r->start.line) + ':' + tok::to_string(r->start.column) + '-' +
         tok::to_string(r->end.line) + ':' + tok::to_string(r->end.column);
}

}  // namespace

tok::String dump(const TokenStream& s, const SpanTable* table) {
  tok::String out;
  tok::Vec<size_t> ends;
  for (size_t i = 0; i < s.size(); ++i) {
    while (!ends.empty() && ends.back() <= i) ends.pop_back();
    const Token& t = s[i];
    out.append(ends.size() * 2, ' ');
    switch (t.kind) {
      case Kind::Ident:
        out += "Ident ";
        append_token(out, t);
        break;
      case Kind::Punct:
        out += "Punct ";
        out += t.text;
        out += t.spacing() == Spacing::Joint ? " Joint" : " Alone";
        break;
      case Kind::Literal:
        out += "Literal ";
        out += kind_name(t.lit_kind());
        out += ' ';
        out += t.text;
        break;
      case Kind::Group:
        out += "Group ";
        out += delim_name(t.delimiter());
        ends.push_back(t.next(i));
        break;
    }
    out += ' ';
    append_span(out, t.span, table);
    out += '\n';
  }
  return out;
}

}  // namespace tok
