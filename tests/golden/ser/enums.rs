enum Empty {}
// ---
enum Three {
    A,
    #[vakto(skip_serializing)]
    B { x: u8 },
    C(u8),
}
// ---
enum External {
    Skipped(#[vakto(skip_serializing)] u8),
    #[vakto(serialize_with = "ser_unit")]
    Unit,
    Newtype(#[vakto(skip_serializing_if = "never", serialize_with = "ser_f")] u8),
}
// ---
#[vakto(tag = "t")]
enum Internal {
    Skipped(#[vakto(skip_serializing)] u8),
    #[vakto(rename = "renamed")]
    Newtype(u8),
    Struct { a: u8 },
}
// ---
#[vakto(tag = "t", content = "c")]
enum Adjacent {
    Skipped(#[vakto(skip_serializing)] u8),
    #[vakto(serialize_with = "ser_unit")]
    Unit,
    Newtype(u8),
    Tuple(u8, u16),
    #[vakto(rename = "S")]
    Struct { a: u8 },
}
// ---
#[vakto(untagged)]
enum Untagged {
    Skipped(#[vakto(skip_serializing)] u8),
    Unit,
    Struct { a: u8 },
}
// ---
#[vakto(rename = "Renamed")]
enum RenamedContainer {
    #[vakto(skip_serializing)]
    A,
    B { a: u8 },
}
