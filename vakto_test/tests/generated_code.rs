//! Definitions that every check accepts but whose expansion once failed to
//! compile or warned; under `deny(warnings)` each must build, write what its
//! attributes say and read it back.

#![deny(warnings)]

use std::collections::BTreeMap;
use std::fmt::Debug;

use vakto::{Deserializer, Serializer};
use vakto_derive::{Deserialize, Serialize};
use vakto_test::json;

fn has_next<T, S: Serializer>(next: &Option<Box<T>>, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_bool(next.is_some())
}

fn no_next<'de, T, D: Deserializer<'de>>(d: D) -> Result<Option<Box<T>>, D::Error> {
    <bool as vakto::Deserialize>::deserialize(d).map(|_| None)
}

// A newtype writes its one field whatever its skip attributes, so it needs
// the field's bound.
#[derive(Serialize, Deserialize, PartialEq, Debug)]
struct Skipped<T>(#[vakto(skip_serializing)] T);

// `Self` in a field type must name the container also inside the helper
// structs and visitors that the expansion declares.
#[derive(Serialize, Deserialize, PartialEq, Debug)]
struct Tree<T> {
    value: T,
    children: Vec<Self>,
}

#[derive(Serialize, Deserialize, PartialEq, Debug)]
struct List<T> {
    value: T,
    #[vakto(serialize_with = "has_next", deserialize_with = "no_next")]
    next: Option<Box<Self>>,
}

#[derive(Serialize, Deserialize, PartialEq, Debug)]
#[vakto(tag = "t", content = "c")]
enum Adjacent<T> {
    Node(T, Option<Box<Self>>),
}

#[derive(Serialize, Deserialize, PartialEq, Debug)]
enum Flat {
    Node {
        #[vakto(flatten)]
        rest: BTreeMap<String, u8>,
        #[vakto(default, skip_serializing_if = "Option::is_none")]
        next: Option<Box<Self>>,
        #[vakto(skip)]
        hidden: u8,
    },
}

#[allow(dead_code)]
#[derive(Serialize, Deserialize, PartialEq, Debug)]
enum Versioned {
    #[deprecated]
    Old,
    New,
}

fn round_trip<T>(value: &T, expected: &str)
where
    T: vakto::Serialize + for<'de> vakto::Deserialize<'de> + PartialEq + Debug,
{
    let text = json::to_string(value).unwrap();
    assert_eq!(text, expected);
    assert_eq!(&json::from_str::<T>(&text).unwrap(), value);
}

#[test]
fn definitions_that_once_broke_the_build() {
    round_trip(&Skipped(7u8), "7");
    let tree = Tree { value: 1, children: vec![Tree { value: 2, children: vec![] }] };
    round_trip(&tree, r#"{"value":1,"children":[{"value":2,"children":[]}]}"#);
    let list = List { value: 1, next: Some(Box::new(List { value: 2, next: None })) };
    assert_eq!(json::to_string(&list).unwrap(), r#"{"value":1,"next":true}"#);
    assert_eq!(json::from_str::<List<u8>>(r#"{"value":1,"next":true}"#).unwrap(), List { value: 1, next: None });
    let adjacent = Adjacent::Node(1, Some(Box::new(Adjacent::Node(2, None))));
    round_trip(&adjacent, r#"{"t":"Node","c":[1,{"t":"Node","c":[2,null]}]}"#);
    let flat = Flat::Node {
        rest: [("k".to_string(), 1)].into(),
        next: Some(Box::new(Flat::Node { rest: BTreeMap::new(), next: None, hidden: 0 })),
        hidden: 0,
    };
    round_trip(&flat, r#"{"Node":{"k":1,"next":{"Node":{}}}}"#);
    round_trip(&Versioned::New, r#""New""#);
}
