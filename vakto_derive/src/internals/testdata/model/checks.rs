// Rules across the container, its variants and its fields.
enum GetterInEnum { A { #[vakto(getter = "f")] x: u8 } }
// ---
struct GetterNoRemote { #[vakto(getter = "f")] x: u8, #[vakto(getter = "g")] y: u8 }
// ---
#[vakto(remote = "Other")]
struct GetterRemote { #[vakto(getter = "f")] x: u8 }
// ---
struct FlattenTuple(#[vakto(flatten)] u8, u8);
// ---
enum FlattenVariants { A(#[vakto(flatten)] u8), B(#[vakto(flatten)] u8, u8) }
// ---
enum OtherFirst { #[vakto(other)] A, #[vakto(other)] B, C }
// ---
#[vakto(untagged)]
enum OtherUntagged { A, #[vakto(other)] B }
// ---
enum OtherNotUnit { A, #[vakto(other)] B(u8) }
// ---
#[vakto(variant_identifier)]
enum OtherOnVariantId { A, #[vakto(other)] B, C(u8) }
// ---
#[vakto(field_identifier)]
enum NewtypeNotLast { A, C(String), B }
// ---
#[vakto(field_identifier)]
enum TupleInFieldId { A, C(String, u8) }
// ---
#[vakto(field_identifier)]
enum OtherLastInFieldId { A, #[vakto(other)] B }
// ---
enum SkipWith {
    #[vakto(with = "m", skip)]
    A { #[vakto(skip)] x: u8, #[vakto(skip_serializing_if = "p")] y: u8 },
    #[vakto(serialize_with = "f")]
    B(#[vakto(skip_serializing)] u8),
}
// ---
#[vakto(tag = "kind")]
enum TagConflict {
    A { kind: u8 },
    B { kind: u8 },
    C(Inner),
}
// ---
#[vakto(tag = "kind")]
enum TagConflictAlias {
    A { #[vakto(skip_serializing, alias = "kind")] x: u8 },
}
// ---
#[vakto(tag = "kind")]
enum TagNoConflict {
    A { #[vakto(skip, alias = "kind")] x: u8, #[vakto(rename = "kind", skip)] y: u8 },
}
// ---
#[vakto(tag = "t", content = "t")]
enum SameTags { A }
// ---
#[vakto(transparent, from = "A", into = "B")]
struct TransparentConversions { a: u8 }
// ---
#[vakto(transparent, try_from = "A")]
enum TransparentEnum { A }
// ---
#[vakto(transparent)]
struct TransparentUnit;
// ---
#[vakto(transparent)]
struct TransparentTwo { a: u8, b: u8 }
// ---
#[vakto(transparent)]
struct TransparentNone { #[vakto(skip)] a: u8 }
// ---
#[vakto(from = "A", try_from = "B")]
struct FromAndTryFrom { a: u8 }
// ---
// The deserialize name counts even when it is no alias.
#[vakto(tag = "kind")]
enum TagConflictDeName {
    A { #[vakto(skip_serializing)] kind: u8 },
}
