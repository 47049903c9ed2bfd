// What the Serialize and Deserialize generators share beyond fragments,
// bounds and the output wrapper.
#pragma once

#include "internals/ast.h"
#include "internals/ctxt.h"
#include "syn/syn.h"
#include "tokens/token.h"
#include "tokens/vec.h"

namespace vakto_derive {

// A node of the input bound into a template as it is, without first
// copying its tokens into a stream of their own.
template <class T>
struct Ref {
  const T* node;
};
template <class T>
void to_tokens(const Ref<T>& r, tok::TokenStream& out) {
  to_tokens(*r.node, out);
}
using TypeRef = Ref<syn::Type>;

// The span that framework calls depending on one field's type carry, so
// that an unsatisfied trait bound is reported at that field.
tok::Span field_span(const internals::ast::Field& field);

// `this` of a generator's parameters: the remote path, or the container's name.
syn::Path target_path(const internals::ast::Container& cont);
// The last segment of `path`, as written: messages name the Rust type.
tok::String last_segment_name(const syn::Path& path);

// The front half of both derives: the model, the generator's own
// preconditions, then every recorded error at once.
using Precondition = void (*)(const Ctxt&, const internals::ast::Container&);
Checked<internals::ast::Container> checked_model(const syn::DeriveInput& input, internals::Derive derive,
                                                 Precondition precondition);

}  // namespace vakto_derive
