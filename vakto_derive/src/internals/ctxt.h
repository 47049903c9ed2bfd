// The error list of one derive call.
#pragma once

#include <exception>
#include <utility>

#include "syn/syn.h"
#include "tokens/opt.h"
#include "tokens/token.h"
#include "tokens/vec.h"

namespace vakto_derive {

// Every step reports into one Ctxt and goes on, so that a single compiler
// run shows every problem of the definition. The list is taken exactly once
// by `check`; forgetting to check is a generator bug and fails the derive.
class Ctxt {
 public:
  Ctxt() : errors_(tok::Vec<syn::Error>{}) {}
  Ctxt(const Ctxt&) = delete;
  Ctxt& operator=(const Ctxt&) = delete;
  // Throws "forgot to check for errors" when dropped unchecked, unless an
  // exception is already in flight. That never reaches the compiler as a
  // crash: the bridge catches it like any other internal failure.
  ~Ctxt() noexcept(false);

  // Appends `message` located from the first to the last token tree that
  // `obj` prints (the call site when it prints nothing).
  template <class T>
  void error_spanned_by(const T& obj, tok::String message) const {
    error_spanned_by_tokens(tok::to_token_stream(obj), std::move(message));
  }
  // Appends a parser error as it is.
  void parser_error(syn::Error err) const { push(std::move(err)); }
  // Consumes the context: nothing when no error was recorded, else every
  // error in the order recorded.
  tok::Opt<tok::Vec<syn::Error>> check();

 private:
  void push(syn::Error err) const;
  void error_spanned_by_tokens(const tok::TokenStream& tokens, tok::String message) const;
  mutable tok::Opt<tok::Vec<syn::Error>> errors_;
  int uncaught_at_creation_ = std::uncaught_exceptions();
};

// What a step that reports into a Ctxt gives back: its value, or every
// error that stopped it, at least one.
template <class T>
class Checked {
 public:
  Checked(T value) : value_(std::move(value)) {}
  Checked(tok::Vec<syn::Error> errors) : errors_(std::move(errors)) {
    if (errors_.empty()) throw tok::InternalError("a failed step without an error");
  }
  bool ok() const { return value_.has_value(); }
  // Asking a failed step for its value is an internal error.
  T& value() { return value_.value(); }
  tok::Vec<syn::Error>& errors() { return errors_; }

 private:
  tok::Opt<T> value_;
  tok::Vec<syn::Error> errors_;
};

}  // namespace vakto_derive
