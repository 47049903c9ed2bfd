enum External {
    Unit,
    Newtype(i32),
    NewtypeSkipped(#[vakto(skip_deserializing)] String),
    NewtypeDefaultPath(#[vakto(skip_deserializing, default = "make")] String),
    NewtypeWith(#[vakto(deserialize_with = "f")] i32),
    Tuple(i32, #[vakto(skip)] i32),
    Struct { a: i32 },
    #[vakto(deserialize_with = "g")]
    UnitWith,
    #[vakto(deserialize_with = "g")]
    StructWith { a: i32, b: u8 },
}
// ---
#[vakto(tag = "t", rename = "Outer")]
enum Internal {
    Unit,
    Newtype(i32),
    NewtypeSkipped(#[vakto(skip_deserializing)] String),
    NewtypeWith(#[vakto(deserialize_with = "f")] i32),
    Struct { a: i32 },
    #[vakto(deserialize_with = "g")]
    TupleWith(i32, u8),
}
// ---
#[vakto(untagged)]
enum Untagged {
    Unit,
    Newtype(i32),
    NewtypeSkipped(#[vakto(skip_deserializing)] String),
    NewtypeWith(#[vakto(deserialize_with = "f")] i32),
    Tuple(i32, u8),
    Struct { a: i32 },
    #[vakto(deserialize_with = "g")]
    NewtypeVariantWith(i32),
}
// ---
enum Flattened {
    Plain { a: i32 },
    Flat {
        #[vakto(flatten)]
        rest: M,
    },
    Tuple(i32, i32),
}
