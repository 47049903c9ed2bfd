// Printing nodes back to tokens. Parsed nodes print their slice; nodes that
// the core builds or rewrites (generics, parameters, where clauses, made-up
// predicates and paths) print from their parts.
#include "syn/syn.h"
#include "tokens/vec.h"

namespace syn {

using tok::Delimiter;
using tok::Spacing;

// Writes syntax nodes back into a token stream and decodes the text of string literals. For many
// nodes a non-empty slice is copied as it stands and the fields are ignored, so changing the
// fields of such a node shows only once its slice is cleared. Without a slice, the print helpers
// rebuild the node from its parts and pass a nesting depth down by value, so siblings do not add
// to each other's count. Generics and where clauses are assembled from fields, reusing stored
// punctuation where it exists. A slice without a source or with an empty range appends nothing.
void to_tokens(const TokenSlice& s, TokenStream& out) {
  if (s.src && s.begin < s.end) out.append_range(*s.src, s.begin, s.end);
}

namespace {

// The written punctuation at `i`, else `ch` alone at the call site.
void punct(TokenStream& out, const tok::Vec<tok::Punct>& written, size_t i, char ch) {
  // Callers printing item i pass `i - 1`, the separator in front of it. Items added after parsing
  // run past the stored list and get a fresh token.
  if (i < written.size()) return out.push(written[i]);
  out.push_punct(ch);
}
void punct(TokenStream& out, const tok::Punct& written, char ch) {
  // A zero `ch` means that no punctuation was stored.
  if (written.ch) return out.push(written);
  out.push_punct(ch);
}

void push_path_sep(TokenStream& out, Span span = {}) {
  // The first colon must be Joint, or the pair would read as two separate colons and not as `::`.
  out.push_punct(':', Spacing::Joint, span);
  out.push_punct(':', Spacing::Alone, span);
}

// Parsed nodes print their slice; only trees the core assembles recurse, a
// level where the parser counts one, so that whatever the parser accepts
// prints, and the rest fails at the node's first token.
void descend(int& depth, Span at) {
  // `depth` refers to the calling function's own copy, so the increase lasts for that call and
  // what it prints beneath it, and is gone when it returns.
  if (++depth > tok::kMaxNesting) throw Error::new_at(at, "nesting too deep");
}

void print_type(const Type& t, TokenStream& out, int depth);
void print_path(const Path& p, TokenStream& out, int depth);
void print_bound(const TypeParamBound& b, TokenStream& out, int depth);

void print_generic_argument(const GenericArgument& a, TokenStream& out, int depth) {
  if (!a.tokens.empty()) return to_tokens(a.tokens, out);
  switch (a.kind) {
    case GenericArgument::Kind::Lifetime: to_tokens(a.lifetime, out); break;
    case GenericArgument::Kind::Type:
      if (!a.ty.empty()) print_type(a.ty.front(), out, depth);
      break;
    default: break;  // only parsed forms carry these
  }
}

void print_args(const PathArguments& a, TokenStream& out, int depth, Span at) {
  // A segment without arguments costs no level, just as parse_segment takes a guard only inside
  // its argument lists.
  if (a.kind != PathArguments::Kind::None) descend(depth, at);
  switch (a.kind) {
    case PathArguments::Kind::None: return;
    case PathArguments::Kind::AngleBracketed:
      if (a.turbofish) push_path_sep(out);
      out.push_punct('<');
      for (size_t i = 0; i < a.args.size(); ++i) {
        if (i) out.push_punct(',');
        print_generic_argument(a.args[i], out, depth);
      }
      out.push_punct('>');
      return;
    case PathArguments::Kind::Parenthesized: {
      // The returned handle has to go to close_group after the content is pushed; whatever is
      // pushed in between lands inside the group.
      size_t g = out.open_group(Delimiter::Parenthesis);
      for (size_t i = 0; i < a.inputs.size(); ++i) {
        if (i) out.push_punct(',');
        print_type(a.inputs[i], out, depth);
      }
      out.close_group(g);
      if (!a.output.empty()) {
        out.push_punct('-', Spacing::Joint);
        out.push_punct('>');
        print_type(a.output.front(), out, depth);
      }
      return;
    }
  }
}

void print_plus_list(const tok::Vec<TypeParamBound>& bounds, const tok::Vec<tok::Punct>& plus, TokenStream& out,
                     int depth = 0) {
  for (size_t i = 0; i < bounds.size(); ++i) {
    // With bounds A, B, C and stored pluses p0, p1, B is preceded by p0 and C by p1.
    if (i) punct(out, plus, i - 1, '+');
    print_bound(bounds[i], out, depth);
  }
  // As many pluses as bounds means the source ended in `+`. If a bound is added later, that plus
  // becomes the separator before it: one bound with one plus prints `A +`, and after adding B it
  // prints `A + B`.
  if (!bounds.empty() && plus.size() >= bounds.size()) out.push(plus[bounds.size() - 1]);
}

void print_lifetime_list(const tok::Vec<Lifetime>& lts, const tok::Vec<tok::Punct>& plus, TokenStream& out) {
  for (size_t i = 0; i < lts.size(); ++i) {
    if (i) punct(out, plus, i - 1, '+');
    to_tokens(lts[i], out);
  }
  // The trailing rule of print_plus_list, applied to lifetimes.
  if (!lts.empty() && plus.size() >= lts.size()) out.push(plus[lts.size() - 1]);
}

void print_attrs(const tok::Vec<Attribute>& attrs, TokenStream& out) {
  for (const auto& a : attrs) to_tokens(a, out);
}

// `with_defaults` false: the impl form.
void print_param(const GenericParam& p, TokenStream& out, bool with_defaults) {
  print_attrs(p.attrs, out);
  switch (p.kind) {
    case GenericParam::Kind::Lifetime:
      to_tokens(p.lifetime, out);
      // The flag keeps the colon of a parameter written as `'a:` with no bounds, and the second
      // test supplies one when bounds were added to a parameter that had none.
      if (p.colon || !p.lifetime_bounds.empty()) {
        punct(out, p.colon_token, ':');
        print_lifetime_list(p.lifetime_bounds, p.plus_tokens, out);
      }
      break;
    case GenericParam::Kind::Type:
      out.push(p.ident);
      if (p.colon || !p.bounds.empty()) {
        punct(out, p.colon_token, ':');
        print_plus_list(p.bounds, p.plus_tokens, out);
      }
      // Rust rejects parameter defaults in an impl header, so that form leaves them out.
      if (with_defaults && !p.default_ty.empty()) {
        punct(out, p.eq_token, '=');
        to_tokens(p.default_ty.front(), out);
      }
      break;
    case GenericParam::Kind::Const:
      out.push_ident("const", p.const_token);
      out.push(p.ident);
      punct(out, p.colon_token, ':');
      if (!p.const_ty.empty()) to_tokens(p.const_ty.front(), out);
      if (with_defaults && p.default_expr) {
        punct(out, p.eq_token, '=');
        to_tokens(*p.default_expr, out);
      }
      break;
  }
}

void print_params(const Generics& g, TokenStream& out, bool with_defaults, bool trailing) {
  // No parameters means no angle brackets either, so an empty list never prints `<>`.
  if (g.params.empty()) return;
  // Only the declaration form restores the written spacing and trailing comma. A list written `<A,
  // B,>` stores two commas for two parameters and prints the same way, while the impl form gives
  // `<A, B>`.
  out.push_punct('<', trailing ? g.lt_spacing : Spacing::Alone, g.lt_token);
  for (size_t i = 0; i < g.params.size(); ++i) {
    if (i) punct(out, g.comma_tokens, i - 1, ',');
    print_param(g.params[i], out, with_defaults);
  }
  if (trailing && g.comma_tokens.size() >= g.params.size())
    out.push(g.comma_tokens[g.params.size() - 1]);
  out.push_punct('>', trailing ? g.gt_spacing : Spacing::Alone, g.gt_token);
}

}  // namespace

void to_tokens(const Lifetime& l, TokenStream& out) {
  // A lifetime is two tokens in a Rust token stream, and the quote must be Joint to bind to the
  // identifier after it.
  out.push_punct('\'', Spacing::Joint, l.apostrophe);
  out.push(l.ident);
}

Lifetime Lifetime::from_text(tok::Str text, Span span) {
  // The quote is optional, so `'a` and `a` give the same lifetime. The quote and the name both get
  // the given span.
  if (!text.empty() && text.front() == '\'') text.remove_prefix(1);
  Lifetime l;
  l.apostrophe = span;
  l.ident = Ident{tok::String(text), false, span};
  return l;
}

const Ident* Path::get_ident() const {
  // Null for `::a`, `a::b` and `a<T>`; only a lone segment without arguments counts. The pointer
  // refers into `segments`, so it is valid only while that vector is unchanged.
  if (leading_colon || segments.size() != 1 || segments[0].arguments.kind != PathArguments::Kind::None)
    return nullptr;
  return &segments[0].ident;
}

bool Path::is_ident(tok::Str name) const {
  const Ident* id = get_ident();
  // A raw identifier does not match, even when its name is equal.
  return id && !id->raw && id->name == name;
}

namespace {

void print_path(const Path& p, TokenStream& out, int depth) {
  if (!p.tokens.empty()) return to_tokens(p.tokens, out);
  for (size_t i = 0; i < p.segments.size(); ++i) {
    // For the first segment only a leading colon causes `::`; later segments always get one.
    if (i || p.leading_colon) push_path_sep(out);
    out.push(p.segments[i].ident);
    print_args(p.segments[i].arguments, out, depth, p.segments[i].ident.span);
  }
}

void print_bound(const TypeParamBound& b, TokenStream& out, int depth) {
  if (!b.tokens.empty()) return to_tokens(b.tokens, out);
  if (b.kind == TypeParamBound::Kind::Lifetime) return to_tokens(b.lifetime, out);
  // parse_bound holds a level for each bound, so one is counted here too. It is skipped for
  // lifetimes and sliced bounds, which do not recurse.
  descend(depth, b.path.segments.empty() ? Span{} : b.path.segments.front().ident.span);
  // From its parts a trait bound prints only `?` and the path. A `for<...>` list or a `const`
  // appears only through the slice.
  if (b.maybe) out.push_punct('?');
  print_path(b.path, out, depth);
}

// The first span of the type's own or nearest inner node that has one.
Span first_span(const Type* t) {
  // A loop and not recursion, because it is called for trees that are already too deep. It follows
  // the first element at each level and gives an empty span when it reaches a type without
  // elements.
  for (;;) {
    if (!t->tokens.empty()) return (*t->tokens.src)[t->tokens.begin].span;
    if (t->kind == Type::Kind::Path && !t->path.segments.empty()) return t->path.segments.front().ident.span;
    if (t->elems.empty()) return Span{};
    t = &t->elems.front();
  }
}

void print_type(const Type& t, TokenStream& out, int depth) {
  if (!t.tokens.empty()) return to_tokens(t.tokens, out);
  // The same limit as in descend, tested before the increase so that first_span walks the tree
  // only when there is an error to report. Types with a slice have returned above and are not
  // limited.
  if (depth >= tok::kMaxNesting) throw Error::new_at(first_span(&t), "nesting too deep");
  ++depth;
  // Types the core assembles itself.
  switch (t.kind) {
    case Type::Kind::Path: print_path(t.path, out, depth); break;
    case Type::Kind::Reference:
      out.push_punct('&');
      if (t.lifetime) to_tokens(*t.lifetime, out);
      if (t.mutability) out.push_ident("mut");
      if (!t.elems.empty()) print_type(t.elems.front(), out, depth);
      break;
    case Type::Kind::Slice: case Type::Kind::Paren: {
      size_t g = out.open_group(t.kind == Type::Kind::Slice ? Delimiter::Bracket : Delimiter::Parenthesis);
      if (!t.elems.empty()) print_type(t.elems.front(), out, depth);
      out.close_group(g);
      break;
    }
    case Type::Kind::Group: {
      // The invisible delimiter keeps the inner type together as one unit without adding
      // parentheses to the output.
      size_t g = out.open_group(Delimiter::None);
      if (!t.elems.empty()) print_type(t.elems.front(), out, depth);
      out.close_group(g);
      break;
    }
    case Type::Kind::Tuple: {
      size_t g = out.open_group(Delimiter::Parenthesis);
      for (size_t i = 0; i < t.elems.size(); ++i) {
        if (i) out.push_punct(',');
        print_type(t.elems[i], out, depth);
      }
      // `(A)` would read back as a parenthesized type, so a one-element tuple needs its comma. An
      // empty tuple prints `()`.
      if (t.elems.size() == 1) out.push_punct(',');
      out.close_group(g);
      break;
    }
    case Type::Kind::Never: out.push_punct('!'); break;
    case Type::Kind::Infer: out.push_ident("_"); break;
    case Type::Kind::TraitObject: case Type::Kind::ImplTrait:
      out.push_ident(t.kind == Type::Kind::ImplTrait ? "impl" : "dyn");
      // The empty list means each `+` is newly made, and none can trail.
      print_plus_list(t.bounds, tok::Vec<tok::Punct>{}, out, depth);
      break;
    // Pointers, arrays, bare fns and macros can be printed only from a slice, so reaching this
    // point without one is an internal error and not a user error.
    default:
      throw tok::InternalError("cannot print an unparsed type of this kind");
  }
}

}  // namespace

void to_tokens(const Path& p, TokenStream& out) { print_path(p, out, 0); }
void to_tokens(const TypeParamBound& b, TokenStream& out) { print_bound(b, out, 0); }
void to_tokens(const Type& t, TokenStream& out) { print_type(t, out, 0); }

void to_tokens(const ExprPath& p, TokenStream& out) {
  if (!p.tokens.empty()) return to_tokens(p.tokens, out);
  to_tokens(p.path, out);
}

void to_tokens(const Lit& l, TokenStream& out) {
  // `true` and `false` are identifiers in a Rust token stream, not literal tokens.
  if (l.kind == Lit::Kind::Bool) return out.push_ident(l.token.text, l.token.span);
  out.push(l.token);
}

void to_tokens(const NestedMeta& m, TokenStream& out) {
  if (m.is_lit()) return to_tokens(m.lit, out);
  // A non-literal item must hold a meta, since `front` is called without a test for emptiness.
  to_tokens(m.meta.front(), out);
}

// Meta and Attribute have no form built from parts: with an empty slice they append nothing.
void to_tokens(const Meta& m, TokenStream& out) { to_tokens(m.tokens, out); }
void to_tokens(const Attribute& a, TokenStream& out) { to_tokens(a.tokens, out); }

WherePredicate WherePredicate::bound(const Type& bounded, const Path& bound) {
  WherePredicate p;
  // Both arguments are copied. The predicate sets no slice of its own and so prints from its
  // parts, while the copied type and path may still print from theirs: type `T` and path `Clone`
  // give `T: Clone`.
  p.bounded_ty.push_back(bounded);
  TypeParamBound b;
  b.kind = TypeParamBound::Kind::Trait;
  b.path = bound;
  p.bounds.push_back(std::move(b));
  return p;
}

void to_tokens(const WherePredicate& p, TokenStream& out) {
  if (!p.tokens.empty()) return to_tokens(p.tokens, out);
  if (!p.bound_lifetimes.empty()) {
    out.push_ident("for");
    out.push_punct('<');
    for (size_t i = 0; i < p.bound_lifetimes.size(); ++i) {
      if (i) out.push_punct(',');
      to_tokens(p.bound_lifetimes[i], out);
    }
    out.push_punct('>');
  }
  if (p.is_lifetime) {
    to_tokens(p.lifetime, out);
  } else if (!p.bounded_ty.empty()) {
    to_tokens(p.bounded_ty.front(), out);
  }
  // The colon is written even when there are no bounds; `T:` is a valid Rust predicate.
  out.push_punct(':');
  print_plus_list(p.bounds, tok::Vec<tok::Punct>{}, out);
}

WhereClause& Generics::make_where_clause() {
  // Creates the clause on first use and later returns the same one. Asking for it and adding
  // nothing is harmless to the output, since a clause without predicates prints nothing.
  if (!where_clause) where_clause.emplace();
  return *where_clause;
}

void to_tokens(const GenericParam& p, TokenStream& out) { print_param(p, out, true); }

void to_tokens(const Generics& g, TokenStream& out) { print_params(g, out, true, true); }

void to_tokens(const Generics::ImplGenerics& g, TokenStream& out) { print_params(*g.g, out, false, false); }

void to_tokens(const Generics::TypeGenerics& tg, TokenStream& out) {
  const Generics& g = *tg.g;
  if (g.params.empty()) return;
  if (tg.turbofish) push_path_sep(out);
  out.push_punct('<', Spacing::Alone, g.lt_token);
  // Names only, for use as arguments: `<'a, T: X, const N: usize>` becomes `<'a, T, N>`. A
  // trailing comma from the source is not repeated.
  for (size_t i = 0; i < g.params.size(); ++i) {
    if (i) punct(out, g.comma_tokens, i - 1, ',');
    const GenericParam& p = g.params[i];
    if (p.kind == GenericParam::Kind::Lifetime) {
      to_tokens(p.lifetime, out);
    } else {
      out.push(p.ident);
    }
  }
  out.push_punct('>', Spacing::Alone, g.gt_token);
}

void to_tokens(const Generics::WhereView& wv, TokenStream& out) {
  const auto& w = wv.g->where_clause;
  // Also drops the keyword of a `where` that has no predicates.
  if (!w || w->predicates.empty()) return;
  out.push_ident("where", w->where_token);
  for (size_t i = 0; i < w->predicates.size(); ++i) {
    if (i) punct(out, w->comma_tokens, i - 1, ',');
    to_tokens(w->predicates[i], out);
  }
  // A comma for every predicate means the source had a trailing one, the same rule as for the
  // generic parameters.
  if (w->comma_tokens.size() >= w->predicates.size())
    out.push(w->comma_tokens[w->predicates.size() - 1]);
}

// For these four the slice is the only source, so edits to their fields do not reach the output.
void to_tokens(const Field& f, TokenStream& out) { to_tokens(f.tokens, out); }
void to_tokens(const Fields& f, TokenStream& out) { to_tokens(f.tokens, out); }
void to_tokens(const Variant& v, TokenStream& out) { to_tokens(v.tokens, out); }
void to_tokens(const DeriveInput& d, TokenStream& out) { to_tokens(d.tokens, out); }

// Lit::value ------------------------------------------------------------

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // A negative result marks a character that is not a hex digit; callers test for it before using
  // the value.
  return -1;
}

void push_utf8(tok::String& out, uint32_t cp) {
  // The caller must have excluded surrogates and values above 0x10FFFF. U+20AC takes the
  // three-byte branch: 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C give E2 82 AC.
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// The content of a "..." or r#"..."# literal; the source text of any other.
tok::String unquote(tok::Str s) {
  if (!s.empty() && s[0] == 'r') {
    size_t hashes = 1;
    while (hashes < s.size() && s[hashes] == '#') ++hashes;
    // The count began at 1 to step over the `r`. For `r#"a"#` the scan stops at 2, so there is one
    // hash, the opening quote is at index 2, the closing `"#` is found at 4, and one character is
    // returned.
    hashes -= 1;
    size_t open = 1 + hashes;
    if (open >= s.size() || s[open] != '"') return tok::String(s);
    tok::String closing = "\"" + tok::String(hashes, '#');
    size_t close = s.rfind(closing);
    // When the quote has no partner, as in `r"`, the search finds the opening quote itself, and
    // the source text is returned.
    if (close == tok::Str::npos || close <= open) return tok::String(s);
    return tok::String(s.substr(open + 1, close - open - 1));
  }
  if (s.empty() || s[0] != '"') return tok::String(s);
  // Searching from the end leaves out a suffix after the closing quote. A result of 0 means there
  // is only the opening quote.
  size_t close = s.rfind('"');
  if (close == 0) return tok::String(s);
  tok::Str body = s.substr(1, close - 1);
  tok::String out;
  out.reserve(body.size());
  for (size_t i = 0; i < body.size(); ++i) {
    char c = body[i];
    if (c == '\r' && i + 1 < body.size() && body[i + 1] == '\n') continue;  // CRLF reads as LF
    // A backslash as the very last character has nothing to escape and is copied as it is.
    if (c != '\\' || i + 1 >= body.size()) {
      out.push_back(c);
      continue;
    }
    char e = body[++i];
    switch (e) {
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 't': out.push_back('\t'); break;
      case '0': out.push_back('\0'); break;
      case '\\': out.push_back('\\'); break;
      case '\'': out.push_back('\''); break;
      case '"': out.push_back('"'); break;
      case 'x':
        if (i + 2 < body.size() && hex_digit(body[i + 1]) >= 0 && hex_digit(body[i + 2]) >= 0) {
          // `\x41` gives 4 * 16 + 1 = 65, the letter A. The loop's own increment then moves past
          // the second digit.
          out.push_back(static_cast<char>(hex_digit(body[i + 1]) * 16 + hex_digit(body[i + 2])));
          i += 2;
        }
        break;
      case 'u': {
        size_t j = i + 1;
        if (j < body.size() && body[j] == '{') {
          uint32_t cp = 0;
          size_t k = j + 1;
          for (; k < body.size() && body[k] != '}'; ++k) {
            int d = hex_digit(body[k]);
            if (d >= 0 && cp <= 0x10FFFF) cp = cp * 16 + d;
          }
          if (cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) push_utf8(out, cp);
          // Stops on the closing brace so that the loop's increment moves past it. Without a brace
          // it stops on the last character, which ends the decoding.
          i = k < body.size() ? k : body.size() - 1;
        }
        break;
      }
      case '\n': case '\r':
        // A line continuation: the break and the leading whitespace vanish.
        while (i + 1 < body.size() &&
               (body[i + 1] == ' ' || body[i + 1] == '\t' || body[i + 1] == '\n' || body[i + 1] == '\r'))
          ++i;
        break;
      default:
        // An unknown escape is kept as written, with its backslash.
        out.push_back('\\');
        out.push_back(e);
    }
  }
  return out;
}

}  // namespace

tok::String Lit::value() const {
  // Only string literals are decoded; any other kind, numbers and characters included, gives its
  // token text unchanged.
  if (kind == Kind::Str) return unquote(token.text);
  return token.text;
}

}  // namespace syn
