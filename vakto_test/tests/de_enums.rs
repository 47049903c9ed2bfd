//! Deserializing enums through the real compiler: each variant shape in each
//! of the four representations, on both test formats; skipped variants,
//! `other`, variant and field `deserialize_with`; the key orders, the
//! sequence form and the refusals of adjacently tagged enums; the failure
//! text of untagged enums; borrowing through the buffered content.

#![deny(warnings)]

use std::borrow::Cow;
use std::collections::BTreeMap;
use std::fmt::Debug;

use vakto::de::Error as _;
use vakto::{Deserialize, Deserializer};
use vakto_test::{assert_de_tokens, assert_de_tokens_error, json, Token};

// The derive under its own name: `Deserialize` here is the framework trait.
use vakto_derive::Deserialize as De;

#[track_caller]
fn assert_json<'de, T: Deserialize<'de> + PartialEq + Debug>(text: &'de str, value: T) {
    match json::from_str::<T>(text) {
        Ok(found) => assert_eq!(found, value, "{}", text),
        Err(e) => panic!("{}: {}", text, e),
    }
}

#[track_caller]
fn assert_json_error<'de, T: Deserialize<'de> + Debug>(text: &'de str, error: &str) {
    match json::from_str::<T>(text) {
        Ok(found) => panic!("{} gave {:?}", text, found),
        Err(e) => assert_eq!(e.0, error, "{}", text),
    }
}

fn from_hex<'de, D: Deserializer<'de>>(d: D) -> Result<u32, D::Error> {
    let s = String::deserialize(d)?;
    u32::from_str_radix(s.trim_start_matches("0x"), 16).map_err(D::Error::custom)
}

// Variant functions return every field of the variant at once: nothing, the
// one field, or a tuple. Here the fields come from one string of words.
fn words<'de, D: Deserializer<'de>>(d: D, head: &str) -> Result<Vec<String>, D::Error> {
    let s = String::deserialize(d)?;
    let mut parts = s.split(' ').map(str::to_owned);
    match parts.next() {
        Some(h) if h == head => Ok(parts.collect()),
        _ => Err(D::Error::custom(format!("expected {}", head))),
    }
}
fn parse<T: std::str::FromStr, E: vakto::de::Error>(s: &str) -> Result<T, E> {
    s.parse().map_err(|_| E::custom("not a number"))
}
fn w0<'de, D: Deserializer<'de>>(d: D) -> Result<(), D::Error> {
    words(d, "w0").map(drop)
}
fn w1<'de, D: Deserializer<'de>>(d: D) -> Result<u8, D::Error> {
    let w = words(d, "w1")?;
    parse(&w[0])
}
fn w2<'de, D: Deserializer<'de>>(d: D) -> Result<(u8, u16), D::Error> {
    let w = words(d, "w2")?;
    Ok((parse(&w[0])?, parse(&w[1])?))
}
fn wn<'de, D: Deserializer<'de>>(d: D) -> Result<(u8, bool), D::Error> {
    let w = words(d, "wn")?;
    Ok((parse(&w[0])?, w[1] == "true"))
}

#[derive(De, Debug, PartialEq)]
struct Inner {
    x: u8,
    y: u8,
}

#[derive(De, Debug, PartialEq)]
#[vakto(rename_all = "snake_case")]
enum Ext {
    Unit,
    Newtype(u8),
    NewtypeSkipped(#[vakto(skip_deserializing)] u8),
    NewtypeWith(#[vakto(deserialize_with = "from_hex")] u32),
    Tuple(u8, #[vakto(skip_deserializing)] u8, u16),
    TupleWith(u8, #[vakto(deserialize_with = "from_hex")] u32),
    Struct {
        a: u8,
        #[vakto(default)]
        b: i32,
        #[vakto(deserialize_with = "from_hex")]
        c: u32,
    },
    Empty {},
    #[vakto(rename = "RENAMED", alias = "renamed_too")]
    Renamed,
    #[vakto(skip_deserializing)]
    #[allow(dead_code)] // never read, hence never built
    Skipped,
    #[vakto(deserialize_with = "w0")]
    UnitWith,
    #[vakto(deserialize_with = "w1")]
    OneWith(u8),
    #[vakto(deserialize_with = "w2")]
    PairWith(u8, u16),
    #[vakto(deserialize_with = "wn")]
    NamedWith { a: u8, b: bool },
    // The function's one value is the field itself, not a 1-tuple.
    #[vakto(deserialize_with = "w1")]
    OneNamedWith { a: u8 },
}

const EXT_VARIANTS: &str = "`unit`, `newtype`, `newtype_skipped`, `newtype_with`, `tuple`, `tuple_with`, \
     `struct`, `empty`, `RENAMED`, `unit_with`, `one_with`, `pair_with`, `named_with`, `one_named_with`";

#[test]
fn externally_tagged_from_tokens() {
    let name = "Ext";
    let cases: Vec<(Ext, Vec<Token>)> = vec![
        (Ext::Unit, vec![Token::UnitVariant { name, variant: "unit" }]),
        (Ext::Newtype(3), vec![Token::NewtypeVariant { name, variant: "newtype" }, Token::U8(3)]),
        (Ext::NewtypeSkipped(0), vec![Token::UnitVariant { name, variant: "newtype_skipped" }]),
        (Ext::NewtypeWith(17), vec![Token::NewtypeVariant { name, variant: "newtype_with" }, Token::Str("0x11")]),
        (
            Ext::Tuple(1, 0, 3),
            vec![Token::TupleVariant { name, variant: "tuple", len: 2 }, Token::U8(1), Token::U16(3), Token::TupleVariantEnd],
        ),
        (
            Ext::TupleWith(1, 2),
            vec![
                Token::TupleVariant { name, variant: "tuple_with", len: 2 },
                Token::U8(1),
                Token::Str("0x2"),
                Token::TupleVariantEnd,
            ],
        ),
        (
            Ext::Struct { a: 1, b: 0, c: 10 },
            vec![
                Token::StructVariant { name, variant: "struct", len: 2 },
                Token::Str("c"),
                Token::Str("0xa"),
                Token::Str("a"),
                Token::U8(1),
                Token::StructVariantEnd,
            ],
        ),
        (Ext::Empty {}, vec![Token::StructVariant { name, variant: "empty", len: 0 }, Token::StructVariantEnd]),
        (Ext::Renamed, vec![Token::UnitVariant { name, variant: "RENAMED" }]),
        (Ext::Renamed, vec![Token::Str("renamed_too")]),
        (Ext::UnitWith, vec![Token::NewtypeVariant { name, variant: "unit_with" }, Token::Str("w0")]),
        (Ext::OneWith(5), vec![Token::NewtypeVariant { name, variant: "one_with" }, Token::Str("w1 5")]),
        (Ext::PairWith(5, 6), vec![Token::NewtypeVariant { name, variant: "pair_with" }, Token::Str("w2 5 6")]),
        (
            Ext::NamedWith { a: 5, b: true },
            vec![Token::NewtypeVariant { name, variant: "named_with" }, Token::Str("wn 5 true")],
        ),
        (Ext::OneNamedWith { a: 7 }, vec![Token::NewtypeVariant { name, variant: "one_named_with" }, Token::Str("w1 7")]),
    ];
    for (value, tokens) in &cases {
        assert_de_tokens(value, tokens);
    }
    // A skipped variant's name is unknown, and so are the identifiers of
    // renamed variants.
    for variant in ["skipped", "Renamed", "Unit"] {
        let tokens = [Token::UnitVariant { name, variant }];
        assert_de_tokens_error::<Ext>(&tokens, &format!("unknown variant `{}`, expected one of {}", variant, EXT_VARIANTS));
    }
    assert_de_tokens_error::<Ext>(
        &[Token::NewtypeVariant { name, variant: "unit" }, Token::U8(1)],
        "invalid type: newtype variant, expected unit variant",
    );
    assert_de_tokens_error::<Ext>(
        &[Token::TupleVariant { name, variant: "tuple", len: 1 }, Token::U8(1), Token::TupleVariantEnd],
        "invalid length 1, expected tuple variant Ext::Tuple with 2 elements",
    );
}

#[test]
fn externally_tagged_from_json() {
    let cases: Vec<(&str, Ext)> = vec![
        (r#""unit""#, Ext::Unit),
        (r#"{"unit":null}"#, Ext::Unit),
        (r#"{"newtype":3}"#, Ext::Newtype(3)),
        (r#""newtype_skipped""#, Ext::NewtypeSkipped(0)),
        (r#"{"newtype_with":"0x11"}"#, Ext::NewtypeWith(17)),
        (r#"{"tuple":[1,3]}"#, Ext::Tuple(1, 0, 3)),
        (r#"{"tuple_with":[1,"0x2"]}"#, Ext::TupleWith(1, 2)),
        (r#"{"struct":{"a":1,"c":"0xa","z":[1]}}"#, Ext::Struct { a: 1, b: 0, c: 10 }),
        // Struct variants read from a sequence too, in declaration order.
        (r#"{"struct":[1,-2,"0xa"]}"#, Ext::Struct { a: 1, b: -2, c: 10 }),
        (r#"{"empty":{}}"#, Ext::Empty {}),
        (r#""RENAMED""#, Ext::Renamed),
        (r#"{"unit_with":"w0"}"#, Ext::UnitWith),
        (r#"{"pair_with":"w2 5 6"}"#, Ext::PairWith(5, 6)),
        (r#"{"named_with":"wn 5 false"}"#, Ext::NamedWith { a: 5, b: false }),
        (r#"{"one_named_with":"w1 7"}"#, Ext::OneNamedWith { a: 7 }),
    ];
    for (text, value) in cases {
        assert_json(text, value);
    }
    assert_json_error::<Ext>(r#""skipped""#, &format!("unknown variant `skipped`, expected one of {} at offset 0", EXT_VARIANTS));
    assert_json_error::<Ext>(r#"{"one_with":"w2 5"}"#, "expected w1 at offset 18");
    assert_json_error::<Ext>(r#"{"struct":{"a":1}}"#, "missing field `c` at offset 16");
}

// Names drop the raw marker; expectation texts name the identifiers as written.
#[allow(non_camel_case_types)]
#[derive(De, Debug, PartialEq)]
enum Raw {
    r#type(u8, u8),
    r#struct { r#in: u8 },
}

#[test]
fn raw_identifiers() {
    assert_json(r#"{"type":[1,2]}"#, Raw::r#type(1, 2));
    assert_json(r#"{"struct":{"in":3}}"#, Raw::r#struct { r#in: 3 });
    assert_json_error::<Raw>(r#"{"type":[1]}"#, "invalid length 1, expected tuple variant Raw::r#type with 2 elements at offset 10");
    assert_json_error::<Raw>(r#"{"struct":[]}"#, "invalid length 0, expected struct variant Raw::r#struct with 1 element at offset 10");
    assert_json_error::<Raw>(r#"{"struct":1}"#, "invalid type: integer `1`, expected struct variant Raw::r#struct at offset 10");
}

// `other` takes every name that no kept variant accepts, the names of
// skipped variants included; variants are counted among the kept ones.
#[derive(De, Debug, PartialEq)]
enum ExtOther {
    A(u8),
    #[vakto(skip_deserializing)]
    #[allow(dead_code)] // never read, hence never built
    B,
    #[vakto(other)]
    Unknown,
}

#[derive(De, Debug, PartialEq)]
#[vakto(tag = "t")]
enum IntOther {
    A { x: u8 },
    #[vakto(skip_deserializing)]
    #[allow(dead_code)] // never read, hence never built
    B,
    #[vakto(other)]
    Unknown,
}

#[derive(De, Debug, PartialEq)]
#[vakto(tag = "t", content = "c")]
enum AdjOther {
    A(u8),
    #[vakto(skip_deserializing)]
    #[allow(dead_code)] // never read, hence never built
    B,
    #[vakto(other)]
    Unknown,
}

#[test]
fn other_takes_unknown_and_skipped_names() {
    assert_json(r#"{"A":1}"#, ExtOther::A(1));
    assert_json(r#""B""#, ExtOther::Unknown);
    assert_json(r#""zzz""#, ExtOther::Unknown);
    assert_de_tokens(&ExtOther::Unknown, &[Token::UnitVariant { name: "ExtOther", variant: "B" }]);

    assert_json(r#"{"x":1,"t":"A"}"#, IntOther::A { x: 1 });
    assert_json(r#"{"t":"B"}"#, IntOther::Unknown);
    assert_json(r#"{"t":"zzz","x":1}"#, IntOther::Unknown);

    assert_json(r#"{"t":"A","c":1}"#, AdjOther::A(1));
    assert_json(r#"{"t":"B"}"#, AdjOther::Unknown);
    assert_json(r#"{"c":null,"t":"zzz"}"#, AdjOther::Unknown);
}

// The content of an internally tagged variant is a map without the tag.
#[derive(De)]
struct W {
    w: u8,
}
#[derive(De)]
struct Ab {
    a: u8,
    b: bool,
}
fn m0<'de, D: Deserializer<'de>>(d: D) -> Result<(), D::Error> {
    let m = BTreeMap::<String, u8>::deserialize(d)?;
    if m.is_empty() {
        Ok(())
    } else {
        Err(D::Error::custom("expected no entries"))
    }
}
fn m1<'de, D: Deserializer<'de>>(d: D) -> Result<u8, D::Error> {
    W::deserialize(d).map(|w| w.w)
}
fn mn<'de, D: Deserializer<'de>>(d: D) -> Result<(u8, bool), D::Error> {
    Ab::deserialize(d).map(|v| (v.a, v.b))
}

#[derive(De, Debug, PartialEq)]
#[vakto(tag = "type")]
enum Int {
    Unit,
    Newtype(Inner),
    NewtypeMap(BTreeMap<String, u8>),
    NewtypeSkipped(#[vakto(skip_deserializing)] u8),
    NewtypeWith(#[vakto(deserialize_with = "m1")] u8),
    #[vakto(rename = "st", alias = "s")]
    Struct {
        a: u8,
        #[vakto(default)]
        b: i32,
    },
    Empty {},
    #[vakto(skip_deserializing)]
    #[allow(dead_code)] // never read, hence never built
    Skipped,
    #[vakto(deserialize_with = "m0")]
    UnitWith,
    #[vakto(deserialize_with = "m1")]
    OneWith(u8),
    #[vakto(deserialize_with = "mn")]
    NamedWith { a: u8, b: bool },
}

#[test]
fn internally_tagged_from_tokens() {
    let map = |entries: &[Token]| {
        [&[Token::Map { len: None }][..], entries, &[Token::MapEnd]].concat()
    };
    let ty = Token::Str("type");
    let cases: Vec<(Int, Vec<Token>)> = vec![
        (Int::Unit, map(&[ty, Token::Str("Unit")])),
        (Int::Unit, vec![Token::Struct { name: "Int", len: 1 }, ty, Token::Str("Unit"), Token::StructEnd]),
        // The tag may stand anywhere among the entries.
        (Int::Newtype(Inner { x: 1, y: 2 }), map(&[Token::Str("x"), Token::U8(1), ty, Token::Str("Newtype"), Token::Str("y"), Token::U8(2)])),
        (Int::NewtypeMap(BTreeMap::from([("k".to_owned(), 1)])), map(&[Token::Str("k"), Token::U8(1), ty, Token::Str("NewtypeMap")])),
        (Int::NewtypeSkipped(0), map(&[ty, Token::Str("NewtypeSkipped")])),
        (Int::NewtypeWith(7), map(&[ty, Token::Str("NewtypeWith"), Token::Str("w"), Token::U8(7)])),
        (Int::Struct { a: 1, b: 0 }, map(&[Token::Str("a"), Token::U8(1), ty, Token::Str("st")])),
        (Int::Struct { a: 1, b: 2 }, map(&[ty, Token::Str("s"), Token::Str("b"), Token::I32(2), Token::Str("a"), Token::U8(1)])),
        (Int::Empty {}, map(&[ty, Token::Str("Empty")])),
        (Int::UnitWith, map(&[ty, Token::Str("UnitWith")])),
        (Int::OneWith(3), map(&[Token::Str("w"), Token::U8(3), ty, Token::Str("OneWith")])),
        (Int::NamedWith { a: 3, b: true }, map(&[ty, Token::Str("NamedWith"), Token::Str("b"), Token::Bool(true), Token::Str("a"), Token::U8(3)])),
    ];
    for (value, tokens) in &cases {
        assert_de_tokens(value, tokens);
    }
    assert_de_tokens_error::<Int>(&map(&[Token::Str("a"), Token::U8(1)]), "missing field `type`");
    assert_de_tokens_error::<Int>(
        &map(&[ty, Token::Str("Skipped")]),
        "unknown variant `Skipped`, expected one of `Unit`, `Newtype`, `NewtypeMap`, `NewtypeSkipped`, \
         `NewtypeWith`, `st`, `Empty`, `UnitWith`, `OneWith`, `NamedWith`",
    );
    assert_de_tokens_error::<Int>(&map(&[ty, Token::Str("UnitWith"), Token::Str("k"), Token::U8(1)]), "expected no entries");
    assert_de_tokens_error::<Int>(&map(&[ty, Token::Str("st"), ty, Token::Str("st")]), "duplicate field `type`");
}

#[test]
fn internally_tagged_from_json() {
    let cases: Vec<(&str, Int)> = vec![
        (r#"{"type":"Unit"}"#, Int::Unit),
        // A unit variant drops whatever else the map holds.
        (r#"{"type":"Unit","extra":[1,2]}"#, Int::Unit),
        (r#"{"y":2,"x":1,"type":"Newtype"}"#, Int::Newtype(Inner { x: 1, y: 2 })),
        (r#"{"type":"NewtypeSkipped"}"#, Int::NewtypeSkipped(0)),
        (r#"{"a":1,"type":"s","b":-1}"#, Int::Struct { a: 1, b: -1 }),
        // The sequence form: the tag first, then the fields in order.
        (r#"["st",1,2]"#, Int::Struct { a: 1, b: 2 }),
        (r#"{"type":"Empty"}"#, Int::Empty {}),
        (r#"{"b":false,"type":"NamedWith","a":9}"#, Int::NamedWith { a: 9, b: false }),
    ];
    for (text, value) in cases {
        assert_json(text, value);
    }
    assert_json_error::<Int>(r#"{"type":"Newtype","x":1}"#, "missing field `y` at offset 24");
    assert_json_error::<Int>(r#"{"type":"Skipped"}"#, &"unknown variant `Skipped`, expected one of `Unit`, `Newtype`, `NewtypeMap`, `NewtypeSkipped`, `NewtypeWith`, `st`, `Empty`, `UnitWith`, `OneWith`, `NamedWith` at offset 8");
    assert_json_error::<Int>(r#"[]"#, "missing field `type` at offset 0");
}

#[derive(De, Debug, PartialEq)]
#[vakto(untagged)]
enum Unt {
    Unit,
    Newtype(bool),
    Tuple(u8, String),
    Struct {
        a: u8,
        #[vakto(default)]
        b: String,
    },
    #[vakto(skip_deserializing)]
    #[allow(dead_code)] // never read, hence never built
    Skipped(u8),
    // Tried in declaration order: a hexadecimal string is taken here, any
    // other string by the variant that follows.
    NewtypeWith(#[vakto(deserialize_with = "from_hex")] u32),
    Text(String),
    #[vakto(deserialize_with = "w2")]
    PairWith(u8, u16),
    Map(BTreeMap<String, Inner>),
}

#[test]
fn untagged_tries_variants_in_order() {
    let cases: Vec<(&str, Unt)> = vec![
        ("null", Unt::Unit),
        ("true", Unt::Newtype(true)),
        (r#"[1,"x"]"#, Unt::Tuple(1, "x".to_owned())),
        (r#"{"a":1}"#, Unt::Struct { a: 1, b: String::new() }),
        (r#"{"b":"x","a":1}"#, Unt::Struct { a: 1, b: "x".to_owned() }),
        (r#""0x11""#, Unt::NewtypeWith(17)),
        (r#""hello""#, Unt::Text("hello".to_owned())),
        (r#""w2 1 2""#, Unt::Text("w2 1 2".to_owned())),
        (r#"{"k":{"x":1,"y":2}}"#, Unt::Map(BTreeMap::from([("k".to_owned(), Inner { x: 1, y: 2 })]))),
    ];
    for (text, value) in cases {
        assert_json(text, value);
    }
    assert_de_tokens(&Unt::Unit, &[Token::Unit]);
    assert_de_tokens(&Unt::Unit, &[Token::None]);
    assert_de_tokens(&Unt::Tuple(1, "x".to_owned()), &[Token::Tuple { len: 2 }, Token::U8(1), Token::Str("x"), Token::TupleEnd]);
    assert_de_tokens(
        &Unt::Struct { a: 1, b: "y".to_owned() },
        &[Token::Struct { name: "S", len: 2 }, Token::Str("a"), Token::U8(1), Token::Str("b"), Token::Str("y"), Token::StructEnd],
    );
    // The struct variant of an untagged enum reads no sequence.
    assert_json_error::<Unt>("[1]", "data did not match any variant of untagged enum Unt at offset 3");
    for text in ["1.5", "[1,2,3]", r#"{"k":1}"#] {
        let message = format!("data did not match any variant of untagged enum Unt at offset {}", text.len());
        assert_json_error::<Unt>(text, &message);
    }
    assert_de_tokens_error::<Unt>(&[Token::I64(-1)], "data did not match any variant of untagged enum Unt");
}

// The message names the type, not its deserialize name.
#[derive(De, Debug, PartialEq)]
#[vakto(untagged, rename = "Outer")]
enum UntNamed {
    #[vakto(deserialize_with = "w1")]
    One(u8),
    Skipped(#[vakto(skip_deserializing)] u8),
}

#[test]
fn untagged_message_and_variant_functions() {
    assert_json(r#""w1 4""#, UntNamed::One(4));
    assert_json("null", UntNamed::Skipped(0));
    assert_json_error::<UntNamed>("3", "data did not match any variant of untagged enum UntNamed at offset 1");
}

#[derive(De, Debug, PartialEq)]
#[vakto(tag = "t", content = "c")]
enum Adj {
    Unit,
    Newtype(u8),
    NewtypeOpt(Option<u8>),
    NewtypeSkipped(#[vakto(skip_deserializing)] u8),
    NewtypeWith(#[vakto(deserialize_with = "from_hex")] u32),
    Tuple(u8, u16),
    Struct {
        a: u8,
    },
    #[vakto(skip_deserializing)]
    #[allow(dead_code)] // never read, hence never built
    Skipped,
    #[vakto(deserialize_with = "w1")]
    OneWith(u8),
}

const ADJ_VARIANTS: &str =
    "`Unit`, `Newtype`, `NewtypeOpt`, `NewtypeSkipped`, `NewtypeWith`, `Tuple`, `Struct`, `OneWith`";

#[test]
fn adjacently_tagged_in_either_order_and_as_a_sequence() {
    let cases: Vec<(&str, Adj)> = vec![
        (r#"{"t":"Unit"}"#, Adj::Unit),
        (r#"{"t":"Unit","c":null}"#, Adj::Unit),
        (r#"{"c":null,"t":"Unit"}"#, Adj::Unit),
        (r#"{"t":"Newtype","c":3}"#, Adj::Newtype(3)),
        (r#"{"c":3,"t":"Newtype"}"#, Adj::Newtype(3)),
        // A newtype variant without content gets the framework's value for
        // an absent field, where there is one.
        (r#"{"t":"NewtypeOpt"}"#, Adj::NewtypeOpt(None)),
        (r#"{"t":"NewtypeOpt","c":4}"#, Adj::NewtypeOpt(Some(4))),
        // Serialized as the tag alone; read back as such, or from a unit.
        (r#"{"t":"NewtypeSkipped"}"#, Adj::NewtypeSkipped(0)),
        (r#"{"c":null,"t":"NewtypeSkipped"}"#, Adj::NewtypeSkipped(0)),
        (r#"{"c":"0x11","t":"NewtypeWith"}"#, Adj::NewtypeWith(17)),
        (r#"{"t":"Tuple","c":[1,2]}"#, Adj::Tuple(1, 2)),
        (r#"{"c":[1,2],"t":"Tuple"}"#, Adj::Tuple(1, 2)),
        (r#"{"t":"Struct","c":{"a":1}}"#, Adj::Struct { a: 1 }),
        (r#"{"c":{"a":1},"t":"Struct"}"#, Adj::Struct { a: 1 }),
        (r#"{"t":"OneWith","c":"w1 2"}"#, Adj::OneWith(2)),
        (r#"["Newtype",3]"#, Adj::Newtype(3)),
        (r#"["Struct",{"a":1}]"#, Adj::Struct { a: 1 }),
        // Other keys are skipped wherever they stand.
        (r#"{"x":1,"c":3,"y":{"z":[]},"t":"Newtype","z":0}"#, Adj::Newtype(3)),
    ];
    for (text, value) in cases {
        assert_json(text, value);
    }
    let s = |v| Token::Str(v);
    assert_de_tokens(
        &Adj::Struct { a: 1 },
        &[Token::Struct { name: "Adj", len: 2 }, s("c"), Token::Map { len: None }, s("a"), Token::U8(1), Token::MapEnd, s("t"), s("Struct"), Token::StructEnd],
    );
    assert_de_tokens(&Adj::Tuple(1, 2), &[Token::Seq { len: Some(2) }, s("Tuple"), Token::Tuple { len: 2 }, Token::U8(1), Token::U16(2), Token::TupleEnd, Token::SeqEnd]);
}

#[test]
fn adjacently_tagged_refusals() {
    let cases: Vec<(&str, String)> = vec![
        ("{}", "missing field `t` at offset 0".into()),
        (r#"{"x":1}"#, "missing field `t` at offset 6".into()),
        (r#"{"c":1}"#, "missing field `t` at offset 6".into()),
        (r#"{"t":"Newtype"}"#, "missing field `c` at offset 14".into()),
        (r#"{"t":"Tuple"}"#, "missing field `c` at offset 12".into()),
        (r#"{"t":"NewtypeWith"}"#, "missing field `c` at offset 18".into()),
        (r#"{"t":"Unit","t":"Unit"}"#, "duplicate field `t` at offset 16".into()),
        (r#"{"c":1,"c":2}"#, "duplicate field `c` at offset 11".into()),
        (r#"{"t":"Newtype","c":1,"c":2}"#, "duplicate field `c` at offset 25".into()),
        (r#"{"t":"Newtype","c":1,"t":"Unit"}"#, "duplicate field `t` at offset 25".into()),
        (r#"{"c":1,"t":"Newtype","x":0,"t":"Unit"}"#, "duplicate field `t` at offset 31".into()),
        (r#"{"t":"Skipped"}"#, format!("unknown variant `Skipped`, expected one of {} at offset 5", ADJ_VARIANTS)),
        (r#"{"c":null,"t":"Skipped"}"#, format!("unknown variant `Skipped`, expected one of {} at offset 14", ADJ_VARIANTS)),
        ("[]", "invalid length 0, expected adjacently tagged enum Adj at offset 0".into()),
        (r#"["Unit"]"#, "invalid length 1, expected adjacently tagged enum Adj at offset 7".into()),
        (r#"{"t":"Newtype","c":"x"}"#, "invalid type: string \"x\", expected u8 at offset 19".into()),
    ];
    for (text, error) in &cases {
        assert_json_error::<Adj>(text, error);
    }
}

#[derive(De, Debug, PartialEq)]
#[vakto(tag = "t", content = "c", deny_unknown_fields, rename = "Outer")]
enum AdjDeny {
    Unit,
    Newtype(u8),
}

#[test]
fn adjacently_tagged_deny_unknown_fields() {
    assert_json(r#"{"c":2,"t":"Newtype"}"#, AdjDeny::Newtype(2));
    assert_json(r#"{"t":"Unit"}"#, AdjDeny::Unit);
    // Any other key ends the visit before its value is read.
    for (text, at) in [(r#"{"x":1,"t":"Unit"}"#, 1), (r#"{"t":"Unit","x":1}"#, 12), (r#"{"t":"Newtype","c":1,"x":[}"#, 21)] {
        assert_json_error::<AdjDeny>(text, &format!("unknown field `x`, expected `t` or `c` at offset {}", at));
    }
    assert_de_tokens_error::<AdjDeny>(
        &[Token::Struct { name: "Outer", len: 2 }, Token::Str("t"), Token::Str("Unit"), Token::Str("x")],
        "unknown field `x`, expected `t` or `c`",
    );
    // The expectation names the type, whatever its rename.
    assert_json_error::<AdjDeny>("[]", "invalid length 0, expected adjacently tagged enum AdjDeny at offset 0");
}

// Enums that no input can produce still compile, and refuse every input.
#[derive(De, Debug)]
enum NoVariants {}
#[derive(De, Debug)]
enum AllSkipped {
    #[vakto(skip_deserializing)]
    #[allow(dead_code)]
    A,
}
#[derive(De, Debug)]
#[vakto(tag = "t")]
enum IntNone {}
#[derive(De, Debug)]
#[vakto(tag = "t", content = "c")]
enum AdjNone {
    #[vakto(skip_deserializing)]
    #[allow(dead_code)]
    A(u8),
}
#[derive(De, Debug)]
#[vakto(untagged)]
enum UntNone {}

#[test]
fn enums_without_kept_variants_refuse_everything() {
    assert_json_error::<NoVariants>(r#""A""#, "unknown variant `A`, there are no variants at offset 0");
    assert_json_error::<AllSkipped>(r#"{"A":null}"#, "unknown variant `A`, there are no variants at offset 1");
    assert_json_error::<IntNone>(r#"{"t":"A"}"#, "unknown variant `A`, there are no variants at offset 5");
    assert_json_error::<AdjNone>(r#"{"t":"A","c":1}"#, "unknown variant `A`, there are no variants at offset 5");
    assert_json_error::<AdjNone>(r#"{"c":1,"t":"A"}"#, "unknown variant `A`, there are no variants at offset 11");
    assert_json_error::<AdjNone>(r#"{"c":1}"#, "missing field `t` at offset 6");
    assert_json_error::<UntNone>("null", "data did not match any variant of untagged enum UntNone at offset 4");
}

// Borrowed data stays borrowed through both buffers: the buffered content
// keeps strings that the format lent, and hands them out again.
#[derive(De, Debug, PartialEq)]
#[vakto(tag = "kind")]
enum IntBorrow<'a> {
    Text { s: &'a str },
    Word {
        #[vakto(borrow)]
        w: Cow<'a, str>,
    },
}

#[derive(De, Debug, PartialEq)]
#[vakto(untagged)]
enum UntBorrow<'a> {
    Pair(&'a str, &'a [u8]),
    Text(&'a str),
    Cow(#[vakto(borrow)] Cow<'a, str>),
}

fn is_borrowed(c: &Cow<'_, str>) -> bool {
    matches!(c, Cow::Borrowed(_))
}

#[test]
fn borrowed_fields_through_the_buffer() {
    assert_json(r#"{"s":"abc","kind":"Text"}"#, IntBorrow::Text { s: "abc" });
    for (text, borrowed) in [(r#"{"kind":"Word","w":"abc"}"#, true), (r#"{"w":"a\"b","kind":"Word"}"#, false)] {
        match json::from_str::<IntBorrow>(text) {
            Ok(IntBorrow::Word { w }) => assert_eq!(is_borrowed(&w), borrowed, "{}", text),
            other => panic!("{}: {:?}", text, other),
        }
    }
    // A string with an escape is owned by the buffer: a `&str` cannot have it.
    assert_json_error::<IntBorrow>(r#"{"kind":"Text","s":"a\"b"}"#, "invalid type: string \"a\\\"b\", expected a borrowed string at offset 26");

    assert_json(r#"["ab","cd"]"#, UntBorrow::Pair("ab", b"cd"));
    assert_json(r#""ab""#, UntBorrow::Text("ab"));
    match json::from_str::<UntBorrow>(r#""a\nb""#) {
        Ok(UntBorrow::Cow(c)) => assert!(!is_borrowed(&c) && c == "a\nb"),
        other => panic!("{:?}", other),
    }
    let tokens = [Token::BorrowedStr("ab")];
    assert_de_tokens(&UntBorrow::Text("ab"), &tokens);
    let tokens = [Token::String("ab")];
    match vakto_test::token::from_tokens::<UntBorrow>(&tokens) {
        Ok(UntBorrow::Cow(c)) => assert!(!is_borrowed(&c)),
        other => panic!("{:?}", other),
    }
}

// ---- one value through every representation and back ----

mod hex {
    use vakto::de::Error as _;
    use vakto::{Deserializer, Serializer};

    pub fn serialize<S: Serializer>(v: &u32, s: S) -> Result<S::Ok, S::Error> {
        s.serialize_str(&format!("{:#x}", v))
    }
    pub fn deserialize<'de, D: Deserializer<'de>>(d: D) -> Result<u32, D::Error> {
        super::from_hex(d).map_err(|e: D::Error| D::Error::custom(format!("hex: {}", e)))
    }
}

use vakto_derive::Serialize as Ser;

#[derive(Ser, De, Debug, PartialEq)]
#[vakto(rename_all = "camelCase")]
struct Torture<'a, T> {
    #[vakto(borrow)]
    display_name: Cow<'a, str>,
    label: &'a str,
    #[vakto(alias = "val", alias = "v")]
    the_value: T,
    #[vakto(default, skip_serializing_if = "Vec::is_empty")]
    extra_items: Vec<u8>,
    #[vakto(with = "hex")]
    code: u32,
    #[vakto(rename = "EVT")]
    event: Outer<'a, T>,
    events: Vec<Outer<'a, T>>,
    #[vakto(flatten)]
    rest: BTreeMap<String, u8>,
}

#[derive(Ser, De, Debug, PartialEq)]
#[vakto(tag = "t", content = "c", rename_all = "snake_case")]
enum Outer<'a, T> {
    Nothing,
    Wrapped(Middle<'a, T>),
    Pair(T, #[vakto(with = "hex")] u32),
    Named {
        #[vakto(borrow)]
        note: Cow<'a, str>,
        #[vakto(default, skip_serializing_if = "is_zero_u8")]
        count: u8,
    },
}

fn is_zero_u8(n: &u8) -> bool {
    *n == 0
}

#[derive(Ser, De, Debug, PartialEq)]
#[vakto(untagged)]
enum Middle<'a, T> {
    Tagged(Leaf<'a, T>),
    Plain(T),
    Text(&'a str),
}

#[derive(Ser, De, Debug, PartialEq)]
#[vakto(tag = "kind", rename_all = "kebab-case")]
enum Leaf<'a, T> {
    OnlyTag,
    WithData {
        value: T,
        #[vakto(borrow, alias = "txt")]
        the_text: Cow<'a, str>,
        #[vakto(default, skip_serializing_if = "Option::is_none")]
        maybe: Option<u8>,
    },
    Boxed(Inner),
    #[vakto(other)]
    Unrecognised,
}

impl vakto::Serialize for Inner {
    fn serialize<S: vakto::Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
        use vakto::ser::SerializeStruct;
        let mut st = s.serialize_struct("Inner", 2)?;
        st.serialize_field("x", &self.x)?;
        st.serialize_field("y", &self.y)?;
        st.end()
    }
}

#[test]
fn torture_type_round_trips_through_json() {
    let value = Torture {
        display_name: Cow::Borrowed("name"),
        label: "lab",
        the_value: -5i64,
        extra_items: vec![1, 2],
        code: 255,
        event: Outer::Wrapped(Middle::Tagged(Leaf::WithData { value: 7, the_text: Cow::Borrowed("t"), maybe: Some(1) })),
        events: vec![
            Outer::Nothing,
            Outer::Pair(3, 16),
            Outer::Named { note: Cow::Borrowed("n"), count: 0 },
            Outer::Named { note: Cow::Borrowed("m"), count: 2 },
            Outer::Wrapped(Middle::Plain(9)),
            Outer::Wrapped(Middle::Text("txt")),
            Outer::Wrapped(Middle::Tagged(Leaf::OnlyTag)),
            Outer::Wrapped(Middle::Tagged(Leaf::Boxed(Inner { x: 1, y: 2 }))),
            Outer::Wrapped(Middle::Tagged(Leaf::WithData { value: 1, the_text: Cow::Borrowed("u"), maybe: None })),
        ],
        rest: BTreeMap::from([("zeta".to_owned(), 4), ("alpha".to_owned(), 5)]),
    };
    let text = json::to_string(&value).unwrap();
    assert_eq!(
        text,
        r#"{"displayName":"name","label":"lab","theValue":-5,"extraItems":[1,2],"code":"0xff","#.to_owned()
            + r#""EVT":{"t":"wrapped","c":{"kind":"with-data","value":7,"the_text":"t","maybe":1}},"#
            + r#""events":[{"t":"nothing"},{"t":"pair","c":[3,"0x10"]},{"t":"named","c":{"note":"n"}},"#
            + r#"{"t":"named","c":{"note":"m","count":2}},{"t":"wrapped","c":9},{"t":"wrapped","c":"txt"},"#
            + r#"{"t":"wrapped","c":{"kind":"only-tag"}},{"t":"wrapped","c":{"kind":"boxed","x":1,"y":2}},"#
            + r#"{"t":"wrapped","c":{"kind":"with-data","value":1,"the_text":"u"}}],"alpha":5,"zeta":4}"#
    );
    let back: Torture<'_, i64> = json::from_str(&text).unwrap();
    assert_eq!(back, value);
    // Borrowed all the way down where the text allows it.
    match &back.event {
        Outer::Wrapped(Middle::Tagged(Leaf::WithData { the_text, .. })) => assert!(is_borrowed(the_text)),
        other => panic!("{:?}", other),
    }
    assert!(is_borrowed(&back.display_name));

    // Written by hand: aliases, content before tag, the tag inside the
    // leaf's map anywhere, unknown leaf kinds, defaults.
    let text = r#"{"zz":1,"v":2,"label":"l","displayName":"d\n","code":"0x1",
        "EVT":{"c":{"txt":"x","value":3,"kind":"with-data"},"t":"wrapped"},
        "events":[{"c":{"note":"q"},"t":"named"},{"t":"wrapped","c":{"kind":"mystery","a":1}}]}"#;
    let expected = Torture {
        display_name: Cow::Owned("d\n".to_owned()),
        label: "l",
        the_value: 2i64,
        extra_items: vec![],
        code: 1,
        event: Outer::Wrapped(Middle::Tagged(Leaf::WithData { value: 3, the_text: Cow::Borrowed("x"), maybe: None })),
        events: vec![Outer::Named { note: Cow::Borrowed("q"), count: 0 }, Outer::Wrapped(Middle::Tagged(Leaf::Unrecognised))],
        rest: BTreeMap::from([("zz".to_owned(), 1)]),
    };
    assert_json(text, expected);
    assert_json_error::<Torture<i64>>(
        r#"{"label":"l","displayName":"d","theValue":1,"code":"0xg","EVT":{"t":"nothing"},"events":[]}"#,
        "hex: invalid digit found in string at offset 56",
    );
}

// A flattened field in one struct variant puts every struct variant of
// the enum into the map form, in each representation.
macro_rules! flat_enum {
    ($name:ident $($attr:tt)*) => {
        #[derive(De, Debug, PartialEq)]
        #[vakto($($attr)*)]
        enum $name {
            Plain { a: u8 },
            Flat {
                id: u8,
                #[vakto(flatten)]
                rest: BTreeMap<String, u8>,
            },
        }
    };
}
flat_enum!(FlatExt);
flat_enum!(FlatInt tag = "t");
flat_enum!(FlatAdj tag = "t", content = "c");
flat_enum!(FlatUnt untagged);

#[test]
fn flattened_struct_variants() {
    let rest = || BTreeMap::from([("x".to_owned(), 2), ("y".to_owned(), 3)]);
    assert_json(r#"{"Flat":{"x":2,"id":1,"y":3}}"#, FlatExt::Flat { id: 1, rest: rest() });
    assert_json(r#"{"Plain":{"a":1}}"#, FlatExt::Plain { a: 1 });
    // The map form reads no sequence.
    assert_json_error::<FlatExt>(r#"{"Plain":[1]}"#, "invalid type: sequence, expected struct variant FlatExt::Plain at offset 9");
    assert_json(r#"{"x":2,"t":"Flat","id":1,"y":3}"#, FlatInt::Flat { id: 1, rest: rest() });
    assert_json(r#"{"c":{"x":2,"id":1,"y":3},"t":"Flat"}"#, FlatAdj::Flat { id: 1, rest: rest() });
    assert_json(r#"{"t":"Flat","c":{"x":2,"id":1,"y":3}}"#, FlatAdj::Flat { id: 1, rest: rest() });
    assert_json(r#"{"a":1}"#, FlatUnt::Plain { a: 1 });
    assert_json(r#"{"id":1,"x":2,"y":3}"#, FlatUnt::Flat { id: 1, rest: rest() });
    assert_de_tokens(
        &FlatExt::Flat { id: 1, rest: rest() },
        &[
            Token::NewtypeVariant { name: "FlatExt", variant: "Flat" },
            Token::Map { len: None },
            Token::Str("id"),
            Token::U8(1),
            Token::Str("x"),
            Token::U8(2),
            Token::Str("y"),
            Token::U8(3),
            Token::MapEnd,
        ],
    );
}

// A remote enum: the generated code builds the other crate's type.
mod other {
    #[derive(Debug, PartialEq)]
    pub enum Color {
        Red,
        Custom(u8),
        Named { n: String },
    }
}

// Definitions that only describe the remote type are never read.
#[derive(De)]
#[vakto(remote = "other::Color")]
#[allow(dead_code)]
enum ColorDef {
    Red,
    Custom(u8),
    Named { n: String },
}

#[derive(De)]
#[vakto(remote = "other::Color", tag = "k", content = "v")]
#[allow(dead_code)]
enum AdjColorDef {
    Red,
    Custom(u8),
    Named { n: String },
}

#[derive(De, Debug, PartialEq)]
struct Palette {
    #[vakto(with = "ColorDef")]
    main: other::Color,
    #[vakto(with = "AdjColorDef")]
    accent: other::Color,
}

#[test]
fn remote_enums() {
    assert_json(
        r#"{"main":{"Named":{"n":"sky"}},"accent":{"v":7,"k":"Custom"}}"#,
        Palette { main: other::Color::Named { n: "sky".to_owned() }, accent: other::Color::Custom(7) },
    );
    assert_json(r#"{"main":"Red","accent":{"k":"Red"}}"#, Palette { main: other::Color::Red, accent: other::Color::Red });
    assert_json_error::<Palette>(r#"{"main":"Blue"}"#, "unknown variant `Blue`, expected one of `Red`, `Custom`, `Named` at offset 8");
}
