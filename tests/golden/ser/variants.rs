enum Tuples {
    AllSkipped(#[vakto(skip_serializing)] u8, #[vakto(skip_serializing)] u8),
    Three(u8, #[vakto(skip_serializing)] u8, #[vakto(skip_serializing_if = "is_zero")] u8),
}
// ---
#[vakto(tag = "t")]
enum Internal {
    Two { a: u8, b: u8 },
    FlatSkipped {
        #[vakto(flatten, skip_serializing)]
        m: Map,
    },
    Flat {
        a: u8,
        #[vakto(flatten)]
        m: Map,
    },
}
// ---
#[vakto(tag = "t", content = "c")]
enum Adjacent {
    Struct { a: u8 },
    Flat {
        #[vakto(flatten)]
        m: Map,
    },
}
// ---
#[vakto(untagged)]
enum Untagged {
    Tuple(u8, u8),
    Flat {
        #[vakto(flatten)]
        m: Map,
    },
}
// ---
enum External<'a, T> {
    Flat {
        a: &'a T,
        #[vakto(skip_serializing)]
        skipped: u8,
        #[vakto(flatten)]
        m: Map,
    },
}
// ---
enum ExternalNoGenerics {
    Flat {
        #[vakto(flatten)]
        m: Map,
    },
}
