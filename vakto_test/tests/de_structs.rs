//! Struct containers read back through the real compiler: every shape from
//! its token list and through JSON, the framework's error texts, defaults,
//! names and aliases, unknown and flattened fields, conversions.

#![deny(warnings)]

use std::collections::BTreeMap;
use std::fmt;
use std::marker::PhantomData;

use vakto::{Deserialize, Deserializer};
use vakto_derive::{Deserialize, Serialize};
use vakto_test::{assert_de_tokens, assert_de_tokens_error, assert_tokens, json, Token};

/// Serializes to JSON and reads the text back.
#[track_caller]
fn json_round_trip<T>(value: &T)
where
    T: vakto::Serialize + for<'de> Deserialize<'de> + PartialEq + fmt::Debug,
{
    let text = json::to_string(value).unwrap();
    let back: T = json::from_str(&text).unwrap_or_else(|e| panic!("{} from {}", e, text));
    assert_eq!(&back, value, "{}", text);
}

#[derive(Serialize, Deserialize, PartialEq, Debug)]
struct Unit;

#[derive(Serialize, Deserialize, PartialEq, Debug)]
struct Newtype(i32);

#[derive(Serialize, Deserialize, PartialEq, Debug)]
struct Tuple(i32, String);

#[derive(Serialize, Deserialize, PartialEq, Debug)]
struct TupleEmpty();

#[derive(Serialize, Deserialize, PartialEq, Debug)]
struct Named {
    a: i32,
    b: String,
}

#[derive(Serialize, Deserialize, PartialEq, Debug)]
struct NamedEmpty {}

#[derive(Serialize, Deserialize, PartialEq, Debug)]
struct Generic<T> {
    value: T,
    list: Vec<T>,
}

#[test]
fn every_shape_reads_its_tokens_and_round_trips_through_json() {
    assert_tokens(&Unit, &[Token::UnitStruct { name: "Unit" }]);
    assert_tokens(&Newtype(7), &[Token::NewtypeStruct { name: "Newtype" }, Token::I32(7)]);
    assert_tokens(
        &Tuple(1, "x".into()),
        &[Token::TupleStruct { name: "Tuple", len: 2 }, Token::I32(1), Token::Str("x"), Token::TupleStructEnd],
    );
    assert_tokens(&TupleEmpty(), &[Token::TupleStruct { name: "TupleEmpty", len: 0 }, Token::TupleStructEnd]);
    assert_tokens(
        &Named { a: 1, b: "y".into() },
        &[
            Token::Struct { name: "Named", len: 2 },
            Token::Str("a"),
            Token::I32(1),
            Token::Str("b"),
            Token::Str("y"),
            Token::StructEnd,
        ],
    );
    assert_tokens(&NamedEmpty {}, &[Token::Struct { name: "NamedEmpty", len: 0 }, Token::StructEnd]);
    assert_tokens(
        &Generic { value: 1u8, list: vec![2] },
        &[
            Token::Struct { name: "Generic", len: 2 },
            Token::Str("value"),
            Token::U8(1),
            Token::Str("list"),
            Token::Seq { len: Some(1) },
            Token::U8(2),
            Token::SeqEnd,
            Token::StructEnd,
        ],
    );

    json_round_trip(&Unit);
    json_round_trip(&Newtype(-3));
    json_round_trip(&Tuple(1, "two".into()));
    json_round_trip(&TupleEmpty());
    json_round_trip(&Named { a: 5, b: "q\"uote".into() });
    json_round_trip(&NamedEmpty {});
    json_round_trip(&Generic { value: "s".to_string(), list: vec!["t".to_string()] });
}

#[test]
fn structs_read_from_sequences_and_maps_in_any_key_order() {
    assert_de_tokens(
        &Named { a: 1, b: "y".into() },
        &[Token::Seq { len: Some(2) }, Token::I32(1), Token::Str("y"), Token::SeqEnd],
    );
    assert_de_tokens(
        &Named { a: 1, b: "y".into() },
        &[Token::Map { len: None }, Token::Str("b"), Token::Str("y"), Token::Str("a"), Token::I32(1), Token::MapEnd],
    );
    // Keys as bytes and as positions.
    assert_de_tokens(
        &Named { a: 1, b: "y".into() },
        &[
            Token::Map { len: None },
            Token::Bytes(b"a"),
            Token::I32(1),
            Token::U64(1),
            Token::Str("y"),
            Token::MapEnd,
        ],
    );
    assert_eq!(json::from_str::<Named>(r#"[4, "z"]"#).unwrap(), Named { a: 4, b: "z".into() });
    // A newtype struct also reads a one-element sequence.
    assert_de_tokens(&Newtype(9), &[Token::Seq { len: Some(1) }, Token::I32(9), Token::SeqEnd]);
}

#[test]
fn run_time_errors_carry_the_frameworks_texts() {
    let cases: &[(&[Token], &str)] = &[
        (
            &[Token::Struct { name: "Named", len: 1 }, Token::Str("a"), Token::I32(1), Token::StructEnd],
            "missing field `b`",
        ),
        (
            &[
                Token::Struct { name: "Named", len: 3 },
                Token::Str("a"),
                Token::I32(1),
                Token::Str("a"),
                Token::I32(2),
            ],
            "duplicate field `a`",
        ),
        (
            &[Token::Seq { len: Some(1) }, Token::I32(1), Token::SeqEnd],
            "invalid length 1, expected struct Named with 2 elements",
        ),
        (&[Token::Map { len: None }, Token::U64(2)], "invalid value: integer `2`, expected field index 0 <= i < 2"),
        (&[Token::Bool(true)], "invalid type: boolean `true`, expected struct Named"),
    ];
    for (tokens, error) in cases {
        assert_de_tokens_error::<Named>(tokens, error);
    }
    assert_de_tokens_error::<Tuple>(
        &[Token::TupleStruct { name: "Tuple", len: 1 }, Token::I32(1), Token::TupleStructEnd],
        "invalid length 1, expected tuple struct Tuple with 2 elements",
    );
    assert_de_tokens_error::<Newtype>(
        &[Token::Seq { len: Some(0) }, Token::SeqEnd],
        "invalid length 0, expected tuple struct Newtype with 1 element",
    );
    assert_de_tokens_error::<Unit>(&[Token::I32(0)], "invalid type: integer `0`, expected unit struct Unit");
    assert_eq!(json::from_str::<Named>(r#"{"a": 1}"#).unwrap_err().0, "missing field `b` at offset 7");
}

// ---- unknown fields ----

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(deny_unknown_fields)]
struct Strict {
    a: i32,
    #[vakto(alias = "bee")]
    b: i32,
}

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(deny_unknown_fields)]
struct StrictEmpty {
    #[vakto(skip_deserializing)]
    a: i32,
}

#[test]
fn unknown_fields_are_ignored_unless_denied() {
    assert_de_tokens(
        &Named { a: 1, b: "y".into() },
        &[
            Token::Struct { name: "Named", len: 3 },
            Token::Str("a"),
            Token::I32(1),
            Token::Str("other"),
            Token::Map { len: None },
            Token::Str("k"),
            Token::Seq { len: None },
            Token::SeqEnd,
            Token::MapEnd,
            Token::Str("b"),
            Token::Str("y"),
            Token::StructEnd,
        ],
    );
    assert_de_tokens_error::<Strict>(
        &[Token::Struct { name: "Strict", len: 1 }, Token::Str("c")],
        "unknown field `c`, expected one of `a`, `b`",
    );
    // Bytes are reported as text.
    assert_de_tokens_error::<Strict>(
        &[Token::Struct { name: "Strict", len: 1 }, Token::Bytes(b"c\xff")],
        "unknown field `c\u{fffd}`, expected one of `a`, `b`",
    );
    assert_de_tokens(&StrictEmpty { a: 0 }, &[Token::Struct { name: "StrictEmpty", len: 0 }, Token::StructEnd]);
    assert_de_tokens_error::<StrictEmpty>(
        &[Token::Struct { name: "StrictEmpty", len: 1 }, Token::Str("a")],
        "unknown field `a`, there are no fields",
    );
    assert_eq!(json::from_str::<Strict>(r#"{"a": 1, "bee": 2}"#).unwrap(), Strict { a: 1, b: 2 });
}

// ---- names ----

#[derive(Serialize, Deserialize, PartialEq, Debug)]
#[vakto(rename = "Renamed", rename_all = "camelCase")]
struct Names {
    first_field: i32,
    #[vakto(rename(serialize = "out", deserialize = "in"))]
    both_ways: i32,
    #[vakto(alias = "z", alias = "a")]
    aliased: i32,
    #[vakto(rename(deserialize = "x", deserialize = "y"))]
    several: i32,
}

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(rename_all(serialize = "UPPERCASE", deserialize = "kebab-case"))]
struct PerDirection {
    some_field: i32,
    #[vakto(rename = "naïve \"q\"", default)]
    quoted: i32,
}

#[test]
fn renames_aliases_and_rules_are_read_per_direction() {
    let value = Names { first_field: 1, both_ways: 2, aliased: 3, several: 4 };
    let tokens = |names: [&'static str; 4]| {
        vec![
            Token::Struct { name: "Renamed", len: 4 },
            Token::Str(names[0]),
            Token::I32(1),
            Token::Str(names[1]),
            Token::I32(2),
            Token::Str(names[2]),
            Token::I32(3),
            Token::Str(names[3]),
            Token::I32(4),
            Token::StructEnd,
        ]
    };
    for names in [["firstField", "in", "aliased", "x"], ["firstField", "in", "z", "y"], ["firstField", "in", "a", "x"]] {
        assert_de_tokens(&value, &tokens(names));
    }
    assert_de_tokens_error::<Names>(&tokens(["first_field", "in", "aliased", "x"]), "missing field `firstField`");
    assert_de_tokens_error::<Names>(&tokens(["firstField", "out", "aliased", "x"]), "missing field `in`");
    // The serialize name does not read back: the key `out` is ignored.
    let text = json::to_string(&value).unwrap();
    assert_eq!(json::from_str::<Names>(&text).unwrap_err().0, "missing field `in` at offset 47");
    assert_eq!(
        json::from_str::<PerDirection>(r#"{"some-field": 1}"#).unwrap(),
        PerDirection { some_field: 1, quoted: 0 }
    );
    // Names outside ASCII and with quotes match as text and as bytes.
    assert_de_tokens(
        &PerDirection { some_field: 1, quoted: 2 },
        &[
            Token::Map { len: None },
            Token::Bytes("naïve \"q\"".as_bytes()),
            Token::I32(2),
            Token::Str("some-field"),
            Token::I32(1),
            Token::MapEnd,
        ],
    );
    assert_eq!(
        json::from_str::<PerDirection>(r#"{"naïve \"q\"": 3, "some-field": 1}"#).unwrap(),
        PerDirection { some_field: 1, quoted: 3 }
    );
    assert_de_tokens_error::<PerDirection>(
        &[Token::Map { len: None }, Token::Str("SOME_FIELD"), Token::I32(1), Token::MapEnd],
        "missing field `some-field`",
    );
}

// ---- defaults and skipped fields ----

fn forty_two() -> i32 {
    42
}

#[derive(Deserialize, PartialEq, Debug, Default)]
struct FieldDefaults {
    #[vakto(default)]
    plain: i32,
    #[vakto(default = "forty_two")]
    path: i32,
    optional: Option<i32>,
    #[vakto(skip_deserializing)]
    skipped: String,
    #[vakto(skip_deserializing, default = "forty_two")]
    skipped_path: i32,
}

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(default)]
struct ContainerDefault {
    a: i32,
    #[vakto(default = "forty_two")]
    b: i32,
    #[vakto(skip_deserializing)]
    c: i32,
}

impl Default for ContainerDefault {
    fn default() -> Self {
        ContainerDefault { a: 1, b: 2, c: 3 }
    }
}

fn make_default() -> ContainerPath {
    ContainerPath { a: 7, b: 8 }
}

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(default = "make_default")]
struct ContainerPath {
    a: i32,
    b: i32,
}

#[derive(Deserialize, PartialEq, Debug)]
struct TupleDefaults(i32, #[vakto(default)] i32, #[vakto(skip_deserializing)] i32, #[vakto(default = "forty_two")] i32);

#[derive(Deserialize, PartialEq, Debug)]
struct NewtypeSkipped(#[vakto(skip_deserializing)] i32);

#[derive(Deserialize, PartialEq, Debug)]
struct GenericDefault<T> {
    #[vakto(default)]
    value: T,
}

#[test]
fn absent_fields_take_their_defaults() {
    let empty = [Token::Map { len: None }, Token::MapEnd];
    assert_de_tokens(
        &FieldDefaults { plain: 0, path: 42, optional: None, skipped: String::new(), skipped_path: 42 },
        &empty,
    );
    // A skipped field's key is ignored like any unknown one.
    assert_de_tokens(
        &FieldDefaults { plain: 1, path: 42, optional: Some(3), skipped: String::new(), skipped_path: 42 },
        &[
            Token::Map { len: None },
            Token::Str("skipped"),
            Token::Str("ignored"),
            Token::Str("optional"),
            Token::Some,
            Token::I32(3),
            Token::Str("plain"),
            Token::I32(1),
            Token::MapEnd,
        ],
    );
    assert_de_tokens(&ContainerDefault { a: 1, b: 42, c: 3 }, &empty);
    assert_de_tokens(
        &ContainerDefault { a: 9, b: 42, c: 3 },
        &[Token::Map { len: None }, Token::Str("a"), Token::I32(9), Token::MapEnd],
    );
    assert_de_tokens(&ContainerPath { a: 7, b: 0 }, &[Token::Map { len: None }, Token::Str("b"), Token::I32(0), Token::MapEnd]);
    assert_de_tokens(&GenericDefault { value: String::new() }, &empty);

    // In a sequence a missing element takes only the field's own default.
    assert_de_tokens(&TupleDefaults(1, 0, 0, 42), &[Token::Seq { len: Some(1) }, Token::I32(1), Token::SeqEnd]);
    assert_de_tokens(
        &TupleDefaults(1, 2, 0, 4),
        &[Token::Seq { len: Some(3) }, Token::I32(1), Token::I32(2), Token::I32(4), Token::SeqEnd],
    );
    assert_de_tokens_error::<TupleDefaults>(
        &[Token::Seq { len: Some(0) }, Token::SeqEnd],
        "invalid length 0, expected tuple struct TupleDefaults with 3 elements",
    );
    // Nor the container's, though the sequence body declares it.
    assert_de_tokens(&ContainerDefault { a: 1, b: 42, c: 3 }, &[Token::Seq { len: Some(1) }, Token::I32(1), Token::SeqEnd]);
    assert_de_tokens_error::<ContainerDefault>(
        &[Token::Seq { len: Some(0) }, Token::SeqEnd],
        "invalid length 0, expected struct ContainerDefault with 2 elements",
    );
    assert_de_tokens(&NewtypeSkipped(0), &[Token::Seq { len: Some(0) }, Token::SeqEnd]);
    // A skipped newtype field passes over the value it is given.
    assert_de_tokens(&NewtypeSkipped(0), &[Token::NewtypeStruct { name: "NewtypeSkipped" }, Token::I32(5)]);
    assert_eq!(
        json::from_str::<ContainerDefault>(r#"{"b": 5}"#).unwrap(),
        ContainerDefault { a: 1, b: 5, c: 3 }
    );
}

// ---- deserialize_with ----

fn from_hex<'de, D: Deserializer<'de>>(d: D) -> Result<u32, D::Error> {
    let text = String::deserialize(d)?;
    u32::from_str_radix(text.trim_start_matches("0x"), 16).map_err(vakto::de::Error::custom)
}

#[derive(Deserialize, PartialEq, Debug)]
struct With {
    #[vakto(deserialize_with = "from_hex")]
    hex: u32,
    #[vakto(deserialize_with = "from_hex", default)]
    defaulted: u32,
}

#[derive(Deserialize, PartialEq, Debug)]
struct TupleWith(#[vakto(deserialize_with = "from_hex")] u32, u8);

#[derive(Deserialize, PartialEq, Debug)]
struct NewtypeWith(#[vakto(deserialize_with = "from_hex")] u32);

#[derive(Deserialize, PartialEq, Debug)]
struct OptionWith {
    #[vakto(deserialize_with = "opt_hex")]
    value: Option<u32>,
    plain: Option<u32>,
}

fn opt_hex<'de, D: Deserializer<'de>>(d: D) -> Result<Option<u32>, D::Error> {
    from_hex(d).map(Some)
}

#[test]
fn deserialize_with_functions_read_their_fields() {
    assert_de_tokens(
        &With { hex: 255, defaulted: 0 },
        &[Token::Map { len: None }, Token::Str("hex"), Token::Str("0xff"), Token::MapEnd],
    );
    assert_de_tokens_error::<With>(&[Token::Map { len: None }, Token::MapEnd], "missing field `hex`");
    assert_de_tokens_error::<With>(
        &[Token::Map { len: None }, Token::Str("hex"), Token::Str("zz")],
        "invalid digit found in string",
    );
    assert_de_tokens(&TupleWith(16, 1), &[Token::Seq { len: Some(2) }, Token::Str("10"), Token::U8(1), Token::SeqEnd]);
    assert_de_tokens(&NewtypeWith(1), &[Token::NewtypeStruct { name: "NewtypeWith" }, Token::Str("1")]);
    assert_de_tokens(&NewtypeWith(2), &[Token::Seq { len: Some(1) }, Token::Str("2"), Token::SeqEnd]);
    // An absent Option is none, except through a function of the user's.
    assert_de_tokens_error::<OptionWith>(&[Token::Map { len: None }, Token::MapEnd], "missing field `value`");
    assert_de_tokens(
        &OptionWith { value: Some(10), plain: None },
        &[Token::Map { len: None }, Token::Str("value"), Token::Str("a"), Token::MapEnd],
    );
}

// ---- flattened fields ----

#[derive(Serialize, Deserialize, PartialEq, Debug)]
struct Flat {
    a: i32,
    #[vakto(flatten)]
    inner: Inner,
    #[vakto(flatten)]
    rest: BTreeMap<String, i32>,
}

#[derive(Serialize, Deserialize, PartialEq, Debug)]
struct Inner {
    b: i32,
}

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(deny_unknown_fields)]
struct FlatStrict {
    a: i32,
    #[vakto(flatten)]
    inner: Inner,
}

fn flat_sum<'de, D: Deserializer<'de>>(d: D) -> Result<i32, D::Error> {
    BTreeMap::<String, i32>::deserialize(d).map(|m| m.values().sum())
}

#[derive(Deserialize, PartialEq, Debug)]
struct FlatWith {
    a: i32,
    #[vakto(flatten, deserialize_with = "flat_sum")]
    sum: i32,
}

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(deny_unknown_fields)]
struct FlatSkippedStrict {
    #[vakto(flatten, skip_deserializing)]
    inner: Option<Inner>,
}

#[test]
fn flattened_fields_read_the_keys_nobody_claims() {
    let value = Flat { a: 1, inner: Inner { b: 2 }, rest: BTreeMap::from([("c".to_string(), 3)]) };
    assert_de_tokens(
        &value,
        &[
            Token::Map { len: None },
            Token::Str("c"),
            Token::I32(3),
            Token::Str("b"),
            Token::I32(2),
            Token::Str("a"),
            Token::I32(1),
            Token::MapEnd,
        ],
    );
    json_round_trip(&value);
    assert_de_tokens_error::<Flat>(
        &[Token::Map { len: None }, Token::Str("a"), Token::I32(1), Token::MapEnd],
        "missing field `b`",
    );
    assert_eq!(
        json::from_str::<FlatStrict>(r#"{"b": 2, "a": 1}"#).unwrap(),
        FlatStrict { a: 1, inner: Inner { b: 2 } }
    );
    assert_eq!(json::from_str::<FlatStrict>(r#"{"b": 2, "a": 1, "x": 0}"#).unwrap_err().0, "unknown field `x` at offset 23");
    assert_de_tokens_error::<FlatStrict>(
        &[Token::Map { len: None }, Token::Str("a"), Token::I32(1), Token::Str("b"), Token::I32(2), Token::U8(7), Token::I32(0), Token::MapEnd],
        "unexpected map key",
    );
    // A struct with flattened fields is a map: a sequence does not do.
    assert_de_tokens_error::<FlatStrict>(&[Token::Seq { len: Some(0) }, Token::SeqEnd], "invalid type: sequence, expected struct FlatStrict");
    assert_eq!(json::from_str::<FlatWith>(r#"{"x": 2, "a": 1, "y": 3}"#).unwrap(), FlatWith { a: 1, sum: 5 });
    assert_de_tokens(&FlatSkippedStrict { inner: None }, &[Token::Map { len: None }, Token::MapEnd]);
    assert_de_tokens_error::<FlatSkippedStrict>(
        &[Token::Map { len: None }, Token::Str("b"), Token::I32(2), Token::MapEnd],
        "unknown field `b`",
    );
}

// ---- conversions ----

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(transparent)]
struct Transparent {
    value: u8,
    marker: PhantomData<u8>,
    #[vakto(skip)]
    skipped: i32,
    #[vakto(skip, default = "forty_two")]
    answer: i32,
}

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(transparent)]
struct TransparentTuple(#[vakto(deserialize_with = "from_hex")] u32);

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(from = "i32")]
struct FromInt {
    doubled: i64,
}

impl From<i32> for FromInt {
    fn from(v: i32) -> Self {
        FromInt { doubled: 2 * v as i64 }
    }
}

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(try_from = "i32")]
enum Sign {
    Plus,
    Minus,
}

impl TryFrom<i32> for Sign {
    type Error = String;
    fn try_from(v: i32) -> Result<Self, String> {
        match v {
            1 => Ok(Sign::Plus),
            -1 => Ok(Sign::Minus),
            other => Err(format!("{} is not a sign", other)),
        }
    }
}

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(rename = "u")]
struct RenamedUnit;

#[test]
fn conversions_and_unit_structs() {
    assert_de_tokens(&Transparent { value: 3, marker: PhantomData, skipped: 0, answer: 42 }, &[Token::U8(3)]);
    assert_de_tokens(&TransparentTuple(17), &[Token::Str("11")]);
    assert_de_tokens(&FromInt { doubled: 8 }, &[Token::I32(4)]);
    assert_de_tokens(&Sign::Minus, &[Token::I32(-1)]);
    assert_de_tokens_error::<Sign>(&[Token::I32(0)], "0 is not a sign");
    assert_eq!(json::from_str::<Sign>("5").unwrap_err().0, "5 is not a sign at offset 1");
    assert_de_tokens(&RenamedUnit, &[Token::UnitStruct { name: "u" }]);
    assert_de_tokens(&RenamedUnit, &[Token::Unit]);
    assert_eq!(json::from_str::<RenamedUnit>("null").unwrap(), RenamedUnit);
}
