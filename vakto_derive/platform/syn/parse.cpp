// Recursive descent over the flat token array. Cursors are index ranges
// into the one shared stream, so no group body is ever copied; nodes keep
// slices of that stream. A parse error unwinds to the entry point as an
// internal exception and comes out as a `Result` error.
#include <algorithm>

#include "syn/syn.h"

namespace syn {

namespace {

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

bool is_strict_keyword(std::string_view s) {
  // Sorted, for a binary search; every keyword is 2 to 8 characters long.
  static constexpr std::string_view kw[] = {
      "Self",  "abstract", "as",    "async",   "await",   "become", "box",   "break",  "const", "continue",
      "crate", "do",       "dyn",   "else",    "enum",    "extern", "false", "final",  "fn",    "for",
      "if",    "impl",     "in",    "let",     "loop",    "macro",  "match", "mod",    "move",  "mut",
      "override", "priv",  "pub",   "ref",     "return",  "self",   "static", "struct", "super", "trait",
      "true",  "try",      "type",  "typeof",  "unsafe",  "unsized", "use",  "virtual", "where", "while",
      "yield"};
  if (s.size() < 2 || s.size() > 8) return false;
  return std::binary_search(std::begin(kw), std::end(kw), s);
}

// Keywords that may start or be a path segment.
bool is_path_keyword(std::string_view s) { return s == "self" || s == "Self" || s == "super" || s == "crate"; }

enum class PathMode { Type, Expr, Mod };

class Parser {
 public:
  explicit Parser(std::shared_ptr<const TokenStream> src) : src_(std::move(src)), t_(src_->tokens()) {}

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
  bool is_kw(const Cur& c, std::string_view s) const {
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
  [[noreturn]] void fail(const Cur& c, std::string msg) const { throw Fail{Error::new_at(here(c), std::move(msg))}; }
  [[noreturn]] void expected(const Cur& c, std::string_view what) const {
    if (c.at_end()) fail(c, "unexpected end of input, expected " + std::string(what));
    fail(c, "expected " + std::string(what));
  }
  void expect_p(Cur& c, char ch) const {
    if (!is_p(c, ch)) expected(c, std::string("`") + ch + "`");
    bump(c);
  }
  void expect_end(const Cur& c) const {
    if (!c.at_end()) fail(c, "unexpected token");
  }

  struct Depth {
    int& d;
    Depth(const Parser& p, const Cur& c) : d(p.depth_) {
      if (++d > kMaxNesting) {
        --d;
        p.fail(c, "nesting too deep");
      }
    }
    ~Depth() { --d; }
  };

  Ident ident_of(const Token& x) const { return Ident{x.text, x.raw(), x.span}; }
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

  // OuterAttribute: '#' '[' AttrPath AttrArgs ']'
  Attribute parse_attribute(Cur& c) const {
    size_t start = c.pos;
    Attribute a;
    expect_p(c, '#');
    if (is_p(c, '!')) {
      a.inner = true;
      bump(c);
    }
    if (!is_group(c, Delimiter::Bracket)) expected(c, "`[`");
    Cur body = enter(c);
    a.path = parse_path(body, PathMode::Mod);
    a.args = slice(body.pos, body.end);
    a.tokens = slice(start, c.pos);
    return a;
  }

  // OuterAttributes: OuterAttribute*
  std::vector<Attribute> parse_outer_attrs(Cur& c) const {
    std::vector<Attribute> out;
    while (is_p(c, '#')) {
      if (const Token* y = tk2(c); y && y->is_punct('!')) fail(c, "inner attribute not permitted here");
      out.push_back(parse_attribute(c));
    }
    return out;
  }

  // Visibility: ('pub' ('(' ('crate' | 'self' | 'super' | 'in' ModPath) ')')?)?
  TokenSlice parse_vis(Cur& c) const {
    size_t start = c.pos;
    if (!is_kw(c, "pub")) return slice(start, start);
    bump(c);
    if (is_group(c, Delimiter::Parenthesis)) {
      Cur probe = c;
      Cur body = enter(probe);
      const Token* first = tk(body);
      if (first && (first->is_ident("crate") || first->is_ident("self") || first->is_ident("super"))) {
        Cur rest = body;
        bump(rest);
        if (rest.at_end()) c = probe;
      } else if (first && first->is_ident("in")) {
        bump(body);
        parse_path(body, PathMode::Mod);
        expect_end(body);
        c = probe;
      }
    }
    return slice(start, c.pos);
  }

  // ------------------------------------------------------------ paths

  bool is_segment_start(const Cur& c) const {
    const Token* x = tk(c);
    return x && x->is_ident() && (x->raw() || is_path_keyword(x->text) || !is_strict_keyword(x->text)) &&
           x->text != "_";
  }

  // PathSegment: SegmentIdent ('::'? '<' GenericArgs '>' | '(' Types ')' ('->' TypeNoBounds)?)?
  PathSegment parse_segment(Cur& c, PathMode m) const {
    PathSegment s;
    const Token* x = tk(c);
    if (m == PathMode::Mod) {
      if (!x || !x->is_ident()) expected(c, "identifier");
    } else if (!is_segment_start(c)) {
      expected(c, "identifier");
    }
    s.ident = ident_of(*x);
    bump(c);
    if (m == PathMode::Type) {
      if (is_p(c, '<') && !is_joint2(c, '<', '=')) {
        s.arguments = parse_angle_args(c);
      } else if (is_group(c, Delimiter::Parenthesis)) {
        s.arguments = parse_paren_args(c);
      }
    }
    return s;
  }

  // Path: '::'? PathSegment ('::' PathSegment)*
  Path parse_path(Cur& c, PathMode m) const {
    size_t start = c.pos;
    Path p;
    if (is_path_sep(c)) {
      p.leading_colon = true;
      bump(c);
      bump(c);
    }
    p.segments.push_back(parse_segment(c, m));
    continue_path(c, p, m);
    p.tokens = slice(start, c.pos);
    return p;
  }

  // PathTail: ('::' ('<' GenericArgs '>' | PathSegment))*
  void continue_path(Cur& c, Path& p, PathMode m) const {
    while (is_path_sep(c)) {
      Cur after = c;
      bump(after);
      bump(after);
      if (m != PathMode::Mod && is_p(after, '<')) {
        if (p.segments.empty()) fail(after, "expected identifier");
        PathArguments& args = p.segments.back().arguments;
        if (args.kind != PathArguments::Kind::None) fail(after, "unexpected token");
        c = after;
        args = parse_angle_args(c);
        args.turbofish = true;
        continue;
      }
      c = after;
      p.segments.push_back(parse_segment(c, m == PathMode::Expr ? PathMode::Expr : m));
    }
  }

  // GenericArgs: '<' (GenericArgument (',' GenericArgument)* ','?)? '>'
  PathArguments parse_angle_args(Cur& c) const {
    Depth guard(*this, c);
    PathArguments a;
    a.kind = PathArguments::Kind::AngleBracketed;
    expect_p(c, '<');
    while (!is_p(c, '>')) {
      a.args.push_back(parse_generic_argument(c));
      if (is_p(c, '>')) break;
      if (!is_p(c, ',')) expected(c, "`,` or `>`");
      bump(c);
    }
    bump(c);
    return a;
  }

  // ParenArgs: '(' (Type (',' Type)* ','?)? ')' ('->' TypeNoBounds)?
  PathArguments parse_paren_args(Cur& c) const {
    Depth guard(*this, c);
    PathArguments a;
    a.kind = PathArguments::Kind::Parenthesized;
    Cur body = enter(c);
    while (!body.at_end()) {
      a.inputs.push_back(parse_type(body, true));
      if (body.at_end()) break;
      expect_p(body, ',');
    }
    if (is_arrow(c)) {
      bump(c);
      bump(c);
      a.output.push_back(parse_type(c, false));
    }
    return a;
  }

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

  // GenericArgument: Lifetime | ConstArg | Ident GenericArgs? ('=' (Type | ConstArg) | ':' TypeParamBounds) | Type
  GenericArgument parse_generic_argument(Cur& c) const {
    size_t start = c.pos;
    GenericArgument a;
    if (is_lifetime(c)) {
      a.kind = GenericArgument::Kind::Lifetime;
      a.lifetime = parse_lifetime(c);
    } else if (is_const_arg_start(c)) {
      a.kind = GenericArgument::Kind::Const;
      skip_const_arg(c);
    } else if (const Token* x = tk(c); x && x->is_group() && x->delimiter() == Delimiter::None) {
      Cur probe = c;
      Cur body = enter(probe);
      if (is_const_arg_start(body)) {
        a.kind = GenericArgument::Kind::Const;
        c = probe;
      } else {
        a.kind = GenericArgument::Kind::Type;
        a.ty.push_back(parse_type(c, true));
      }
    } else if (is_ident_tok(c)) {
      // Parse the segment once, then decide: a binding, or the start of a type.
      PathSegment seg = parse_segment(c, PathMode::Type);
      bool plain = seg.arguments.kind != PathArguments::Kind::Parenthesized;
      if (plain && is_eq(c)) {
        bump(c);
        a.ident = seg.ident;
        a.generics = std::move(seg.arguments.args);
        if (is_const_arg_start(c)) {
          a.kind = GenericArgument::Kind::AssocConst;
          skip_const_arg(c);
        } else {
          a.kind = GenericArgument::Kind::AssocType;
          a.ty.push_back(parse_type(c, true));
        }
      } else if (plain && is_colon(c)) {
        bump(c);
        a.kind = GenericArgument::Kind::Constraint;
        a.ident = seg.ident;
        a.generics = std::move(seg.arguments.args);
        a.bounds = parse_bound_list(c, true, false);
      } else {
        a.kind = GenericArgument::Kind::Type;
        Path p;
        p.segments.push_back(std::move(seg));
        a.ty.push_back(finish_path_type(c, start, std::move(p), true));
      }
    } else {
      a.kind = GenericArgument::Kind::Type;
      a.ty.push_back(parse_type(c, true));
    }
    a.tokens = slice(start, c.pos);
    return a;
  }

  // QualifiedPath: '<' Type ('as' TypePath)? '>' '::' PathSegment ('::' PathSegment)*
  void parse_qpath(Cur& c, std::optional<QSelf>& qself, Path& path, PathMode m) const {
    size_t start = c.pos;
    expect_p(c, '<');
    QSelf q;
    q.ty.push_back(parse_type(c, false));
    if (is_kw(c, "as")) {
      bump(c);
      path = parse_path(c, PathMode::Type);
      q.position = path.segments.size();
    }
    expect_p(c, '>');
    if (!is_path_sep(c)) expected(c, "`::`");
    continue_path(c, path, m);
    if (path.segments.size() == q.position) expected(c, "`::`");
    qself = std::move(q);
    path.tokens = slice(start, c.pos);
  }

  // ------------------------------------------------------------ types

  Type make(Type::Kind k) const {
    Type t;
    t.kind = k;
    return t;
  }

  // Type: TypeNoBounds | TypePath ('+' TypeParamBound)+ | 'dyn' TypeParamBounds | 'impl' TypeParamBounds
  Type parse_type(Cur& c, bool allow_plus) const {
    Depth guard(*this, c);
    size_t start = c.pos;
    const Token* x = tk(c);
    if (!x) expected(c, "type");
    Type t;
    if (x->is_group()) {
      switch (x->delimiter()) {
        case Delimiter::None: {
          t.kind = Type::Kind::Group;
          Cur body = enter(c);
          t.elems.push_back(parse_type(body, true));
          expect_end(body);
          break;
        }
        case Delimiter::Parenthesis: {
          Cur body = enter(c);
          t.kind = Type::Kind::Tuple;
          if (!body.at_end()) {
            t.elems.push_back(parse_type(body, true));
            if (body.at_end()) {
              t.kind = Type::Kind::Paren;
            } else {
              expect_p(body, ',');
              while (!body.at_end()) {
                t.elems.push_back(parse_type(body, true));
                if (body.at_end()) break;
                expect_p(body, ',');
              }
            }
          }
          break;
        }
        case Delimiter::Bracket: {
          Cur body = enter(c);
          t.elems.push_back(parse_type(body, true));
          if (body.at_end()) {
            t.kind = Type::Kind::Slice;
          } else {
            expect_p(body, ';');
            if (body.at_end()) expected(body, "expression");
            t.kind = Type::Kind::Array;
            t.len = slice(body.pos, body.end);
          }
          break;
        }
        case Delimiter::Brace:
          expected(c, "type");
      }
    } else if (x->is_punct('&')) {
      // TypeReference: '&' Lifetime? 'mut'? TypeNoBounds
      t.kind = Type::Kind::Reference;
      bump(c);
      if (is_lifetime(c)) t.lifetime = parse_lifetime(c);
      if (is_kw(c, "mut")) {
        t.mutability = true;
        bump(c);
      }
      t.elems.push_back(parse_type(c, false));
    } else if (x->is_punct('*')) {
      // TypePtr: '*' ('const' | 'mut') TypeNoBounds
      t.kind = Type::Kind::Ptr;
      bump(c);
      if (is_kw(c, "mut")) {
        t.mutability = true;
      } else if (!is_kw(c, "const")) {
        expected(c, "`const` or `mut`");
      }
      bump(c);
      t.elems.push_back(parse_type(c, false));
    } else if (x->is_punct('!')) {
      t.kind = Type::Kind::Never;
      bump(c);
    } else if (x->is_punct('<')) {
      t.kind = Type::Kind::Path;
      parse_qpath(c, t.qself, t.path, PathMode::Type);
    } else if (x->is_punct('?') || x->is_punct('~')) {
      t.kind = Type::Kind::TraitObject;
      t.bounds = parse_bound_list(c, allow_plus, false);
    } else if (x->is_ident("_")) {
      t.kind = Type::Kind::Infer;
      bump(c);
    } else if (x->is_ident("dyn")) {
      // TypeTraitObject: 'dyn' TypeParamBounds
      t.kind = Type::Kind::TraitObject;
      bump(c);
      t.bounds = parse_bound_list(c, allow_plus, false);
    } else if (x->is_ident("impl")) {
      // TypeImplTrait: 'impl' TypeParamBounds
      t.kind = Type::Kind::ImplTrait;
      bump(c);
      t.bounds = parse_bound_list(c, allow_plus, false);
    } else if (x->is_ident("fn") || x->is_ident("unsafe") || x->is_ident("extern")) {
      t = parse_bare_fn(c, {});
    } else if (x->is_ident("for")) {
      std::vector<Lifetime> lts = parse_for_lifetimes(c);
      if (is_kw(c, "fn") || is_kw(c, "unsafe") || is_kw(c, "extern")) {
        t = parse_bare_fn(c, std::move(lts));
      } else {
        // A higher-ranked trait object written without `dyn`.
        t.kind = Type::Kind::TraitObject;
        c.pos = start;
        t.bounds = parse_bound_list(c, allow_plus, false);
      }
    } else if (is_segment_start(c) || is_path_sep(c)) {
      Path p;
      if (is_path_sep(c)) {
        p.leading_colon = true;
        bump(c);
        bump(c);
      }
      p.segments.push_back(parse_segment(c, PathMode::Type));
      return finish_path_type(c, start, std::move(p), allow_plus);
    } else {
      expected(c, "type");
    }
    t.tokens = slice(start, c.pos);
    return t;
  }

  // TypePathTail: PathTail ('!' DelimGroup | ('+' TypeParamBound)+)?
  Type finish_path_type(Cur& c, size_t start, Path p, bool allow_plus) const {
    continue_path(c, p, PathMode::Type);
    p.tokens = slice(start, c.pos);
    Type t;
    if (is_p(c, '!')) {
      Cur probe = c;
      bump(probe);
      const Token* g = tk(probe);
      if (g && g->is_group() && g->delimiter() != Delimiter::None) {
        bump(probe);
        c = probe;
        t.kind = Type::Kind::Macro;
        t.path = std::move(p);
        t.tokens = slice(start, c.pos);
        return t;
      }
    }
    if (allow_plus && is_p(c, '+')) {
      t.kind = Type::Kind::TraitObject;
      TypeParamBound b;
      b.kind = TypeParamBound::Kind::Trait;
      b.tokens = p.tokens;
      b.path = std::move(p);
      t.bounds.push_back(std::move(b));
      bump(c);
      std::vector<TypeParamBound> more = parse_bound_list(c, true, false);
      for (auto& m : more) t.bounds.push_back(std::move(m));
      t.tokens = slice(start, c.pos);
      return t;
    }
    t.kind = Type::Kind::Path;
    t.path = std::move(p);
    t.tokens = slice(start, c.pos);
    return t;
  }

  // ForLifetimes: 'for' '<' (LifetimeParam (',' LifetimeParam)* ','?)? '>'
  std::vector<Lifetime> parse_for_lifetimes(Cur& c) const {
    std::vector<Lifetime> out;
    bump(c);  // `for`
    expect_p(c, '<');
    while (!is_p(c, '>')) {
      parse_outer_attrs(c);
      out.push_back(parse_lifetime(c));
      if (is_colon(c)) {
        bump(c);
        parse_lifetime_bounds(c, nullptr);
      }
      if (is_p(c, '>')) break;
      expect_p(c, ',');
    }
    bump(c);
    return out;
  }

  // TypeBareFn: ForLifetimes? 'unsafe'? ('extern' Abi?)? 'fn' '(' BareFnArgs ')' ('->' TypeNoBounds)?
  Type parse_bare_fn(Cur& c, std::vector<Lifetime> lts) const {
    Type t;
    t.kind = Type::Kind::BareFn;
    t.bound_lifetimes = std::move(lts);
    if (is_kw(c, "unsafe")) bump(c);
    if (is_kw(c, "extern")) {
      bump(c);
      if (const Token* x = tk(c); x && x->is_literal()) bump(c);
    }
    if (!is_kw(c, "fn")) expected(c, "`fn`");
    bump(c);
    if (!is_group(c, Delimiter::Parenthesis)) expected(c, "`(`");
    Cur body = enter(c);
    // BareFnArg: OuterAttribute* ((IDENT | '_') ':')? Type | '...'
    while (!body.at_end()) {
      parse_outer_attrs(body);
      if (is_joint2(body, '.', '.')) {
        bump(body);
        bump(body);
        expect_p(body, '.');
        if (!body.at_end()) expect_p(body, ',');
        expect_end(body);
        break;
      }
      const Token* x = tk(body);
      const Token* y = tk2(body);
      if (x && x->is_ident() && y && y->is_punct(':')) {
        Cur probe = body;
        bump(probe);
        if (!is_path_sep(probe)) {
          if (!x->raw() && x->text != "_" && is_strict_keyword(x->text)) expected(body, "identifier");
          body = probe;
          bump(body);
        }
      }
      t.elems.push_back(parse_type(body, true));
      if (body.at_end()) break;
      expect_p(body, ',');
    }
    if (is_arrow(c)) {
      bump(c);
      bump(c);
      t.output.push_back(parse_type(c, false));
    }
    return t;
  }

  // ------------------------------------------------------------ bounds

  bool is_bound_start(const Cur& c) const {
    const Token* x = tk(c);
    if (!x) return false;
    if (is_lifetime(c) || x->is_punct('?') || x->is_punct('~') || is_path_sep(c)) return true;
    if (x->is_group()) return x->delimiter() == Delimiter::Parenthesis || x->delimiter() == Delimiter::None;
    return x->is_ident("for") || x->is_ident("const") || is_segment_start(c);
  }

  // TypeParamBounds: TypeParamBound ('+' TypeParamBound)* '+'?
  // With `allow_plus` false only one bound is taken.
  std::vector<TypeParamBound> parse_bound_list(Cur& c, bool allow_plus, bool allow_empty,
                                               std::vector<tok::Punct>* plus_spans = nullptr) const {
    std::vector<TypeParamBound> out;
    if (!is_bound_start(c)) {
      if (allow_empty) return out;
      expected(c, "trait bound");
    }
    out.push_back(parse_bound(c));
    while (allow_plus && is_p(c, '+')) {
      if (plus_spans) plus_spans->push_back(punct_of(*tk(c)));
      bump(c);
      if (!is_bound_start(c)) {
        if (allow_empty) break;  // a trailing `+` where bounds may end
        expected(c, "trait bound");
      }
      out.push_back(parse_bound(c));
    }
    return out;
  }

  // TypeParamBound: Lifetime | '(' TraitBound ')' | TraitBound
  // TraitBound: '?'? ('~'? 'const')? ForLifetimes? TypePath
  TypeParamBound parse_bound(Cur& c) const {
    Depth guard(*this, c);
    size_t start = c.pos;
    TypeParamBound b;
    if (is_lifetime(c)) {
      b.kind = TypeParamBound::Kind::Lifetime;
      b.lifetime = parse_lifetime(c);
      b.tokens = slice(start, c.pos);
      return b;
    }
    const Token* x = tk(c);
    if (x && x->is_group()) {
      Cur body = enter(c);
      b = parse_bound(body);
      expect_end(body);
      b.tokens = slice(start, c.pos);
      return b;
    }
    if (is_p(c, '?')) {
      b.maybe = true;
      bump(c);
    }
    if (is_p(c, '~')) {
      bump(c);
      if (!is_kw(c, "const")) expected(c, "`const`");
      bump(c);
    } else if (is_kw(c, "const")) {
      bump(c);
    }
    if (is_kw(c, "for")) b.bound_lifetimes = parse_for_lifetimes(c);
    b.kind = TypeParamBound::Kind::Trait;
    if (!is_segment_start(c) && !is_path_sep(c)) expected(c, "trait bound");
    b.path = parse_path(c, PathMode::Type);
    b.tokens = slice(start, c.pos);
    return b;
  }

  // LifetimeBounds: (Lifetime ('+' Lifetime)* '+'?)?
  std::vector<Lifetime> parse_lifetime_bounds(Cur& c, std::vector<tok::Punct>* plus_spans) const {
    std::vector<Lifetime> out;
    while (is_lifetime(c)) {
      out.push_back(parse_lifetime(c));
      if (!is_p(c, '+')) break;
      if (plus_spans) plus_spans->push_back(punct_of(*tk(c)));
      bump(c);
    }
    return out;
  }

  // ------------------------------------------------------------ generics

  // Generics: ('<' (GenericParam (',' GenericParam)* ','?)? '>')?
  Generics parse_generics(Cur& c) const {
    Generics g;
    if (!is_p(c, '<')) return g;
    g.lt_token = tk(c)->span;
    g.lt_spacing = tk(c)->spacing();
    bump(c);
    while (!is_p(c, '>')) {
      g.params.push_back(parse_generic_param(c));
      if (is_p(c, '>')) break;
      if (!is_p(c, ',')) expected(c, "`,` or `>`");
      g.comma_tokens.push_back(punct_of(*tk(c)));
      bump(c);
    }
    g.gt_token = tk(c)->span;
    g.gt_spacing = tk(c)->spacing();
    bump(c);
    return g;
  }

  // GenericParam: OuterAttribute* (LifetimeParam | TypeParam | ConstParam)
  // LifetimeParam: Lifetime (':' LifetimeBounds)?
  // TypeParam: Ident (':' TypeParamBounds?)? ('=' Type)?
  // ConstParam: 'const' Ident ':' Type ('=' ConstArg)?
  GenericParam parse_generic_param(Cur& c) const {
    GenericParam p;
    p.attrs = parse_outer_attrs(c);
    if (is_lifetime(c)) {
      p.kind = GenericParam::Kind::Lifetime;
      p.lifetime = parse_lifetime(c);
      if (is_colon(c)) {
        p.colon = true;
        p.colon_token = punct_of(*tk(c));
        bump(c);
        p.lifetime_bounds = parse_lifetime_bounds(c, &p.plus_tokens);
      }
      return p;
    }
    if (is_kw(c, "const")) {
      p.kind = GenericParam::Kind::Const;
      p.const_token = tk(c)->span;
      bump(c);
      p.ident = parse_ident(c);
      if (!is_colon(c)) expected(c, "`:`");
      p.colon = true;
      p.colon_token = punct_of(*tk(c));
      bump(c);
      p.const_ty.push_back(parse_type(c, true));
      if (is_eq(c)) {
        p.eq_token = punct_of(*tk(c));
        bump(c);
        size_t s = c.pos;
        if (is_const_arg_start(c)) {
          skip_const_arg(c);
        } else if (is_ident_tok(c) || is_group(c, Delimiter::None)) {
          bump(c);
        } else {
          expected(c, "constant expression");
        }
        p.default_expr = slice(s, c.pos);
      }
      return p;
    }
    p.kind = GenericParam::Kind::Type;
    p.ident = parse_ident(c);
    if (is_colon(c)) {
      p.colon = true;
      p.colon_token = punct_of(*tk(c));
      bump(c);
      p.bounds = parse_bound_list(c, true, true, &p.plus_tokens);
    }
    if (is_eq(c)) {
      p.eq_token = punct_of(*tk(c));
      bump(c);
      p.default_ty.push_back(parse_type(c, true));
    }
    return p;
  }

  // WhereClause: 'where' (WherePredicate (',' WherePredicate)* ','?)?
  WhereClause parse_where(Cur& c) const {
    WhereClause w;
    if (!is_kw(c, "where")) expected(c, "`where`");
    w.where_token = tk(c)->span;
    bump(c);
    while (!c.at_end() && !is_group(c, Delimiter::Brace) && !is_p(c, ';')) {
      w.predicates.push_back(parse_where_predicate(c));
      if (!is_p(c, ',')) break;
      w.comma_tokens.push_back(punct_of(*tk(c)));
      bump(c);
    }
    return w;
  }

  // WherePredicate: Lifetime ':' LifetimeBounds | ForLifetimes? Type ':' TypeParamBounds?
  WherePredicate parse_where_predicate(Cur& c) const {
    size_t start = c.pos;
    WherePredicate p;
    if (is_lifetime(c)) {
      p.is_lifetime = true;
      p.lifetime = parse_lifetime(c);
      if (!is_colon(c)) expected(c, "`:`");
      bump(c);
      while (is_lifetime(c)) {
        TypeParamBound b;
        size_t s = c.pos;
        b.kind = TypeParamBound::Kind::Lifetime;
        b.lifetime = parse_lifetime(c);
        b.tokens = slice(s, c.pos);
        p.bounds.push_back(std::move(b));
        if (!is_p(c, '+')) break;
        bump(c);
      }
    } else {
      if (is_kw(c, "for")) p.bound_lifetimes = parse_for_lifetimes(c);
      p.bounded_ty.push_back(parse_type(c, true));
      if (!is_colon(c)) expected(c, "`:`");
      bump(c);
      p.bounds = parse_bound_list(c, true, true);
    }
    p.tokens = slice(start, c.pos);
    return p;
  }

  // ------------------------------------------------------------ items

  // NamedFields: '{' (NamedField (',' NamedField)* ','?)? '}'
  // NamedField: OuterAttribute* Visibility Ident ':' Type
  Fields parse_named_fields(Cur& c) const {
    Fields f;
    f.kind = Fields::Kind::Named;
    size_t start = c.pos;
    Cur body = enter(c);
    while (!body.at_end()) {
      Field fl;
      size_t s = body.pos;
      fl.attrs = parse_outer_attrs(body);
      fl.vis = parse_vis(body);
      fl.ident = parse_ident(body);
      if (!is_colon(body)) expected(body, "`:`");
      bump(body);
      fl.ty = parse_type(body, true);
      fl.tokens = slice(s, body.pos);
      f.fields.push_back(std::move(fl));
      if (body.at_end()) break;
      expect_p(body, ',');
    }
    f.tokens = slice(start, c.pos);
    return f;
  }

  // TupleFields: '(' (TupleField (',' TupleField)* ','?)? ')'
  // TupleField: OuterAttribute* Visibility Type
  Fields parse_tuple_fields(Cur& c) const {
    Fields f;
    f.kind = Fields::Kind::Unnamed;
    size_t start = c.pos;
    Cur body = enter(c);
    while (!body.at_end()) {
      Field fl;
      size_t s = body.pos;
      fl.attrs = parse_outer_attrs(body);
      fl.vis = parse_vis(body);
      fl.ty = parse_type(body, true);
      fl.tokens = slice(s, body.pos);
      f.fields.push_back(std::move(fl));
      if (body.at_end()) break;
      expect_p(body, ',');
    }
    f.tokens = slice(start, c.pos);
    return f;
  }

  // Discriminant: token trees up to the next `,` outside turbofish arguments
  TokenSlice parse_discriminant(Cur& c) const {
    size_t start = c.pos;
    int angle = 0;
    while (!c.at_end()) {
      if (angle == 0 && is_p(c, ',')) break;
      if (is_path_sep(c)) {
        bump(c);
        bump(c);
        if (is_p(c, '<')) {
          ++angle;
          bump(c);
        }
        continue;
      }
      if (angle > 0 && is_p(c, '<') && !is_arrow(c)) ++angle;
      if (angle > 0 && is_p(c, '>')) --angle;
      bump(c);
    }
    if (c.pos == start) expected(c, "expression");
    return slice(start, c.pos);
  }

  // Variant: OuterAttribute* Ident (NamedFields | TupleFields)? ('=' Expr)?
  Variant parse_variant(Cur& c) const {
    Variant v;
    size_t start = c.pos;
    v.attrs = parse_outer_attrs(c);
    v.ident = parse_ident(c);
    if (is_group(c, Delimiter::Brace)) {
      v.fields = parse_named_fields(c);
    } else if (is_group(c, Delimiter::Parenthesis)) {
      v.fields = parse_tuple_fields(c);
    } else {
      v.fields.tokens = slice(c.pos, c.pos);
    }
    if (is_eq(c)) {
      bump(c);
      v.discriminant = parse_discriminant(c);
    }
    v.tokens = slice(start, c.pos);
    return v;
  }

  // DeriveInput: OuterAttribute* Visibility (Struct | Enum | Union)
  // Struct: 'struct' Ident Generics (WhereClause? (NamedFields | ';') | TupleFields WhereClause? ';')
  // Enum: 'enum' Ident Generics WhereClause? '{' (Variant (',' Variant)* ','?)? '}'
  // Union: 'union' Ident Generics WhereClause? NamedFields
  DeriveInput parse_derive_input(Cur& c) const {
    DeriveInput d;
    size_t start = c.pos;
    d.attrs = parse_outer_attrs(c);
    d.vis = parse_vis(c);
    const Token* kw = tk(c);
    enum { S, E, U } which;
    if (is_kw(c, "struct")) which = S;
    else if (is_kw(c, "enum")) which = E;
    else if (is_kw(c, "union")) which = U;
    else expected(c, "`struct`, `enum` or `union`");
    Span kw_span = kw->span;
    bump(c);
    d.ident = parse_ident(c);
    d.generics = parse_generics(c);
    if (which == S) {
      DataStruct ds;
      ds.struct_token = kw_span;
      if (is_kw(c, "where")) d.generics.where_clause = parse_where(c);
      if (is_group(c, Delimiter::Brace)) {
        ds.fields = parse_named_fields(c);
      } else if (!d.generics.where_clause && is_group(c, Delimiter::Parenthesis)) {
        ds.fields = parse_tuple_fields(c);
        if (is_kw(c, "where")) d.generics.where_clause = parse_where(c);
        expect_p(c, ';');
      } else if (is_p(c, ';')) {
        ds.fields.tokens = slice(c.pos, c.pos);
        bump(c);
      } else {
        expected(c, d.generics.where_clause ? "`{` or `;`" : "`{`, `(` or `;`");
      }
      d.data = std::move(ds);
    } else if (which == E) {
      DataEnum de;
      de.enum_token = kw_span;
      if (is_kw(c, "where")) d.generics.where_clause = parse_where(c);
      if (!is_group(c, Delimiter::Brace)) expected(c, "`{`");
      Cur body = enter(c);
      while (!body.at_end()) {
        de.variants.push_back(parse_variant(body));
        if (body.at_end()) break;
        expect_p(body, ',');
      }
      d.data = std::move(de);
    } else {
      DataUnion du;
      du.union_token = kw_span;
      if (is_kw(c, "where")) d.generics.where_clause = parse_where(c);
      if (!is_group(c, Delimiter::Brace)) expected(c, "`{`");
      du.fields = parse_named_fields(c);
      d.data = std::move(du);
    }
    d.tokens = slice(start, c.pos);
    return d;
  }

  // ------------------------------------------------------------ meta

  // Lit: LITERAL | '-' INT_OR_FLOAT | 'true' | 'false' | None-group(Lit)
  std::optional<Lit> try_parse_lit(Cur& c) const {
    const Token* x = tk(c);
    if (!x) return std::nullopt;
    Lit l;
    if (x->is_literal()) {
      l.token = tok::Literal{x->text, x->lit_kind(), x->span};
      bump(c);
    } else if (x->is_ident("true") || x->is_ident("false")) {
      l.kind = Lit::Kind::Bool;
      l.token = tok::Literal{x->text, tok::LitKind::Err, x->span};
      bump(c);
      return l;
    } else if (x->is_punct('-')) {
      const Token* y = tk2(c);
      if (!y || !y->is_literal() || (y->lit_kind() != tok::LitKind::Int && y->lit_kind() != tok::LitKind::Float))
        return std::nullopt;
      l.token = tok::Literal{"-" + y->text, y->lit_kind(), x->span};
      bump(c);
      bump(c);
    } else if (x->is_group() && x->delimiter() == Delimiter::None) {
      Cur probe = c;
      Cur body = enter(probe);
      std::optional<Lit> inner = try_parse_lit(body);
      if (!inner || !body.at_end()) return std::nullopt;
      c = probe;
      return inner;
    } else {
      return std::nullopt;
    }
    switch (l.token.kind) {
      case tok::LitKind::Str: case tok::LitKind::RawStr: l.kind = Lit::Kind::Str; break;
      case tok::LitKind::ByteStr: case tok::LitKind::RawByteStr: l.kind = Lit::Kind::ByteStr; break;
      case tok::LitKind::CStr: case tok::LitKind::RawCStr: l.kind = Lit::Kind::CStr; break;
      case tok::LitKind::Char: l.kind = Lit::Kind::Char; break;
      case tok::LitKind::Byte: l.kind = Lit::Kind::Byte; break;
      case tok::LitKind::Int: l.kind = Lit::Kind::Int; break;
      case tok::LitKind::Float: l.kind = Lit::Kind::Float; break;
      case tok::LitKind::Err: l.kind = Lit::Kind::Verbatim; break;
    }
    return l;
  }

  // MetaTail: ('(' (NestedMeta (',' NestedMeta)* ','?)? ')' | '=' Lit)?
  void parse_meta_tail(Cur& c, Meta& m) const {
    if (is_group(c, Delimiter::Parenthesis)) {
      Depth guard(*this, c);
      m.kind = Meta::Kind::List;
      Cur body = enter(c);
      while (!body.at_end()) {
        m.nested.push_back(parse_nested_meta(body));
        if (body.at_end()) break;
        expect_p(body, ',');
      }
    } else if (is_eq(c)) {
      m.kind = Meta::Kind::NameValue;
      bump(c);
      std::optional<Lit> l = try_parse_lit(c);
      if (!l) expected(c, "literal");
      m.lit = std::move(*l);
    } else {
      m.kind = Meta::Kind::Path;
    }
  }

  // NestedMeta: Lit | ModPath MetaTail
  NestedMeta parse_nested_meta(Cur& c) const {
    NestedMeta n;
    if (std::optional<Lit> l = try_parse_lit(c)) {
      n.lit = std::move(*l);
      return n;
    }
    size_t start = c.pos;
    Meta m;
    if (!is_path_sep(c) && !(tk(c) && tk(c)->is_ident())) expected(c, "identifier or literal");
    m.path = parse_path(c, PathMode::Mod);
    parse_meta_tail(c, m);
    m.tokens = slice(start, c.pos);
    n.meta.push_back(std::move(m));
    return n;
  }

  // AttrMeta: ModPath MetaTail
  Meta parse_attr_meta(const Attribute& a) const {
    Meta m;
    m.path = a.path;
    // The bracket group encloses the arguments: errors at their end point at it.
    Cur c{a.args.begin, a.args.end, find_bracket(a)};
    parse_meta_tail(c, m);
    expect_end(c);
    m.tokens = slice(a.path.tokens.begin, a.args.end);
    return m;
  }

  size_t find_bracket(const Attribute& a) const {
    for (size_t i = a.tokens.begin; i < a.tokens.end; i = t_[i].next(i))
      if (t_[i].is_group()) return i;
    return npos;
  }

  mutable int depth_ = 0;

 private:
  std::shared_ptr<const TokenStream> src_;
  const std::vector<Token>& t_;
};

std::shared_ptr<const TokenStream> nonnull(std::shared_ptr<const TokenStream> s) {
  return s ? std::move(s) : share(TokenStream{});
}

template <class T, class F>
Result<T> run(std::shared_ptr<const TokenStream> tokens, F f) {
  Parser p(nonnull(std::move(tokens)));
  Cur c = p.top();
  try {
    T v = f(p, c);
    p.expect_end(c);
    return Result<T>(std::move(v));
  } catch (Fail& e) {
    return Result<T>(std::move(e.err));
  }
}

}  // namespace

Result<DeriveInput> parse_derive_input(std::shared_ptr<const TokenStream> tokens) {
  return run<DeriveInput>(std::move(tokens), [](const Parser& p, Cur& c) { return p.parse_derive_input(c); });
}

Result<Path> parse_path(std::shared_ptr<const TokenStream> tokens) {
  return run<Path>(std::move(tokens), [](const Parser& p, Cur& c) { return p.parse_path(c, PathMode::Type); });
}

// ExprPath: QualifiedPath | '::'? PathSegment ('::' ('<' GenericArgs '>' | PathSegment))*
Result<ExprPath> parse_expr_path(std::shared_ptr<const TokenStream> tokens) {
  return run<ExprPath>(std::move(tokens), [](const Parser& p, Cur& c) {
    ExprPath e;
    size_t start = c.pos;
    if (p.is_p(c, '<')) {
      p.parse_qpath(c, e.qself, e.path, PathMode::Expr);
    } else {
      e.path = p.parse_path(c, PathMode::Expr);
    }
    e.tokens = p.slice(start, c.pos);
    return e;
  });
}

Result<Type> parse_type(std::shared_ptr<const TokenStream> tokens) {
  return run<Type>(std::move(tokens), [](const Parser& p, Cur& c) { return p.parse_type(c, true); });
}

Result<WhereClause> parse_where_clause(std::shared_ptr<const TokenStream> tokens) {
  return run<WhereClause>(std::move(tokens), [](const Parser& p, Cur& c) { return p.parse_where(c); });
}

// LifetimesPlus: Lifetime ('+' Lifetime)*
Result<std::vector<Lifetime>> parse_lifetimes_plus(std::shared_ptr<const TokenStream> tokens) {
  return run<std::vector<Lifetime>>(std::move(tokens), [](const Parser& p, Cur& c) {
    std::vector<Lifetime> out;
    out.push_back(p.parse_lifetime(c));
    while (p.is_p(c, '+')) {
      p.bump(c);
      out.push_back(p.parse_lifetime(c));
    }
    return out;
  });
}

Result<std::vector<Attribute>> parse_outer_attributes(std::shared_ptr<const TokenStream> tokens) {
  return run<std::vector<Attribute>>(std::move(tokens),
                                     [](const Parser& p, Cur& c) { return p.parse_outer_attrs(c); });
}

Result<std::vector<TypeParamBound>> parse_bounds(std::shared_ptr<const TokenStream> tokens) {
  return run<std::vector<TypeParamBound>>(
      std::move(tokens), [](const Parser& p, Cur& c) { return p.parse_bound_list(c, true, true); });
}

Result<Meta> Attribute::parse_meta() const {
  if (!tokens.src) return Error::new_at(Span{}, "attribute without tokens");
  Parser p(tokens.src);
  try {
    return p.parse_attr_meta(*this);
  } catch (Fail& e) {
    return std::move(e.err);
  }
}

}  // namespace syn
