struct S<T> {
    #[vakto(serialize_with = "ser_x")]
    x: X,
    t: T,
}
// ---
enum E {
    #[vakto(serialize_with = "ser_unit")]
    Unit,
    #[vakto(serialize_with = "f")]
    Tuple(A, B),
    #[vakto(serialize_with = "f")]
    Struct { a: A, b: B },
}
// ---
#[vakto(remote = "Other")]
struct Remote<T> {
    #[vakto(serialize_with = "f")]
    t: T,
}
// ---
struct NoParams {
    #[vakto(serialize_with = "f")]
    x: X,
}
