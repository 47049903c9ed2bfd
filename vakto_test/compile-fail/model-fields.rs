// Variant and field attributes.
use vakto_derive::{Deserialize, Serialize};

#[derive(Serialize)]
enum VariantItems {
    #[vakto(default, "lit", rename_all = "nope", rename_all(deserialize = "Kebab"))]
    A,
    #[vakto(borrow)]
    B(u8, u8),
    #[vakto(borrow = "'a")]
    C,
    #[vakto(skip, skip)]
    D,
}

#[derive(Deserialize)]
struct FieldItems<'a> {
    #[vakto(rename_all = "camelCase", other, "lit")]
    a: u8,
    #[vakto(borrow)]
    b: u32,
    #[vakto(borrow = "'a + 'b + 'c")]
    c: &'a str,
    #[vakto(borrow)]
    d: fn(&'a str),
    #[vakto(with = "m", serialize_with = "f")]
    e: u8,
}

#[derive(Deserialize)]
struct Unnamed(#[vakto(borrow)] u32);

// A newtype variant's `borrow` is read again as an item of its field.
#[derive(Deserialize)]
enum VariantBorrow<'a> {
    #[vakto(borrow)]
    A(#[vakto(borrow)] &'a str),
    #[vakto(borrow(x))]
    B(&'a str),
    #[vakto(borrow)]
    C(u8),
}
