#[vakto(transparent)]
struct W(u8);
// ---
#[vakto(transparent)]
struct Tr<T> {
    #[vakto(deserialize_with = "f")]
    value: T,
    marker: std::marker::PhantomData<T>,
    #[vakto(skip)]
    skipped: u8,
}
// ---
#[vakto(from = "u8")]
struct F {
    a: u8,
}
// ---
#[vakto(try_from = "u8")]
enum TF {
    A,
}
// ---
#[vakto(remote = "Other")]
struct RemoteUnit;
