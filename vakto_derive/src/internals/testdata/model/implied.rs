// Settings the model adds without being asked.
struct Skips {
    #[vakto(skip)]
    a: u8,
    #[vakto(skip, default = "make")]
    b: u8,
    #[vakto(skip_serializing)]
    c: u8,
    #[vakto(skip_deserializing)]
    r#type: u8,
}
// ---
#[vakto(default)]
struct ContainerDefault {
    #[vakto(skip)]
    a: u8,
}
// ---
struct Borrows<'a, 'b> {
    #[vakto(borrow)]
    cow: Cow<'a, str>,
    #[vakto(borrow)]
    bytes: std::borrow::Cow<'b, [u8]>,
    #[vakto(borrow, deserialize_with = "mine")]
    own: Cow<'a, str>,
    plain_cow: Cow<'a, str>,
    s: &'a str,
    o: Option<&'b [u8]>,
    m: &'a mut str,
    no_lifetime: &'static str,
    elided: &str,
    #[vakto(borrow = "'b + 'a")]
    pair: (&'a T, Vec<&'b U>),
}
// ---
enum Newtypes<'a> {
    #[vakto(borrow)]
    A(Cow<'a, str>),
    #[vakto(borrow = "'a")]
    B(&'a str),
}
// ---
struct With {
    #[vakto(with = "m")]
    a: u8,
    #[vakto(with = "a::b")]
    b: u8,
}
// ---
#[vakto(rename_all = "camelCase")]
enum Renames {
    #[vakto(rename_all = "SCREAMING-KEBAB-CASE")]
    FirstOne { user_id: u8, #[vakto(rename(serialize = "KEEP"))] other_id: u8 },
    SecondOne { user_id: u8 },
    #[vakto(rename = "x", rename = "y", alias = "b", alias = "Z", alias = "b")]
    ThirdOne,
    #[vakto(rename(deserialize = "d1", deserialize = "d2"))]
    Fourth(u8, #[vakto(rename = "x")] u8),
}
// ---
#[vakto(rename = "outer", rename_all(serialize = "UPPERCASE"))]
struct r#Raw { field_one: u8 }
// ---
#[vakto(transparent)]
struct TransparentDefault {
    #[vakto(default)]
    a: u8,
    b: PhantomData<u8>,
}
// ---
#[vakto(transparent)]
struct TransparentSkip {
    #[vakto(skip_serializing)]
    a: u8,
    b: u8,
}
// ---
struct Flatten { #[vakto(flatten)] rest: Map }
// ---
enum FlattenInVariant { A { #[vakto(flatten)] rest: Map }, B }
