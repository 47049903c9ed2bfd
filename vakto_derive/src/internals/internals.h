// Helpers shared by the model, the checks and the generators.
#pragma once

#include "syn/syn.h"

namespace vakto_derive::internals {

// Looks through invisible-delimiter groups (as macros leave them) to the
// type inside.
const syn::Type& ungroup(const syn::Type& ty);

// Whether `ident` is the plain word `word`; a raw identifier never is.
inline bool ident_is(const tok::Ident& ident, tok::Str word) {
  return !ident.raw && ident.name == word;
}
// The identifier as the user wrote it, raw marker included, for messages.
inline tok::String ident_text(const tok::Ident& ident) {
  return ident.raw ? "r#" + ident.name : ident.name;
}

// A one-segment path naming `id`.
inline syn::Path ident_path(const tok::Ident& id) {
  syn::Path p;
  p.segments.push_back(syn::PathSegment{id, {}});
  return p;
}

}  // namespace vakto_derive::internals
