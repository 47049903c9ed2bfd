//! Struct containers through the real compiler: every shape and field
//! attribute, recorded as the exact serializer calls.

#![deny(warnings)]
#![allow(dead_code)]

use std::collections::BTreeMap;
use std::marker::PhantomData;

use vakto::Serializer;
use vakto_derive::Serialize;
use vakto_test::{assert_ser_tokens, json, Token};

fn is_zero(n: &i32) -> bool {
    *n == 0
}

fn as_hex<S: Serializer>(v: &u32, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_str(&format!("{:#x}", v))
}

#[derive(Serialize)]
struct Unit;

#[derive(Serialize)]
struct Newtype(i32);

#[derive(Serialize)]
struct NewtypeSkipped(#[vakto(skip_serializing)] i32);

#[derive(Serialize)]
struct Tuple(i32, &'static str);

#[derive(Serialize)]
struct TupleEmpty();

#[derive(Serialize)]
struct TupleSkips(i32, #[vakto(skip_serializing)] i32, #[vakto(skip_serializing_if = "is_zero")] i32);

#[derive(Serialize)]
struct Named {
    a: i32,
    b: bool,
}

#[derive(Serialize)]
struct NamedEmpty {}

#[derive(Serialize)]
struct AllSkipped {
    #[vakto(skip)]
    a: i32,
    #[vakto(skip_serializing)]
    b: NotSerialize,
}

struct NotSerialize;

#[derive(Serialize)]
struct Skips {
    x: i32,
    #[vakto(skip_serializing)]
    y: i32,
    #[vakto(skip_serializing_if = "is_zero")]
    z: i32,
    #[vakto(skip_serializing_if = "Option::is_none")]
    w: Option<u8>,
}

#[test]
fn shapes() {
    assert_ser_tokens(&Unit, &[Token::UnitStruct { name: "Unit" }]);
    assert_ser_tokens(&Newtype(-3), &[Token::NewtypeStruct { name: "Newtype" }, Token::I32(-3)]);
    // A newtype always writes its one field.
    assert_ser_tokens(&NewtypeSkipped(4), &[Token::NewtypeStruct { name: "NewtypeSkipped" }, Token::I32(4)]);
    assert_ser_tokens(
        &Tuple(1, "x"),
        &[Token::TupleStruct { name: "Tuple", len: 2 }, Token::I32(1), Token::Str("x"), Token::TupleStructEnd],
    );
    assert_ser_tokens(&TupleEmpty(), &[Token::TupleStruct { name: "TupleEmpty", len: 0 }, Token::TupleStructEnd]);
    assert_ser_tokens(
        &Named { a: 7, b: true },
        &[
            Token::Struct { name: "Named", len: 2 },
            Token::Str("a"),
            Token::I32(7),
            Token::Str("b"),
            Token::Bool(true),
            Token::StructEnd,
        ],
    );
    assert_ser_tokens(&NamedEmpty {}, &[Token::Struct { name: "NamedEmpty", len: 0 }, Token::StructEnd]);
}

#[test]
fn skipping() {
    assert_ser_tokens(
        &AllSkipped { a: 1, b: NotSerialize },
        &[Token::Struct { name: "AllSkipped", len: 0 }, Token::StructEnd],
    );
    // The length counts a conditional field only when it is written.
    for (z, w) in [(0, None), (5, None), (0, Some(9)), (5, Some(9))] {
        let mut tokens = vec![Token::Struct { name: "Skips", len: 1 + (z != 0) as usize + w.is_some() as usize }];
        tokens.extend([Token::Str("x"), Token::I32(1)]);
        if z != 0 {
            tokens.extend([Token::Str("z"), Token::I32(z)]);
        }
        if let Some(w) = w {
            tokens.extend([Token::Str("w"), Token::Some, Token::U8(w)]);
        }
        tokens.push(Token::StructEnd);
        assert_ser_tokens(&Skips { x: 1, y: 2, z, w }, &tokens);
    }
    // Positions of written fields keep their declared index.
    assert_ser_tokens(
        &TupleSkips(1, 2, 3),
        &[Token::TupleStruct { name: "TupleSkips", len: 2 }, Token::I32(1), Token::I32(3), Token::TupleStructEnd],
    );
    assert_ser_tokens(
        &TupleSkips(1, 2, 0),
        &[Token::TupleStruct { name: "TupleSkips", len: 1 }, Token::I32(1), Token::TupleStructEnd],
    );
}

#[derive(Serialize)]
#[vakto(rename = "Renamed")]
struct RenamedUnit;

#[derive(Serialize)]
#[vakto(rename = "T2")]
struct RenamedTuple(u8, u8);

#[derive(Serialize)]
#[vakto(rename(serialize = "N2"))]
struct RenamedNewtype(u8);

#[derive(Serialize)]
#[vakto(rename_all = "camelCase")]
struct Camel {
    first_name: &'static str,
    #[vakto(rename = "LAST")]
    last_name: &'static str,
    #[vakto(rename(serialize = "years", deserialize = "age_in_years"))]
    age_years: u8,
    r#type: u8,
}

#[derive(Serialize)]
#[vakto(rename_all = "SCREAMING-KEBAB-CASE", rename = "shout")]
struct Shout {
    http_code: u16,
}

#[test]
fn renaming() {
    assert_ser_tokens(&RenamedUnit, &[Token::UnitStruct { name: "Renamed" }]);
    assert_ser_tokens(
        &RenamedTuple(1, 2),
        &[Token::TupleStruct { name: "T2", len: 2 }, Token::U8(1), Token::U8(2), Token::TupleStructEnd],
    );
    assert_ser_tokens(&RenamedNewtype(3), &[Token::NewtypeStruct { name: "N2" }, Token::U8(3)]);
    assert_ser_tokens(
        &Camel { first_name: "Ada", last_name: "L", age_years: 36, r#type: 1 },
        &[
            Token::Struct { name: "Camel", len: 4 },
            Token::Str("firstName"),
            Token::Str("Ada"),
            Token::Str("LAST"),
            Token::Str("L"),
            Token::Str("years"),
            Token::U8(36),
            Token::Str("type"),
            Token::U8(1),
            Token::StructEnd,
        ],
    );
    assert_ser_tokens(
        &Shout { http_code: 404 },
        &[Token::Struct { name: "shout", len: 1 }, Token::Str("HTTP-CODE"), Token::U16(404), Token::StructEnd],
    );
}

#[derive(Serialize)]
#[vakto(tag = "kind")]
struct Tagged {
    a: i32,
}

#[derive(Serialize)]
#[vakto(tag = "kind", rename = "tagged-empty")]
struct TaggedEmpty {
    #[vakto(skip)]
    hidden: i32,
}

#[derive(Serialize)]
#[vakto(tag = "kind")]
struct TaggedFlatten {
    #[vakto(flatten)]
    inner: Inner,
}

#[test]
fn struct_tag() {
    assert_ser_tokens(
        &Tagged { a: 1 },
        &[
            Token::Struct { name: "Tagged", len: 2 },
            Token::Str("kind"),
            Token::Str("Tagged"),
            Token::Str("a"),
            Token::I32(1),
            Token::StructEnd,
        ],
    );
    // The tag's value is the serialize name; the tag alone needs a mutable state.
    assert_ser_tokens(
        &TaggedEmpty { hidden: 1 },
        &[
            Token::Struct { name: "tagged-empty", len: 1 },
            Token::Str("kind"),
            Token::Str("tagged-empty"),
            Token::StructEnd,
        ],
    );
    assert_ser_tokens(
        &TaggedFlatten { inner: Inner { x: 1, y: 2 } },
        &[
            Token::Map { len: None },
            Token::Str("kind"),
            Token::Str("TaggedFlatten"),
            Token::Str("x"),
            Token::U8(1),
            Token::Str("y"),
            Token::U8(2),
            Token::MapEnd,
        ],
    );
}

#[derive(Clone, Copy, Serialize)]
struct Inner {
    x: u8,
    y: u8,
}

#[derive(Serialize)]
enum Choice {
    Picked(u8),
}

#[derive(Serialize)]
struct Outer {
    id: u8,
    #[vakto(flatten)]
    inner: Inner,
    #[vakto(skip_serializing_if = "Option::is_none")]
    note: Option<u8>,
    #[vakto(flatten)]
    extra: BTreeMap<&'static str, i32>,
    #[vakto(flatten)]
    maybe: Option<Inner2>,
    #[vakto(flatten)]
    choice: Choice,
    #[vakto(flatten, skip_serializing)]
    never: NotSerialize,
}

#[derive(Serialize)]
struct Inner2 {
    z: bool,
}

#[test]
fn flatten() {
    let value = Outer {
        id: 1,
        inner: Inner { x: 2, y: 3 },
        note: None,
        extra: BTreeMap::from([("e", -1)]),
        maybe: Some(Inner2 { z: true }),
        choice: Choice::Picked(4),
        never: NotSerialize,
    };
    assert_ser_tokens(
        &value,
        &[
            Token::Map { len: None },
            Token::Str("id"),
            Token::U8(1),
            Token::Str("x"),
            Token::U8(2),
            Token::Str("y"),
            Token::U8(3),
            Token::Str("e"),
            Token::I32(-1),
            Token::Str("z"),
            Token::Bool(true),
            Token::Str("Picked"),
            Token::U8(4),
            Token::MapEnd,
        ],
    );
    let value = Outer { note: Some(8), maybe: None, extra: BTreeMap::new(), ..value };
    assert_eq!(json::to_string(&value).unwrap(), r#"{"id":1,"x":2,"y":3,"note":8,"Picked":4}"#);
}

#[derive(Serialize)]
#[vakto(transparent)]
struct Transparent {
    #[vakto(skip)]
    marker: PhantomData<NotSerialize>,
    value: u16,
}

#[derive(Serialize)]
#[vakto(transparent)]
struct TransparentTuple(#[vakto(serialize_with = "as_hex")] u32);

#[derive(Serialize)]
#[vakto(transparent)]
#[repr(packed)]
struct TransparentPacked {
    value: u8,
}

#[derive(Clone)]
struct Celsius(i16);

impl From<IntoCelsius> for i64 {
    fn from(c: IntoCelsius) -> i64 {
        i64::from((c.0).0) * 100
    }
}

#[derive(Clone, Serialize)]
#[vakto(into = "i64")]
struct IntoCelsius(Celsius);

#[derive(Clone, Serialize)]
#[vakto(into = "Named")]
enum IntoStruct {
    Pair(i32, bool),
}

impl From<IntoStruct> for Named {
    fn from(v: IntoStruct) -> Named {
        let IntoStruct::Pair(a, b) = v;
        Named { a, b }
    }
}

#[test]
fn transparent_and_into() {
    assert_ser_tokens(&Transparent { marker: PhantomData, value: 9 }, &[Token::U16(9)]);
    assert_ser_tokens(&TransparentTuple(255), &[Token::Str("0xff")]);
    assert_ser_tokens(&TransparentPacked { value: 5 }, &[Token::U8(5)]);
    assert_ser_tokens(&IntoCelsius(Celsius(-4)), &[Token::I64(-400)]);
    assert_ser_tokens(
        &IntoStruct::Pair(1, false),
        &[
            Token::Struct { name: "Named", len: 2 },
            Token::Str("a"),
            Token::I32(1),
            Token::Str("b"),
            Token::Bool(false),
            Token::StructEnd,
        ],
    );
}

#[derive(Serialize)]
#[repr(packed)]
struct Packed {
    a: u8,
    b: u32,
    #[vakto(skip_serializing_if = "is_zero")]
    c: i32,
}

#[derive(Serialize)]
#[repr(C, packed(2))]
struct PackedTuple(u8, u64);

#[derive(Serialize)]
#[repr(packed)]
struct PackedNewtype(u32);

#[derive(Serialize)]
#[repr(packed)]
struct PackedWith {
    #[vakto(serialize_with = "as_hex")]
    h: u32,
    #[vakto(flatten)]
    rest: Inner,
}

#[test]
fn packed() {
    assert_ser_tokens(
        &Packed { a: 1, b: 2, c: 0 },
        &[
            Token::Struct { name: "Packed", len: 2 },
            Token::Str("a"),
            Token::U8(1),
            Token::Str("b"),
            Token::U32(2),
            Token::StructEnd,
        ],
    );
    assert_ser_tokens(
        &PackedTuple(1, 2),
        &[Token::TupleStruct { name: "PackedTuple", len: 2 }, Token::U8(1), Token::U64(2), Token::TupleStructEnd],
    );
    assert_ser_tokens(&PackedNewtype(6), &[Token::NewtypeStruct { name: "PackedNewtype" }, Token::U32(6)]);
    assert_eq!(json::to_string(&PackedWith { h: 16, rest: Inner { x: 1, y: 2 } }).unwrap(), r#"{"h":"0x10","x":1,"y":2}"#);
}

/// A type of "another crate" whose fields are partly private.
mod other {
    pub struct Pos {
        pub x: i32,
        y: i32,
    }

    impl Pos {
        pub fn new(x: i32, y: i32) -> Pos {
            Pos { x, y }
        }
        pub fn y(&self) -> i32 {
            self.y
        }
    }

    #[derive(Clone, Copy)]
    pub struct Rgb(pub u8, pub u8, pub u8);

    pub struct Id(pub u64);

    pub struct Area {
        pub w: u16,
        pub h: u16,
    }
}

#[derive(Serialize)]
#[vakto(remote = "other::Pos")]
struct PosDef {
    x: i32,
    #[vakto(getter = "other::Pos::y")]
    y: i32,
}

#[derive(Serialize)]
#[vakto(remote = "other::Rgb", rename = "Color")]
#[repr(packed)]
struct RgbDef(u8, #[vakto(skip_serializing)] u8, u8);

#[derive(Serialize)]
#[vakto(remote = "other::Id")]
pub struct IdDef(pub u64);

// A packed local definition: its fields cannot be borrowed, not even in
// the dead code that names them.
#[derive(Serialize)]
#[vakto(remote = "other::Area")]
#[repr(packed)]
struct AreaDef {
    w: u16,
    h: u16,
}

#[derive(Serialize)]
struct UsesArea(#[vakto(with = "AreaDef")] other::Area);

#[derive(Serialize)]
struct UsesRemote {
    #[vakto(with = "PosDef")]
    pos: other::Pos,
    #[vakto(serialize_with = "RgbDef::serialize")]
    rgb: other::Rgb,
    #[vakto(with = "IdDef")]
    id: other::Id,
}

#[test]
fn remote() {
    assert_ser_tokens(
        &UsesRemote { pos: other::Pos::new(1, 2), rgb: other::Rgb(10, 20, 30), id: other::Id(7) },
        &[
            Token::Struct { name: "UsesRemote", len: 3 },
            Token::Str("pos"),
            Token::Struct { name: "PosDef", len: 2 },
            Token::Str("x"),
            Token::I32(1),
            Token::Str("y"),
            Token::I32(2),
            Token::StructEnd,
            Token::Str("rgb"),
            Token::TupleStruct { name: "Color", len: 2 },
            Token::U8(10),
            Token::U8(30),
            Token::TupleStructEnd,
            Token::Str("id"),
            Token::NewtypeStruct { name: "IdDef" },
            Token::U64(7),
            Token::StructEnd,
        ],
    );    assert_eq!(json::to_string(&UsesArea(other::Area { w: 1, h: 2 })).unwrap(), r#"{"w":1,"h":2}"#);
}

#[derive(Serialize)]
struct With {
    #[vakto(serialize_with = "as_hex")]
    plain: u32,
    #[vakto(serialize_with = "as_hex", skip_serializing_if = "is_small")]
    guarded: u32,
    #[vakto(with = "hex")]
    module: u32,
}

fn is_small(n: &u32) -> bool {
    *n < 10
}

mod hex {
    pub fn serialize<S: vakto::Serializer>(v: &u32, s: S) -> Result<S::Ok, S::Error> {
        super::as_hex(v, s)
    }
}

#[derive(Serialize)]
struct WithTuple(#[vakto(serialize_with = "as_hex")] u32, #[vakto(serialize_with = "as_hex")] u32);

#[derive(Serialize)]
struct WithNewtype(#[vakto(serialize_with = "as_hex")] u32);

#[test]
fn serialize_with() {
    assert_ser_tokens(
        &With { plain: 10, guarded: 11, module: 12 },
        &[
            Token::Struct { name: "With", len: 3 },
            Token::Str("plain"),
            Token::Str("0xa"),
            Token::Str("guarded"),
            Token::Str("0xb"),
            Token::Str("module"),
            Token::Str("0xc"),
            Token::StructEnd,
        ],
    );
    // The condition reads the field itself, not the wrapper.
    assert_ser_tokens(
        &With { plain: 1, guarded: 2, module: 3 },
        &[
            Token::Struct { name: "With", len: 2 },
            Token::Str("plain"),
            Token::Str("0x1"),
            Token::Str("module"),
            Token::Str("0x3"),
            Token::StructEnd,
        ],
    );
    assert_ser_tokens(
        &WithTuple(1, 2),
        &[Token::TupleStruct { name: "WithTuple", len: 2 }, Token::Str("0x1"), Token::Str("0x2"), Token::TupleStructEnd],
    );
    assert_ser_tokens(&WithNewtype(32), &[Token::NewtypeStruct { name: "WithNewtype" }, Token::Str("0x20")]);
}
