#include "internals/attr/slots.h"

#include <string>

namespace vakto_derive::internals::attr {

void report_duplicate(const Ctxt& cx, Symbol name, const tok::TokenStream& tokens) {
  cx.error_spanned_by(tokens, "duplicate vakto attribute `" + std::string(name.text) + "`");
}

}  // namespace vakto_derive::internals::attr
