//! Several flattened fields sharing the entries no plain field claimed: a
//! struct takes its own, a map reads all that are left and leaves them for
//! the fields after it, and `deny_unknown_fields` refuses only what no field
//! read.

#![deny(warnings)]

use std::collections::BTreeMap;
use std::fmt;

use vakto::de::{IgnoredAny, MapAccess, Visitor};
use vakto::Deserializer;
use vakto_derive::Deserialize;
use vakto_test::{assert_de_tokens_error, json, Token};

// A crate's own `format_args` in scope of every derive below: the leftover
// check must still reach the standard one.
macro_rules! format_args {
    ($text:literal) => {
        $text
    };
}

fn map(pairs: &[(&str, &str)]) -> BTreeMap<String, String> {
    pairs.iter().map(|&(k, v)| (k.to_owned(), v.to_owned())).collect()
}

#[derive(Deserialize, PartialEq, Debug)]
struct Common {
    title: Option<String>,
    #[vakto(flatten)]
    ext: BTreeMap<String, String>,
}

#[derive(Deserialize, PartialEq, Debug)]
struct Kind {
    #[vakto(rename = "type")]
    ty: Option<String>,
}

#[derive(Deserialize, PartialEq, Debug)]
struct Schema {
    #[vakto(flatten)]
    common: Common,
    #[vakto(flatten)]
    kind: Kind,
}

#[derive(Deserialize, PartialEq, Debug)]
enum Node {
    Schema {
        #[vakto(flatten)]
        common: Common,
        #[vakto(flatten)]
        kind: Kind,
    },
}

#[test]
fn a_flattened_map_leaves_its_entries_for_later_fields() {
    let schema: Schema = json::from_str(r#"{"title":"t","type":"object"}"#).unwrap();
    assert_eq!(
        schema,
        Schema {
            common: Common { title: Some("t".into()), ext: map(&[("type", "object")]) },
            kind: Kind { ty: Some("object".into()) },
        }
    );
    let node: Node = json::from_str(r#"{"Schema":{"type":"array","x-a":"1"}}"#).unwrap();
    assert_eq!(
        node,
        Node::Schema {
            common: Common { title: None, ext: map(&[("type", "array"), ("x-a", "1")]) },
            kind: Kind { ty: Some("array".into()) },
        }
    );
}

/// Reads a map and keeps the string entries whose key passes a test,
/// skipping the others whatever their values.
struct Keep(fn(&str) -> bool);

impl<'de> Visitor<'de> for Keep {
    type Value = BTreeMap<String, String>;
    fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str("a map")
    }
    fn visit_map<A: MapAccess<'de>>(self, mut entries: A) -> Result<Self::Value, A::Error> {
        let mut kept = BTreeMap::new();
        while let Some(key) = entries.next_key::<String>()? {
            if (self.0)(&key) {
                kept.insert(key, entries.next_value()?);
            } else {
                entries.next_value::<IgnoredAny>()?;
            }
        }
        Ok(kept)
    }
}

fn status_codes<'de, D: Deserializer<'de>>(d: D) -> Result<BTreeMap<String, String>, D::Error> {
    d.deserialize_map(Keep(|k| k.parse::<u16>().is_ok()))
}

fn extensions<'de, D: Deserializer<'de>>(d: D) -> Result<BTreeMap<String, String>, D::Error> {
    d.deserialize_map(Keep(|k| k.starts_with("x-")))
}

#[derive(Deserialize, PartialEq, Debug)]
struct Paging {
    count: u32,
}

#[derive(Deserialize, PartialEq, Debug)]
struct Responses {
    #[vakto(flatten, deserialize_with = "status_codes")]
    codes: BTreeMap<String, String>,
    #[vakto(flatten, deserialize_with = "extensions")]
    ext: BTreeMap<String, String>,
    #[vakto(flatten)]
    paging: Paging,
}

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(deny_unknown_fields)]
struct StrictResponses {
    #[vakto(flatten, deserialize_with = "status_codes")]
    codes: BTreeMap<String, String>,
    #[vakto(flatten)]
    paging: Paging,
}

#[test]
fn each_flattened_map_sees_every_entry_left() {
    let input = r#"{"200":"ok","x-a":"1","count":3,"404":"gone","x-b":"2","other":[1]}"#;
    assert_eq!(
        json::from_str::<Responses>(input).unwrap(),
        Responses {
            codes: map(&[("200", "ok"), ("404", "gone")]),
            ext: map(&[("x-a", "1"), ("x-b", "2")]),
            paging: Paging { count: 3 },
        }
    );
    // A map that reads an entry uses it, also one it chose to skip.
    assert_eq!(
        json::from_str::<StrictResponses>(input).unwrap(),
        StrictResponses { codes: map(&[("200", "ok"), ("404", "gone")]), paging: Paging { count: 3 } }
    );
}

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(deny_unknown_fields)]
struct StrictRest {
    a: i32,
    #[vakto(flatten)]
    rest: BTreeMap<String, i32>,
}

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(deny_unknown_fields)]
struct StrictParts {
    id: u32,
    #[vakto(flatten)]
    kind: Kind,
    #[vakto(flatten)]
    paging: Paging,
}

#[derive(Deserialize, PartialEq, Debug)]
#[vakto(deny_unknown_fields)]
enum StrictNode {
    Parts {
        #[vakto(flatten)]
        kind: Kind,
        #[vakto(flatten)]
        paging: Paging,
    },
}

// `Common` reads its input as a map, for its own flattened field.
#[derive(Deserialize, PartialEq, Debug)]
#[vakto(deny_unknown_fields)]
struct StrictSchema {
    #[vakto(flatten)]
    common: Common,
    #[vakto(flatten)]
    kind: Kind,
}

#[test]
fn deny_unknown_fields_refuses_only_what_no_field_read() {
    assert_eq!(
        json::from_str::<StrictRest>(r#"{"a":1,"b":2}"#).unwrap(),
        StrictRest { a: 1, rest: BTreeMap::from([("b".to_owned(), 2)]) }
    );
    let parts = StrictParts { id: 1, kind: Kind { ty: Some("t".into()) }, paging: Paging { count: 2 } };
    assert_eq!(json::from_str::<StrictParts>(r#"{"count":2,"id":1,"type":"t"}"#).unwrap(), parts);
    let refused: &[(&str, &str)] = &[
        (r#"{"id":1,"type":"t","count":2,"zz":0}"#, "unknown field `zz` at offset 35"),
        // The first key left, in input order.
        (r#"{"q":0,"id":1,"count":2,"p":0}"#, "unknown field `q` at offset 29"),
        // Both are handed to `Kind`, which refuses the second.
        (r#"{"id":1,"count":2,"type":"t","type":"u"}"#, "duplicate field `type` at offset 39"),
    ];
    for &(input, message) in refused {
        assert_eq!(json::from_str::<StrictParts>(input).unwrap_err().0, message, "{}", input);
    }
    assert_de_tokens_error::<StrictParts>(
        &[
            Token::Map { len: None },
            Token::Str("id"),
            Token::U32(1),
            Token::Str("count"),
            Token::U32(2),
            Token::U8(7),
            Token::Unit,
            Token::MapEnd,
        ],
        "unexpected map key",
    );
    assert_eq!(
        json::from_str::<StrictNode>(r#"{"Parts":{"count":1,"type":"t"}}"#).unwrap(),
        StrictNode::Parts { kind: Kind { ty: Some("t".into()) }, paging: Paging { count: 1 } }
    );
    assert_eq!(json::from_str::<StrictNode>(r#"{"Parts":{"count":1,"x":0}}"#).unwrap_err().0, "unknown field `x` at offset 25");
    assert_eq!(
        json::from_str::<StrictSchema>(r#"{"type":"t","zz":"1"}"#).unwrap(),
        StrictSchema {
            common: Common { title: None, ext: map(&[("type", "t"), ("zz", "1")]) },
            kind: Kind { ty: Some("t".into()) },
        }
    );
}

#[test]
fn the_crates_own_format_args_still_works() {
    assert_eq!(format_args!("mine"), "mine");
}

#[derive(Deserialize, PartialEq, Debug)]
struct Borrowed<'a> {
    #[vakto(borrow, flatten)]
    first: BTreeMap<&'a str, &'a str>,
    #[vakto(borrow, flatten)]
    second: BTreeMap<&'a str, &'a str>,
}

#[test]
fn entries_read_in_place_still_borrow_from_the_input() {
    let both = BTreeMap::from([("a", "x"), ("b", "y")]);
    let value: Borrowed<'_> = json::from_str(r#"{"a":"x","b":"y"}"#).unwrap();
    assert_eq!(value, Borrowed { first: both.clone(), second: both });
}
