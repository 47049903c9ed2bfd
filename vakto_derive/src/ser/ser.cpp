#include "ser.h"

#include "internals/ast.h"
#include "internals/ctxt.h"

namespace vakto_derive::ser {

std::variant<tok::TokenStream, std::vector<syn::Error>> expand_derive_serialize(const syn::DeriveInput& input) {
  using namespace internals;
  Ctxt cx;
  std::optional<ast::Container> cont = ast::Container::from_ast(cx, input, Derive::Serialize);
  if (!cont) {
    if (auto errors = cx.check()) return std::move(*errors);
    return tok::TokenStream{};
  }
  if (auto errors = cx.check()) return std::move(*errors);
  return tok::TokenStream{};
}

}  // namespace vakto_derive::ser
