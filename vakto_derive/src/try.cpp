/*
 * Emits a local try macro that yields the value of an Ok and returns an Err from the enclosing
 * function with its error unchanged.
 */
#include "try.h"

#include "quote/quote.h"

namespace vakto_derive::try_ {

tok::TokenStream replacement() {
  return quote::quote(R"(
    #[allow(unused_macros)]
    macro_rules! try {
        ($__expr:expr) => {
            match $__expr {
                _vakto::export::Ok(__val) => __val,
                _vakto::export::Err(__err) => {
                    return _vakto::export::Err(__err);
                }
            }
        }
    }
  )");
}

}  // namespace vakto_derive::try_
