/*
 * Runs both derives through one path: parse the input, call the generator, and return either its
 * tokens or compile errors as tokens. Parse failures, collected errors and a thrown syn::Error all
 * end up in the returned stream.
 */
#include "lib.h"

#include "de.h"
#include "ser.h"
#include "tokens/vec.h"

namespace vakto_derive {
namespace {

template <class Generator>
tok::TokenStream derive(tok::TokenStream input, Generator generate) {
  syn::Result<syn::DeriveInput> parsed = syn::parse_derive_input(syn::share(std::move(input)));
  if (!parsed) return parsed.error().to_compile_error();
  try {
    auto out = generate(parsed.value());
    // The error list may hold several entries, and all of them are reported at once; value is read
    // only after ok has passed.
    if (!out.ok()) return to_compile_errors(std::move(out.errors()));
    return std::move(out.value());
  } catch (const syn::Error& e) {
    // Printing a tree the core assembled deeper than the nesting limit.
    return e.to_compile_error();
  }
}

}  // namespace

tok::TokenStream derive_serialize(tok::TokenStream input) {
  return derive(std::move(input), ser::expand_derive_serialize);
}

tok::TokenStream derive_deserialize(tok::TokenStream input) {
  return derive(std::move(input), de::expand_derive_deserialize);
}

tok::TokenStream to_compile_errors(tok::Vec<syn::Error> errors) {
  tok::TokenStream out;
  for (const syn::Error& e : errors) out.append(e.to_compile_error());
  return out;
}

}  // namespace vakto_derive
