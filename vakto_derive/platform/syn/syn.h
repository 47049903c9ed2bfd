// Syntax tree of a derive input, and the parser that builds it.
//
// Nodes parsed from tokens keep a slice of the stream they came from and
// print back exactly those tokens, spans included. Nodes that the core
// rewrites (generics, their parameters and where clauses, lifetimes) print
// from their parts instead, so that a rewrite shows in the output. Every
// node is a value: copying one copies its children.
#pragma once

#include <new>
#include <type_traits>

#include "tokens/opt.h"
#include "tokens/token.h"
#include "tokens/vec.h"

namespace syn {

using tok::Ident;
using tok::Span;
using tok::TokenStream;

// A counted handle to a stream that nodes parsed from it slice into; null
// when default-made. Not `std::shared_ptr`: its header costs every unit that
// reads this one a quarter second to compile, and the core runs on one
// thread, so the count needs no atomics.
class SharedTokens {
 public:
  SharedTokens() = default;
  explicit SharedTokens(TokenStream s) : p_(new Block{std::move(s), 1}) {}
  SharedTokens(const SharedTokens& o) noexcept : p_(o.p_) {
    if (p_) ++p_->refs;
  }
  SharedTokens(SharedTokens&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  SharedTokens& operator=(SharedTokens o) noexcept {
    Block* old = p_;
    p_ = o.p_;
    o.p_ = old;
    return *this;
  }
  ~SharedTokens() {
    if (p_ && --p_->refs == 0) destroy(p_);
  }
  const TokenStream* get() const { return p_ ? &p_->stream : nullptr; }
  const TokenStream& operator*() const { return p_->stream; }
  const TokenStream* operator->() const { return &p_->stream; }
  explicit operator bool() const { return p_ != nullptr; }
  friend bool operator==(const SharedTokens& a, const SharedTokens& b) { return a.p_ == b.p_; }

 private:
  struct Block {
    TokenStream stream;
    size_t refs;
  };
  static void destroy(Block* b) noexcept;
  Block* p_ = nullptr;
};

// A run of whole token trees [begin, end) of a shared stream.
struct TokenSlice {
  SharedTokens src;
  uint32_t begin = 0;
  uint32_t end = 0;
  bool empty() const { return begin == end; }
};
void to_tokens(const TokenSlice& s, TokenStream& out);

// ---------------------------------------------------------------- errors

struct ErrorMessage {
  Span start;
  Span end;
  tok::String message;
};

// One or more located messages.
struct Error {
  tok::Vec<ErrorMessage> messages;

  static Error new_at(Span span, tok::String message);
  // Located from the first to the last token tree of `tokens`; at the call
  // site when `tokens` is empty.
  static Error new_spanned(const TokenStream& tokens, tok::String message);
  // The first message's text.
  const tok::String& message() const;
  void combine(Error other);
  // `compile_error! { "message" }` per message: the name and `!` at the
  // start span, the braces and the literal at the end span.
  TokenStream to_compile_error() const;
};

// Asking a result for the side it does not hold: an internal error.
[[noreturn]] void throw_wrong_side(bool wanted_value);

// A parse result: a value or an error. A union rather than `std::variant`,
// whose machinery costs every unit that instantiates a result for another
// type a good share of its compile time.
template <class T>
class Result {
 public:
  Result(T value) : ok_(true) { ::new (static_cast<void*>(&value_)) T(std::move(value)); }
  Result(Error error) : ok_(false) { ::new (static_cast<void*>(&error_)) Error(std::move(error)); }
  Result(const Result& o) : ok_(o.ok_) {
    if (ok_) ::new (static_cast<void*>(&value_)) T(o.value_);
    else ::new (static_cast<void*>(&error_)) Error(o.error_);
  }
  Result(Result&& o) noexcept(std::is_nothrow_move_constructible_v<T>) : ok_(o.ok_) {
    if (ok_) ::new (static_cast<void*>(&value_)) T(std::move(o.value_));
    else ::new (static_cast<void*>(&error_)) Error(std::move(o.error_));
  }
  Result& operator=(Result o) noexcept(std::is_nothrow_move_constructible_v<T>) {
    destroy();
    ok_ = o.ok_;
    if (ok_) ::new (static_cast<void*>(&value_)) T(std::move(o.value_));
    else ::new (static_cast<void*>(&error_)) Error(std::move(o.error_));
    return *this;
  }
  ~Result() { destroy(); }
  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  T& value() {
    if (!ok_) throw_wrong_side(true);
    return value_;
  }
  const T& value() const {
    if (!ok_) throw_wrong_side(true);
    return value_;
  }
  T& operator*() { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  Error& error() {
    if (ok_) throw_wrong_side(false);
    return error_;
  }
  const Error& error() const {
    if (ok_) throw_wrong_side(false);
    return error_;
  }

 private:
  void destroy() noexcept {
    if (ok_) value_.~T();
    else error_.~Error();
  }
  union {
    T value_;
    Error error_;
  };
  bool ok_;
};

// ----------------------------------------------------------------- nodes

// Copying, moving and destroying a node walks the whole subtree; those
// members are compiled once (nodes_*.cpp) instead of inline in every unit.
// Copy assignment only where the core assigns a copy: each costs compile
// time whether used or not.
#define VAKTO_SYN_NODE(T)          \
  T();                             \
  T(const T&);                     \
  T(T&&) noexcept;                 \
  T& operator=(const T&) = delete; \
  T& operator=(T&&) noexcept;      \
  ~T();

// `'a`: a joint `'` and an identifier.
struct Lifetime {
  Span apostrophe;
  Ident ident;
  // From text such as "'a", every token at `span`.
  static Lifetime from_text(tok::Str text, Span span = {});
  // The text with its apostrophe.
  tok::String to_string() const { return "'" + ident.name; }
  friend bool operator==(const Lifetime& a, const Lifetime& b) { return a.ident.name == b.ident.name; }
};
void to_tokens(const Lifetime& l, TokenStream& out);

struct Type;
struct Path;
struct TypeParamBound;

struct GenericArgument {
  VAKTO_SYN_NODE(GenericArgument)
  enum class Kind {
    Lifetime,     // 'a
    Type,         // T
    Const,        // 3, { N + 1 }, -1
    AssocType,    // Item = T   (also Item<'a> = T)
    AssocConst,   // N = 3
    Constraint,   // Item: Bound + Bound
  };
  Kind kind = Kind::Type;
  TokenSlice tokens;
  Lifetime lifetime;                    // Lifetime
  tok::Vec<Type> ty;                 // Type, AssocType: one type
  Ident ident;                          // AssocType, AssocConst, Constraint
  tok::Vec<GenericArgument> generics;  // arguments of the associated item, if any
  tok::Vec<TypeParamBound> bounds;  // Constraint
};

struct PathArguments {
  VAKTO_SYN_NODE(PathArguments)
  enum class Kind { None, AngleBracketed, Parenthesized };
  Kind kind = Kind::None;
  bool turbofish = false;              // `::<...>`
  tok::Vec<GenericArgument> args;   // AngleBracketed
  tok::Vec<Type> inputs;            // Parenthesized: `(A, B)`
  tok::Vec<Type> output;            // Parenthesized: `-> C`, zero or one
};

struct PathSegment {
  VAKTO_SYN_NODE(PathSegment)
  PathSegment(Ident ident, PathArguments arguments = {});
  Ident ident;
  PathArguments arguments;
};

// `::a::b<T>::c`
struct Path {
  Path();
  Path(const Path&);
  Path(Path&&) noexcept;
  Path& operator=(const Path&);
  Path& operator=(Path&&) noexcept;
  ~Path();
  TokenSlice tokens;
  bool leading_colon = false;
  tok::Vec<PathSegment> segments;
  // The path as one plain identifier, if it is exactly that.
  const Ident* get_ident() const;
  bool is_ident(tok::Str name) const;
};
void to_tokens(const Path& p, TokenStream& out);

// `<T as Trait>` in a qualified path; `position` is the number of segments
// of the path that belong to the trait (0 without `as`).
struct QSelf {
  VAKTO_SYN_NODE(QSelf)
  tok::Vec<Type> ty;  // one
  size_t position = 0;
};

struct TypeParamBound {
  VAKTO_SYN_NODE(TypeParamBound)
  enum class Kind { Trait, Lifetime, Verbatim };
  Kind kind = Kind::Trait;
  TokenSlice tokens;
  // Trait: `?Sized`, `for<'a> Fn(&'a T)`, `(Trait)`, `~const Trait`.
  bool maybe = false;
  tok::Vec<Lifetime> bound_lifetimes;
  Path path;
  Lifetime lifetime;  // Lifetime
};
void to_tokens(const TypeParamBound& b, TokenStream& out);

struct Type {
  VAKTO_SYN_NODE(Type)
  enum class Kind {
    Path,         // a::B<C>, <T as Trait>::X
    Reference,    // &'a mut T
    Slice,        // [T]
    Array,        // [T; N]
    Tuple,        // (), (A,), (A, B)
    Ptr,          // *const T, *mut T
    BareFn,       // unsafe extern "C" fn(A) -> B, for<'a> fn(&'a u8)
    TraitObject,  // dyn A + 'a, also bare `A + B` in old syntax where unambiguous
    ImplTrait,    // impl A + B
    Never,        // !
    Infer,        // _
    Macro,        // m!(...)
    Paren,        // (T)
    Group,        // a None-delimited group holding a type
  };
  Kind kind = Kind::Path;
  TokenSlice tokens;
  tok::Opt<QSelf> qself;         // Path
  Path path;                          // Path; Macro: the macro's path
  tok::Vec<Type> elems;            // Reference, Slice, Array, Ptr, Paren, Group: one;
                                      // Tuple: all; BareFn: the inputs' types
  tok::Opt<Lifetime> lifetime;   // Reference
  bool mutability = false;            // Reference, Ptr (`*mut`)
  TokenSlice len;                     // Array: the length expression
  tok::Vec<Type> output;           // BareFn: zero or one
  tok::Vec<Lifetime> bound_lifetimes;  // BareFn: `for<...>`
  tok::Vec<TypeParamBound> bounds;  // TraitObject, ImplTrait
};
void to_tokens(const Type& t, TokenStream& out);

// An expression path: a path with optional qualified self, as in
// `<T as Default>::default` or `Vec::<u8>::new`.
struct ExprPath {
  VAKTO_SYN_NODE(ExprPath)
  TokenSlice tokens;
  tok::Opt<QSelf> qself;
  Path path;
};
void to_tokens(const ExprPath& p, TokenStream& out);

// ------------------------------------------------------------- attributes

struct Lit {
  enum class Kind { Str, ByteStr, CStr, Byte, Char, Int, Float, Bool, Verbatim };
  Kind kind = Kind::Verbatim;
  tok::Literal token;  // Bool: text "true"/"false", the identifier's span
  Span span() const { return token.span; }
  // Str: the content with escapes resolved.
  tok::String value() const;
};
void to_tokens(const Lit& l, TokenStream& out);

struct Meta;

// An item inside a list: a meta item or a bare literal.
struct NestedMeta {
  VAKTO_SYN_NODE(NestedMeta)
  tok::Vec<Meta> meta;  // one, or none for a literal
  Lit lit;
  bool is_lit() const { return meta.empty(); }
};
void to_tokens(const NestedMeta& m, TokenStream& out);

// `path`, `path(nested, ...)` or `path = lit`.
struct Meta {
  VAKTO_SYN_NODE(Meta)
  enum class Kind { Path, List, NameValue };
  Kind kind = Kind::Path;
  TokenSlice tokens;
  Path path;
  tok::Vec<NestedMeta> nested;  // List
  Lit lit;                         // NameValue
};
void to_tokens(const Meta& m, TokenStream& out);

// `#[path tokens]`, `#![...]` for inner attributes.
struct Attribute {
  VAKTO_SYN_NODE(Attribute)
  TokenSlice tokens;
  bool inner = false;
  Path path;
  TokenSlice args;  // what follows the path inside the brackets
  // The attribute as a meta item.
  Result<Meta> parse_meta() const;
};
void to_tokens(const Attribute& a, TokenStream& out);

// --------------------------------------------------------------- generics

struct GenericParam {
  VAKTO_SYN_NODE(GenericParam)
  enum class Kind { Lifetime, Type, Const };
  Kind kind = Kind::Type;
  tok::Vec<Attribute> attrs;
  Lifetime lifetime;                   // Lifetime
  Ident ident;                         // Type, Const
  tok::Vec<Lifetime> lifetime_bounds;  // Lifetime: `'a: 'b + 'c`
  tok::Vec<TypeParamBound> bounds;  // Type
  tok::Vec<Type> const_ty;          // Const: one
  tok::Vec<Type> default_ty;        // Type: zero or one
  tok::Opt<TokenSlice> default_expr;  // Const
  // Punctuation as written, so that an untouched parameter prints back with
  // its own spans and spacing; missing entries print as alone punctuation
  // at the call site (a `ch` of 0 means not written).
  Span const_token;
  bool colon = false;                   // `:` written, even with no bounds
  tok::Punct colon_token;
  tok::Vec<tok::Punct> plus_tokens;  // as many as bounds: a trailing `+`
  tok::Punct eq_token;
};

// One predicate: `T: A + B`, `for<'a> &'a T: A`, `'a: 'b`.
struct WherePredicate {
  VAKTO_SYN_NODE(WherePredicate)
  TokenSlice tokens;
  bool is_lifetime = false;
  tok::Vec<Type> bounded_ty;  // one, unless is_lifetime
  Lifetime lifetime;             // is_lifetime
  tok::Vec<TypeParamBound> bounds;
  tok::Vec<Lifetime> bound_lifetimes;  // `for<'a>` before the bounded type
  // `#bounded: #bound`, made up at the call site.
  static WherePredicate bound(const Type& bounded, const Path& bound);
};
void to_tokens(const WherePredicate& p, TokenStream& out);

struct WhereClause {
  VAKTO_SYN_NODE(WhereClause)
  Span where_token;
  tok::Vec<WherePredicate> predicates;
  tok::Vec<tok::Punct> comma_tokens;  // as written; as many as predicates: a trailing `,`
};

struct Generics {
  VAKTO_SYN_NODE(Generics)
  Span lt_token;  // spans of `<` and `>` when written
  Span gt_token;
  tok::Vec<GenericParam> params;
  tok::Opt<WhereClause> where_clause;
  tok::Vec<tok::Punct> comma_tokens;  // as written; as many as params: a trailing `,`
  tok::Spacing lt_spacing = tok::Spacing::Alone;  // as written; split forms print alone
  tok::Spacing gt_spacing = tok::Spacing::Alone;

  WhereClause& make_where_clause();
  struct ImplGenerics { const Generics* g; };   // <'a: 'b, T: Clone, const N: usize>
  struct TypeGenerics {                          // <'a, T, N>
    const Generics* g;
    bool turbofish = false;                      // ::<'a, T, N>
    TypeGenerics as_turbofish() const { return {g, true}; }
  };
  struct WhereView { const Generics* g; };       // where T: A, (nothing when empty)
  ImplGenerics impl_generics() const { return {this}; }
  TypeGenerics type_generics() const { return {this}; }
  WhereView where_view() const { return {this}; }
};
// Prints the parameters as written (with defaults) and no where clause.
void to_tokens(const Generics& g, TokenStream& out);
void to_tokens(const Generics::ImplGenerics& g, TokenStream& out);
void to_tokens(const Generics::TypeGenerics& g, TokenStream& out);
void to_tokens(const Generics::WhereView& g, TokenStream& out);
void to_tokens(const GenericParam& p, TokenStream& out);

// ---------------------------------------------------------- derive input

struct Field {
  VAKTO_SYN_NODE(Field)
  TokenSlice tokens;
  tok::Vec<Attribute> attrs;
  TokenSlice vis;
  tok::Opt<Ident> ident;  // named fields
  Type ty;
};
void to_tokens(const Field& f, TokenStream& out);

struct Fields {
  VAKTO_SYN_NODE(Fields)
  enum class Kind { Named, Unnamed, Unit };
  Kind kind = Kind::Unit;
  TokenSlice tokens;  // the braced or parenthesised group; empty for Unit
  tok::Vec<Field> fields;
};
void to_tokens(const Fields& f, TokenStream& out);

struct Variant {
  VAKTO_SYN_NODE(Variant)
  TokenSlice tokens;
  tok::Vec<Attribute> attrs;
  Ident ident;
  Fields fields;
  tok::Opt<TokenSlice> discriminant;  // the expression after `=`
};
void to_tokens(const Variant& v, TokenStream& out);

struct DataStruct {
  VAKTO_SYN_NODE(DataStruct)
  Span struct_token;
  Fields fields;
};
struct DataEnum {
  VAKTO_SYN_NODE(DataEnum)
  Span enum_token;
  tok::Vec<Variant> variants;
};
struct DataUnion {
  VAKTO_SYN_NODE(DataUnion)
  Span union_token;
  Fields fields;  // always Named
};

// The body of a derive input: one of a struct's, an enum's or a union's,
// fixed when made.
struct Data {
  VAKTO_SYN_NODE(Data)
  enum class Kind { Struct, Enum, Union };
  Data(DataStruct s);
  Data(DataEnum e);
  Data(DataUnion u);
  Kind kind() const { return kind_; }
  // The body of its kind, else null.
  const DataStruct* as_struct() const { return kind_ == Kind::Struct ? &struct_data : nullptr; }
  const DataEnum* as_enum() const { return kind_ == Kind::Enum ? &enum_data : nullptr; }
  const DataUnion* as_union() const { return kind_ == Kind::Union ? &union_data : nullptr; }

 private:
  Kind kind_ = Kind::Struct;
  DataStruct struct_data;
  DataEnum enum_data;
  DataUnion union_data;
};

struct DeriveInput {
  VAKTO_SYN_NODE(DeriveInput)
  TokenSlice tokens;
  tok::Vec<Attribute> attrs;
  TokenSlice vis;
  Ident ident;
  Generics generics;
  Data data;
};
void to_tokens(const DeriveInput& d, TokenStream& out);

#undef VAKTO_SYN_NODE

// ----------------------------------------------------------------- parsing

// Entry points; each consumes the whole stream or fails.
Result<DeriveInput> parse_derive_input(SharedTokens tokens);
Result<Path> parse_path(SharedTokens tokens);  // a type path: `a::B<C>`
Result<ExprPath> parse_expr_path(SharedTokens tokens);  // `a::b::<C>`, `<T>::f`
Result<Type> parse_type(SharedTokens tokens);
Result<WhereClause> parse_where_clause(SharedTokens tokens);  // `where P, P,`
// `'a + 'b`: one or more lifetimes joined by `+`, no trailing `+`.
Result<tok::Vec<Lifetime>> parse_lifetimes_plus(SharedTokens tokens);
// `#[a] #[b(c)]`: outer attributes only.
Result<tok::Vec<Attribute>> parse_outer_attributes(SharedTokens tokens);
// A type parameter bound list `A + 'a + ?Sized`, trailing `+` allowed.
Result<tok::Vec<TypeParamBound>> parse_bounds(SharedTokens tokens);
inline SharedTokens share(TokenStream s) { return SharedTokens(std::move(s)); }

// --------------------------------------------------------------- visiting

// Walks the paths, lifetimes and macros inside a type. Each default method
// recurses into the children; an override that does not call it stops the
// walk below that node.
class Visitor {
 public:
  virtual ~Visitor() = default;
  virtual void visit_type(const Type& t);
  virtual void visit_path(const Path& p);
  virtual void visit_path_segment(const PathSegment& s);
  virtual void visit_generic_argument(const GenericArgument& a);
  virtual void visit_type_param_bound(const TypeParamBound& b);
  virtual void visit_qself(const QSelf& q);
  virtual void visit_lifetime(const Lifetime& l);
  virtual void visit_type_macro(const Type& t);  // default: nothing inside
};

}  // namespace syn
