/*
 * Generates the Rust code that turns a map key or variant tag into an enum value.
 * deserialize_identifier writes the visitor methods and is shared by two callers:
 * deserialize_generated_identifier, which declares a private __Field enum with its own visitor,
 * and deserialize_custom_identifier, which targets an enum the user wrote. Both callers decide
 * what an unknown name becomes and pass it down as the fallthrough expression. When there is none,
 * the methods produce an error that refers to a __VARIANTS or __FIELDS constant, which must then
 * be in scope in the generated code.
 */
#include "de/de_internal.h"
#include "quote/quote.h"
#include "tokens/vec.h"

namespace vakto_derive::de {

namespace {

// `fn #method<__E>(self, __value: #ty) -> ... where __E: _vakto::de::Error, { #body }`
tok::TokenStream identifier_visit_method(tok::Str method, tok::Str ty, const tok::TokenStream& body) {
  const tok::Ident name = quote::ident(method);
  // An empty type marks a visit method without an argument, so the signature must leave out
  // __value; the body given for it must not mention __value either.
  if (ty.empty()) {
    return quote::quote(R"(
      fn #name<__E>(self) -> _vakto::export::Result<Self::Value, __E>
      where
          __E: _vakto::de::Error,
      {
          #body
      }
    )", {{"name", name}, {"body", body}});
  }
  // The type is known only at run time, so its text is parsed as a template; that also admits
  // types with lifetimes such as &'de str.
  const tok::TokenStream value_ty = quote::quote(quote::Template::dynamic(ty));
  return quote::quote(R"(
    fn #name<__E>(self, __value: #ty) -> _vakto::export::Result<Self::Value, __E>
    where
        __E: _vakto::de::Error,
    {
        #body
    }
  )", {{"name", name}, {"ty", value_ty}, {"body", body}});
}

// The thirteen scalar kinds a key of a struct with flattened fields may take.
struct CapturedScalar {
  const char* method;
  const char* ty;  // empty for visit_unit
  // Names the Content variant that wraps the key. The unit row emits it bare, since there is no
  // value to put inside.
  const char* content;
};
constexpr CapturedScalar kCapturedScalars[] = {
    {"visit_bool", "bool", "Bool"}, {"visit_i8", "i8", "I8"},    {"visit_i16", "i16", "I16"},
    {"visit_i32", "i32", "I32"},    {"visit_i64", "i64", "I64"}, {"visit_u8", "u8", "U8"},
    {"visit_u16", "u16", "U16"},    {"visit_u32", "u32", "U32"}, {"visit_u64", "u64", "U64"},
    {"visit_f32", "f32", "F32"},    {"visit_f64", "f64", "F64"}, {"visit_char", "char", "Char"},
    {"visit_unit", "", "Unit"},
};

}  // namespace

// Writes the expecting method and the visit methods, without the impl around them. Only the
// aliases of an entry are matched, so a caller must list the entry's main name among them for it
// to be accepted. With collect_other_fields, the constructors use __Field::__other and the caller
// must supply a fallthrough that accepts a Content value, because __value has been wrapped by
// then.
Fragment deserialize_identifier(const tok::TokenStream& this_, const tok::Vec<IdentifierEntry>& fields,
                                bool is_variant, const tok::Opt<tok::TokenStream>& fallthrough,
                                bool collect_other_fields) {
  const tok::String kind = is_variant ? "variant" : "field";
  const tok::String expecting = kind + " identifier";
  // The bound is the number of entries, not the highest field number: entries for fields 0, 2 and
  // 3 give "field index 0 <= i < 3".
  const tok::Literal index_message =
      quote::lit_str(kind + " index 0 <= i < " + tok::to_string(fields.size()));

  tok::TokenStream fallthrough_arm;
  if (fallthrough) {
    fallthrough_arm = *fallthrough;
  } else if (is_variant) {
    fallthrough_arm = quote::quote("_vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))");
  } else {
    fallthrough_arm = quote::quote("_vakto::export::Err(_vakto::de::Error::unknown_field(__value, __FIELDS))");
  }
  // The default error arms report the name as text, but visit_bytes holds a byte slice, so it is
  // converted first. A caller's own fallthrough receives the bytes unchanged, and in capture mode
  // the value is wrapped in Content instead.
  const tok::TokenStream bytes_to_str =
      !fallthrough && !collect_other_fields
          ? quote::quote("let __value = &_vakto::export::from_utf8_lossy(__value);")
          : tok::TokenStream{};

  tok::Vec<tok::TokenStream> constructors;  // one per entry
  tok::Vec<tok::TokenStream> name_constructors;
  tok::Vec<tok::Literal> positions, str_names, byte_names;
  for (size_t i = 0; i < fields.size(); ++i) {
    tok::TokenStream ctor = quote::quote("#this::#ident", {{"this", this_}, {"ident", fields[i].ident}});
    // One push to each of the three vectors per alias keeps them parallel, as the repetition in
    // name_method pairs them by index. Aliases a, b and n of one entry thus give three arms with
    // the same constructor.
    for (const tok::String& alias : fields[i].aliases) {
      name_constructors.push_back(ctor);
      str_names.push_back(quote::lit_str(alias));
      byte_names.push_back(quote::lit_byte_str(alias));
    }
    // The position is the index in this list, while the constructor carries the declaration
    // number. If field 1 has no entry, position 1 leads to __field2.
    positions.push_back(quote::lit_u64(i));
    // The move has to follow the alias loop, which still copies ctor.
    constructors.push_back(std::move(ctor));
  }

  // Builds a match on the names. The before tokens sit inside the wildcard arm, so they may shadow
  // __value for the fallthrough without affecting the comparison with the known names.
  auto name_method = [&](tok::Str method, tok::Str ty, const tok::Vec<tok::Literal>& names,
                         const tok::TokenStream& before) {
    const tok::TokenStream body = quote::quote(R"(
      match __value {
          #(#names => _vakto::export::Ok(#name_constructors),)*
          _ => {
              #before
              #fallthrough_arm
          }
      }
    )", {{"names", names}, {"name_constructors", name_constructors}, {"before", before},
         {"fallthrough_arm", fallthrough_arm}});
    return identifier_visit_method(method, ty, body);
  };

  tok::TokenStream out = expecting_method(expecting);
  if (collect_other_fields) {
    // In capture mode a scalar key goes straight to __other and is not compared with positions:
    // the key 0 is data for a flattened field, not a reference to the first field.
    for (const CapturedScalar& s : kCapturedScalars) {
      const tok::Ident content = quote::ident(s.content);
      const tok::TokenStream body =
          *s.ty ? quote::quote("_vakto::export::Ok(__Field::__other(_vakto::private::de::Content::#content(__value)))",
                               {{"content", content}})
                : quote::quote("_vakto::export::Ok(__Field::__other(_vakto::private::de::Content::#content))",
                               {{"content", content}});
      out.append(identifier_visit_method(s.method, s.ty, body));
    }
    // Borrowed input lives for 'de, so the unknown key can be kept without a copy. The visit_str
    // and visit_bytes forms below only see the value during the call and must copy it into an
    // owned Content.
    out.append(name_method("visit_borrowed_str", "&'de str", str_names,
                           quote::quote("let __value = _vakto::private::de::Content::Str(__value);")));
    out.append(name_method("visit_borrowed_bytes", "&'de [u8]", byte_names,
                           quote::quote("let __value = _vakto::private::de::Content::Bytes(__value);")));
    out.append(name_method(
        "visit_str", "&str", str_names,
        quote::quote("let __value = _vakto::private::de::Content::String(_vakto::export::ToString::to_string(__value));")));
    out.append(name_method("visit_bytes", "&[u8]", byte_names,
                           quote::quote("let __value = _vakto::private::de::Content::ByteBuf(__value.to_vec());")));
  } else {
    // An unsigned position out of range is always an invalid_value error here; the fallthrough
    // applies to names and bytes only.
    const tok::TokenStream body = quote::quote(R"(
      match __value {
          #(#positions => _vakto::export::Ok(#constructors),)*
          _ => _vakto::export::Err(_vakto::de::Error::invalid_value(
              _vakto::de::Unexpected::Unsigned(__value),
              &#index_message,
          )),
      }
    )", {{"positions", positions}, {"constructors", constructors}, {"index_message", index_message}});
    out.append(identifier_visit_method("visit_u64", "u64", body));
    out.append(name_method("visit_str", "&str", str_names, {}));
    out.append(name_method("visit_bytes", "&[u8]", byte_names, bytes_to_str));
  }
  return Fragment::block(std::move(out));
}

// The first matching case wins. Flattened fields capture unknown keys in __other, even under
// deny_unknown_fields, because the flattened field may still want them. Otherwise an `other`
// variant takes them, or fields that tolerate unknown keys map them to __ignore. In the remaining
// cases no fallthrough is set and an unknown name becomes an error.
Fragment deserialize_generated_identifier(const tok::Vec<IdentifierEntry>& fields, const attr::Container& cattrs,
                                          bool is_variant, tok::Opt<size_t> other_idx) {
  tok::TokenStream extra;
  tok::Opt<tok::TokenStream> fallthrough;
  bool capture = false;
  tok::TokenStream lifetime;
  if (!is_variant && cattrs.has_flatten()) {
    extra = quote::quote("__other(_vakto::private::de::Content<'de>),");
    fallthrough = quote::quote("_vakto::export::Ok(__Field::__other(__value))");
    capture = true;
    // __other stores a Content<'de>, so the enum needs the lifetime parameter exactly when this
    // variant exists; Rust rejects both a missing and an unused one.
    lifetime = quote::quote("<'de>");
  } else if (other_idx) {
    // The index counts entries in this list rather than declared variants. With one entry only 0
    // is valid, and 1 throws.
    if (*other_idx >= fields.size()) throw tok::InternalError("index out of bounds: the `other` variant");
    fallthrough = quote::quote("_vakto::export::Ok(__Field::#other)", {{"other", fields[*other_idx].ident}});
  } else if (!is_variant && !cattrs.deny_unknown_fields()) {
    extra = quote::quote("__ignore,");
    fallthrough = quote::quote("_vakto::export::Ok(__Field::__ignore)");
  }

  tok::Vec<tok::Ident> idents;
  for (const IdentifierEntry& e : fields) idents.push_back(e.ident);
  const Fragment methods =
      deserialize_identifier(quote::quote("__Field"), fields, is_variant, fallthrough, capture);
  return Fragment::block(quote::quote(R"(
    #[allow(non_camel_case_types)]
    enum __Field #lifetime {
        #(#idents,)*
        #extra
    }

    struct __FieldVisitor;

    impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor {
        type Value = __Field #lifetime;

        #methods
    }

    impl<'de> _vakto::Deserialize<'de> for __Field #lifetime {
        #[inline]
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            _vakto::Deserializer::deserialize_identifier(__deserializer, __FieldVisitor)
        }
    }
  )", {{"lifetime", lifetime}, {"idents", idents}, {"extra", extra}, {"methods", Stmts(methods)}}));
}

// Generates the whole body for an enum marked as a field or variant identifier, and throws
// InternalError for any other container. The result defines its visitor and ends by calling
// deserialize_identifier on the deserializer.
Fragment deserialize_custom_identifier(const Parameters& params, const tok::Vec<ast::Variant>& variants,
                                       const attr::Container& cattrs) {
  bool is_variant;
  switch (cattrs.identifier()) {
    case attr::Identifier::Variant: is_variant = true; break;
    case attr::Identifier::Field: is_variant = false; break;
    default: throw tok::InternalError("internal error: entered unreachable code");
  }
  const tok::TokenStream this_ = tok::to_token_stream(params.this_);

  // Only the last variant can be the catch-all. It is then cut from the ordinary ones, so it gets
  // neither a name nor a position: A, B and a final newtype C leave ordinary at 2.
  size_t ordinary = variants.size();
  tok::Opt<tok::TokenStream> fallthrough;
  if (!variants.empty()) {
    const ast::Variant& last = variants.back();
    if (last.attrs.other()) {
      ordinary = variants.size() - 1;
      fallthrough = quote::quote("_vakto::export::Ok(#this::#last)", {{"this", this_}, {"last", last.ident}});
    } else if (last.style == ast::Style::Newtype) {
      ordinary = variants.size() - 1;
      // A newtype catch-all keeps the unknown name: its inner type is deserialized from __value
      // and wrapped in the variant.
      fallthrough = quote::quote(R"(
        _vakto::export::Result::map(
            _vakto::Deserialize::deserialize(_vakto::private::de::IdentifierDeserializer::from(__value)),
            #this::#last)
      )", {{"this", this_}, {"last", last.ident}});
    }
  }

  tok::Vec<IdentifierEntry> entries;
  tok::Vec<tok::Literal> names;
  for (size_t i = 0; i < ordinary; ++i) {
    const ast::Variant& v = variants[i];
    entries.push_back(IdentifierEntry{v.attrs.name().deserialize_name(), v.ident, v.attrs.aliases()});
    names.push_back(quote::lit_str(v.attrs.name().deserialize_name()));
  }
  tok::TokenStream names_const;
  // The constant is used only by the default error arms, so it is left out when a fallthrough
  // replaces them.
  if (!fallthrough) {
    names_const = quote::quote("const #konst: &'static [&'static str] = &[#(#names),*];",
                               {{"konst", quote::ident(is_variant ? "__VARIANTS" : "__FIELDS")}, {"names", names}});
  }

  const Fragment methods = deserialize_identifier(this_, entries, is_variant, fallthrough, false);
  return Fragment::block(quote::quote(R"(
    #names_const
    #visitor_struct
    #visitor_impl
    let __visitor = #visitor_value;
    _vakto::Deserializer::deserialize_identifier(__deserializer, __visitor)
  )", {{"names_const", names_const}, {"visitor_struct", visitor_struct(params, "__FieldVisitor")},
       {"visitor_impl", visitor_impl(params, methods.tokens, "__FieldVisitor")},
       {"visitor_value", visitor_value(params, "__FieldVisitor")}}));
}

}  // namespace vakto_derive::de
