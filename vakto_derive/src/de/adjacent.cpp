/*
 * Generates the body that deserializes an enum written as a tag and a content, either as a map
 * with two named keys or as a sequence of two elements. In a map the two keys may come in either
 * order. When the tag is first, the generated `__Seed` carries the chosen variant into the reading
 * of the content; when the content is first, it is buffered and replayed once the tag is known.
 * Both ways use the same match arms, which rely on a variable named `__deserializer` being in
 * scope. The pieces are built from the inside out and pasted into one block at the end.
 */
#include "de/de_internal.h"
#include "quote/quote.h"
#include "tokens/vec.h"

namespace vakto_derive::de {

using ast::Style;

namespace {

// What the map ended with when the tag came without any content: a unit
// variant needs none, and a newtype variant may make its field from nothing.
tok::TokenStream adjacent_missing_content(const Parameters& params, const tok::Vec<ast::Variant>& variants,
                                          const attr::Container& cattrs, const tok::Literal& content) {
  // Used either as the `_` arm or, when no variant has an arm of its own, as the whole result.
  const tok::TokenStream missing_content =
      quote::quote("_vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field(#content))",
                   {{"content", content}});
  tok::Vec<tok::TokenStream> arms;
  tok::Opt<tok::TokenStream> fallthrough;
  // The index counts skipped variants too, so the `__field` numbers stay those of the declaration:
  // with a skipped A before `B(i32)`, B is `__field1`. The seed arms number their variants the
  // same way, and the two must agree.
  for (size_t i = 0; i < variants.size(); ++i) {
    const ast::Variant& variant = variants[i];
    if (variant.attrs.skip_deserializing()) continue;
    tok::TokenStream arm;
    if (variant.style == Style::Unit) {
      arm = quote::quote("_vakto::export::Ok(#this::#variant_ident)",
                         {{"this", params.this_}, {"variant_ident", variant.ident}});
    } else if (variant.style == Style::Newtype && !variant.attrs.deserialize_with() &&
               variant.fields.front().attrs.skip_deserializing()) {
      // Serialized as the tag alone, like a unit variant; asking the
      // framework for the skipped field's type would refuse that.
      const fragment::Expr missing{expr_is_missing(variant.fields.front(), cattrs)};
      arm = quote::quote("_vakto::export::Ok(#this::#variant_ident(#missing))",
                         {{"this", params.this_}, {"variant_ident", variant.ident}, {"missing", missing}});
    } else if (variant.style == Style::Newtype && !variant.attrs.deserialize_with()) {
      // The path takes the span of the variant's name, so a compiler error about this call points
      // at the user's variant and not at the derive. The variant constructor then serves as the
      // function given to `map`, which also lets Rust infer the field's type from it.
      const tok::TokenStream func = quote::quote_spanned(variant.ident.span, "_vakto::private::de::missing_field");
      arm = quote::quote("#func(#content).map(#this::#variant_ident)",
                         {{"func", func}, {"content", content}, {"this", params.this_},
                          {"variant_ident", variant.ident}});
    } else {
      // Struct and tuple variants and newtypes with `deserialize_with` cannot do without content.
      // However many there are, they share this single arm, which is set again to the same tokens
      // each time. If there are none, it stays empty and the match must be exhaustive through the
      // named arms.
      fallthrough = quote::quote("_ => #missing_content", {{"missing_content", missing_content}});
      continue;
    }
    arms.push_back(quote::quote("__Field::#field_ident => #arm,", {{"field_ident", field_i(i)}, {"arm", arm}}));
  }
  // For an enum whose only variant is `C { x: i32 }` no arm was pushed, so the error stands alone,
  // without a match around it.
  if (arms.empty()) return missing_content;
  return quote::quote("match __field { #(#arms)* #fallthrough }", {{"arms", arms}, {"fallthrough", fallthrough}});
}

}  // namespace

Fragment deserialize_adjacently_tagged_enum(const Parameters& params, const tok::Vec<ast::Variant>& variants,
                                            const attr::Container& cattrs, const tok::String& tag,
                                            const tok::String& content) {
  // The seed struct, its impl and the visitor methods below all use this one split and the same
  // `delife`. If they differed, the `MapAccess` and `SeqAccess` lifetimes would not fit that of
  // the seed.
  const SplitGenerics split = split_with_de_lifetime(params);
  const syn::Lifetime delife = params.borrowed.de_lifetime();
  const VariantEnum variant_enum = prepare_enum_variant_enum(variants, cattrs);

  tok::Vec<tok::TokenStream> seed_arms;
  for (size_t i = 0; i < variants.size(); ++i) {
    const ast::Variant& variant = variants[i];
    if (variant.attrs.skip_deserializing()) continue;
    // The arm reads the variant's content without any tag, since `__Field` has already settled
    // which variant it is. The name `__deserializer` is fixed here, so each place that pastes the
    // arms must bind it: as the argument of the seed's `deserialize`, and as a local over the
    // buffered content.
    const fragment::Match block{
        deserialize_untagged_variant(params, variant, cattrs, quote::quote("__deserializer"))};
    seed_arms.push_back(quote::quote("__Field::#field_ident => #block", {{"field_ident", field_i(i)}, {"block", block}}));
  }

  const tok::Literal tag_lit = quote::lit_str(tag);
  const tok::Literal content_lit = quote::lit_str(content);

  // Under deny_unknown_fields only the two names are keys at all.
  const bool deny = cattrs.deny_unknown_fields();
  // The two visitors yield different key types. The strict one gives `TagOrContentField` directly;
  // the other has a third case, `Other`, which the loop in `read_relevant_key` has to filter out.
  const tok::TokenStream key_seed =
      deny ? quote::quote("_vakto::private::de::TagOrContentFieldVisitor { tag: #tag, content: #content, }",
                          {{"tag", tag_lit}, {"content", content_lit}})
           : quote::quote("_vakto::private::de::TagContentOtherFieldVisitor { tag: #tag, content: #content, }",
                          {{"tag", tag_lit}, {"content", content_lit}});
  const tok::TokenStream read_key =
      quote::quote("try!(_vakto::de::MapAccess::next_key_seed(&mut __map, #key_seed))", {{"key_seed", key_seed}});

  const tok::TokenStream missing_content = adjacent_missing_content(params, variants, cattrs, content_lit);

  // Reads keys until the tag or the content comes; the values of all
  // others are dropped.
  const tok::TokenStream read_relevant_key = deny ? read_key : quote::quote(R"({
    let mut __rk: _vakto::export::Option<_vakto::private::de::TagOrContentField> = _vakto::export::None;
    while let _vakto::export::Some(__k) = #read_key {
        match __k {
            _vakto::private::de::TagContentOtherField::Other => {
                let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                continue;
            },
            _vakto::private::de::TagContentOtherField::Tag => {
                __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag);
                break;
            }
            _vakto::private::de::TagContentOtherField::Content => {
                __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Content);
                break;
            }
        }
    }
    __rk
  })", {{"read_key", read_key}});

  // Once the variant is built: a second tag or content is refused.
  const tok::TokenStream check_remaining_keys = quote::quote(R"(
    match #read_relevant_key {
        _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
            _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field(#tag))
        }
        _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
            _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field(#content))
        }
        _vakto::export::None => _vakto::export::Ok(__ret),
    }
  )", {{"read_relevant_key", read_relevant_key}, {"tag", tag_lit}, {"content", content_lit}});

  // With no kept variant nothing in the match would tell Rust the type, so `__Field` is written
  // out, and an empty match is accepted only because that enum then has no values. No `__ret`
  // exists in that form, so the check for remaining keys is left out. Otherwise the patterns fix
  // the type, and the outer `try!` unwraps the variant's own result.
  const tok::TokenStream content_then_tag =
      seed_arms.empty()
          ? quote::quote("match try!(_vakto::de::MapAccess::next_value::<__Field>(&mut __map)) {}")
          : quote::quote(R"(
              let __ret = try!(match try!(_vakto::de::MapAccess::next_value(&mut __map)) {
                  #(#seed_arms)*
              });
              #check_remaining_keys
            )", {{"seed_arms", seed_arms}, {"check_remaining_keys", check_remaining_keys}});

  // Handles the four orders: tag then content, tag alone, content then tag, and content alone. A
  // tag alone goes to the missing-content arms, which can still succeed for unit variants; content
  // alone, or an empty map, reports the tag as missing. Content that comes first is held as
  // `Content`, since its type is unknown until the tag is read. The replaying deserializer is
  // given the map's error type, so that `try!` and the returned results agree.
  const tok::TokenStream visit_map_body = quote::quote(R"(
    match #read_relevant_key {
        _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
            let __field = try!(_vakto::de::MapAccess::next_value(&mut __map));
            match #read_relevant_key {
                _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
                    _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field(#tag))
                }
                _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
                    let __ret = try!(_vakto::de::MapAccess::next_value_seed(
                        &mut __map,
                        __Seed {
                            field: __field,
                            marker: _vakto::export::PhantomData,
                            lifetime: _vakto::export::PhantomData,
                        }));
                    #check_remaining_keys
                }
                _vakto::export::None => #missing_content
            }
        }
        _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
            let __content = try!(_vakto::de::MapAccess::next_value::<_vakto::private::de::Content>(&mut __map));
            match #read_relevant_key {
                _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
                    let __deserializer = _vakto::private::de::ContentDeserializer::<__A::Error>::new(__content);
                    #content_then_tag
                }
                _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
                    _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field(#content))
                }
                _vakto::export::None => {
                    _vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field(#tag))
                }
            }
        }
        _vakto::export::None => {
            _vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field(#tag))
        }
    }
  )", {{"read_relevant_key", read_relevant_key}, {"tag", tag_lit}, {"check_remaining_keys", check_remaining_keys},
       {"missing_content", missing_content}, {"content_then_tag", content_then_tag}, {"content", content_lit}});

  // The tag is the first element and the content the second. The lengths in the errors count the
  // elements found: 0 without a tag, 1 with a tag alone. Unlike the map form, a lone tag is an
  // error here even for a unit variant. The type of `__field` is inferred from the seed's field.
  const tok::TokenStream visit_seq_body = quote::quote(R"(
    match try!(_vakto::de::SeqAccess::next_element(&mut __seq)) {
        _vakto::export::Some(__field) => {
            match try!(_vakto::de::SeqAccess::next_element_seed(
                &mut __seq,
                __Seed {
                    field: __field,
                    marker: _vakto::export::PhantomData,
                    lifetime: _vakto::export::PhantomData,
                },
            )) {
                _vakto::export::Some(__ret) => _vakto::export::Ok(__ret),
                _vakto::export::None => {
                    _vakto::export::Err(_vakto::de::Error::invalid_length(1, &self))
                }
            }
        }
        _vakto::export::None => {
            _vakto::export::Err(_vakto::de::Error::invalid_length(0, &self))
        }
    }
  )");

  // This visit_seq names its argument `mut __seq` always: the two elements
  // are read whatever the variants hold.
  const tok::TokenStream visitor_methods = quote::quote(R"(
    #expecting_method
    fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
    where
        __A: _vakto::de::MapAccess<#delife>,
    {
        #visit_map_body
    }

    fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
    where
        __A: _vakto::de::SeqAccess<#delife>,
    {
        #visit_seq_body
    }
  )", {{"expecting_method", expecting_method("adjacently tagged enum " + params.type_name())}, {"delife", delife},
       {"visit_map_body", visit_map_body}, {"visit_seq_body", visit_seq_body}});

  // `__Seed` is declared with all the generics of the type, and Rust refuses a parameter or
  // lifetime that no field uses; the two `PhantomData` fields use them without storing data. Its
  // `deserialize` picks the arm by the stored `__Field`. The format sees a struct with two fields,
  // the tag and content names, under the container's name, while the visitor accepts a map or a
  // sequence for it.
  return Fragment::block(quote::quote(R"(
    #identifier_items

    #variants_const

    struct __Seed #de_impl_generics #where_clause {
        field: __Field,
        marker: _vakto::export::PhantomData<#this #ty_generics>,
        lifetime: _vakto::export::PhantomData<&#delife ()>,
    }

    impl #de_impl_generics _vakto::de::DeserializeSeed<#delife> for __Seed #de_ty_generics #where_clause {
        type Value = #this #ty_generics;

        fn deserialize<__D>(self, __deserializer: __D) -> _vakto::export::Result<Self::Value, __D::Error>
        where
            __D: _vakto::Deserializer<#delife>,
        {
            match self.field {
                #(#seed_arms)*
            }
        }
    }

    #visitor_struct
    #visitor_impl

    const __FIELDS: &'static [&'static str] = &[#tag, #content];

    _vakto::Deserializer::deserialize_struct(
        __deserializer,
        #container_name,
        __FIELDS,
        #visitor_value,
    )
  )", {{"identifier_items", variant_enum.identifier_items},
       {"variants_const", variant_enum.variants_const},
       {"de_impl_generics", split.de_impl_generics},
       {"where_clause", split.where_clause},
       {"this", params.this_},
       {"ty_generics", split.ty_generics},
       {"delife", delife},
       {"de_ty_generics", split.de_ty_generics},
       {"seed_arms", seed_arms},
       {"visitor_struct", visitor_struct(params)},
       {"visitor_impl", visitor_impl(params, visitor_methods)},
       {"visitor_value", visitor_value(params)},
       {"tag", tag_lit},
       {"content", content_lit},
       {"container_name", container_name(cattrs)}}));
}

}  // namespace vakto_derive::de
