/*
 * Wraps generated code in an anonymous Rust constant, behind the `_vakto` binding and the `try`
 * macro.
 */
#include "dummy.h"

#include "quote/quote.h"
#include "try.h"

namespace vakto_derive::dummy {

tok::TokenStream wrap_in_const(const syn::Path* vakto_path, tok::TokenStream code) {
  // A null path selects the `extern crate` form; the pointer is dereferenced only when it is set.
  tok::TokenStream use_vakto =
      vakto_path ? quote::quote("use #vakto_path as _vakto;", {{"vakto_path", *vakto_path}})
                 : quote::quote(R"(
                       #[allow(rust_2018_idioms, clippy::useless_attribute)]
                       extern crate vakto as _vakto;
                   )");
  tok::TokenStream try_macro = try_::replacement();
  // A `macro_rules` macro is visible only to the text after it, so #try_macro has to precede
  // #code.
  return quote::quote(R"(
    #[doc(hidden)]
    #[allow(deprecated, non_upper_case_globals, unused_attributes, unused_qualifications)]
    const _: () = {
        #use_vakto
        #try_macro
        #code
    };
  )", {{"use_vakto", use_vakto}, {"try_macro", try_macro}, {"code", code}});
}

}  // namespace vakto_derive::dummy
