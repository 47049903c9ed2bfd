/*
 * Words the duplicate-keyword error and records it in the Ctxt at the tokens of the repeat.
 */
#include "internals/attr/slots.h"

#include "tokens/str.h"

namespace vakto_derive::internals::attr {

void report_duplicate(const Ctxt& cx, Symbol name, const tok::TokenStream& tokens) {
  cx.error_spanned_by(tokens, "duplicate vakto attribute `" + tok::String(name.text) + "`");
}

}  // namespace vakto_derive::internals::attr
