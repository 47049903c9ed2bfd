struct S {
    a: i32,
}
// ---
struct B<'a> {
    #[vakto(borrow)]
    a: &'a str,
}
// ---
struct Two<'a, 'b> {
    x: &'b str,
    y: &'a str,
}
// ---
struct St<'de, T> {
    #[vakto(borrow = "'static")]
    a: std::borrow::Cow<'static, str>,
    b: T,
    c: &'de str,
}
// ---
#[vakto(crate = "x::y")]
struct C<T> {
    a: T,
}
// ---
#[vakto(remote = "Other")]
pub struct Local<T> {
    a: T,
}
// ---
#[vakto(bound = "T: Clone + vakto::Deserialize<'de>")]
struct Bound<T, U> {
    #[vakto(bound = "U: Copy + vakto::Deserialize<'de>")]
    a: T,
    b: U,
}
// ---
#[vakto(default)]
struct Defaulted<T, U = u8> {
    a: T,
    #[vakto(default)]
    b: U,
}
// ---
struct NoDe<'de> {
    a: &'de str,
}
// ---
struct Dst {
    a: u8,
    b: [u8],
}
// ---
struct Node<T>
where
    T: PartialEq<Self>,
{
    value: T,
    #[vakto(deserialize_with = "no_next")]
    next: Option<Box<Self>>,
}
