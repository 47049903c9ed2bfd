// The recursive-descent parser behind syn.h's entry points, shared by the
// parse*.cpp units so that they compile in parallel. Cursors are index
// ranges into the one shared stream, so no group body is ever copied;
// nodes keep slices of that stream. A parse error unwinds to the entry
// point as an internal exception and comes out as a `Result` error.
#pragma once

#include "syn/syn.h"
#include "tokens/opt.h"
#include "tokens/vec.h"

namespace syn::parse_internal {

using tok::Delimiter;
using tok::Kind;
using tok::Spacing;
using tok::Token;

constexpr size_t npos = static_cast<size_t>(-1);

struct Fail {
  Error err;
};

// [pos, end) of the trees being parsed; `group` is the index of the
// enclosing group token, npos at the top of the stream.
struct Cur {
  size_t pos = 0;
  size_t end = 0;
  size_t group = npos;
  bool at_end() const { return pos >= end; }
};

bool is_strict_keyword(tok::Str s);

// Keywords that may start or be a path segment.
inline bool is_path_keyword(tok::Str s) {
  return s == "self" || s == "Self" || s == "super" || s == "crate";
}

enum class PathMode { Type, Expr, Mod };

class Parser {
 public:
  explicit Parser(SharedTokens src) : src_(std::move(src)), t_(src_->tokens()) {}

  Cur top() const { return Cur{0, t_.size(), npos}; }

  // ------------------------------------------------------------ helpers

  TokenSlice slice(size_t b, size_t e) const {
    return TokenSlice{src_, static_cast<uint32_t>(b), static_cast<uint32_t>(e)};
  }

  const Token* tk(const Cur& c) const { return c.pos < c.end ? &t_[c.pos] : nullptr; }
  const Token* tk2(const Cur& c) const {
    if (c.pos >= c.end) return nullptr;
    size_t n = t_[c.pos].next(c.pos);
    return n < c.end ? &t_[n] : nullptr;
  }
  const Token* tk3(const Cur& c) const {
    if (c.pos >= c.end) return nullptr;
    size_t n = t_[c.pos].next(c.pos);
    if (n >= c.end) return nullptr;
    n = t_[n].next(n);
    return n < c.end ? &t_[n] : nullptr;
  }
  bool is_p(const Cur& c, char ch) const {
    const Token* x = tk(c);
    return x && x->is_punct(ch);
  }
  bool is_kw(const Cur& c, tok::Str s) const {
    const Token* x = tk(c);
    return x && x->is_ident(s);
  }
  bool is_group(const Cur& c, Delimiter d) const {
    const Token* x = tk(c);
    return x && x->is_group() && x->delimiter() == d;
  }
  bool is_joint2(const Cur& c, char a, char b) const {
    const Token* x = tk(c);
    const Token* y = tk2(c);
    return x && y && x->is_punct(a) && x->spacing() == Spacing::Joint && y->is_punct(b);
  }
  bool is_path_sep(const Cur& c) const { return is_joint2(c, ':', ':'); }
  bool is_arrow(const Cur& c) const { return is_joint2(c, '-', '>'); }
  // A single `:`, not the start of `::`.
  bool is_colon(const Cur& c) const { return is_p(c, ':') && !is_path_sep(c); }
  // A single `=`, not `==` or `=>`.
  bool is_eq(const Cur& c) const {
    if (!is_p(c, '=')) return false;
    if (tk(c)->spacing() != Spacing::Joint) return true;
    const Token* y = tk2(c);
    return !(y && (y->is_punct('=') || y->is_punct('>')));
  }
  bool is_lifetime(const Cur& c) const {
    const Token* x = tk(c);
    const Token* y = tk2(c);
    return x && y && x->is_punct('\'') && y->is_ident();
  }
  bool is_ident_tok(const Cur& c) const {
    const Token* x = tk(c);
    return x && x->is_ident() && (x->raw() || !is_strict_keyword(x->text)) && x->text != "_";
  }

  // At least the number of comma-separated items in `body`: the commas
  // between angle brackets count too.
  size_t count_items(Cur body) const {
    size_t n = 1;
    for (; !body.at_end(); body.pos = t_[body.pos].next(body.pos))
      if (t_[body.pos].is_punct(',')) ++n;
    return n;
  }

  // Segments of the plain path `a::b::c` at the cursor, so that a long path
  // is stored without regrowing; arguments end the count early.
  size_t count_segments(Cur c) const {
    size_t n = 1;
    if (is_path_sep(c)) c.pos += 2;
    while (is_ident_at(c) && (c.pos += 1, is_path_sep(c))) {
      ++n;
      c.pos += 2;
    }
    return n;
  }
  bool is_ident_at(const Cur& c) const { return c.pos < c.end && t_[c.pos].is_ident(); }

  void bump(Cur& c) const {
    size_t n = t_[c.pos].next(c.pos);
    if (n > c.end) throw tok::InternalError("malformed token stream: group extends past its parent");
    c.pos = n;
  }
  // The body of the group at the cursor, which is then skipped.
  Cur enter(Cur& c) const {
    size_t g = c.pos;
    bump(c);
    return Cur{g + 1, c.pos, g};
  }

  Span here(const Cur& c) const {
    if (c.pos < c.end) return t_[c.pos].span;
    if (c.group != npos) return t_[c.group].span;
    return src_->last_span();
  }
  [[noreturn]] void fail(const Cur& c, tok::String msg) const { throw Fail{Error::new_at(here(c), std::move(msg))}; }
  [[noreturn]] void expected(const Cur& c, tok::Str what) const {
    if (c.at_end()) fail(c, "unexpected end of input, expected " + tok::String(what));
    fail(c, "expected " + tok::String(what));
  }
  void expect_p(Cur& c, char ch) const {
    if (!is_p(c, ch)) expected(c, tok::String("`") + ch + "`");
    bump(c);
  }
  void expect_end(const Cur& c) const {
    if (!c.at_end()) fail(c, "unexpected token");
  }

  struct Depth {
    int& d;
    Depth(const Parser& p, const Cur& c) : d(p.depth_) {
      if (++d > tok::kMaxNesting) {
        --d;
        p.fail(c, "nesting too deep");
      }
    }
    ~Depth() { --d; }
  };

  Ident ident_of(const Token& x) const { return Ident{tok::String(x.text), x.raw(), x.span}; }
  static tok::Punct punct_of(const Token& x) { return tok::Punct{x.text[0], x.spacing(), x.span}; }

  // Identifier: IDENT, not a keyword (raw identifiers always)
  Ident parse_ident(Cur& c) const {
    if (!is_ident_tok(c)) expected(c, "identifier");
    Ident id = ident_of(*tk(c));
    bump(c);
    return id;
  }

  // Lifetime: '\'' IDENT
  Lifetime parse_lifetime(Cur& c) const {
    if (!is_lifetime(c)) expected(c, "lifetime");
    Lifetime l;
    l.apostrophe = tk(c)->span;
    bump(c);
    l.ident = ident_of(*tk(c));
    bump(c);
    return l;
  }

  // ------------------------------------------------------------ attributes

  Attribute parse_attribute(Cur& c) const;

  tok::Vec<Attribute> parse_outer_attrs(Cur& c) const;

  TokenSlice parse_vis(Cur& c) const;
  void parse_pub(Cur& c) const;

  // ------------------------------------------------------------ paths

  bool is_segment_start(const Cur& c) const;

  void parse_segment(Cur& c, PathMode m, PathSegment& s) const;

  // Nodes are parsed into place (a fresh node, often a new vector element)
  // rather than returned: a syntax node is large and moving one is not free.
  void parse_path(Cur& c, PathMode m, Path& p) const;
  Path parse_path(Cur& c, PathMode m) const {
    Path p;
    parse_path(c, m, p);
    return p;
  }

  void continue_path(Cur& c, Path& p, PathMode m) const;

  void parse_angle_args(Cur& c, PathArguments& a) const;

  void parse_paren_args(Cur& c, PathArguments& a) const;

  bool is_const_arg_start(const Cur& c) const {
    const Token* x = tk(c);
    if (!x) return false;
    if (x->is_literal() || x->is_ident("true") || x->is_ident("false")) return true;
    if (x->is_group() && x->delimiter() == Delimiter::Brace) return true;
    const Token* y = tk2(c);
    return x->is_punct('-') && y && y->is_literal();
  }

  // ConstArg: Block | '-'? Literal | 'true' | 'false'
  void skip_const_arg(Cur& c) const {
    if (is_p(c, '-')) bump(c);
    bump(c);
  }

  void parse_generic_argument(Cur& c, GenericArgument& a) const;

  void parse_qpath(Cur& c, tok::Opt<QSelf>& qself, Path& path, PathMode m) const;

  // ------------------------------------------------------------ types

  void parse_type(Cur& c, bool allow_plus, Type& t) const;
  void push_type(tok::Vec<Type>& v, Cur& c, bool allow_plus) const { parse_type(c, allow_plus, v.emplace_back()); }
  Type parse_type(Cur& c, bool allow_plus) const {
    Type t;
    parse_type(c, allow_plus, t);
    return t;
  }

  // `t.path` holds the path's first segment or segments.
  void finish_path_type(Cur& c, size_t start, bool allow_plus, Type& t) const;

  tok::Vec<Lifetime> parse_for_lifetimes(Cur& c) const;

  void parse_bare_fn(Cur& c, Type& t) const;  // `for<...>` already in t

  // ------------------------------------------------------------ bounds

  bool is_bound_start(const Cur& c) const;

  // Appends to `out`.
  void parse_bound_list(Cur& c, bool allow_plus, bool allow_empty, tok::Vec<TypeParamBound>& out,
                        tok::Vec<tok::Punct>* plus_spans = nullptr) const;

  void parse_bound(Cur& c, TypeParamBound& b) const;

  tok::Vec<Lifetime> parse_lifetime_bounds(Cur& c, tok::Vec<tok::Punct>* plus_spans) const;

  // ------------------------------------------------------------ generics

  Generics parse_generics(Cur& c) const;

  GenericParam parse_generic_param(Cur& c) const;

  WhereClause parse_where(Cur& c) const;

  WherePredicate parse_where_predicate(Cur& c) const;

  // ------------------------------------------------------------ items

  Fields parse_named_fields(Cur& c) const;

  Fields parse_tuple_fields(Cur& c) const;

  TokenSlice parse_discriminant(Cur& c) const;

  void parse_variant(Cur& c, Variant& v) const;

  DeriveInput parse_derive_input(Cur& c) const;

  // ------------------------------------------------------------ meta

  tok::Opt<Lit> try_parse_lit(Cur& c) const;

  void parse_meta_tail(Cur& c, Meta& m) const;

  NestedMeta parse_nested_meta(Cur& c) const;

  Meta parse_attr_meta(const Attribute& a) const;

  size_t find_bracket(const Attribute& a) const;

  mutable int depth_ = 0;

 private:
  SharedTokens src_;
  const tok::Vec<Token>& t_;
};

}  // namespace syn::parse_internal
