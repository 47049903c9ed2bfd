// A stable text form of the checked model, for golden tests and tools.
#pragma once

#include "internals/ast.h"
#include "syn/syn.h"
#include "tokens/lexer.h"
#include "tokens/vec.h"

namespace vakto_derive::internals {

// One line per container, variant and field, indented by nesting; settings
// at their default values are left out.
tok::String dump(const ast::Container& cont);

// The model of `input` for one derive, after every check; when any error
// was recorded, one line per error ("error: message", with its position
// when `table` knows the span) instead, in the order recorded.
tok::String dump_model(const syn::DeriveInput& input, Derive derive, const tok::SpanTable* table = nullptr);

// "error at L:C-L:C: message" per message ("at call site" for span 0; no
// position when `table` does not know the span).
tok::String render_errors(const tok::Vec<syn::Error>& errors, const tok::SpanTable* table);

}  // namespace vakto_derive::internals
