// Problems are all reported, in the order the model meets them.
#[vakto(tag, transparent = "yes", a :: b, "x", rename_all = "Lowercase")]
#[vakto]
#[vakto(default, untagged, content = "c", field_identifier)]
struct Tuple(u8, u8);
// ---
#[vakto(default = "f", tag = "t")]
struct Unit;
// ---
#[vakto(default, default = "f")]
enum DefaultOnEnum { A }
// ---
#[vakto(untagged, nope, default, tag = "t", content = "c", field_identifier)]
union U { a: u8 }
// ---
#[vakto(rename = "a")]
#[vakto(rename = "b")]
struct Dup { x: u8 }
// ---
enum VariantErrors {
    #[vakto(default, "lit", borrow)]
    A(u8, u8),
    #[vakto(skip, skip, rename_all = "nope")]
    B,
    #[vakto(borrow(x))]
    C(&'static str),
}
// ---
struct FieldErrors<'a> {
    #[vakto(rename_all = "camelCase", other, "lit", borrow)]
    x: u32,
    #[vakto(borrow = "'a + 'b")]
    y: &'a str,
    #[vakto(with = "m", serialize_with = "f")]
    z: u8,
    #[vakto(borrow)]
    w: fn(&'a str),
}
// ---
struct TupleBorrow(#[vakto(borrow)] u32);
// ---
enum VariantBorrowTwice<'a> {
    #[vakto(borrow)]
    A(#[vakto(borrow)] &'a str),
}
// ---
// A dozen faults across container, variants and fields, all in one run.
#[vakto(tag = "t", untagged, transparent, from = "A", try_from = "B", bogus)]
enum Many {
    #[vakto(other)]
    A,
    #[vakto(with = "m", skip_serializing)]
    B(#[vakto(skip_deserializing, flatten)] u8),
    #[vakto(borrow, rename_all = "camel")]
    C { #[vakto(getter = "g", borrow)] x: u8, #[vakto(unknown)] t: u8 },
    D(u8, u8),
}
// ---
// A raw identifier is another word than the keyword it spells; messages name
// identifiers as written.
#[vakto(r#rename = "x", r#tag = "t")]
#[r#vakto(nope)]
struct RawWords<'a> {
    #[vakto(borrow)]
    r#type: u8,
    #[vakto(borrow = "'a + 'b")]
    r#ref: &'a str,
}
// ---
#[vakto(field_identifier)]
enum RawVariants { r#A(u8), B }
// ---
enum RawWith {
    #[vakto(with = "m")]
    r#V { #[vakto(skip)] r#x: u8 },
}
