/*
 * Collects the errors of one derive call and hands them out once, treating use after that, or
 * never taking them, as an internal error.
 */
#include "internals/ctxt.h"
#include "tokens/vec.h"

namespace vakto_derive {

Ctxt::~Ctxt() noexcept(false) {
  // Throwing during unwinding would terminate the program, so the exception count must equal the
  // one at construction.
  if (errors_ && std::uncaught_exceptions() == uncaught_at_creation_)
    throw tok::InternalError("forgot to check for errors");
}

void Ctxt::push(syn::Error err) const {
  if (!errors_) throw tok::InternalError("Ctxt used after check");
  errors_->push_back(std::move(err));
}

void Ctxt::error_spanned_by_tokens(const tok::TokenStream& tokens, tok::String message) const {
  push(syn::Error::new_spanned(tokens, std::move(message)));
}

tok::Opt<tok::Vec<syn::Error>> Ctxt::check() {
  if (!errors_) throw tok::InternalError("Ctxt checked twice");
  tok::Vec<syn::Error> errors = std::move(*errors_);
  // Emptying errors_ marks the list as taken, for `push` and the destructor.
  errors_.reset();
  if (errors.empty()) return tok::none;
  return errors;
}

}  // namespace vakto_derive
