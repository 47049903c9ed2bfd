// Tagging, identifiers and other container decisions.
enum External { A(u8, u8), B }
// ---
#[vakto(untagged)]
enum Untagged { A(u8, u8) }
// ---
#[vakto(tag = "t")]
enum Internal { A, B(u8, u8), C(), D { x: u8 } }
// ---
#[vakto(tag = "t")]
struct InternalStruct { x: u8 }
// ---
#[vakto(tag = "t", content = "c")]
enum Adjacent { A(u8, u8) }
// ---
#[vakto(untagged, tag = "t")]
enum UntaggedInternal { A }
// ---
#[vakto(content = "c")]
enum ContentAlone { A }
// ---
#[vakto(untagged, content = "c")]
enum UntaggedContent { A }
// ---
#[vakto(untagged, tag = "t", content = "c")]
enum All { A }
// ---
#[vakto(content = "c")]
struct ContentOnStruct { x: u8 }
// ---
#[vakto(tag = "t", tag = "u")]
enum TwoTags { A }
// ---
#[vakto(field_identifier)]
enum FieldId { A, B, Other(String) }
// ---
#[vakto(variant_identifier)]
enum VariantId { A, B }
// ---
#[vakto(field_identifier, variant_identifier)]
enum Both { A }
// ---
#[vakto(variant_identifier)]
struct IdentifierOnStruct;
// ---
#[repr(C, packed(4))]
#[repr(align(8))]
#[vakto(remote = "Self", bound = "", crate = "my::vakto", deny_unknown_fields)]
struct Packed<T> { x: T }
// ---
#[repr(align(8))]
#[repr = "packed"]
#[vakto(remote = "self::Self", bound(serialize = "T: Clone"), from = "A", try_from = "B", into = "C")]
struct NotPacked<T> { x: T }
// ---
#[vakto(default = "make", rename(serialize = "a"), rename = "b")]
struct DefaultPath { x: u8 }
// ---
struct EmptyParens();
// ---
struct EmptyBraces {}
// ---
enum NoFields { A, B }
