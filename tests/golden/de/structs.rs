struct Unit;
// ---
#[vakto(rename = "u")]
struct RenamedUnit;
// ---
struct Newtype(i32);
// ---
struct NewtypeSkipped(#[vakto(skip_deserializing)] i32);
// ---
struct Tuple(i32, #[vakto(skip)] i32, #[vakto(default)] i32);
// ---
struct Empty();
// ---
#[vakto(rename = "T")]
struct Named {
    a: i32,
    #[vakto(skip_deserializing)]
    b: String,
    #[vakto(alias = "x", rename = "see")]
    c: String,
}
// ---
struct Braces {}
// ---
#[vakto(deny_unknown_fields, default)]
struct Strict {
    #[vakto(skip)]
    a: i32,
}
// ---
#[vakto(deny_unknown_fields)]
struct Flat<M> {
    a: i32,
    #[vakto(flatten)]
    rest: M,
}
// ---
struct With {
    #[vakto(deserialize_with = "f")]
    a: u32,
    #[vakto(deserialize_with = "f", default = "g")]
    b: u32,
}
// ---
#[vakto(remote = "R")]
struct L {
    #[vakto(getter = "R::a")]
    a: u8,
}
// ---
#[vakto(remote = "GR")]
struct GenericGetter<T> {
    #[vakto(getter = "GR::a")]
    a: T,
}
// ---
struct SkippedNotDe(#[vakto(skip_deserializing)] NotDe);
// ---
struct Marker<const N: usize>;
