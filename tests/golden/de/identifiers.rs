#[vakto(field_identifier, rename_all = "snake_case")]
enum Field {
    First,
    #[vakto(alias = "b")]
    Second,
}
// ---
#[vakto(variant_identifier)]
enum Variant {
    A,
    #[vakto(skip_deserializing)]
    B,
}
// ---
#[vakto(field_identifier)]
enum WithOther {
    A,
    #[vakto(other)]
    Other,
}
// ---
#[vakto(field_identifier)]
enum WithName<'a> {
    A,
    Name(&'a str),
}
