//! The buffered path: a value captured as `Content` and replayed, owned or
//! by reference, reads exactly as the input read directly, errors included;
//! of the flat-map pair, a struct takes out its own entries and a map reads
//! every entry left without taking it.

#![deny(warnings)]

use std::collections::BTreeMap;
use std::fmt::{self, Debug};
use std::marker::PhantomData;

use vakto::de::{self, EnumAccess, MapAccess, SeqAccess, VariantAccess, Visitor};
use vakto::private::de::{Content, ContentDeserializer, ContentRefDeserializer, FlatMapDeserializer, FlatMapEntries};
use vakto::private::ser::FlatMapSerializer;
use vakto::ser::SerializeMap;
use vakto::{Deserialize, Deserializer, Serialize, Serializer};
use vakto_test::token::{from_tokens, to_tokens};
use vakto_test::{json, Error, Token};

/// Reads `T` from the input directly and through both replays of its
/// buffered form, asserts the three agree, and returns the direct result.
fn three_ways<'de, T>(direct: Result<T, Error>, content: Content<'de>) -> Result<T, Error>
where
    T: Deserialize<'de> + PartialEq + Debug,
{
    let by_ref = T::deserialize(ContentRefDeserializer::<Error>::new(&content));
    let owned = T::deserialize(ContentDeserializer::<Error>::new(content));
    assert_eq!(owned, direct, "owned replay differs");
    assert_eq!(by_ref, direct, "replay by reference differs");
    direct
}

fn tokens<'de, T: Deserialize<'de> + PartialEq + Debug>(input: &'de [Token]) -> Result<T, Error> {
    three_ways(from_tokens(input), from_tokens(input).expect("any input buffers"))
}

/// The replays know no input offsets: the direct error is compared without
/// the one it carries.
fn json<'de, T: Deserialize<'de> + PartialEq + Debug>(input: &'de str) -> Result<T, Error> {
    let direct = json::from_str(input).map_err(|e: Error| match json::without_offset(&e.0) {
        Some(message) => Error(message.to_owned()),
        None => panic!("no offset in {:?}", e),
    });
    three_ways(direct, json::from_str(input).expect("any input buffers"))
}

/// An externally tagged enum read by name, as a format-neutral visitor.
#[derive(Debug, PartialEq)]
enum Shape {
    Dot,
    Circle(u32),
    Line(i32, i32),
    Rect { w: u32 },
}

impl<'de> Deserialize<'de> for Shape {
    fn deserialize<D: Deserializer<'de>>(d: D) -> Result<Self, D::Error> {
        struct V;
        impl<'de> Visitor<'de> for V {
            type Value = Shape;
            fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
                f.write_str("enum Shape")
            }
            fn visit_enum<A: EnumAccess<'de>>(self, data: A) -> Result<Shape, A::Error> {
                let (name, variant) = data.variant::<String>()?;
                match name.as_str() {
                    "Dot" => variant.unit_variant().map(|()| Shape::Dot),
                    "Circle" => variant.newtype_variant().map(Shape::Circle),
                    "Line" => variant.tuple_variant(2, LineVisitor),
                    "Rect" => variant.struct_variant(&["w"], RectVisitor),
                    other => Err(de::Error::unknown_variant(other, VARIANTS)),
                }
            }
        }
        struct LineVisitor;
        impl<'de> Visitor<'de> for LineVisitor {
            type Value = Shape;
            fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
                f.write_str("tuple variant Shape::Line")
            }
            fn visit_seq<A: SeqAccess<'de>>(self, mut seq: A) -> Result<Shape, A::Error> {
                let a = seq.next_element()?.ok_or_else(|| de::Error::invalid_length(0, &self))?;
                let b = seq.next_element()?.ok_or_else(|| de::Error::invalid_length(1, &self))?;
                Ok(Shape::Line(a, b))
            }
        }
        struct RectVisitor;
        impl<'de> Visitor<'de> for RectVisitor {
            type Value = Shape;
            fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
                f.write_str("struct variant Shape::Rect")
            }
            fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<Shape, A::Error> {
                let mut w = None;
                while let Some(key) = map.next_key::<String>()? {
                    match key.as_str() {
                        "w" => w = Some(map.next_value()?),
                        _ => drop(map.next_value::<de::IgnoredAny>()?),
                    }
                }
                Ok(Shape::Rect { w: w.ok_or_else(|| de::Error::missing_field("w"))? })
            }
        }
        const VARIANTS: &[&str] = &["Dot", "Circle", "Line", "Rect"];
        d.deserialize_enum("Shape", VARIANTS, V)
    }
}

/// A newtype struct read the way the generated visitor reads one.
#[derive(Debug, PartialEq)]
struct Meters(u32);

impl<'de> Deserialize<'de> for Meters {
    fn deserialize<D: Deserializer<'de>>(d: D) -> Result<Self, D::Error> {
        struct V;
        impl<'de> Visitor<'de> for V {
            type Value = Meters;
            fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
                f.write_str("tuple struct Meters")
            }
            fn visit_newtype_struct<D: Deserializer<'de>>(self, d: D) -> Result<Meters, D::Error> {
                u32::deserialize(d).map(Meters)
            }
        }
        d.deserialize_newtype_struct("Meters", V)
    }
}

#[test]
fn scalars_replay_alike() {
    assert_eq!(tokens::<bool>(&[Token::Bool(true)]), Ok(true));
    assert_eq!(tokens::<i8>(&[Token::I64(-128)]), Ok(-128));
    assert_eq!(tokens::<u16>(&[Token::U8(7)]), Ok(7));
    assert_eq!(tokens::<f64>(&[Token::F32(0.5)]), Ok(0.5));
    assert_eq!(tokens::<char>(&[Token::Char('é')]), Ok('é'));
    assert_eq!(tokens::<()>(&[Token::Unit]), Ok(()));
    assert_eq!(tokens::<PhantomData<u8>>(&[Token::UnitStruct { name: "PhantomData" }]), Ok(PhantomData));
    assert_eq!(json::<u64>("18446744073709551615"), Ok(u64::MAX));
    assert_eq!(json::<i64>("-3"), Ok(-3));
    assert_eq!(json::<f32>("1.5e1"), Ok(15.0));
    // Refusals are the same whichever way the value comes.
    assert_eq!(tokens::<u8>(&[Token::I32(300)]).unwrap_err().0, "invalid value: integer `300`, expected u8");
    assert_eq!(json::<bool>("1").unwrap_err().0, "invalid type: integer `1`, expected a boolean");
}

#[test]
fn strings_keep_borrowing_through_the_buffer() {
    assert_eq!(tokens::<&str>(&[Token::BorrowedStr("lent")]), Ok("lent"));
    assert_eq!(tokens::<&[u8]>(&[Token::BorrowedBytes(b"raw")]), Ok(&b"raw"[..]));
    assert_eq!(json::<&str>(r#""lent""#), Ok("lent"));
    assert_eq!(json::<String>(r#""a\nb""#), Ok("a\nb".to_owned()));
    assert_eq!(tokens::<String>(&[Token::Str("copied")]), Ok("copied".to_owned()));
    assert_eq!(tokens::<Vec<u8>>(&[Token::Seq { len: None }, Token::U8(1), Token::SeqEnd]), Ok(vec![1]));
    // Text that was not lent stays unborrowable after buffering too.
    let expected = "invalid type: string \"a\\nb\", expected a borrowed string";
    assert_eq!(json::<&str>(r#""a\nb""#).unwrap_err().0, expected);
    assert_eq!(tokens::<&str>(&[Token::String("a\nb")]).unwrap_err().0, expected);
}

#[test]
fn compounds_replay_alike() {
    let seq = [Token::Seq { len: Some(2) }, Token::I32(1), Token::I32(2), Token::SeqEnd];
    assert_eq!(tokens::<Vec<i32>>(&seq), Ok(vec![1, 2]));
    assert_eq!(tokens::<[i32; 2]>(&seq), Ok([1, 2]));
    assert_eq!(tokens::<(i32, i32)>(&seq), Ok((1, 2)));
    let map = [Token::Map { len: Some(1) }, Token::Str("k"), Token::I32(1), Token::MapEnd];
    assert_eq!(tokens::<BTreeMap<String, i32>>(&map), Ok(BTreeMap::from([("k".to_owned(), 1)])));
    let nested = BTreeMap::from([("k".to_owned(), vec![Some(true), None])]);
    assert_eq!(json::<BTreeMap<String, Vec<Option<bool>>>>(r#"{"k":[true,null]}"#), Ok(nested));
    assert_eq!(tokens::<Option<i32>>(&[Token::Some, Token::I32(4)]), Ok(Some(4)));
    assert_eq!(tokens::<Option<i32>>(&[Token::None]), Ok(None));
    assert_eq!(tokens::<Meters>(&[Token::NewtypeStruct { name: "Meters" }, Token::U32(3)]), Ok(Meters(3)));
    assert_eq!(json::<Meters>("3"), Ok(Meters(3)));
}

#[test]
fn unread_elements_are_an_error_not_lost_data() {
    let long = [Token::Seq { len: Some(3) }, Token::I32(1), Token::I32(2), Token::I32(3), Token::SeqEnd];
    let content: Content = from_tokens(&long).unwrap();
    let err = <(i32, i32)>::deserialize(ContentDeserializer::<Error>::new(content)).unwrap_err();
    assert_eq!(err.0, "invalid length 3, expected 2 elements in sequence");
}

#[test]
fn enums_replay_alike() {
    let cases: [(&[Token], &str, Shape); 4] = [
        (&[Token::UnitVariant { name: "Shape", variant: "Dot" }], r#""Dot""#, Shape::Dot),
        (&[Token::NewtypeVariant { name: "Shape", variant: "Circle" }, Token::U32(2)], r#"{"Circle":2}"#, Shape::Circle(2)),
        (
            &[Token::TupleVariant { name: "Shape", variant: "Line", len: 2 }, Token::I32(1), Token::I32(-1), Token::TupleVariantEnd],
            r#"{"Line":[1,-1]}"#,
            Shape::Line(1, -1),
        ),
        (
            &[Token::StructVariant { name: "Shape", variant: "Rect", len: 1 }, Token::Str("w"), Token::U32(5), Token::StructVariantEnd],
            r#"{"Rect":{"w":5}}"#,
            Shape::Rect { w: 5 },
        ),
    ];
    for (toks, text, expected) in cases {
        assert_eq!(tokens::<Shape>(toks).as_ref(), Ok(&expected));
        assert_eq!(json::<Shape>(text).as_ref(), Ok(&expected));
    }
    // A buffered enum must be a name or a single-key map.
    let two_keys: Content = json::from_str(r#"{"Dot":null,"Line":[1,2]}"#).unwrap();
    let err = Shape::deserialize(ContentDeserializer::<Error>::new(two_keys)).unwrap_err();
    assert_eq!(err.0, "invalid value: map, expected map with a single key");
    assert_eq!(json::<Shape>(r#""Hex""#).unwrap_err().0, "unknown variant `Hex`, expected one of `Dot`, `Circle`, `Line`, `Rect`");
}

fn entries(pairs: &[(&'static str, i32)]) -> FlatMapEntries<'static> {
    let mut collect = FlatMapEntries::new();
    for &(k, v) in pairs {
        collect.push(Content::Str(k), Content::I32(v));
    }
    collect
}

fn unread(collect: &FlatMapEntries<'_>) -> Option<String> {
    collect.unread_key().map(|key| key.as_str().expect("string keys only").to_owned())
}

fn flat<'a, 'de>(collect: &'a mut FlatMapEntries<'de>) -> FlatMapDeserializer<'a, 'de, Error> {
    FlatMapDeserializer(collect, PhantomData)
}

/// Reads the first entry of a map and stops.
struct FirstEntry;

impl<'de> Visitor<'de> for FirstEntry {
    type Value = Option<(String, i32)>;
    fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str("a map")
    }
    fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<Self::Value, A::Error> {
        map.next_entry()
    }
}

#[test]
fn flat_map_structs_take_their_fields_and_maps_leave_what_they_read() {
    #[derive(Debug, PartialEq)]
    struct Size {
        w: i32,
        h: i32,
    }
    impl<'de> Deserialize<'de> for Size {
        fn deserialize<D: Deserializer<'de>>(d: D) -> Result<Self, D::Error> {
            d.deserialize_struct("Size", &["w", "h"], SizeVisitor)
        }
    }
    struct SizeVisitor;
    impl<'de> Visitor<'de> for SizeVisitor {
        type Value = Size;
        fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
            f.write_str("struct Size")
        }
        fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<Size, A::Error> {
            let (mut w, mut h) = (None, None);
            while let Some(key) = map.next_key::<&str>()? {
                match key {
                    "w" => w = Some(map.next_value()?),
                    "h" => h = Some(map.next_value()?),
                    _ => drop(map.next_value::<de::IgnoredAny>()?),
                }
            }
            Ok(Size { w: w.ok_or_else(|| de::Error::missing_field("w"))?, h: h.ok_or_else(|| de::Error::missing_field("h"))? })
        }
    }
    let map_of = |collect: &mut FlatMapEntries<'static>| BTreeMap::<String, i32>::deserialize(flat(collect)).unwrap();
    let both = BTreeMap::from([("y".to_owned(), 8), ("z".to_owned(), 9)]);

    let mut collect = entries(&[("w", 1), ("z", 9), ("h", 2), ("y", 8)]);
    assert_eq!(unread(&collect).as_deref(), Some("w"));
    assert_eq!(Size::deserialize(flat(&mut collect)).unwrap(), Size { w: 1, h: 2 });
    assert_eq!(unread(&collect).as_deref(), Some("z"), "a struct takes its own fields only");
    // Taken entries are gone: a second struct finds nothing.
    assert_eq!(Size::deserialize(flat(&mut collect)).unwrap_err().0, "missing field `w`");

    // A map sees everything left, and so does the next one: nothing is lost.
    assert_eq!(map_of(&mut collect), both);
    assert_eq!(unread(&collect), None, "what a map read counts as used");
    assert_eq!(map_of(&mut collect), both);

    // A struct after a map still takes its entries.
    let mut collect = entries(&[("h", 2), ("x", 0), ("w", 1)]);
    assert_eq!(map_of(&mut collect).len(), 3);
    assert_eq!(Size::deserialize(flat(&mut collect)).unwrap(), Size { w: 1, h: 2 });
    assert_eq!(map_of(&mut collect), BTreeMap::from([("x".to_owned(), 0)]));

    // Only the entries a map was handed count as read.
    let mut collect = entries(&[("a", 1), ("b", 2)]);
    assert_eq!(flat(&mut collect).deserialize_map(FirstEntry).unwrap(), Some(("a".to_owned(), 1)));
    assert_eq!(unread(&collect).as_deref(), Some("b"));
    assert_eq!(flat(&mut collect).deserialize_map(FirstEntry).unwrap(), Some(("a".to_owned(), 1)));
    // An option of a map is some map, even of no entries.
    assert_eq!(Option::<BTreeMap<String, i32>>::deserialize(flat(&mut entries(&[]))).unwrap(), Some(BTreeMap::new()));
}

#[test]
fn flat_map_enum_and_refusals() {
    let mut collect = FlatMapEntries::new();
    collect.push(Content::Str("a"), Content::I32(1));
    collect.push(Content::Str("Circle"), Content::U32(7));
    let shape = Shape::deserialize(flat(&mut collect));
    assert_eq!(shape, Ok(Shape::Circle(7)));
    assert_eq!(unread(&collect).as_deref(), Some("a"));
    assert_eq!(BTreeMap::<String, i32>::deserialize(flat(&mut collect)).unwrap(), BTreeMap::from([("a".to_owned(), 1)]));
    assert_eq!(Shape::deserialize(flat(&mut collect)).unwrap_err().0, "no variant of enum Shape found in flattened data");
    let err = i32::deserialize(flat(&mut collect)).unwrap_err();
    assert_eq!(err.0, "can only flatten structs and maps (got an integer)");
    // Only string keys have text: `as_str` is what the leftover check reports.
    assert_eq!(Content::U8(1).as_str(), None);
    assert_eq!(Content::String("k".into()).as_str(), Some("k"));
}

/// Writes `id` and then the entries of `extra` into one map, as a struct
/// with a flattened field does.
struct Flat<T>(u32, T);

impl<T: Serialize> Serialize for Flat<T> {
    fn serialize<S: Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
        let mut state = s.serialize_map(None)?;
        state.serialize_entry("id", &self.0)?;
        self.1.serialize(FlatMapSerializer(&mut state))?;
        state.end()
    }
}

#[test]
fn flat_map_serializer_merges_entries() {
    let extra = BTreeMap::from([("b", 2), ("a", 1)]);
    assert_eq!(json::to_string(&Flat(7, &extra)).unwrap(), r#"{"id":7,"a":1,"b":2}"#);
    assert_eq!(json::to_string(&Flat(7, None::<BTreeMap<u8, u8>>)).unwrap(), r#"{"id":7}"#);
    assert_eq!(
        to_tokens(&Flat(1, Some(BTreeMap::from([("k", true)])))).unwrap(),
        [Token::Map { len: None }, Token::Str("id"), Token::U32(1), Token::Str("k"), Token::Bool(true), Token::MapEnd]
    );
    assert_eq!(json::to_string(&Flat(1, 5)).unwrap_err().0, "can only flatten structs and maps (got an integer)");
    assert_eq!(json::to_string(&Flat(1, vec![1])).unwrap_err().0, "can only flatten structs and maps (got a sequence)");
}
