// Field types copied into items that the derive generates beside the impl.
#pragma once

#include "syn/syn.h"
#include "tokens/token.h"

namespace vakto_derive::internals {

// Inside a generated helper struct or its impl, `Self` names the helper, not
// the container the user wrote it in; so each `Self` of a copied type prints
// as `#this #ty_generics`, the container's type with its generics.
struct TypeInItem {
  const syn::Type* ty;
  const syn::Path* this_;
  const syn::Generics* generics;
};
void to_tokens(const TypeInItem& t, tok::TokenStream& out);

// `ty` with every `Self` replaced; `<self_ty>` where a path goes on after it.
tok::TokenStream replace_self(const tok::TokenStream& ty, const tok::TokenStream& self_ty);

}  // namespace vakto_derive::internals
