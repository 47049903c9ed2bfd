// A repeated keyword is reported at each later keyword; the first value stays.
use vakto_derive::{Deserialize, Serialize};

#[derive(Serialize)]
struct ThreeSkips {
    #[vakto(skip_serializing, skip_serializing)]
    #[vakto(skip_serializing)]
    a: u8,
}

#[derive(Serialize)]
#[vakto(tag = "a", tag = "b")]
enum TwoTags {
    A,
}

// Both directions of a name-value form are set, so each reports; the compiler
// shows the two identical errors once.
#[derive(Serialize)]
#[vakto(rename = "a")]
#[vakto(rename = "b")]
struct RenamedTwice;

#[derive(Serialize)]
#[vakto(bound = "")]
#[vakto(bound = "")]
struct BoundTwice;

#[derive(Deserialize)]
#[vakto(rename_all = "lowercase", rename_all(deserialize = "UPPERCASE"))]
struct RenameAllTwice;

// One repeated key inside a list: one error at the second key, the list is dropped.
#[derive(Serialize)]
#[vakto(bound(serialize = "", serialize = "", serialize = ""))]
struct BoundListThrice;

#[derive(Serialize)]
#[vakto(rename_all(deserialize = "lowercase", deserialize = "UPPERCASE"))]
struct RenameAllListTwice;

#[derive(Serialize)]
enum Variants {
    #[vakto(rename = "a", rename = "b")]
    A,
    #[vakto(skip_deserializing)]
    #[vakto(skip_deserializing)]
    B,
}

#[derive(Deserialize)]
struct Fields {
    #[vakto(default, default = "f")]
    a: u8,
    // Only the serialize side of a field's rename list may not repeat.
    #[vakto(rename(serialize = "x", serialize = "y", deserialize = "p", deserialize = "q"))]
    b: u8,
}
