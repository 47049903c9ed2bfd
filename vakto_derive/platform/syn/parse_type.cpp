// Paths, types and bounds.
#include "syn/parse_internal.h"
#include "tokens/vec.h"

namespace syn::parse_internal {

// Reads Rust paths, types, generic arguments and bounds by recursive descent, moving a cursor over
// the tokens and filling a node that the caller passes in. Types are chosen by their first token;
// path types go through the segment and path-tail routines, which lead back to types through
// generic arguments and bounds. Where the next token alone does not settle the form, a copy of the
// cursor looks ahead and is assigned back once the form is certain. Groups are read through a
// second cursor from `enter`, which leaves the outer one past the group. Most nodes also record
// the token slice they cover, and some syntax is kept nowhere else.
bool Parser::is_segment_start(const Cur& c) const {
  const Token* x = tk(c);
  return x && x->is_ident() && (x->raw() || is_path_keyword(x->text) || !is_strict_keyword(x->text)) &&
         x->text != "_";
}

// PathSegment: SegmentIdent ('::'? '<' GenericArgs '>' | '(' Types ')' ('->' TypeNoBounds)?)?
void Parser::parse_segment(Cur& c, PathMode m, PathSegment& s) const {
  const Token* x = tk(c);
  // Mod mode accepts an identifier of any kind, keywords included. The other modes refuse `_` and
  // strict keywords, except path keywords and raw identifiers.
  if (m == PathMode::Mod) {
    if (!x || !x->is_ident()) expected(c, "identifier");
  } else if (!is_segment_start(c)) {
    expected(c, "identifier");
  }
  s.ident = ident_of(*x);
  bump(c);
  if (m == PathMode::Type) {
    // Only Type mode takes `Vec<u8>` without `::`; elsewhere `<` is left unread, since it may be a
    // comparison. A joint `<=` is an operator even in Type mode, so it stays for the caller.
    if (is_p(c, '<') && !is_joint2(c, '<', '=')) {
      parse_angle_args(c, s.arguments);
    } else if (is_group(c, Delimiter::Parenthesis)) {
      parse_paren_args(c, s.arguments);
    }
  }
}

// Path: '::'? PathSegment ('::' PathSegment)*
void Parser::parse_path(Cur& c, PathMode m, Path& p) const {
  size_t start = c.pos;
  // The count only sizes the vector. The loop in continue_path decides how many segments there
  // really are.
  p.segments.reserve(count_segments(c));
  if (is_path_sep(c)) {
    p.leading_colon = true;
    bump(c);
    bump(c);
  }
  parse_segment(c, m, p.segments.emplace_back());
  continue_path(c, p, m);
  p.tokens = slice(start, c.pos);
}

// PathTail: ('::' ('<' GenericArgs '>' | PathSegment))*
void Parser::continue_path(Cur& c, Path& p, PathMode m) const {
  // `after` steps over the two colon tokens while `c` stays put, so the errors below point at the
  // token following `::`.
  while (is_path_sep(c)) {
    Cur after = c;
    bump(after);
    bump(after);
    if (m != PathMode::Mod && is_p(after, '<')) {
      // Reached for input like `<T>::<u8>`, where parse_qpath calls with no segment yet and the
      // arguments would have no owner.
      if (p.segments.empty()) fail(after, "expected identifier");
      PathArguments& args = p.segments.back().arguments;
      // A segment holds one argument list, so the second list in `Vec<u8>::<u8>` is refused
      // instead of being merged into the first.
      if (args.kind != PathArguments::Kind::None) fail(after, "unexpected token");
      c = after;
      parse_angle_args(c, args);
      // Lets print_args write the `::` again when the path is printed from its parts.
      args.turbofish = true;
      continue;
    }
    c = after;
    parse_segment(c, m, p.segments.emplace_back());
  }
}

// GenericArgs: '<' (GenericArgument (',' GenericArgument)* ','?)? '>'
void Parser::parse_angle_args(Cur& c, PathArguments& a) const {
  Depth guard(*this, c);
  a.kind = PathArguments::Kind::AngleBracketed;
  expect_p(c, '<');
  // Testing for `>` at the top accepts both `<>` and a trailing comma: in `<A, B,>` the comma
  // after `B` is consumed and the next test ends the loop.
  while (!is_p(c, '>')) {
    parse_generic_argument(c, a.args.emplace_back());
    if (is_p(c, '>')) break;
    if (!is_p(c, ',')) expected(c, "`,` or `>`");
    bump(c);
  }
  // Takes a single `>`, so in `Vec<Vec<u8>>` the inner list consumes the first one and the outer
  // list the second.
  bump(c);
}

// ParenArgs: '(' (Type (',' Type)* ','?)? ')' ('->' TypeNoBounds)?
void Parser::parse_paren_args(Cur& c, PathArguments& a) const {
  Depth guard(*this, c);
  a.kind = PathArguments::Kind::Parenthesized;
  Cur body = enter(c);
  while (!body.at_end()) {
    push_type(a.inputs, body, true);
    if (body.at_end()) break;
    expect_p(body, ',');
  }
  if (is_arrow(c)) {
    bump(c);
    bump(c);
    // No `+` is allowed in the return type: in `Fn() -> A + B` the output is `A`, and `+ B` is
    // left for the enclosing bound list.
    push_type(a.output, c, false);
  }
}

// GenericArgument: Lifetime | ConstArg | Ident GenericArgs? ('=' (Type | ConstArg) | ':' TypeParamBounds) | Type
void Parser::parse_generic_argument(Cur& c, GenericArgument& a) const {
  size_t start = c.pos;
  if (is_lifetime(c)) {
    a.kind = GenericArgument::Kind::Lifetime;
    a.lifetime = parse_lifetime(c);
  } else if (is_const_arg_start(c)) {
    a.kind = GenericArgument::Kind::Const;
    // The value gets no node of its own. It survives only in `a.tokens`, set at the end, and that
    // slice is what gets printed.
    skip_const_arg(c);
  } else if (const Token* x = tk(c); x && x->is_group() && x->delimiter() == Delimiter::None) {
    // An invisible group may wrap a constant or a type, so its content is inspected through a
    // probe. A constant is skipped whole by taking the probe's position; for a type, `c` still
    // stands on the group and parse_type enters it again.
    Cur probe = c;
    Cur body = enter(probe);
    if (is_const_arg_start(body)) {
      a.kind = GenericArgument::Kind::Const;
      c = probe;
    } else {
      a.kind = GenericArgument::Kind::Type;
      push_type(a.ty, c, true);
    }
  } else if (is_ident_tok(c)) {
    // Parse the segment once, then decide: a binding, or the start of a type.
    PathSegment seg;
    parse_segment(c, PathMode::Type, seg);
    // A name with parenthesized arguments, such as `Fn(A)`, cannot be the left side of a binding
    // or constraint, so it always continues as a type.
    bool plain = seg.arguments.kind != PathArguments::Kind::Parenthesized;
    if (plain && is_eq(c)) {
      bump(c);
      a.ident = std::move(seg.ident);
      a.generics = std::move(seg.arguments.args);
      if (is_const_arg_start(c)) {
        a.kind = GenericArgument::Kind::AssocConst;
        skip_const_arg(c);
      } else {
        a.kind = GenericArgument::Kind::AssocType;
        push_type(a.ty, c, true);
      }
    } else if (plain && is_colon(c)) {
      bump(c);
      a.kind = GenericArgument::Kind::Constraint;
      a.ident = std::move(seg.ident);
      a.generics = std::move(seg.arguments.args);
      // At least one bound must follow the colon, and a `+` must be followed by another bound,
      // because empty lists are not allowed here.
      parse_bound_list(c, true, false, a.bounds);
    } else {
      a.kind = GenericArgument::Kind::Type;
      Type& t = a.ty.emplace_back();
      t.path.segments.push_back(std::move(seg));
      // `start` lies before the segment already consumed, so the slices of the path and the type
      // cover it too.
      finish_path_type(c, start, true, t);
    }
  } else {
    a.kind = GenericArgument::Kind::Type;
    push_type(a.ty, c, true);
  }
  a.tokens = slice(start, c.pos);
}

// QualifiedPath: '<' Type ('as' TypePath)? '>' '::' PathSegment ('::' PathSegment)*
void Parser::parse_qpath(Cur& c, tok::Opt<QSelf>& qself, Path& path, PathMode m) const {
  size_t start = c.pos;
  expect_p(c, '<');
  QSelf q;
  push_type(q.ty, c, false);
  if (is_kw(c, "as")) {
    bump(c);
    parse_path(c, PathMode::Type, path);
    // Marks where the trait path ends. For `<T as a::B>::C` the position is 2, and continue_path
    // then appends `C` as the third segment.
    q.position = path.segments.size();
  }
  expect_p(c, '>');
  if (!is_path_sep(c)) expected(c, "`::`");
  continue_path(c, path, m);
  // continue_path can succeed without adding a segment: in `<T as Tr>::<u8>` the arguments attach
  // to `Tr`, the count stays 1 and equals the position, so the input is rejected here.
  if (path.segments.size() == q.position) expected(c, "`::`");
  qself = std::move(q);
  // Replaces the slice parse_path stored for the trait alone with one that starts at the opening
  // `<`.
  path.tokens = slice(start, c.pos);
}

// Type: TypeNoBounds | TypePath ('+' TypeParamBound)+ | 'dyn' TypeParamBounds | 'impl' TypeParamBounds
void Parser::parse_type(Cur& c, bool allow_plus, Type& t) const {
  // Types nest through this function, so each call holds one level of the nesting limit until it
  // returns. `allow_plus` tells whether `A + B` may be read as one type; when false, the `+` stays
  // unread for the caller.
  Depth guard(*this, c);
  size_t start = c.pos;
  const Token* x = tk(c);
  if (!x) expected(c, "type");
  if (x->is_group()) {
    switch (x->delimiter()) {
      case Delimiter::None: {
        t.kind = Type::Kind::Group;
        Cur body = enter(c);
        push_type(t.elems, body, true);
        expect_end(body);
        break;
      }
      case Delimiter::Parenthesis: {
        Cur body = enter(c);
        t.kind = Type::Kind::Tuple;
        // `()` stays a tuple without elements and `(A)` becomes Paren. For `(A,)` the body is not
        // at its end after `A`, so the comma is taken, the loop finds nothing more, and the kind
        // stays Tuple with one element.
        if (!body.at_end()) {
          push_type(t.elems, body, true);
          if (body.at_end()) {
            t.kind = Type::Kind::Paren;
          } else {
            expect_p(body, ',');
            while (!body.at_end()) {
              push_type(t.elems, body, true);
              if (body.at_end()) break;
              expect_p(body, ',');
            }
          }
        }
        break;
      }
      case Delimiter::Bracket: {
        Cur body = enter(c);
        push_type(t.elems, body, true);
        if (body.at_end()) {
          t.kind = Type::Kind::Slice;
        } else {
          expect_p(body, ';');
          if (body.at_end()) expected(body, "expression");
          t.kind = Type::Kind::Array;
          // The array length is not parsed. All tokens after the `;` are kept as a slice, which
          // only has to be non-empty.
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
    // The referent binds tighter than `+`: for `&dyn A + B` only `&dyn A` is consumed here.
    push_type(t.elems, c, false);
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
    push_type(t.elems, c, false);
  } else if (x->is_punct('!')) {
    t.kind = Type::Kind::Never;
    bump(c);
  } else if (x->is_punct('<')) {
    t.kind = Type::Kind::Path;
    parse_qpath(c, t.qself, t.path, PathMode::Type);
  } else if (x->is_punct('?') || x->is_punct('~')) {
    t.kind = Type::Kind::TraitObject;
    parse_bound_list(c, allow_plus, false, t.bounds);
  } else if (x->is_ident("_")) {
    t.kind = Type::Kind::Infer;
    bump(c);
  } else if (x->is_ident("dyn")) {
    // TypeTraitObject: 'dyn' TypeParamBounds
    t.kind = Type::Kind::TraitObject;
    bump(c);
    parse_bound_list(c, allow_plus, false, t.bounds);
  } else if (x->is_ident("impl")) {
    // TypeImplTrait: 'impl' TypeParamBounds
    t.kind = Type::Kind::ImplTrait;
    bump(c);
    parse_bound_list(c, allow_plus, false, t.bounds);
  } else if (x->is_ident("fn") || x->is_ident("unsafe") || x->is_ident("extern")) {
    parse_bare_fn(c, t);
  } else if (x->is_ident("for")) {
    tok::Vec<Lifetime> lts = parse_for_lifetimes(c);
    if (is_kw(c, "fn") || is_kw(c, "unsafe") || is_kw(c, "extern")) {
      t.bound_lifetimes = std::move(lts);
      parse_bare_fn(c, t);
    } else {
      // A higher-ranked trait object written without `dyn`.
      t.kind = Type::Kind::TraitObject;
      // Rewinds to `for`, because parse_bound reads the lifetimes itself and stores them on the
      // bound. The list in `lts` is dropped.
      c.pos = start;
      parse_bound_list(c, allow_plus, false, t.bounds);
    }
  } else if (is_segment_start(c) || is_path_sep(c)) {
    t.path.segments.reserve(count_segments(c));
    if (is_path_sep(c)) {
      t.path.leading_colon = true;
      bump(c);
      bump(c);
    }
    parse_segment(c, PathMode::Type, t.path.segments.emplace_back());
    finish_path_type(c, start, allow_plus, t);
    // Returns early because finish_path_type has already set the kind and the slice, including for
    // macros and trait objects.
    return;
  } else {
    expected(c, "type");
  }
  t.tokens = slice(start, c.pos);
}

// TypePathTail: PathTail ('!' DelimGroup | ('+' TypeParamBound)+)?
void Parser::finish_path_type(Cur& c, size_t start, bool allow_plus, Type& t) const {
  // The caller must already have put the first segment into `t.path`, with `start` at the first
  // token of the type.
  Path& p = t.path;
  continue_path(c, p, PathMode::Type);
  p.tokens = slice(start, c.pos);
  if (is_p(c, '!')) {
    // The `!` is consumed only if a visible group follows; otherwise `c` stays before it. The
    // macro's content is not entered and lives only in the slice.
    Cur probe = c;
    bump(probe);
    const Token* g = tk(probe);
    if (g && g->is_group() && g->delimiter() != Delimiter::None) {
      bump(probe);
      c = probe;
      t.kind = Type::Kind::Macro;
      t.tokens = slice(start, c.pos);
      return;
    }
  }
  if (allow_plus && is_p(c, '+')) {
    t.kind = Type::Kind::TraitObject;
    TypeParamBound& b = t.bounds.emplace_back();
    b.kind = TypeParamBound::Kind::Trait;
    // For `A + B` the path just read becomes the first bound. Its slice is copied before the move,
    // and `p`, which refers to `t.path`, is then reset so the type no longer carries a path.
    b.tokens = p.tokens;
    b.path = std::move(p);
    p = Path{};
    bump(c);
    parse_bound_list(c, true, false, t.bounds);
    t.tokens = slice(start, c.pos);
    return;
  }
  t.kind = Type::Kind::Path;
  t.tokens = slice(start, c.pos);
}

// ForLifetimes: 'for' '<' (LifetimeParam (',' LifetimeParam)* ','?)? '>'
tok::Vec<Lifetime> Parser::parse_for_lifetimes(Cur& c) const {
  tok::Vec<Lifetime> out;
  // Taken without a check, so callers must stand on `for`.
  bump(c);  // `for`
  expect_p(c, '<');
  while (!is_p(c, '>')) {
    parse_outer_attrs(c);
    out.push_back(parse_lifetime(c));
    if (is_colon(c)) {
      bump(c);
      // Attributes and bounds, as in `'a: 'b`, are stepped over and not returned. They remain only
      // in the slice of the node that encloses the list.
      parse_lifetime_bounds(c, nullptr);
    }
    if (is_p(c, '>')) break;
    expect_p(c, ',');
  }
  bump(c);
  return out;
}

// TypeBareFn: ForLifetimes? 'unsafe'? ('extern' Abi?)? 'fn' '(' BareFnArgs ')' ('->' TypeNoBounds)?
void Parser::parse_bare_fn(Cur& c, Type& t) const {
  t.kind = Type::Kind::BareFn;
  // `unsafe`, `extern` and the ABI literal set no field; they are kept only through the slice
  // parse_type records. A bare fn therefore cannot be printed from its parts.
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
    // `...` must come last: at most one comma may follow it before the parameter list ends.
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
      // Tells a parameter name from a path. In `x: T` one colon follows and the name is skipped
      // without being stored; in `a::T` the probe sees `::`, so `body` stays on `a` and the type
      // starts there.
      if (!is_path_sep(probe)) {
        if (!x->raw() && x->text != "_" && is_strict_keyword(x->text)) expected(body, "identifier");
        body = probe;
        bump(body);
      }
    }
    push_type(t.elems, body, true);
    if (body.at_end()) break;
    expect_p(body, ',');
  }
  if (is_arrow(c)) {
    bump(c);
    bump(c);
    push_type(t.output, c, false);
  }
}

bool Parser::is_bound_start(const Cur& c) const {
  const Token* x = tk(c);
  if (!x) return false;
  if (is_lifetime(c) || x->is_punct('?') || x->is_punct('~') || is_path_sep(c)) return true;
  // Consumes nothing; parse_bound_list asks this before each bound. An invisible group counts as a
  // start, just like parentheses.
  if (x->is_group()) return x->delimiter() == Delimiter::Parenthesis || x->delimiter() == Delimiter::None;
  return x->is_ident("for") || x->is_ident("const") || is_segment_start(c);
}

// TypeParamBounds: TypeParamBound ('+' TypeParamBound)* '+'?
// With `allow_plus` false only one bound is taken.
void Parser::parse_bound_list(Cur& c, bool allow_plus, bool allow_empty, tok::Vec<TypeParamBound>& out,
                              tok::Vec<tok::Punct>* plus_spans) const {
  if (!is_bound_start(c)) {
    if (allow_empty) return;
    expected(c, "trait bound");
  }
  parse_bound(c, out.emplace_back());
  while (allow_plus && is_p(c, '+')) {
    // Entry i is the `+` after bound i, so a trailing `+` makes this list as long as the bounds.
    // print_plus_list relies on that to print it again.
    if (plus_spans) plus_spans->push_back(punct_of(*tk(c)));
    bump(c);
    if (!is_bound_start(c)) {
      if (allow_empty) break;  // a trailing `+` where bounds may end
      expected(c, "trait bound");
    }
    parse_bound(c, out.emplace_back());
  }
}

// TypeParamBound: Lifetime | '(' TraitBound ')' | TraitBound
// TraitBound: '?'? ('~'? 'const')? ForLifetimes? TypePath
void Parser::parse_bound(Cur& c, TypeParamBound& b) const {
  Depth guard(*this, c);
  size_t start = c.pos;
  if (is_lifetime(c)) {
    b.kind = TypeParamBound::Kind::Lifetime;
    b.lifetime = parse_lifetime(c);
    b.tokens = slice(start, c.pos);
    return;
  }
  const Token* x = tk(c);
  if (x && x->is_group()) {
    Cur body = enter(c);
    // The inner call fills `b` with a slice of the content only; the assignment below widens it to
    // include the group.
    parse_bound(body, b);
    expect_end(body);
    b.tokens = slice(start, c.pos);
    return;
  }
  if (is_p(c, '?')) {
    b.maybe = true;
    bump(c);
  }
  // `~const` and `const` are accepted but leave no mark on `b` apart from its slice.
  if (is_p(c, '~')) {
    bump(c);
    if (!is_kw(c, "const")) expected(c, "`const`");
    bump(c);
  } else if (is_kw(c, "const")) {
    bump(c);
  }
  if (is_kw(c, "for")) b.bound_lifetimes = parse_for_lifetimes(c);
  b.kind = TypeParamBound::Kind::Trait;
  // Checked here so that the message names a trait bound; parse_path would ask for an identifier.
  if (!is_segment_start(c) && !is_path_sep(c)) expected(c, "trait bound");
  parse_path(c, PathMode::Type, b.path);
  b.tokens = slice(start, c.pos);
}

// LifetimeBounds: (Lifetime ('+' Lifetime)* '+'?)?
tok::Vec<Lifetime> Parser::parse_lifetime_bounds(Cur& c, tok::Vec<tok::Punct>* plus_spans) const {
  tok::Vec<Lifetime> out;
  // Without a lifetime the result is empty. For `'a +` the plus is recorded and consumed, then the
  // loop ends, giving one lifetime and one plus.
  while (is_lifetime(c)) {
    out.push_back(parse_lifetime(c));
    if (!is_p(c, '+')) break;
    if (plus_spans) plus_spans->push_back(punct_of(*tk(c)));
    bump(c);
  }
  return out;
}

}  // namespace syn::parse_internal
