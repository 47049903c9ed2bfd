enum E {
    A,
    B(i32),
    C { x: i32 },
}
// ---
enum Gaps {
    A,
    #[vakto(skip)]
    B(u8),
    #[vakto(other)]
    C,
}
// ---
enum Empty {}
// ---
enum AllSkipped {
    #[vakto(skip_deserializing)]
    A,
}
// ---
#[vakto(rename = "Outer")]
enum Renamed {
    #[vakto(rename = "x", alias = "y")]
    A,
}
// ---
#[vakto(remote = "m::Other")]
enum Local {
    A(u8),
}
// ---
enum Borrowing<'a, T> {
    Text(&'a str),
    Value(T),
}
// ---
enum Static {
    Text(&'static str),
}
// ---
#[vakto(tag = "type")]
enum Internal {
    A { x: i32 },
    #[vakto(skip_deserializing)]
    B,
    C,
}
// ---
#[vakto(tag = "type")]
enum InternalEmpty {}
// ---
#[vakto(tag = "type")]
enum InternalOther {
    A { x: i32 },
    #[vakto(other)]
    Unknown,
}
// ---
#[vakto(untagged, rename = "Outer")]
enum Untagged {
    A(i32),
    #[vakto(skip_deserializing)]
    Skipped(i32),
    B(String),
}
// ---
#[vakto(untagged)]
enum UntaggedEmpty {
    #[vakto(skip_deserializing)]
    A,
}
// ---
#[vakto(tag = "t", content = "c", rename = "Outer")]
enum Adjacent {
    A,
    B(i32),
    C { x: i32 },
    D(#[vakto(skip_deserializing)] u8),
    #[vakto(deserialize_with = "f")]
    E(u8),
}
// ---
#[vakto(tag = "t", content = "c", deny_unknown_fields)]
enum AdjacentDeny {
    C { x: i32 },
}
// ---
#[vakto(tag = "t", content = "c")]
enum AdjacentNewtypes {
    A,
    B(i32),
}
// ---
#[vakto(tag = "t", content = "c")]
enum AdjacentEmpty {
    #[vakto(skip)]
    A,
}
