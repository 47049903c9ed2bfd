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
// ---
// A name read or written twice: the later field is reported, once per name.
struct AliasTaken { #[vakto(alias = "b")] a: u8, b: u8 }
// ---
struct RenameTaken { #[vakto(rename = "x")] a: u8, #[vakto(rename = "x")] b: u8, c: u8, #[vakto(alias = "c", alias = "x")] d: u8 }
// ---
#[vakto(rename_all = "camelCase")]
struct CaseTaken { a_b: u8, aB: u8 }
// ---
// Nothing here is written or read twice.
struct NothingTaken {
    #[vakto(alias = "a")] a: u8,
    #[vakto(skip, rename = "a")] b: u8,
    #[vakto(flatten)] c: Inner,
    #[vakto(flatten)] d: Inner,
    #[vakto(rename(serialize = "e", deserialize = "f"))] e: u8,
    #[vakto(rename(serialize = "f", deserialize = "e"))] f: u8,
}
// ---
// Each direction on its own; skip_serializing_if still writes the name.
struct OneWayTaken {
    #[vakto(skip_serializing)] a: u8,
    #[vakto(rename = "a", skip_deserializing)] b: u8,
    #[vakto(skip_serializing_if = "p", rename = "n")] c: u8,
    #[vakto(rename = "n")] d: u8,
    #[vakto(rename(serialize = "s", deserialize = "d1"))] e: u8,
    #[vakto(rename(serialize = "s", deserialize = "d2"))] f: u8,
}
// ---
// Names that no derive writes or reads.
struct TupleNames(#[vakto(rename = "x")] u8, #[vakto(rename = "x")] u8);
// ---
#[vakto(from = "T", into = "T")]
struct Converted { #[vakto(rename = "x")] a: u8, #[vakto(rename = "x")] b: u8 }
// ---
#[vakto(try_from = "T")]
struct ReadConverted { #[vakto(rename = "x")] a: u8, #[vakto(rename = "x")] b: u8 }
// ---
#[vakto(transparent)]
struct TransparentNames { a: u8, #[vakto(rename = "a")] b: PhantomData<u8> }
// ---
#[vakto(tag = "t", content = "c")]
enum VariantsTaken {
    A,
    #[vakto(rename = "A")] B,
    #[vakto(alias = "A")] C(Inner),
    #[vakto(skip_deserializing, rename = "C")] D,
    #[vakto(skip_serializing, rename = "F")] E,
    F { x: u8, #[vakto(rename = "x")] y: u8 },
    #[vakto(skip)] G { x: u8, #[vakto(rename = "x")] y: u8 },
    #[vakto(with = "m")] H { x: u8, #[vakto(rename = "x")] y: u8 },
    I(#[vakto(rename = "x")] u8, #[vakto(rename = "x")] u8),
}
// ---
#[vakto(untagged)]
enum UntaggedNames { A, #[vakto(rename = "A")] B, C { x: u8, #[vakto(alias = "x")] y: u8 } }
// ---
// The variant marked other still matches its own names.
enum OtherTaken { A, #[vakto(other, alias = "A")] B }
// ---
// An identifier matches skipped variants, but not a last one that takes the rest.
#[vakto(field_identifier)]
enum FieldIdTaken { A, #[vakto(skip_deserializing, rename = "A")] B, #[vakto(other, rename = "A")] C }
// ---
#[vakto(variant_identifier)]
enum VariantIdTaken { A, #[vakto(alias = "A")] B }
// ---
#[vakto(field_identifier)]
enum FieldIdRest { A, #[vakto(rename = "A")] Rest(String) }
// ---
// A struct writes its tag before its fields; reading ignores it.
#[vakto(tag = "t")]
struct TagTaken { #[vakto(rename(serialize = "t"))] a: u8, #[vakto(skip_serializing, rename(serialize = "t"))] b: u8, #[vakto(alias = "t")] c: u8 }
