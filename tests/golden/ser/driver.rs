struct S<T> {
    a: T,
}
// ---
struct D<T = i32> {
    a: T,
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
#[vakto(remote = "a::b::Other")]
enum LocalEnum {
    #[vakto(skip_serializing)]
    Gone,
    Kept(u8),
}
// ---
#[vakto(field_identifier)]
enum F {
    A,
    B,
}
// ---
#[vakto(variant_identifier)]
enum V {
    A,
}
// ---
#[vakto(bound = "T: Clone + vakto::Serialize")]
struct B<T, U> {
    #[vakto(bound = "U: Copy + vakto::Serialize")]
    u: U,
    t: T,
}
// ---
union U {
    a: u8,
}
// ---
struct Node<T>
where
    T: PartialEq<Self>,
{
    value: T,
    #[vakto(serialize_with = "has_next")]
    next: Option<Box<Self>>,
}
