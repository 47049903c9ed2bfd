//! Definitions that every check accepts but whose expansion once failed to
//! compile or warned; under `deny(warnings)` each must build and write what
//! its attributes say.

#![deny(warnings)]

use vakto::Serializer;
use vakto_derive::Serialize;
use vakto_test::json;

fn depth<T, S: Serializer>(next: &Option<Box<T>>, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_bool(next.is_some())
}

// A newtype writes its one field whatever its skip attributes, so it needs
// the field's bound.
#[derive(Serialize)]
struct Skipped<T>(#[vakto(skip_serializing)] T);

// `Self` in a type copied into a helper struct must still name the container.
#[derive(Serialize)]
struct List<T> {
    value: T,
    #[vakto(serialize_with = "depth")]
    next: Option<Box<Self>>,
}

#[derive(Serialize)]
#[vakto(tag = "t", content = "c")]
enum Adjacent<T> {
    Node(T, Option<Box<Self>>),
}

#[allow(dead_code)]
#[derive(Serialize)]
enum Flat {
    Node {
        #[vakto(flatten)]
        rest: std::collections::BTreeMap<String, u8>,
        #[vakto(skip_serializing_if = "Option::is_none")]
        next: Option<Box<Self>>,
        #[vakto(skip_serializing)]
        hidden: u8,
    },
}

#[allow(dead_code)]
#[derive(Serialize)]
enum Versioned {
    #[deprecated]
    Old,
    New,
}

#[test]
fn definitions_that_once_broke_the_build() {
    assert_eq!(json::to_string(&Skipped(7u8)).unwrap(), "7");
    let list = List { value: 1, next: Some(Box::new(List { value: 2, next: None })) };
    assert_eq!(json::to_string(&list).unwrap(), r#"{"value":1,"next":true}"#);
    let adjacent = Adjacent::Node(1, Some(Box::new(Adjacent::Node(2, None))));
    assert_eq!(json::to_string(&adjacent).unwrap(), r#"{"t":"Node","c":[1,{"t":"Node","c":[2,null]}]}"#);
    let flat = Flat::Node {
        rest: [("k".to_string(), 1)].into(),
        next: Some(Box::new(Flat::Node { rest: Default::default(), next: None, hidden: 0 })),
        hidden: 9,
    };
    assert_eq!(json::to_string(&flat).unwrap(), r#"{"Node":{"k":1,"next":{"Node":{}}}}"#);
    assert_eq!(json::to_string(&Versioned::New).unwrap(), r#""New""#);
}
