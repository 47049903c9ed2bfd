//! The smaller runtime pieces generated code leans on, and the standard
//! impls, through both test formats.

#![deny(warnings)]

use std::borrow::Cow;
use std::collections::{BTreeMap, HashMap};
use std::fmt::Debug;
use std::marker::PhantomData;

use vakto::de::{DeserializeSeed, IgnoredAny, MapAccess, Visitor};
use vakto::private::de::{
    borrow_cow_bytes, borrow_cow_str, missing_field, IdentifierDeserializer, TagContentOtherField,
    TagContentOtherFieldVisitor, TagOrContentField, TagOrContentFieldVisitor, UntaggedUnitVisitor,
};
use vakto::{Deserialize, Deserializer, Serialize};
use vakto_test::token::{assert_de_tokens, assert_tokens, from_tokens};
use vakto_test::{json, Error, Token};

fn json_round_trip<T>(value: T, text: &str)
where
    T: Serialize + for<'de> Deserialize<'de> + PartialEq + Debug,
{
    assert_eq!(json::to_string(&value).unwrap(), text);
    assert_eq!(json::from_str::<T>(text).unwrap(), value);
}

#[test]
fn standard_types_round_trip() {
    assert_tokens(&-5i16, &[Token::I16(-5)]);
    assert_tokens(&'x', &[Token::Char('x')]);
    assert_tokens(&"s".to_owned(), &[Token::String("s")]);
    assert_tokens(&Some(1u8), &[Token::Some, Token::U8(1)]);
    assert_tokens(&(), &[Token::Unit]);
    assert_tokens(&PhantomData::<i32>, &[Token::UnitStruct { name: "PhantomData" }]);
    assert_tokens(&Box::new(2u64), &[Token::U64(2)]);
    assert_tokens(&[1u8, 2], &[Token::Tuple { len: 2 }, Token::U8(1), Token::U8(2), Token::TupleEnd]);
    assert_tokens(&(1u8, true), &[Token::Tuple { len: 2 }, Token::U8(1), Token::Bool(true), Token::TupleEnd]);
    assert_tokens(&vec![true], &[Token::Seq { len: Some(1) }, Token::Bool(true), Token::SeqEnd]);
    assert_tokens(
        &BTreeMap::from([(1u8, "a".to_owned())]),
        &[Token::Map { len: Some(1) }, Token::U8(1), Token::Str("a"), Token::MapEnd],
    );
    assert_de_tokens(&Cow::<str>::Owned("c".into()), &[Token::BorrowedStr("c")]);

    json_round_trip(vec![Some(1.5f64), None], "[1.5,null]");
    json_round_trip(HashMap::from([(7u32, vec!['a'])]), r#"{"7":["a"]}"#);
    json_round_trip((1i8, "two".to_owned(), [3u16; 2]), r#"[1,"two",[3,3]]"#);
    json_round_trip("quote \" and \\ and \u{1}".to_owned(), r#""quote \" and \\ and \u0001""#);
    assert_eq!(json::from_str::<String>(r#""\u00e9\/""#).unwrap(), "é/");
}

#[test]
fn format_refusals() {
    let cases: [(&str, &str); 5] = [
        ("[1,2", "expected `,` at offset 4"),
        ("[1] x", "trailing characters at offset 4"),
        ("\"abc", "unterminated string at offset 4"),
        ("[300]", "invalid value: integer `300`, expected u8 at offset 1"),
        ("[-1]", "invalid value: integer `-1`, expected u8 at offset 1"),
    ];
    for (text, message) in cases {
        assert_eq!(json::from_str::<Vec<u8>>(text).unwrap_err().0, message, "{}", text);
    }
    // A tuple does not silently drop extra elements.
    assert_eq!(json::from_str::<(u8, u8)>("[1,2,3]").unwrap_err().0, "expected `]` at offset 4");
    // Deep nesting is refused instead of exhausting the stack.
    let deep = "[".repeat(10_000) + &"]".repeat(10_000);
    assert_eq!(json::from_str::<IgnoredAny>(&deep).unwrap_err().0, "nesting too deep at offset 128");
    assert_eq!(from_tokens::<u8>(&[Token::U8(1), Token::U8(2)]).unwrap_err().0, "1 tokens left over, starting at U8(2)");
}

#[test]
fn ignored_any_skips_every_shape() {
    let text = r#"[{"a":[1,{"b":null}],"c":"d"},true,-2.5,"x"]"#;
    assert_eq!(json::from_str::<IgnoredAny>(text), Ok(IgnoredAny));
    let tokens = [
        Token::NewtypeVariant { name: "E", variant: "V" },
        Token::Struct { name: "S", len: 1 },
        Token::Str("f"),
        Token::Some,
        Token::Bytes(b"z"),
        Token::StructEnd,
    ];
    assert_eq!(from_tokens::<IgnoredAny>(&tokens), Ok(IgnoredAny));
}

/// Reads one map entry's key through the given seed.
fn first_key<S>(text: &str, seed: S) -> Result<&'static str, Error>
where
    S: for<'de> DeserializeSeed<'de, Value = &'static str>,
{
    struct V<S>(S);
    impl<'de, S: DeserializeSeed<'de>> Visitor<'de> for V<S> {
        type Value = S::Value;
        fn expecting(&self, f: &mut std::fmt::Formatter<'_>) -> std::fmt::Result {
            f.write_str("a map")
        }
        fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<S::Value, A::Error> {
            let key = map.next_key_seed(self.0)?.expect("one key");
            map.next_value::<IgnoredAny>()?;
            Ok(key)
        }
    }
    json::Deserializer::new(text).deserialize_map(V(seed))
}

#[test]
fn adjacent_tag_keys() {
    struct Strict;
    impl<'de> DeserializeSeed<'de> for Strict {
        type Value = &'static str;
        fn deserialize<D: Deserializer<'de>>(self, d: D) -> Result<&'static str, D::Error> {
            TagOrContentFieldVisitor { tag: "t", content: "c" }.deserialize(d).map(|k| match k {
                TagOrContentField::Tag => "tag",
                TagOrContentField::Content => "content",
            })
        }
    }
    struct Lenient;
    impl<'de> DeserializeSeed<'de> for Lenient {
        type Value = &'static str;
        fn deserialize<D: Deserializer<'de>>(self, d: D) -> Result<&'static str, D::Error> {
            TagContentOtherFieldVisitor { tag: "t", content: "c" }.deserialize(d).map(|k| match k {
                TagContentOtherField::Tag => "tag",
                TagContentOtherField::Content => "content",
                TagContentOtherField::Other => "other",
            })
        }
    }
    assert_eq!(first_key(r#"{"t":1}"#, Strict), Ok("tag"));
    assert_eq!(first_key(r#"{"c":1}"#, Strict), Ok("content"));
    assert_eq!(first_key(r#"{"x":1}"#, Strict).unwrap_err().0, "unknown field `x`, expected `t` or `c` at offset 1");
    assert_eq!(first_key(r#"{"c":1}"#, Lenient), Ok("content"));
    assert_eq!(first_key(r#"{"x":1}"#, Lenient), Ok("other"));
}

#[test]
fn small_helpers() {
    // An absent `Option` is `None`; anything else reports the field.
    assert_eq!(missing_field::<Option<i32>, Error>("f"), Ok(None));
    assert_eq!(missing_field::<i32, Error>("f").unwrap_err().0, "missing field `f`");

    let unit = |text: &str| json::Deserializer::new(text).deserialize_any(UntaggedUnitVisitor::new("E", "U"));
    assert_eq!(unit("null"), Ok(()));
    assert_eq!(unit("1").unwrap_err().0, "invalid type: integer `1`, expected unit variant E::U at offset 0");

    // An unrecognised name, as text or bytes, read into a catch-all value.
    let text: String = String::deserialize(IdentifierDeserializer::<Error>::from("other")).unwrap();
    assert_eq!(text, "other");
    let bytes = String::deserialize(IdentifierDeserializer::<Error>::from(&b"raw"[..])).unwrap();
    assert_eq!(bytes, "raw");
}

#[test]
fn cow_borrows_only_what_the_input_lends() {
    let lent: Cow<str> = borrow_cow_str(&mut json::Deserializer::new(r#""plain""#)).unwrap();
    assert!(matches!(lent, Cow::Borrowed("plain")));
    let copied: Cow<str> = borrow_cow_str(&mut json::Deserializer::new(r#""esc\t""#)).unwrap();
    assert!(matches!(copied, Cow::Owned(ref s) if s == "esc\t"));
    let tokens = [Token::BorrowedBytes(b"b")];
    let bytes: Cow<[u8]> = borrow_cow_bytes(&mut vakto_test::token::Deserializer::new(&tokens)).unwrap();
    assert!(matches!(bytes, Cow::Borrowed(b"b")));
    let tokens = [Token::ByteBuf(b"o")];
    let owned: Cow<[u8]> = borrow_cow_bytes(&mut vakto_test::token::Deserializer::new(&tokens)).unwrap();
    assert!(matches!(owned, Cow::Owned(_)));
}
