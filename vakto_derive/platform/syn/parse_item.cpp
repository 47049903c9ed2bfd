// Generics, where clauses, fields, variants and the derive input.
#include "syn/parse_internal.h"

namespace syn::parse_internal {

// Generics: ('<' (GenericParam (',' GenericParam)* ','?)? '>')?
Generics Parser::parse_generics(Cur& c) const {
  // With no `<` at the cursor nothing is consumed and empty generics come back, so the caller may
  // call this for each item without looking ahead.
  Generics g;
  if (!is_p(c, '<')) return g;
  g.lt_token = tk(c)->span;
  g.lt_spacing = tk(c)->spacing();
  bump(c);
  // `is_p` is false at the end of input, so an unclosed list runs on into a parse error instead of
  // leaving the loop. Testing for `>` here also lets `<>` and a trailing comma through: in `<T,>`
  // the second test sees `>` right after the comma.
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
GenericParam Parser::parse_generic_param(Cur& c) const {
  GenericParam p;
  p.attrs = parse_outer_attrs(c);
  if (is_lifetime(c)) {
    p.kind = GenericParam::Kind::Lifetime;
    p.lifetime = parse_lifetime(c);
    // A bound that isn't a lifetime is not reported here. In `'a: T` the bound list stops before
    // `T`, and `parse_generics` then fails there, wanting a comma or `>`.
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
    push_type(p.const_ty, c, true);
    if (is_eq(c)) {
      p.eq_token = punct_of(*tk(c));
      bump(c);
      // The default stays an unparsed slice. It may be a block, a literal with an optional minus,
      // a boolean, one identifier or one invisible group; `= -1` covers two tokens, `= { 1 + 2 }`
      // one whole group.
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
    // The second `true` allows an empty list, so `T:` with nothing behind the colon is accepted.
    parse_bound_list(c, true, true, p.bounds, &p.plus_tokens);
  }
  if (is_eq(c)) {
    p.eq_token = punct_of(*tk(c));
    bump(c);
    push_type(p.default_ty, c, true);
  }
  return p;
}

// WhereClause: 'where' (WherePredicate (',' WherePredicate)* ','?)?
WhereClause Parser::parse_where(Cur& c) const {
  WhereClause w;
  if (!is_kw(c, "where")) expected(c, "`where`");
  w.where_token = tk(c)->span;
  bump(c);
  // The loop ends at whatever may follow a where clause: the end, a brace body or the `;` of a
  // struct. A bare `where` and a trailing comma therefore need no code of their own.
  while (!c.at_end() && !is_group(c, Delimiter::Brace) && !is_p(c, ';')) {
    w.predicates.push_back(parse_where_predicate(c));
    if (!is_p(c, ',')) break;
    w.comma_tokens.push_back(punct_of(*tk(c)));
    bump(c);
  }
  return w;
}

// WherePredicate: Lifetime ':' LifetimeBounds | ForLifetimes? Type ':' TypeParamBounds?
WherePredicate Parser::parse_where_predicate(Cur& c) const {
  size_t start = c.pos;
  WherePredicate p;
  if (is_lifetime(c)) {
    p.is_lifetime = true;
    p.lifetime = parse_lifetime(c);
    if (!is_colon(c)) expected(c, "`:`");
    bump(c);
    // Lifetime bounds are wrapped as `TypeParamBound`, so both kinds of predicate share `bounds`.
    // Each slice covers the lifetime without its `+`: `'a: 'b + 'c` stores `'b` and `'c`. No bound
    // at all is accepted too.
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
    // Taken before the type, so in `for<'x> &'x T: C<'x>` the lifetimes belong to the predicate
    // and the bounded type is the plain reference.
    if (is_kw(c, "for")) p.bound_lifetimes = parse_for_lifetimes(c);
    push_type(p.bounded_ty, c, true);
    if (!is_colon(c)) expected(c, "`:`");
    bump(c);
    parse_bound_list(c, true, true, p.bounds);
  }
  p.tokens = slice(start, c.pos);
  return p;
}

// NamedFields: '{' (NamedField (',' NamedField)* ','?)? '}'
// NamedField: OuterAttribute* Visibility Ident ':' Type
Fields Parser::parse_named_fields(Cur& c) const {
  Fields f;
  f.kind = Fields::Kind::Named;
  // The caller must have seen the brace group, as `enter` doesn't check the delimiter. `enter`
  // moves `c` past the group, so the slice from `start` takes in the braces and the body.
  size_t start = c.pos;
  Cur body = enter(c);
  // The count may be too high but not too low, so the vector never regrows while large fields are
  // parsed in place. `a: HashMap<K, V>, b: u8,` has three commas and reserves four places for two
  // fields.
  f.fields.reserve(count_items(body));
  while (!body.at_end()) {
    Field& fl = f.fields.emplace_back();
    size_t s = body.pos;
    fl.attrs = parse_outer_attrs(body);
    fl.vis = parse_vis(body);
    fl.ident = parse_ident(body);
    if (!is_colon(body)) expected(body, "`:`");
    bump(body);
    parse_type(body, true, fl.ty);
    fl.tokens = slice(s, body.pos);
    if (body.at_end()) break;
    expect_p(body, ',');
  }
  f.tokens = slice(start, c.pos);
  return f;
}

// TupleFields: '(' (TupleField (',' TupleField)* ','?)? ')'
// TupleField: OuterAttribute* Visibility Type
Fields Parser::parse_tuple_fields(Cur& c) const {
  Fields f;
  f.kind = Fields::Kind::Unnamed;
  size_t start = c.pos;
  Cur body = enter(c);
  // The same upper bound as for named fields; commas inside nested groups aren't counted, since a
  // group is stepped over as one tree.
  f.fields.reserve(count_items(body));
  while (!body.at_end()) {
    Field& fl = f.fields.emplace_back();
    size_t s = body.pos;
    fl.attrs = parse_outer_attrs(body);
    fl.vis = parse_vis(body);
    parse_type(body, true, fl.ty);
    fl.tokens = slice(s, body.pos);
    if (body.at_end()) break;
    expect_p(body, ',');
  }
  f.tokens = slice(start, c.pos);
  return f;
}

// Discriminant: token trees up to the next `,` outside turbofish arguments
TokenSlice Parser::parse_discriminant(Cur& c) const {
  size_t start = c.pos;
  // Only a `<` straight after `::` opens a level; a plain `<` at level 0 is taken as an operator.
  // In `foo::<A, B>(), C` the first comma is met at level 1 and kept, `>` returns to 0, the
  // parentheses pass as one tree, and the next comma ends the expression.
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
  // Catches both `A = ,` and `A =` at the end of the body, where the loop takes nothing.
  if (c.pos == start) expected(c, "expression");
  return slice(start, c.pos);
}

// Variant: OuterAttribute* Ident (NamedFields | TupleFields)? ('=' Expr)?
void Parser::parse_variant(Cur& c, Variant& v) const {
  size_t start = c.pos;
  v.attrs = parse_outer_attrs(c);
  v.ident = parse_ident(c);
  if (is_group(c, Delimiter::Brace)) {
    v.fields = parse_named_fields(c);
  } else if (is_group(c, Delimiter::Parenthesis)) {
    v.fields = parse_tuple_fields(c);
  } else {
    // A unit variant gets an empty slice at its position in the stream, while `kind` keeps its
    // default.
    v.fields.tokens = slice(c.pos, c.pos);
  }
  if (is_eq(c)) {
    bump(c);
    v.discriminant = parse_discriminant(c);
  }
  v.tokens = slice(start, c.pos);
}

// DeriveInput: OuterAttribute* Visibility (Struct | Enum | Union)
// Struct: 'struct' Ident Generics (WhereClause? (NamedFields | ';') | TupleFields WhereClause? ';')
// Enum: 'enum' Ident Generics WhereClause? '{' (Variant (',' Variant)* ','?)? '}'
// Union: 'union' Ident Generics WhereClause? NamedFields
DeriveInput Parser::parse_derive_input(Cur& c) const {
  DeriveInput d;
  size_t start = c.pos;
  d.attrs = parse_outer_attrs(c);
  d.vis = parse_vis(c);
  // Null at the end of input, but then none of the keyword tests match and `expected` throws
  // before `kw` is dereferenced.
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
      // A where clause stands before a named body but after a tuple body. Once one has been read,
      // parentheses are no longer accepted, and the error message below leaves them out.
      ds.fields = parse_named_fields(c);
    } else if (!d.generics.where_clause && is_group(c, Delimiter::Parenthesis)) {
      ds.fields = parse_tuple_fields(c);
      if (is_kw(c, "where")) d.generics.where_clause = parse_where(c);
      expect_p(c, ';');
    } else if (is_p(c, ';')) {
      // The `;` is not part of the fields: their slice is empty and sits just before it.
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
    // Commas inside a variant's own fields lie in nested groups and aren't counted: `A, B(u8,
    // u16), C` gives 3.
    de.variants.reserve(count_items(body));
    while (!body.at_end()) {
      parse_variant(body, de.variants.emplace_back());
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
  // Runs from the first attribute through the closing brace or `;`. Tokens after that are left at
  // the cursor for the caller to judge.
  d.tokens = slice(start, c.pos);
  return d;
}

}  // namespace syn::parse_internal
