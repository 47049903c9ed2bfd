//! Definitions that every check accepts but whose expansion once failed to
//! compile or warned; under `deny(warnings)` each must build, write what its
//! attributes say and read it back.

#![deny(warnings, unused_results)]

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

// ---- definitions whose expansion named the wrong item or type ----

mod elsewhere {
    #[derive(PartialEq, Debug)]
    pub struct Other<T> {
        a: T,
    }

    impl<T: Clone> Other<T> {
        pub fn new(a: T) -> Self {
            Other { a }
        }
        pub fn a(&self) -> T {
            self.a.clone()
        }
    }
}

// A getter makes the expansion build the local type and convert it, which
// needs the local type's generics on both sides of the conversion.
#[derive(Serialize, Deserialize)]
#[vakto(remote = "elsewhere::Other")]
struct Local<T: Clone> {
    #[vakto(getter = "elsewhere::Other::a")]
    a: T,
}

impl<T: Clone> From<Local<T>> for elsewhere::Other<T> {
    fn from(local: Local<T>) -> Self {
        elsewhere::Other::new(local.a)
    }
}

#[derive(Serialize, Deserialize, PartialEq, Debug)]
struct UsesLocal {
    #[vakto(with = "Local")]
    other: elsewhere::Other<u8>,
}

#[derive(PartialEq, Debug, Default)]
struct NotDe;

#[derive(Deserialize, PartialEq, Debug)]
struct SkippedNewtype(#[vakto(skip_deserializing)] NotDe);

#[derive(Deserialize, PartialEq, Debug)]
struct SkippedGeneric<T: Default>(#[vakto(skip_deserializing)] T);

// User constants with the names of the constants that the expansion declares.
const FIELDS: usize = 2;
const VARIANTS: usize = 3;

#[derive(Serialize, Deserialize, PartialEq, Debug)]
struct Sized {
    a: [u8; FIELDS],
    b: [u8; VARIANTS],
}

#[derive(Serialize, Deserialize, PartialEq, Debug)]
enum SizedEnum {
    A([u8; FIELDS]),
    B { b: [u8; VARIANTS] },
}

#[derive(Serialize, Deserialize, PartialEq, Debug)]
struct Marker<const N: usize>;

#[derive(Serialize, Deserialize, PartialEq, Debug)]
struct Node<T>
where
    T: PartialEq<Self>,
{
    value: T,
}

#[allow(non_upper_case_globals)]
const v: u8 = 0;

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(try_from = "u8")]
struct Checked(u8);

impl TryFrom<u8> for Checked {
    type Error = String;
    fn try_from(value: u8) -> Result<Self, String> {
        if value == v { Err("zero".to_string()) } else { Ok(Checked(value)) }
    }
}

#[derive(Serialize, Deserialize, PartialEq, Debug)]
#[vakto(tag = "t", content = "c")]
enum Tagged {
    A(u8),
    B,
}

#[test]
fn definitions_that_named_the_wrong_item() {
    let other = UsesLocal { other: elsewhere::Other::new(4) };
    let text = json::to_string(&other).unwrap();
    assert_eq!(text, r#"{"other":{"a":4}}"#);
    assert_eq!(json::from_str::<UsesLocal>(&text).unwrap(), other);
    assert_eq!(other.other.a(), 4);

    assert_eq!(json::from_str::<SkippedNewtype>("null").unwrap(), SkippedNewtype(NotDe));
    assert_eq!(json::from_str::<SkippedNewtype>("[]").unwrap(), SkippedNewtype(NotDe));
    assert_eq!(json::from_str::<SkippedGeneric<String>>("[]").unwrap(), SkippedGeneric(String::new()));

    round_trip(&Sized { a: [1, 2], b: [3, 4, 5] }, r#"{"a":[1,2],"b":[3,4,5]}"#);
    round_trip(&SizedEnum::A([1, 2]), r#"{"A":[1,2]}"#);
    round_trip(&SizedEnum::B { b: [3, 4, 5] }, r#"{"B":{"b":[3,4,5]}}"#);
    round_trip(&Marker::<3>, "null");
    round_trip(&Node { value: Wrapped(1) }, r#"{"value":1}"#);

    assert_eq!(json::from_str::<Checked>("5").unwrap(), Checked(5));
    assert_eq!(json::from_str::<Checked>("0").unwrap_err().0, "zero at offset 1");

    round_trip(&Tagged::A(1), r#"{"t":"A","c":1}"#);
    // Entries other than tag and content are read and passed over.
    assert_eq!(json::from_str::<Tagged>(r#"{"x":[1,{"y":2}],"t":"B"}"#).unwrap(), Tagged::B);
}

#[derive(Serialize, Deserialize, PartialEq, Debug)]
struct Wrapped(u8);

impl PartialEq<Node<Wrapped>> for Wrapped {
    fn eq(&self, other: &Node<Wrapped>) -> bool {
        self == &other.value
    }
}
