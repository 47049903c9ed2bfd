// Attributes, visibility, meta items and the entry points.
#include "syn/parse_internal.h"
#include "tokens/vec.h"

namespace syn {

namespace parse_internal {

bool is_strict_keyword(tok::Str s) {
  // By first letter: most identifiers are decided by one comparison or none.
  if (s.size() < 2 || s.size() > 8) return false;
  switch (s[0]) {
    case 'S': return s == "Self";
    case 'a': return s == "abstract" || s == "as" || s == "async" || s == "await";
    case 'b': return s == "become" || s == "box" || s == "break";
    case 'c': return s == "const" || s == "continue" || s == "crate";
    case 'd': return s == "do" || s == "dyn";
    case 'e': return s == "else" || s == "enum" || s == "extern";
    case 'f': return s == "false" || s == "final" || s == "fn" || s == "for";
    case 'i': return s == "if" || s == "impl" || s == "in";
    case 'l': return s == "let" || s == "loop";
    case 'm': return s == "macro" || s == "match" || s == "mod" || s == "move" || s == "mut";
    case 'o': return s == "override";
    case 'p': return s == "priv" || s == "pub";
    case 'r': return s == "ref" || s == "return";
    case 's': return s == "self" || s == "static" || s == "struct" || s == "super";
    case 't': return s == "trait" || s == "true" || s == "try" || s == "type" || s == "typeof";
    case 'u': return s == "unsafe" || s == "unsized" || s == "use";
    case 'v': return s == "virtual";
    case 'w': return s == "where" || s == "while";
    case 'y': return s == "yield";
    default: return false;
  }
}

// OuterAttribute: '#' '[' AttrPath AttrArgs ']'
Attribute Parser::parse_attribute(Cur& c) const {
  size_t start = c.pos;
  Attribute a;
  expect_p(c, '#');
  if (is_p(c, '!')) {
    a.inner = true;
    bump(c);
  }
  if (!is_group(c, Delimiter::Bracket)) expected(c, "`[`");
  // enter returns a cursor over the contents and moves c behind the group, so c.pos is already the
  // attribute's end for the slice taken below.
  Cur body = enter(c);
  // `#[$m]` with a `meta` fragment: the compiler wraps it in an invisible group.
  if (is_group(body, Delimiter::None) && t_[body.pos].next(body.pos) == body.end) body = enter(body);
  parse_path(body, PathMode::Mod, a.path);
  // Whatever follows the path is stored unparsed; parse_attr_meta interprets it on request, so
  // attributes with arguments in some other syntax still parse here.
  a.args = slice(body.pos, body.end);
  a.tokens = slice(start, c.pos);
  return a;
}

// OuterAttributes: OuterAttribute*
tok::Vec<Attribute> Parser::parse_outer_attrs(Cur& c) const {
  tok::Vec<Attribute> out;
  while (is_p(c, '#')) {
    if (const Token* y = tk2(c); y && y->is_punct('!')) fail(c, "inner attribute not permitted here");
    out.push_back(parse_attribute(c));
  }
  return out;
}

// Visibility: ('pub' ('(' ('crate' | 'self' | 'super' | 'in' ModPath) ')')?)? | None-group(Visibility)
TokenSlice Parser::parse_vis(Cur& c) const {
  size_t start = c.pos;
  // A `vis` fragment arrives as an invisible group, empty for no visibility;
  // any other invisible group here is a type.
  if (is_group(c, Delimiter::None)) {
    // Work on a copy: c moves only once the whole group has proved to be a visibility, so a type
    // in an invisible group is left for the caller.
    Cur probe = c;
    Cur body = enter(probe);
    if (body.at_end() || is_kw(body, "pub")) {
      if (!body.at_end()) parse_pub(body);
      if (body.at_end()) {
        c = probe;
        return slice(start, c.pos);
      }
    }
  }
  // An empty slice at the current position means no visibility was written; nothing is consumed.
  if (!is_kw(c, "pub")) return slice(start, start);
  parse_pub(c);
  return slice(start, c.pos);
}

// 'pub' ('(' ('crate' | 'self' | 'super' | 'in' ModPath) ')')?
void Parser::parse_pub(Cur& c) const {
  bump(c);
  // In a tuple struct the parentheses after `pub` may be the field's type. They are consumed only
  // if they hold a restriction: `pub (crate)` does, while `pub (crate::A, B)` has more after
  // `crate` and is left in place, as is `pub ()`.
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
}

// Lit: LITERAL | '-' INT_OR_FLOAT | 'true' | 'false' | None-group(Lit)
tok::Opt<Lit> Parser::try_parse_lit(Cur& c) const {
  const Token* x = tk(c);
  if (!x) return tok::none;
  Lit l;
  if (x->is_literal()) {
    l.token = tok::Literal{tok::String(x->text), x->lit_kind(), x->span};
    bump(c);
  } else if (x->is_ident("true") || x->is_ident("false")) {
    l.kind = Lit::Kind::Bool;
    l.token = tok::Literal{tok::String(x->text), tok::LitKind::Err, x->span};
    bump(c);
    return l;
  } else if (x->is_punct('-')) {
    const Token* y = tk2(c);
    if (!y || !y->is_literal() || (y->lit_kind() != tok::LitKind::Int && y->lit_kind() != tok::LitKind::Float))
      return tok::none;
    l.token = tok::Literal{"-" + y->text, y->lit_kind(), x->span};
    bump(c);
    bump(c);
  } else if (x->is_group() && x->delimiter() == Delimiter::None) {
    Depth guard(*this, c);
    Cur probe = c;
    Cur body = enter(probe);
    tok::Opt<Lit> inner = try_parse_lit(body);
    if (!inner || !body.at_end()) return tok::none;
    c = probe;
    return inner;
  } else {
    return tok::none;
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
void Parser::parse_meta_tail(Cur& c, Meta& m) const {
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
    tok::Opt<Lit> l = try_parse_lit(c);
    if (!l) expected(c, "literal");
    m.lit = std::move(*l);
  } else {
    m.kind = Meta::Kind::Path;
  }
}

// NestedMeta: Lit | ModPath MetaTail
NestedMeta Parser::parse_nested_meta(Cur& c) const {
  NestedMeta n;
  if (tok::Opt<Lit> l = try_parse_lit(c)) {
    n.lit = std::move(*l);
    return n;
  }
  size_t start = c.pos;
  Meta m;
  if (!is_path_sep(c) && !(tk(c) && tk(c)->is_ident())) expected(c, "identifier or literal");
  parse_path(c, PathMode::Mod, m.path);
  parse_meta_tail(c, m);
  m.tokens = slice(start, c.pos);
  n.meta.push_back(std::move(m));
  return n;
}

// AttrMeta: ModPath MetaTail
Meta Parser::parse_attr_meta(const Attribute& a) const {
  Meta m;
  m.path = a.path;
  // The bracket group encloses the arguments: errors at their end point at it.
  Cur c{a.args.begin, a.args.end, find_bracket(a)};
  parse_meta_tail(c, m);
  expect_end(c);
  // Path and arguments are adjacent in one stream, so a single slice covers both.
  m.tokens = slice(a.path.tokens.begin, a.args.end);
  return m;
}

// Steps over whole groups with next, so it finds the attribute's own bracket, right after `#` or
// `#!`, and never one nested inside it.
size_t Parser::find_bracket(const Attribute& a) const {
  for (size_t i = a.tokens.begin; i < a.tokens.end; i = t_[i].next(i))
    if (t_[i].is_group()) return i;
  return npos;
}

namespace {

SharedTokens nonnull(SharedTokens s) {
  return s ? std::move(s) : share(TokenStream{});
}

template <class T, class F>
Result<T> run(SharedTokens tokens, F f) {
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

}  // namespace parse_internal

using namespace parse_internal;

Result<DeriveInput> parse_derive_input(SharedTokens tokens) {
  return run<DeriveInput>(std::move(tokens), [](const Parser& p, Cur& c) { return p.parse_derive_input(c); });
}

Result<Path> parse_path(SharedTokens tokens) {
  return run<Path>(std::move(tokens), [](const Parser& p, Cur& c) { return p.parse_path(c, PathMode::Type); });
}

// ExprPath: QualifiedPath | '::'? PathSegment ('::' ('<' GenericArgs '>' | PathSegment))*
Result<ExprPath> parse_expr_path(SharedTokens tokens) {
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

Result<Type> parse_type(SharedTokens tokens) {
  return run<Type>(std::move(tokens), [](const Parser& p, Cur& c) { return p.parse_type(c, true); });
}

Result<WhereClause> parse_where_clause(SharedTokens tokens) {
  return run<WhereClause>(std::move(tokens), [](const Parser& p, Cur& c) { return p.parse_where(c); });
}

// LifetimesPlus: Lifetime ('+' Lifetime)*
Result<tok::Vec<Lifetime>> parse_lifetimes_plus(SharedTokens tokens) {
  return run<tok::Vec<Lifetime>>(std::move(tokens), [](const Parser& p, Cur& c) {
    tok::Vec<Lifetime> out;
    out.push_back(p.parse_lifetime(c));
    while (p.is_p(c, '+')) {
      p.bump(c);
      out.push_back(p.parse_lifetime(c));
    }
    return out;
  });
}

Result<tok::Vec<Attribute>> parse_outer_attributes(SharedTokens tokens) {
  return run<tok::Vec<Attribute>>(std::move(tokens),
                                     [](const Parser& p, Cur& c) { return p.parse_outer_attrs(c); });
}

Result<tok::Vec<TypeParamBound>> parse_bounds(SharedTokens tokens) {
  return run<tok::Vec<TypeParamBound>>(
      std::move(tokens), [](const Parser& p, Cur& c) {
        tok::Vec<TypeParamBound> out;
        p.parse_bound_list(c, true, true, out);
        return out;
      });
}

Result<Meta> Attribute::parse_meta() const {
  // A default-constructed attribute has no source stream to parse from.
  if (!tokens.src) return Error::new_at(Span{}, "attribute without tokens");
  // The slices of the attribute are positions in this very stream, so the parser has to be built
  // on it and not on a copy of the attribute's tokens.
  Parser p(tokens.src);
  try {
    return p.parse_attr_meta(*this);
  } catch (Fail& e) {
    return std::move(e.err);
  }
}

void SharedTokens::destroy(Block* b) noexcept { delete b; }

}  // namespace syn
