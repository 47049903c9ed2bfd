//! Enum containers through the real compiler: each variant shape in each
//! of the four representations, skipped variants, variant and field
//! `serialize_with`, flattened struct variants and remote enums.

#![deny(warnings)]
#![allow(dead_code)]

use std::collections::BTreeMap;
use std::fmt::Display;

use vakto::ser::{Error as _, SerializeMap};
use vakto::{Serialize, Serializer};
use vakto_test::{assert_ser_tokens, assert_ser_tokens_error, json, Token};

// The derive under its own name: `Serialize` here is the framework trait.
use vakto_derive::Serialize as Derive;

fn is_zero(n: &i32) -> bool {
    *n == 0
}

fn as_hex<S: Serializer>(v: &u32, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_str(&format!("{:#x}", v))
}

// Variant functions receive every field, skipped ones included.
fn w0<S: Serializer>(s: S) -> Result<S::Ok, S::Error> {
    s.serialize_str("w0")
}
fn w1<S: Serializer>(a: &u8, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_str(&format!("w1 {a}"))
}
fn w2<S: Serializer>(a: &u8, b: &u16, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_str(&format!("w2 {a} {b}"))
}
fn wn<S: Serializer>(a: &u8, b: &bool, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_str(&format!("wn {a} {b}"))
}

// An internally tagged value must have entries to hold the tag.
fn m0<S: Serializer>(s: S) -> Result<S::Ok, S::Error> {
    s.serialize_map(Some(0))?.end()
}
fn m1<S: Serializer>(a: &u8, s: S) -> Result<S::Ok, S::Error> {
    let mut m = s.serialize_map(Some(1))?;
    m.serialize_entry("w", a)?;
    m.end()
}
fn mn<S: Serializer>(a: &u8, b: &bool, s: S) -> Result<S::Ok, S::Error> {
    let mut m = s.serialize_map(Some(2))?;
    m.serialize_entry("a", a)?;
    m.serialize_entry("b", b)?;
    m.end()
}

struct NotSerialize;

#[derive(Derive)]
struct Inner {
    x: u8,
    y: u8,
}

fn skipped(e: &str, v: &str) -> String {
    format!("the enum variant {e}::{v} cannot be serialized")
}

#[derive(Derive)]
#[vakto(rename_all = "snake_case")]
enum Ext {
    Unit,
    Newtype(u8),
    NewtypeSkipped(#[vakto(skip_serializing)] NotSerialize),
    NewtypeWith(#[vakto(serialize_with = "as_hex")] u32),
    Tuple(u8, #[vakto(skip_serializing)] u8, #[vakto(skip_serializing_if = "is_zero")] i32),
    TupleSkipped(#[vakto(skip_serializing)] u8, #[vakto(skip_serializing)] u8),
    TupleWith(u8, #[vakto(serialize_with = "as_hex")] u32),
    Struct {
        a: u8,
        #[vakto(skip_serializing_if = "is_zero")]
        b: i32,
        #[vakto(serialize_with = "as_hex")]
        c: u32,
    },
    #[vakto(rename_all = "UPPERCASE")]
    StructUpper { field_one: u8 },
    Empty {},
    #[vakto(rename = "RENAMED")]
    Renamed,
    #[vakto(skip_serializing)]
    Skipped(NotSerialize),
    Flat {
        id: u8,
        #[vakto(skip_serializing)]
        hidden: NotSerialize,
        #[vakto(flatten)]
        inner: Inner,
        #[vakto(skip_serializing_if = "Option::is_none")]
        note: Option<u8>,
    },
    #[vakto(serialize_with = "w0")]
    UnitWith,
    #[vakto(serialize_with = "w1")]
    OneWith(u8),
    #[vakto(serialize_with = "w2")]
    PairWith(u8, u16),
    #[vakto(serialize_with = "wn")]
    NamedWith { a: u8, b: bool },
}

#[test]
fn externally_tagged() {
    let name = "Ext";
    let cases: Vec<(Ext, Vec<Token>)> = vec![
        (Ext::Unit, vec![Token::UnitVariant { name, variant: "unit" }]),
        (Ext::Newtype(3), vec![Token::NewtypeVariant { name, variant: "newtype" }, Token::U8(3)]),
        (Ext::NewtypeSkipped(NotSerialize), vec![Token::UnitVariant { name, variant: "newtype_skipped" }]),
        (Ext::NewtypeWith(17), vec![Token::NewtypeVariant { name, variant: "newtype_with" }, Token::Str("0x11")]),
        (
            Ext::Tuple(1, 2, 3),
            vec![
                Token::TupleVariant { name, variant: "tuple", len: 2 },
                Token::U8(1),
                Token::I32(3),
                Token::TupleVariantEnd,
            ],
        ),
        (
            Ext::Tuple(1, 2, 0),
            vec![Token::TupleVariant { name, variant: "tuple", len: 1 }, Token::U8(1), Token::TupleVariantEnd],
        ),
        (
            Ext::TupleSkipped(1, 2),
            vec![Token::TupleVariant { name, variant: "tuple_skipped", len: 0 }, Token::TupleVariantEnd],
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
                Token::Str("a"),
                Token::U8(1),
                Token::Str("c"),
                Token::Str("0xa"),
                Token::StructVariantEnd,
            ],
        ),
        (
            Ext::Struct { a: 1, b: -1, c: 10 },
            vec![
                Token::StructVariant { name, variant: "struct", len: 3 },
                Token::Str("a"),
                Token::U8(1),
                Token::Str("b"),
                Token::I32(-1),
                Token::Str("c"),
                Token::Str("0xa"),
                Token::StructVariantEnd,
            ],
        ),
        (
            Ext::StructUpper { field_one: 1 },
            vec![
                Token::StructVariant { name, variant: "struct_upper", len: 1 },
                Token::Str("FIELD_ONE"),
                Token::U8(1),
                Token::StructVariantEnd,
            ],
        ),
        (Ext::Empty {}, vec![Token::StructVariant { name, variant: "empty", len: 0 }, Token::StructVariantEnd]),
        (Ext::Renamed, vec![Token::UnitVariant { name, variant: "RENAMED" }]),
        (
            Ext::Flat { id: 1, hidden: NotSerialize, inner: Inner { x: 2, y: 3 }, note: Some(4) },
            vec![
                Token::NewtypeVariant { name, variant: "flat" },
                Token::Map { len: None },
                Token::Str("id"),
                Token::U8(1),
                Token::Str("x"),
                Token::U8(2),
                Token::Str("y"),
                Token::U8(3),
                Token::Str("note"),
                Token::Some,
                Token::U8(4),
                Token::MapEnd,
            ],
        ),
        (Ext::UnitWith, vec![Token::NewtypeVariant { name, variant: "unit_with" }, Token::Str("w0")]),
        (Ext::OneWith(5), vec![Token::NewtypeVariant { name, variant: "one_with" }, Token::Str("w1 5")]),
        (Ext::PairWith(5, 6), vec![Token::NewtypeVariant { name, variant: "pair_with" }, Token::Str("w2 5 6")]),
        (
            Ext::NamedWith { a: 5, b: true },
            vec![Token::NewtypeVariant { name, variant: "named_with" }, Token::Str("wn 5 true")],
        ),
    ];
    for (value, tokens) in &cases {
        assert_ser_tokens(value, tokens);
    }
    assert_ser_tokens_error(&Ext::Skipped(NotSerialize), &skipped("Ext", "Skipped"));
}

#[derive(Derive)]
#[vakto(tag = "type")]
enum Int {
    Unit,
    Newtype(Inner),
    NewtypeMap(BTreeMap<&'static str, u8>),
    #[vakto(rename = "prim")]
    Primitive(u8),
    NewtypeSkipped(#[vakto(skip_serializing)] NotSerialize),
    NewtypeWith(#[vakto(serialize_with = "m1")] u8),
    Struct {
        a: u8,
        #[vakto(skip_serializing_if = "is_zero")]
        b: i32,
    },
    Empty {},
    #[vakto(skip_serializing)]
    Skipped,
    Flat {
        id: u8,
        #[vakto(flatten)]
        inner: Inner,
    },
    FlatSkipped {
        #[vakto(flatten, skip_serializing)]
        inner: NotSerialize,
    },
    #[vakto(serialize_with = "m0")]
    UnitWith,
    #[vakto(serialize_with = "m1")]
    OneWith(u8),
    #[vakto(serialize_with = "mn")]
    NamedWith { a: u8, b: bool },
}

#[test]
fn internally_tagged() {
    let tag = |variant| [Token::Str("type"), Token::Str(variant)];
    let cases: Vec<(Int, Vec<Token>)> = vec![
        (Int::Unit, [&[Token::Struct { name: "Int", len: 1 }][..], &tag("Unit"), &[Token::StructEnd]].concat()),
        (
            Int::Newtype(Inner { x: 1, y: 2 }),
            [
                &[Token::Struct { name: "Inner", len: 3 }][..],
                &tag("Newtype"),
                &[Token::Str("x"), Token::U8(1), Token::Str("y"), Token::U8(2), Token::StructEnd],
            ]
            .concat(),
        ),
        (
            Int::NewtypeMap(BTreeMap::from([("k", 1)])),
            [&[Token::Map { len: Some(2) }][..], &tag("NewtypeMap"), &[Token::Str("k"), Token::U8(1), Token::MapEnd]]
                .concat(),
        ),
        (
            Int::NewtypeSkipped(NotSerialize),
            [&[Token::Struct { name: "Int", len: 1 }][..], &tag("NewtypeSkipped"), &[Token::StructEnd]].concat(),
        ),
        (
            Int::NewtypeWith(7),
            [&[Token::Map { len: Some(2) }][..], &tag("NewtypeWith"), &[Token::Str("w"), Token::U8(7), Token::MapEnd]]
                .concat(),
        ),
        (
            Int::Struct { a: 1, b: 0 },
            [&[Token::Struct { name: "Int", len: 2 }][..], &tag("Struct"), &[Token::Str("a"), Token::U8(1), Token::StructEnd]]
                .concat(),
        ),
        (
            Int::Struct { a: 1, b: 2 },
            [
                &[Token::Struct { name: "Int", len: 3 }][..],
                &tag("Struct"),
                &[Token::Str("a"), Token::U8(1), Token::Str("b"), Token::I32(2), Token::StructEnd],
            ]
            .concat(),
        ),
        (Int::Empty {}, [&[Token::Struct { name: "Int", len: 1 }][..], &tag("Empty"), &[Token::StructEnd]].concat()),
        (
            Int::Flat { id: 1, inner: Inner { x: 2, y: 3 } },
            [
                &[Token::Map { len: None }][..],
                &tag("Flat"),
                &[Token::Str("id"), Token::U8(1), Token::Str("x"), Token::U8(2), Token::Str("y"), Token::U8(3), Token::MapEnd],
            ]
            .concat(),
        ),
        (
            Int::FlatSkipped { inner: NotSerialize },
            [&[Token::Map { len: None }][..], &tag("FlatSkipped"), &[Token::MapEnd]].concat(),
        ),
        (Int::UnitWith, [&[Token::Map { len: Some(1) }][..], &tag("UnitWith"), &[Token::MapEnd]].concat()),
        (
            Int::OneWith(3),
            [&[Token::Map { len: Some(2) }][..], &tag("OneWith"), &[Token::Str("w"), Token::U8(3), Token::MapEnd]].concat(),
        ),
        (
            Int::NamedWith { a: 3, b: false },
            [
                &[Token::Map { len: Some(3) }][..],
                &tag("NamedWith"),
                &[Token::Str("a"), Token::U8(3), Token::Str("b"), Token::Bool(false), Token::MapEnd],
            ]
            .concat(),
        ),
    ];
    for (value, tokens) in &cases {
        assert_ser_tokens(value, tokens);
    }
    assert_ser_tokens_error(&Int::Skipped, &skipped("Int", "Skipped"));
    // The refusal names the identifiers; the tag would have held the serialize name.
    assert_ser_tokens_error(&Int::Primitive(1), "cannot serialize tagged newtype variant Int::Primitive containing an integer");
}

#[derive(Derive)]
#[vakto(tag = "t", content = "c")]
enum Adj {
    Unit,
    Newtype(u8),
    NewtypeSkipped(#[vakto(skip_serializing)] NotSerialize),
    NewtypeWith(#[vakto(serialize_with = "as_hex")] u32),
    Tuple(u8, #[vakto(skip_serializing)] NotSerialize, #[vakto(skip_serializing_if = "is_zero")] i32),
    #[vakto(rename = "strukt")]
    Struct {
        a: u8,
        #[vakto(serialize_with = "as_hex")]
        h: u32,
    },
    Flat {
        #[vakto(flatten)]
        inner: Inner,
    },
    #[vakto(skip_serializing)]
    Skipped { a: u8 },
    #[vakto(serialize_with = "w0")]
    UnitWith,
    #[vakto(serialize_with = "w2")]
    PairWith(u8, u16),
    #[vakto(serialize_with = "wn")]
    NamedWith { a: u8, b: bool },
}

#[test]
fn adjacently_tagged() {
    let open = |len, variant| vec![Token::Struct { name: "Adj", len }, Token::Str("t"), Token::Str(variant)];
    let content = |variant, body: &[Token]| {
        let mut t = open(2, variant);
        t.push(Token::Str("c"));
        t.extend_from_slice(body);
        t.push(Token::StructEnd);
        t
    };
    let cases: Vec<(Adj, Vec<Token>)> = vec![
        (Adj::Unit, [open(1, "Unit"), vec![Token::StructEnd]].concat()),
        (Adj::Newtype(4), content("Newtype", &[Token::U8(4)])),
        (Adj::NewtypeSkipped(NotSerialize), [open(1, "NewtypeSkipped"), vec![Token::StructEnd]].concat()),
        (Adj::NewtypeWith(255), content("NewtypeWith", &[Token::Str("0xff")])),
        (
            Adj::Tuple(1, NotSerialize, 2),
            content("Tuple", &[Token::Tuple { len: 2 }, Token::U8(1), Token::I32(2), Token::TupleEnd]),
        ),
        (Adj::Tuple(1, NotSerialize, 0), content("Tuple", &[Token::Tuple { len: 1 }, Token::U8(1), Token::TupleEnd])),
        // The content struct is named after the variant.
        (
            Adj::Struct { a: 1, h: 2 },
            content(
                "strukt",
                &[
                    Token::Struct { name: "strukt", len: 2 },
                    Token::Str("a"),
                    Token::U8(1),
                    Token::Str("h"),
                    Token::Str("0x2"),
                    Token::StructEnd,
                ],
            ),
        ),
        (
            Adj::Flat { inner: Inner { x: 1, y: 2 } },
            content("Flat", &[Token::Map { len: None }, Token::Str("x"), Token::U8(1), Token::Str("y"), Token::U8(2), Token::MapEnd]),
        ),
        (Adj::UnitWith, content("UnitWith", &[Token::Str("w0")])),
        (Adj::PairWith(1, 2), content("PairWith", &[Token::Str("w2 1 2")])),
        (Adj::NamedWith { a: 1, b: true }, content("NamedWith", &[Token::Str("wn 1 true")])),
    ];
    for (value, tokens) in &cases {
        assert_ser_tokens(value, tokens);
    }
    assert_ser_tokens_error(&Adj::Skipped { a: 1 }, &skipped("Adj", "Skipped"));
}

#[derive(Derive)]
#[vakto(untagged)]
enum Unt {
    Unit,
    Newtype(u8),
    NewtypeSkipped(#[vakto(skip_serializing)] NotSerialize),
    NewtypeWith(#[vakto(serialize_with = "as_hex")] u32),
    Tuple(u8, u16),
    #[vakto(rename = "ignored")]
    Struct {
        a: u8,
        #[vakto(skip_serializing)]
        b: NotSerialize,
    },
    Flat {
        #[vakto(flatten)]
        inner: Inner,
        z: bool,
    },
    #[vakto(skip_serializing)]
    Skipped(u8, u8),
    #[vakto(serialize_with = "w0")]
    UnitWith,
    #[vakto(serialize_with = "w1")]
    OneWith(u8),
    #[vakto(serialize_with = "wn")]
    NamedWith { a: u8, b: bool },
}

#[test]
fn untagged() {
    let cases: Vec<(Unt, Vec<Token>)> = vec![
        (Unt::Unit, vec![Token::Unit]),
        (Unt::Newtype(1), vec![Token::U8(1)]),
        (Unt::NewtypeSkipped(NotSerialize), vec![Token::Unit]),
        (Unt::NewtypeWith(1), vec![Token::Str("0x1")]),
        (Unt::Tuple(1, 2), vec![Token::Tuple { len: 2 }, Token::U8(1), Token::U16(2), Token::TupleEnd]),
        // The struct is named after the container, not the variant.
        (
            Unt::Struct { a: 1, b: NotSerialize },
            vec![Token::Struct { name: "Unt", len: 1 }, Token::Str("a"), Token::U8(1), Token::StructEnd],
        ),
        (
            Unt::Flat { inner: Inner { x: 1, y: 2 }, z: true },
            vec![
                Token::Map { len: None },
                Token::Str("x"),
                Token::U8(1),
                Token::Str("y"),
                Token::U8(2),
                Token::Str("z"),
                Token::Bool(true),
                Token::MapEnd,
            ],
        ),
        (Unt::UnitWith, vec![Token::Str("w0")]),
        (Unt::OneWith(2), vec![Token::Str("w1 2")]),
        (Unt::NamedWith { a: 2, b: false }, vec![Token::Str("wn 2 false")]),
    ];
    for (value, tokens) in &cases {
        assert_ser_tokens(value, tokens);
    }
    assert_ser_tokens_error(&Unt::Skipped(1, 2), &skipped("Unt", "Skipped"));
}

/// The same three variants in every representation, as JSON.
macro_rules! representations {
    ($($name:ident $(#[vakto $args:tt])*;)*) => {$(
        #[derive(Derive)]
        $(#[vakto $args])*
        enum $name {
            Unit,
            Newtype(Inner),
            Struct { a: u8, #[vakto(flatten)] inner: Inner },
        }
    )*};
}

representations! {
    JsonExt;
    JsonInt #[vakto(tag = "type")];
    JsonAdj #[vakto(tag = "type", content = "value")];
    JsonUnt #[vakto(untagged)];
}

#[test]
fn representations_as_json() {
    fn all<T: Serialize>(unit: T, newtype: T, strukt: T) -> [String; 3] {
        [&unit, &newtype, &strukt].map(|v| json::to_string(v).unwrap())
    }
    let inner = || Inner { x: 1, y: 2 };
    macro_rules! values {
        ($e:ident) => {
            all($e::Unit, $e::Newtype(inner()), $e::Struct { a: 0, inner: inner() })
        };
    }
    assert_eq!(
        values!(JsonExt),
        [r#""Unit""#, r#"{"Newtype":{"x":1,"y":2}}"#, r#"{"Struct":{"a":0,"x":1,"y":2}}"#]
    );
    assert_eq!(
        values!(JsonInt),
        [r#"{"type":"Unit"}"#, r#"{"type":"Newtype","x":1,"y":2}"#, r#"{"type":"Struct","a":0,"x":1,"y":2}"#]
    );
    assert_eq!(
        values!(JsonAdj),
        [
            r#"{"type":"Unit"}"#,
            r#"{"type":"Newtype","value":{"x":1,"y":2}}"#,
            r#"{"type":"Struct","value":{"a":0,"x":1,"y":2}}"#
        ]
    );
    assert_eq!(values!(JsonUnt), ["null", r#"{"x":1,"y":2}"#, r#"{"a":0,"x":1,"y":2}"#]);
}

/// Records the index a variant is written with, and nothing else.
struct IndexOf;

#[derive(Debug)]
struct Found(Result<u32, String>);

impl Display for Found {
    fn fmt(&self, f: &mut std::fmt::Formatter<'_>) -> std::fmt::Result {
        write!(f, "{:?}", self.0)
    }
}

impl std::error::Error for Found {}

impl vakto::ser::Error for Found {
    fn custom<T: Display>(msg: T) -> Self {
        Found(Err(msg.to_string()))
    }
}

type Never = vakto::private::ser::Impossible<(), Found>;

macro_rules! not_a_variant {
    ($($method:ident($($arg:ty),*) -> $ret:ty;)*) => {$(
        fn $method(self $(, _: $arg)*) -> Result<$ret, Found> {
            Err(Found::custom(stringify!($method)))
        }
    )*};
}

impl Serializer for IndexOf {
    type Ok = ();
    type Error = Found;
    type SerializeSeq = Never;
    type SerializeTuple = Never;
    type SerializeTupleStruct = Never;
    type SerializeTupleVariant = Never;
    type SerializeMap = Never;
    type SerializeStruct = Never;
    type SerializeStructVariant = Never;

    not_a_variant! {
        serialize_bool(bool) -> (); serialize_i8(i8) -> (); serialize_i16(i16) -> (); serialize_i32(i32) -> ();
        serialize_i64(i64) -> (); serialize_u8(u8) -> (); serialize_u16(u16) -> (); serialize_u32(u32) -> ();
        serialize_u64(u64) -> (); serialize_f32(f32) -> (); serialize_f64(f64) -> (); serialize_char(char) -> ();
        serialize_str(&str) -> (); serialize_bytes(&[u8]) -> (); serialize_none() -> (); serialize_unit() -> ();
        serialize_unit_struct(&'static str) -> (); serialize_seq(Option<usize>) -> Never;
        serialize_tuple(usize) -> Never; serialize_tuple_struct(&'static str, usize) -> Never;
        serialize_map(Option<usize>) -> Never; serialize_struct(&'static str, usize) -> Never;
    }
    fn serialize_some<T: ?Sized + Serialize>(self, _: &T) -> Result<(), Found> {
        Err(Found::custom("serialize_some"))
    }
    fn serialize_newtype_struct<T: ?Sized + Serialize>(self, _: &'static str, _: &T) -> Result<(), Found> {
        Err(Found::custom("serialize_newtype_struct"))
    }
    fn serialize_unit_variant(self, _: &'static str, index: u32, _: &'static str) -> Result<(), Found> {
        Err(Found(Ok(index)))
    }
    fn serialize_newtype_variant<T: ?Sized + Serialize>(
        self,
        _: &'static str,
        index: u32,
        _: &'static str,
        _: &T,
    ) -> Result<(), Found> {
        Err(Found(Ok(index)))
    }
    fn serialize_tuple_variant(self, _: &'static str, index: u32, _: &'static str, _: usize) -> Result<Never, Found> {
        Err(Found(Ok(index)))
    }
    fn serialize_struct_variant(self, _: &'static str, index: u32, _: &'static str, _: usize) -> Result<Never, Found> {
        Err(Found(Ok(index)))
    }
}

fn index_of<T: Serialize>(value: &T) -> Result<u32, String> {
    value.serialize(IndexOf).map(|()| unreachable!()).unwrap_err().0
}

#[derive(Derive)]
enum Indexed {
    A,
    #[vakto(skip_serializing)]
    B,
    C(u8),
    #[vakto(rename = "first")]
    D(u8, u8),
    E {
        a: u8,
    },
    F {
        #[vakto(flatten)]
        inner: Inner,
    },
    #[vakto(serialize_with = "w0")]
    G,
}

#[test]
fn variant_index_counts_skipped_variants() {
    let found: Vec<_> = [
        Indexed::A,
        Indexed::B,
        Indexed::C(0),
        Indexed::D(0, 0),
        Indexed::E { a: 0 },
        Indexed::F { inner: Inner { x: 0, y: 0 } },
        Indexed::G,
    ]
    .iter()
    .map(index_of)
    .collect();
    assert_eq!(found, [Ok(0), Err(skipped("Indexed", "B")), Ok(2), Ok(3), Ok(4), Ok(5), Ok(6)]);
}

mod other {
    pub enum Level {
        Low,
        High(u8),
        Hidden,
    }
}

#[derive(Derive)]
#[vakto(remote = "other::Level", rename = "Lvl")]
enum LevelDef {
    Low,
    High(u8),
    #[vakto(skip_serializing)]
    Hidden,
}

#[derive(Derive)]
struct HasLevel(#[vakto(with = "LevelDef")] other::Level);

#[derive(Derive)]
#[vakto(rename = "Public")]
enum RenamedEnum {
    #[vakto(skip_serializing)]
    Secret,
}

#[derive(Derive)]
enum Empty {}

// Names drop the raw marker; messages name the identifiers as written.
#[allow(non_camel_case_types)]
#[derive(Derive)]
#[vakto(tag = "kind")]
enum Raw {
    r#type(u8),
    #[vakto(skip_serializing)]
    r#match,
    r#struct { r#in: u8 },
}

#[test]
fn raw_identifiers() {
    assert_ser_tokens(
        &Raw::r#struct { r#in: 1 },
        &[
            Token::Struct { name: "Raw", len: 2 },
            Token::Str("kind"),
            Token::Str("struct"),
            Token::Str("in"),
            Token::U8(1),
            Token::StructEnd,
        ],
    );
    assert_ser_tokens_error(&Raw::r#match, &skipped("Raw", "r#match"));
    assert_ser_tokens_error(&Raw::r#type(1), "cannot serialize tagged newtype variant Raw::r#type containing an integer");
}

#[test]
fn remote_and_renamed_enums() {
    assert_ser_tokens(
        &HasLevel(other::Level::Low),
        &[Token::NewtypeStruct { name: "HasLevel" }, Token::UnitVariant { name: "Lvl", variant: "Low" }],
    );
    assert_ser_tokens(
        &HasLevel(other::Level::High(3)),
        &[Token::NewtypeStruct { name: "HasLevel" }, Token::NewtypeVariant { name: "Lvl", variant: "High" }, Token::U8(3)],
    );
    // Messages name the remote type's last segment and the unrenamed identifiers.
    assert_ser_tokens_error(&HasLevel(other::Level::Hidden), &skipped("Level", "Hidden"));
    assert_ser_tokens_error(&RenamedEnum::Secret, &skipped("RenamedEnum", "Secret"));
}
