//! Deserialize derives with lifetimes and generics: fields that borrow
//! from the input, `'static` borrowing, bounds, remote definitions, a
//! `crate` path, and user enums that are field or variant identifiers.

#![deny(warnings)]

use std::borrow::Cow;
use std::fmt;
use std::ops::Range;

use vakto::de::{Deserialize, Deserializer};
use vakto_derive::{Deserialize, Serialize};
use vakto_test::{assert_de_tokens, assert_de_tokens_error, json, Token};

#[track_caller]
fn inside(input: &[u8], part: &[u8]) {
    let Range { start, end } = input.as_ptr_range();
    let p = part.as_ptr();
    assert!(start <= p && p < end, "{:?} does not point into the input", part);
}

#[derive(Serialize, Deserialize, PartialEq, Debug)]
struct Borrowed<'a, 'b> {
    text: &'a str,
    bytes: &'a [u8],
    #[vakto(borrow)]
    cow: Cow<'b, str>,
    #[vakto(borrow)]
    cow_bytes: Cow<'b, [u8]>,
    owned: Cow<'b, str>,
    maybe: Option<&'a str>,
}

#[test]
fn borrowed_fields_point_into_the_input() {
    let input = r#"{"text": "t", "bytes": "b", "cow": "c", "cow_bytes": "d", "owned": "o", "maybe": "m"}"#;
    let value: Borrowed = json::from_str(input).unwrap();
    for part in [value.text.as_bytes(), value.bytes, value.cow.as_bytes(), &value.cow_bytes, value.maybe.unwrap().as_bytes()] {
        inside(input.as_bytes(), part);
    }
    assert!(matches!(value.cow, Cow::Borrowed("c")));
    assert!(matches!(value.cow_bytes, Cow::Borrowed(b"d")));
    // Without `borrow` a Cow owns its text.
    assert!(matches!(value.owned, Cow::Owned(_)));
    // Both test formats lend: the token format's borrowed tokens too.
    let tokens = [
        Token::Map { len: None },
        Token::Str("text"),
        Token::BorrowedStr("t"),
        Token::Str("bytes"),
        Token::BorrowedBytes(b"b"),
        Token::Str("cow"),
        Token::BorrowedStr("c"),
        Token::Str("cow_bytes"),
        Token::BorrowedBytes(b"d"),
        Token::Str("owned"),
        Token::Str("o"),
        Token::MapEnd,
    ];
    let value: Borrowed = vakto_test::token::from_tokens(&tokens).unwrap();
    assert!(matches!(value.cow, Cow::Borrowed("c")));
    assert_eq!(value.maybe, None);
}

#[test]
fn an_escaped_string_cannot_be_lent() {
    // A Cow falls back to owning the unescaped text...
    let input = r#"{"text": "t", "bytes": "b", "cow": "c\"q", "cow_bytes": "d\n", "owned": "o"}"#;
    let value: Borrowed = json::from_str(input).unwrap();
    assert!(matches!(&value.cow, Cow::Owned(s) if s == "c\"q"));
    assert!(matches!(&value.cow_bytes, Cow::Owned(b) if b == b"d\n"));
    // ...while a plain reference cannot hold it.
    let input = r#"{"text": "t\"", "bytes": "b", "cow": "c", "cow_bytes": "d", "owned": "o"}"#;
    assert_eq!(
        json::from_str::<Borrowed>(input).unwrap_err().0,
        "invalid type: string \"t\\\"\", expected a borrowed string at offset 9"
    );
}

#[derive(Deserialize, PartialEq, Debug)]
struct Explicit<'a, 'b: 'a> {
    #[vakto(borrow = "'a")]
    cow: Cow<'a, str>,
    plain: &'b str,
}

#[derive(Deserialize, PartialEq, Debug)]
struct Tuple<'a>(&'a str, #[vakto(borrow)] Cow<'a, [u8]>);

#[derive(Deserialize, PartialEq, Debug)]
struct Newtype<'a>(&'a str);

#[test]
fn explicit_borrows_and_tuple_shapes_lend_too() {
    let input = r#"{"cow": "x", "plain": "y"}"#;
    let value: Explicit = json::from_str(input).unwrap();
    assert!(matches!(value.cow, Cow::Borrowed("x")));
    inside(input.as_bytes(), value.plain.as_bytes());
    let input = r#"["a", "b"]"#;
    let value: Tuple = json::from_str(input).unwrap();
    inside(input.as_bytes(), value.0.as_bytes());
    inside(input.as_bytes(), &value.1);
    let input = r#""n""#;
    let value: Newtype = json::from_str(input).unwrap();
    inside(input.as_bytes(), value.0.as_bytes());
}

/// Borrows `'static`: only input that lives for ever can be read, and a
/// lifetime parameter may then be called `'de`.
#[derive(Deserialize, PartialEq, Debug)]
struct Static<'de> {
    #[vakto(borrow = "'static")]
    name: Cow<'static, str>,
    other: Option<&'de str>,
}

#[test]
fn static_borrowing_reads_static_input() {
    const INPUT: &str = r#"{"name": "s"}"#;
    let value: Static = json::from_str(INPUT).unwrap();
    assert!(matches!(value.name, Cow::Borrowed("s")));
    assert_eq!(value.other, None);
}

// ---- generics and bounds ----

#[derive(Deserialize, PartialEq, Debug)]
struct Bounds<T, U, D> {
    // Needs Deserialize.
    plain: T,
    // Needs Default alone.
    #[vakto(skip_deserializing)]
    skipped: U,
    // Needs both.
    #[vakto(default)]
    defaulted: D,
}

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(bound = "T: vakto::de::Deserialize<'de> + Clone")]
struct Bound<T> {
    value: T,
}

#[derive(PartialEq, Debug, Default)]
struct NoDeserialize;

#[derive(Deserialize, PartialEq, Debug)]
struct WithDefault<T = i32> {
    value: T,
}

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(default)]
struct SelfDefault<T> {
    value: T,
}

impl<T: From<u8>> Default for SelfDefault<T> {
    fn default() -> Self {
        SelfDefault { value: T::from(5) }
    }
}

/// Read from text: needs `FromStr` of its parameter, not the framework trait.
#[derive(PartialEq, Debug)]
struct Parsed<T>(T);

impl<'de, T: std::str::FromStr> Deserialize<'de> for Parsed<T> {
    fn deserialize<D: Deserializer<'de>>(d: D) -> Result<Self, D::Error> {
        let s = String::deserialize(d)?;
        s.parse().map(Parsed).map_err(|_| vakto::de::Error::custom("not parsed"))
    }
}

/// Parses from text and implements nothing of the framework.
#[derive(PartialEq, Debug)]
struct Digit(u8);

impl std::str::FromStr for Digit {
    type Err = ();
    fn from_str(s: &str) -> Result<Self, ()> {
        s.parse().map(Digit).map_err(drop)
    }
}

// A field's or variant's own bound, without a function of its own, stands
// in for the inferred one.
#[derive(Deserialize, PartialEq, Debug)]
struct FieldBound<T, U> {
    #[vakto(bound = "T: std::str::FromStr")]
    parsed: Parsed<T>,
    plain: U,
}

#[derive(Deserialize, PartialEq, Debug)]
enum VariantBound<T> {
    #[vakto(bound = "T: std::str::FromStr")]
    Parsed(Parsed<T>),
    Unit,
}

// The container's own `Default` bound names its lifetime too.
#[derive(Deserialize, PartialEq, Debug)]
#[vakto(default)]
struct BorrowedDefault<'a, T> {
    name: &'a str,
    value: T,
}

impl<'a, T: From<u8>> Default for BorrowedDefault<'a, T> {
    fn default() -> Self {
        BorrowedDefault { name: "none", value: T::from(5) }
    }
}

#[test]
fn generic_structs_get_the_bounds_they_need() {
    assert_de_tokens(
        &Bounds { plain: 1u8, skipped: NoDeserialize, defaulted: String::new() },
        &[Token::Map { len: None }, Token::Str("plain"), Token::U8(1), Token::MapEnd],
    );
    assert_de_tokens(&Bound { value: 2i64 }, &[Token::Map { len: None }, Token::Str("value"), Token::I64(2), Token::MapEnd]);
    assert_eq!(json::from_str::<WithDefault>(r#"{"value": 3}"#).unwrap(), WithDefault { value: 3 });
    assert_eq!(json::from_str::<SelfDefault<u16>>("{}").unwrap(), SelfDefault { value: 5 });
    assert_eq!(
        json::from_str::<BorrowedDefault<u16>>(r#"{"name": "x"}"#).unwrap(),
        BorrowedDefault { name: "x", value: 5 }
    );
    assert_eq!(
        json::from_str::<FieldBound<Digit, u8>>(r#"{"parsed": "7", "plain": 1}"#).unwrap(),
        FieldBound { parsed: Parsed(Digit(7)), plain: 1 }
    );
    assert_eq!(json::from_str::<VariantBound<Digit>>(r#"{"Parsed": "8"}"#).unwrap(), VariantBound::Parsed(Parsed(Digit(8))));
    assert_eq!(json::from_str::<VariantBound<Digit>>(r#""Unit""#).unwrap(), VariantBound::Unit);
}

// ---- remote definitions ----

mod elsewhere {
    #[derive(PartialEq, Debug)]
    pub struct Point {
        pub x: i32,
        pub y: i32,
    }

    #[derive(PartialEq, Debug)]
    pub struct Pair<T>(pub T, pub T);

    #[derive(PartialEq, Debug)]
    pub struct Hidden {
        secret: u8,
    }

    impl Hidden {
        pub fn new(secret: u8) -> Self {
            Hidden { secret }
        }
        pub fn secret(&self) -> u8 {
            self.secret
        }
    }

    #[derive(PartialEq, Debug)]
    pub struct Marker;
}

#[derive(Deserialize)]
#[vakto(remote = "elsewhere::Point")]
struct PointDef {
    x: i32,
    #[vakto(rename = "why")]
    y: i32,
}

#[derive(Deserialize)]
#[vakto(remote = "elsewhere::Pair")]
struct PairDef<T>(T, T);

#[derive(Deserialize)]
#[vakto(remote = "elsewhere::Hidden")]
struct HiddenDef {
    #[vakto(getter = "elsewhere::Hidden::secret")]
    secret: u8,
}

impl From<HiddenDef> for elsewhere::Hidden {
    fn from(def: HiddenDef) -> Self {
        elsewhere::Hidden::new(def.secret)
    }
}

#[derive(Deserialize)]
#[vakto(remote = "elsewhere::Marker")]
struct MarkerDef;

#[derive(Deserialize, PartialEq, Debug)]
struct UsesRemote {
    #[vakto(with = "PointDef")]
    point: elsewhere::Point,
    #[vakto(with = "PairDef")]
    pair: elsewhere::Pair<u8>,
    #[vakto(with = "HiddenDef")]
    hidden: elsewhere::Hidden,
    #[vakto(with = "MarkerDef")]
    marker: elsewhere::Marker,
}

#[test]
fn remote_definitions_build_the_remote_type() {
    let value: UsesRemote = json::from_str(
        r#"{"point": {"x": 1, "why": 2}, "pair": [3, 4], "hidden": {"secret": 5}, "marker": null}"#,
    )
    .unwrap();
    assert_eq!(
        value,
        UsesRemote {
            point: elsewhere::Point { x: 1, y: 2 },
            pair: elsewhere::Pair(3, 4),
            hidden: elsewhere::Hidden::new(5),
            marker: elsewhere::Marker,
        }
    );
    assert_eq!(value.hidden.secret(), 5);
    // The getter's local type is built from a sequence too, then converted.
    assert_eq!(
        HiddenDef::deserialize(&mut json::Deserializer::new("[6]")).unwrap(),
        elsewhere::Hidden::new(6)
    );
    assert_eq!(
        json::from_str::<UsesRemote>(r#"{"point": {"x": 1}}"#).unwrap_err().0,
        "missing field `why` at offset 17"
    );
    assert_eq!(
        PointDef::deserialize(&mut json::Deserializer::new("[1]")).unwrap_err().0,
        "invalid length 1, expected struct Point with 2 elements at offset 2"
    );
}

// ---- the framework under another path ----

mod renamed_runtime {
    pub use vakto as framework;
}

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(crate = "renamed_runtime::framework")]
struct ThroughCrate {
    a: u8,
}

#[test]
fn a_crate_path_names_the_framework() {
    assert_eq!(json::from_str::<ThroughCrate>(r#"{"a": 1}"#).unwrap(), ThroughCrate { a: 1 });
}

// ---- user identifiers ----

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(field_identifier, rename_all = "snake_case")]
enum Key {
    FirstKey,
    #[vakto(alias = "second")]
    SecondKey,
    #[vakto(skip_deserializing)]
    Skipped,
}

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(variant_identifier)]
enum Which {
    A,
    B,
}

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(field_identifier)]
enum KeyOrOther {
    Known,
    #[vakto(other)]
    Unknown,
}

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(field_identifier)]
enum KeyOrName<'a> {
    Known,
    Name(&'a str),
}

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(field_identifier)]
enum KeyOrOwned {
    Known,
    Name(String),
}

// With no variants every name and position is refused.
#[derive(Deserialize, PartialEq, Debug)]
#[vakto(field_identifier)]
enum NoKey {}

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(variant_identifier)]
enum NoVariant {}

#[test]
fn user_enums_are_identifiers() {
    assert_de_tokens(&Key::FirstKey, &[Token::Str("first_key")]);
    assert_de_tokens(&Key::SecondKey, &[Token::Bytes(b"second")]);
    assert_de_tokens(&Key::Skipped, &[Token::Str("skipped")]);
    assert_de_tokens(&Key::Skipped, &[Token::U64(2)]);
    assert_de_tokens_error::<Key>(
        &[Token::Str("x")],
        "unknown field `x`, expected one of `first_key`, `second_key`, `skipped`",
    );
    assert_de_tokens_error::<Key>(&[Token::U64(3)], "invalid value: integer `3`, expected field index 0 <= i < 3");
    assert_de_tokens(&Which::B, &[Token::U64(1)]);
    assert_de_tokens_error::<Which>(&[Token::Str("C")], "unknown variant `C`, expected one of `A`, `B`");
    assert_de_tokens_error::<Which>(&[Token::Bool(true)], "invalid type: boolean `true`, expected variant identifier");

    assert_de_tokens(&KeyOrOther::Known, &[Token::Str("Known")]);
    assert_de_tokens(&KeyOrOther::Unknown, &[Token::Str("other")]);
    assert_de_tokens(&KeyOrOther::Unknown, &[Token::Bytes(b"Unknown")]);
    assert_de_tokens_error::<KeyOrOther>(&[Token::U64(1)], "invalid value: integer `1`, expected field index 0 <= i < 1");

    assert_de_tokens(&KeyOrOwned::Name("z".into()), &[Token::Str("z")]);
    assert_de_tokens(&KeyOrOwned::Known, &[Token::U64(0)]);
    assert_de_tokens_error::<KeyOrOwned>(&[Token::U64(1)], "invalid value: integer `1`, expected field index 0 <= i < 1");
    let value: KeyOrName = json::from_str(r#""Known""#).unwrap();
    assert_eq!(value, KeyOrName::Known);

    assert_de_tokens_error::<NoKey>(&[Token::Str("x")], "unknown field `x`, there are no fields");
    assert_de_tokens_error::<NoKey>(&[Token::U64(0)], "invalid value: integer `0`, expected field index 0 <= i < 0");
    assert_de_tokens_error::<NoVariant>(&[Token::Bytes(b"A")], "unknown variant `A`, there are no variants");
}

/// A hand-written struct reading its keys through a user identifier.
struct HandWritten {
    first: u8,
}

impl<'de> Deserialize<'de> for HandWritten {
    fn deserialize<D: Deserializer<'de>>(d: D) -> Result<Self, D::Error> {
        struct V;
        impl<'de> vakto::de::Visitor<'de> for V {
            type Value = HandWritten;
            fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
                f.write_str("a hand-written struct")
            }
            fn visit_map<A: vakto::de::MapAccess<'de>>(self, mut map: A) -> Result<HandWritten, A::Error> {
                let mut first = None;
                while let Some(key) = map.next_key::<Key>()? {
                    match key {
                        Key::FirstKey => first = Some(map.next_value()?),
                        _ => {
                            map.next_value::<vakto::de::IgnoredAny>()?;
                        }
                    }
                }
                Ok(HandWritten { first: first.unwrap_or(0) })
            }
        }
        d.deserialize_map(V)
    }
}

#[test]
fn hand_written_code_reuses_the_name_matching() {
    let value: HandWritten = json::from_str(r#"{"second": 1, "first_key": 2}"#).unwrap();
    assert_eq!(value.first, 2);
}
