// Container attributes: unknown, malformed and misplaced items, and the
// tagging and identifier decisions.
use vakto_derive::{Deserialize, Serialize};

#[derive(Serialize)]
#[vakto(tag, transparent = "yes", a :: b, "x")]
struct Unknown {
    a: u8,
}

#[derive(Deserialize)]
#[vakto(rename_all = "Lowercase")]
#[vakto(rename_all(serialize = "lowercase", deserialize = "Snake"))]
struct BadRules {
    a: u8,
}

#[derive(Serialize)]
#[vakto(default, default = "f", tag = "t", untagged, content = "c")]
struct Tuple(u8, u8);

// A unit struct has no field tokens: the message lands on the derive.
#[derive(Deserialize)]
#[vakto(default)]
struct Unit;

#[derive(Deserialize)]
#[vakto(default, default = "f")]
enum DefaultOnEnum {
    A,
}

#[derive(Serialize)]
#[vakto(tag = "t")]
enum TupleVariant {
    A,
    B(u8, u8),
    C(),
}

#[derive(Serialize)]
#[vakto(untagged, tag = "t")]
enum UntaggedInternal {
    A,
}

#[derive(Serialize)]
#[vakto(content = "c")]
enum ContentAlone {
    A,
}

#[derive(Serialize)]
#[vakto(untagged, content = "c")]
enum UntaggedContent {
    A,
}

#[derive(Serialize)]
#[vakto(untagged, tag = "t", content = "c")]
enum UntaggedAll {
    A,
}

#[derive(Deserialize)]
#[vakto(field_identifier, variant_identifier)]
enum BothIdentifiers {
    A,
}

#[derive(Deserialize)]
#[vakto(field_identifier)]
struct FieldIdentifierStruct {
    a: u8,
}

#[derive(Deserialize)]
#[vakto(variant_identifier)]
struct VariantIdentifierStruct {
    a: u8,
}

// A union is refused after its attributes are read.
#[derive(Serialize)]
#[vakto(untagged, nope, default, tag = "t", content = "c", variant_identifier)]
union Union {
    a: u8,
}
