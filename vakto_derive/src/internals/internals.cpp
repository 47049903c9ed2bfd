/*
 * Follows nested Group types down to their content, stopping at an empty Group.
 */
#include "internals/internals.h"

namespace vakto_derive::internals {

const syn::Type& ungroup(const syn::Type& ty) {
  const syn::Type* t = &ty;
  while (t->kind == syn::Type::Kind::Group && !t->elems.empty()) t = &t->elems.front();
  return *t;
}

}  // namespace vakto_derive::internals
