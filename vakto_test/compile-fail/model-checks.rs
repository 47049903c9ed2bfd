// Rules that look at the container, its variants and its fields together.
use std::marker::PhantomData;
use vakto_derive::{Deserialize, Serialize};

#[derive(Serialize)]
enum GetterInEnum {
    A {
        #[vakto(getter = "f")]
        x: u8,
    },
}

#[derive(Serialize)]
struct GetterWithoutRemote {
    #[vakto(getter = "f")]
    x: u8,
    #[vakto(getter = "g")]
    y: u8,
}

#[derive(Serialize)]
struct FlattenTuple(#[vakto(flatten)] u8, u8);

#[derive(Deserialize)]
enum FlattenVariants {
    A(#[vakto(flatten)] u8),
    B(u8, #[vakto(flatten)] u8),
}

#[derive(Deserialize)]
enum OtherNotLast {
    #[vakto(other)]
    A,
    #[vakto(other)]
    B,
    C,
}

#[derive(Deserialize)]
#[vakto(untagged)]
enum OtherUntagged {
    A,
    #[vakto(other)]
    B,
}

#[derive(Deserialize)]
enum OtherNotUnit {
    A,
    #[vakto(other)]
    B(u8),
}

#[derive(Deserialize)]
#[vakto(variant_identifier)]
enum VariantIdentifier {
    #[vakto(other)]
    A,
    B(u8),
}

#[derive(Deserialize)]
#[vakto(field_identifier)]
enum FieldIdentifier {
    A,
    B(String),
    C(String, u8),
    D,
}

#[derive(Serialize)]
enum WithAndSkip {
    #[vakto(with = "m", skip)]
    A {
        #[vakto(skip)]
        x: u8,
        #[vakto(skip_serializing_if = "p")]
        y: u8,
    },
}

#[derive(Deserialize)]
#[vakto(tag = "kind")]
enum InternalTagConflict {
    A { kind: u8 },
    B { kind: u8 },
}

#[derive(Deserialize)]
#[vakto(tag = "kind")]
enum InternalTagAlias {
    A {
        #[vakto(skip_serializing, alias = "kind")]
        x: u8,
    },
}

#[derive(Serialize)]
#[vakto(tag = "t", content = "t")]
enum SameTags {
    A,
}

#[derive(Serialize)]
#[vakto(transparent, from = "u8", try_from = "u8", into = "u8")]
struct TransparentConversions {
    a: u8,
}

#[derive(Serialize)]
#[vakto(transparent)]
enum TransparentEnum {
    A,
}

#[derive(Serialize)]
#[vakto(transparent)]
struct TransparentUnit;

#[derive(Serialize)]
#[vakto(transparent)]
struct TransparentTwo {
    a: u8,
    b: u8,
}

#[derive(Serialize)]
#[vakto(transparent)]
struct TransparentSkipped {
    #[vakto(skip_serializing)]
    a: u8,
}

// The only candidate has a default, which rules it out for Deserialize alone.
#[derive(Deserialize)]
#[vakto(transparent)]
struct TransparentDefault {
    #[vakto(default)]
    a: u8,
    b: PhantomData<u8>,
}

#[derive(Deserialize)]
#[vakto(from = "u8", try_from = "u8")]
struct FromAndTryFrom {
    a: u8,
}

// A dozen faults across the container, its variants and its fields, all
// reported in one run in the order the model meets them.
#[derive(Deserialize)]
#[vakto(tag = "t", untagged, transparent, from = "u8", try_from = "u8", bogus)]
enum Many {
    #[vakto(other)]
    A,
    #[vakto(with = "m", skip_serializing)]
    B(#[vakto(skip_deserializing, flatten)] u8),
    #[vakto(borrow, rename_all = "camel")]
    C {
        #[vakto(getter = "g", borrow)]
        x: u8,
        #[vakto(unknown)]
        t: u8,
    },
    D(u8, u8),
}
