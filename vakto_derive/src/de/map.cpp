/*
 * Generates the Rust block that builds a struct from the entries of a map. A loop over the keys
 * fills one Option slot per ordinary field, then the slots are unwrapped or given their missing
 * value, flattened fields read from the buffered leftovers, and the struct literal is assembled.
 * The order of these parts in the final template matters, since later ones use names bound by
 * earlier ones. The block expects __map, __A and the __Field identifier enum to be in scope.
 */
#include "de/de_internal.h"
#include "quote/quote.h"
#include "tokens/vec.h"

namespace vakto_derive::de {

Fragment deserialize_map(const tok::TokenStream& struct_path, const Parameters& params,
                         const tok::Vec<ast::Field>& fields, const attr::Container& cattrs) {
  const bool flatten = cattrs.has_flatten();
  tok::Vec<tok::TokenStream> slots, value_arms, extractions, collected, members_values;
  for (size_t i = 0; i < fields.size(); ++i) {
    const ast::Field& field = fields[i];
    const tok::Ident ident = field_i(i);
    const internals::TypeInItem ty = field_type(params, field);
    // A skipped field gets no slot and no key arm. Its missing value is written directly into the
    // struct literal, which comes after __default has been bound.
    if (field.attrs.skip_deserializing()) {
      members_values.push_back(quote::quote("#member: #missing", {{"member", field.member},
                                                                  {"missing", fragment::Expr{expr_is_missing(field, cattrs)}}}));
      continue;
    }
    members_values.push_back(quote::quote("#member: #ident", {{"member", field.member}, {"ident", ident}}));
    // A flattened field has no key of its own, so it reads from __collect once the loop has ended.
    // It needs no slot or missing value here; a failed read returns its error through try!.
    if (field.attrs.flatten()) {
      const tok::TokenStream func =
          field.attrs.deserialize_with() ? tok::to_token_stream(*field.attrs.deserialize_with())
                                         : quote::quote_spanned(field_span(field), "_vakto::de::Deserialize::deserialize");
      collected.push_back(quote::quote(R"(
        let #ident: #ty = try!(#func(
            _vakto::private::de::FlatMapDeserializer(&mut __collect, _vakto::export::PhantomData)));
      )", {{"ident", ident}, {"ty", ty}, {"func", func}}));
      continue;
    }
    // None means the key has not been seen yet. That lets the arm detect a duplicate and the
    // extraction find a missing field.
    slots.push_back(quote::quote("let mut #ident: _vakto::export::Option<#ty> = _vakto::export::None;",
                                 {{"ident", ident}, {"ty", ty}}));
    tok::TokenStream read;
    if (const syn::ExprPath* with = field.attrs.deserialize_with()) {
      const Wrapper w = wrap_deserialize_field_with(params, *field.ty, *with);
      // The braces give each wrapper its own scope. All wrappers are named __DeserializeWith, so
      // two such fields in one block would otherwise define the same type twice.
      read = quote::quote(R"({
        #wrapper
        match _vakto::de::MapAccess::next_value::<#wrapper_ty>(&mut __map) {
            _vakto::export::Ok(__wrapper) => __wrapper.value,
            _vakto::export::Err(__err) => {
                return _vakto::export::Err(__err);
            }
        }
      })", {{"wrapper", w.items}, {"wrapper_ty", w.type}});
    } else {
      const tok::TokenStream func =
          quote::quote_spanned(field_span(field), "_vakto::de::MapAccess::next_value::<#ty>", {{"ty", ty}});
      read = quote::quote("try!(#func(&mut __map))", {{"func", func}});
    }
    // The duplicate check comes before the value is read, so a second occurrence is refused at its
    // key. The arm uses the deserialize name in the error even if an alias was matched.
    value_arms.push_back(quote::quote(R"(
      __Field::#ident => {
          if _vakto::export::Option::is_some(&#ident) {
              return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field(#name));
          }
          #ident = _vakto::export::Some(#read);
      }
    )", {{"ident", ident}, {"name", quote::lit_str(field.attrs.name().deserialize_name())}, {"read", read}}));
    // The new binding shadows the Option slot with the plain value. The None arm may hold a
    // default or an expression that returns from the generated function, and both fit the type of
    // the match.
    extractions.push_back(quote::quote(R"(
      let #ident = match #ident {
          _vakto::export::Some(#ident) => #ident,
          _vakto::export::None => #missing
      };
    )", {{"ident", ident}, {"missing", fragment::Match{expr_is_missing(field, cattrs)}}}));
  }

  tok::TokenStream collect;
  if (flatten) {
    collect = quote::quote(R"(
      let mut __collect = _vakto::private::de::FlatMapEntries::new();
    )");
  }

  tok::TokenStream key_loop;
  // With a flattened field the identifier has `__other` even when every
  // field is skipped, so the one-key form would not cover it: buffer the
  // keys and let the leftover check refuse them.
  if (cattrs.deny_unknown_fields() && all_skipped(fields) && !flatten) {
    // Here __Field has no variants, so no key can be read successfully: next_key gives None or an
    // error. The empty match satisfies the type checker without a loop body.
    key_loop = quote::quote(R"(
      _vakto::export::Option::map(
          try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)),
          |__impossible| match __impossible {});
    )");
  } else {
    // The arm left empty is the case of denied unknown fields without flatten. There __Field holds
    // nothing but the known fields, so value_arms already cover it, and an unknown key fails in
    // next_key.
    tok::TokenStream ignored_arm;
    if (flatten) {
      ignored_arm = quote::quote(R"(
        __Field::__other(__name) => {
            _vakto::private::de::FlatMapEntries::push(
                &mut __collect,
                __name,
                try!(_vakto::de::MapAccess::next_value(&mut __map)));
        }
      )");
    } else if (!cattrs.deny_unknown_fields()) {
      // The value must be consumed even if it is dropped, since MapAccess expects a next_value
      // after each key.
      ignored_arm = quote::quote(R"(
        _ => {
            let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
        }
      )");
    }
    key_loop = quote::quote(R"(
      while let _vakto::export::Some(__key) = try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
          match __key {
              #(#value_arms)*
              #ignored_arm
          }
      }
    )", {{"value_arms", value_arms}, {"ignored_arm", ignored_arm}});
  }

  // An entry that a flattened map read stays buffered for the fields after
  // it, so only the runtime knows which entries no field used. The macro is
  // named by path: a user's `format_args` may be in scope.
  tok::TokenStream leftover;
  // Capture makes the identifier accept every key, so with deny_unknown_fields the refusal has to
  // happen here, after the flattened fields had their turn. A key that is not text gets the
  // message without a name.
  if (flatten && cattrs.deny_unknown_fields()) {
    leftover = quote::quote(R"(
      if let _vakto::export::Some(__key) = _vakto::private::de::FlatMapEntries::unread_key(&__collect) {
          if let _vakto::export::Some(__key) = _vakto::private::de::Content::as_str(__key) {
              return _vakto::export::Err(_vakto::de::Error::custom(
                  _vakto::export::format_args!("unknown field `{}`", &__key)));
          } else {
              return _vakto::export::Err(_vakto::de::Error::custom(
                  _vakto::export::format_args!("unexpected map key")));
          }
      }
    )");
  }

  const tok::TokenStream result = into_target(
      params, quote::quote("#struct_path { #(#members_values),* }",
                           {{"struct_path", struct_path}, {"members_values", members_values}}));
  // The default is bound before the extractions because they may take members from __default. The
  // flattened reads need a filled __collect, and the leftover check must follow them, or entries
  // they would still use would be reported as unknown.
  return Fragment::block(quote::quote(R"(
    #(#slots)*
    #collect
    #key_loop
    #let_default
    #(#extractions)*
    #(#collected)*
    #leftover
    _vakto::export::Ok(#result)
  )", {{"slots", slots}, {"collect", collect}, {"key_loop", key_loop},
       {"let_default", let_container_default(cattrs)}, {"extractions", extractions}, {"collected", collected},
       {"leftover", leftover}, {"result", result}}));
}

}  // namespace vakto_derive::de
