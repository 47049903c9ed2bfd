// Dead code placed before the body of a `remote` derive. The remote body
// works on the remote type only, so without this the local definition's
// fields and variants would look unused to the compiler.
#pragma once

#include "internals/ast.h"
#include "tokens/token.h"
#include "tokens/vec.h"

namespace vakto_derive::pretend {

tok::TokenStream pretend_used(const internals::ast::Container& cont);
// Names every field of a braced struct or struct variant in a pattern.
tok::TokenStream pretend_fields_used(const internals::ast::Container& cont);
// Constructs every variant.
tok::TokenStream pretend_variants_used(const internals::ast::Container& cont);
// `{ a: ref __v0, b: ref __v1 }`
tok::TokenStream struct_pattern(const tok::Vec<internals::ast::Field>& fields);

}  // namespace vakto_derive::pretend
