#include "internals/receiver.h"

#include "tokens/vec.h"

namespace vakto_derive::internals {

namespace {

bool is_self(const tok::Token& t) { return t.is_ident("Self"); }

bool mentions_self(const tok::TokenStream& s, size_t begin, size_t end) {
  for (size_t i = begin; i < end; ++i)
    if (is_self(s[i])) return true;
  return false;
}

bool path_goes_on(const tok::TokenStream& s, size_t i) {
  return i + 1 < s.size() && s[i].is_punct(':') && s[i].spacing() == tok::Spacing::Joint && s[i + 1].is_punct(':');
}

}  // namespace

tok::TokenStream replace_self(const tok::TokenStream& ty, const tok::TokenStream& self_ty) {
  tok::TokenStream out;
  out.reserve(ty.size() + self_ty.size());
  // Groups still open in `out`, with the index in `ty` where each ends; the
  // body of each is rebuilt, since a replacement changes its length.
  struct Open {
    size_t out_index;
    size_t end;
  };
  tok::Vec<Open> open;
  for (size_t i = 0; i < ty.size(); ++i) {
    while (!open.empty() && open.back().end == i) {
      out.close_group(open.back().out_index);
      open.pop_back();
    }
    const tok::Token& t = ty[i];
    if (t.is_group()) {
      open.push_back({out.open_group(t.delimiter(), t.span), i + 1 + t.extent});
    } else if (is_self(t) && path_goes_on(ty, i + 1)) {
      out.push_punct('<', tok::Spacing::Alone, t.span);
      out.append(self_ty);
      out.push_punct('>', tok::Spacing::Alone, t.span);
    } else if (is_self(t)) {
      out.append(self_ty);
    } else {
      out.push_token(t);
    }
  }
  while (!open.empty()) {
    out.close_group(open.back().out_index);
    open.pop_back();
  }
  return out;
}

void to_tokens(const TypeInItem& t, tok::TokenStream& out) {
  // A parsed type is read where it lies, so the common type without `Self`
  // is printed once, straight into `out`.
  const syn::TokenSlice& slice = t.ty->tokens;
  if (!slice.empty() && !mentions_self(*slice.src, slice.begin, slice.end)) return to_tokens(*t.ty, out);
  tok::TokenStream ty = tok::to_token_stream(*t.ty);
  if (!mentions_self(ty, 0, ty.size())) {
    out.append(ty);
    return;
  }
  tok::TokenStream self_ty = tok::to_token_stream(*t.this_);
  to_tokens(t.generics->type_generics(), self_ty);
  out.append(replace_self(ty, self_ty));
}

}  // namespace vakto_derive::internals
