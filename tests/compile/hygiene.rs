//! User items named like what the expansion declares or names: generated
//! code must reach its own items through `_vakto` or declare them, so none
//! of these may change what it means.
#![deny(warnings, unused_results)]

use ::std::borrow::Cow;
use ::std::collections::BTreeMap;

use vakto_derive::{Deserialize, Serialize};

// Names the standard prelude gives, taken by the user.
pub struct Result;
pub struct Option;
pub struct String;
pub struct Box;
pub struct Vec;
pub struct PhantomData;
pub struct Formatter;
pub trait Default {}
pub trait Clone {}
pub trait From {}
pub trait Into {}
pub trait TryFrom {}
pub trait ToString {}
pub trait Iterator {}
#[allow(non_upper_case_globals)]
pub const Ok: u8 = 0;
#[allow(non_upper_case_globals)]
pub const Err: u8 = 1;
#[allow(non_upper_case_globals)]
pub const Some: u8 = 2;
#[allow(non_upper_case_globals)]
pub const None: u8 = 3;
pub mod std {}
pub mod core {}
pub mod fmt {}
pub mod _vakto {}

// Names of generated constants, parameters, locals and types.
pub const FIELDS: usize = 2;
pub const VARIANTS: usize = 3;
#[allow(non_upper_case_globals)]
pub const v: u8 = 4;
#[allow(non_upper_case_globals)]
pub const value: u8 = 5;
#[allow(non_upper_case_globals)]
pub const map: u8 = 6;
#[allow(non_upper_case_globals)]
pub const seq: u8 = 7;
#[allow(non_upper_case_globals)]
pub const field: u8 = 8;
// Functions, not constants: a constant or unit struct in scope turns every
// binding of its name into a pattern, and the expansion binds names such as
// these (all beginning with `__`, which it keeps for itself).
pub fn __deserializer() {}
pub fn __serializer() {}
pub fn __value() {}
pub fn __field0() {}
#[allow(non_camel_case_types)]
pub struct __D;
#[allow(non_camel_case_types)]
pub struct __S;
#[allow(non_camel_case_types)]
pub struct __E;
#[allow(non_camel_case_types)]
pub struct __A;
#[allow(non_camel_case_types)]
pub struct __Visitor;
#[allow(non_camel_case_types)]
pub struct __Field;
#[allow(non_camel_case_types)]
pub struct __FieldVisitor;
#[allow(non_camel_case_types)]
pub struct __DeserializeWith;
#[allow(non_camel_case_types)]
pub struct __SerializeWith;

// A local macro named like one the expansion could call bare.
#[allow(unused_macros)]
macro_rules! format_args { ($($t:tt)*) => { compile_error!("the user's format_args!") } }

pub fn skip_zero(n: &u8) -> bool {
    *n == 0
}

pub fn as_text<S: ::vakto::Serializer>(n: &u8, s: S) -> ::std::result::Result<S::Ok, S::Error> {
    s.serialize_u8(*n)
}

pub fn from_text<'de, D: ::vakto::Deserializer<'de>>(d: D) -> ::std::result::Result<u8, D::Error> {
    <u8 as ::vakto::Deserialize>::deserialize(d)
}

pub fn seven() -> u8 {
    7
}

#[derive(Serialize, Deserialize)]
pub struct Named {
    pub a: [u8; FIELDS],
    pub b: [u8; VARIANTS],
    #[vakto(skip_serializing_if = "skip_zero", default)]
    pub c: u8,
    #[vakto(serialize_with = "as_text", deserialize_with = "from_text")]
    pub d: u8,
    #[vakto(skip, default = "seven")]
    pub e: u8,
    #[vakto(rename = "F", alias = "f")]
    pub f: ::std::option::Option<u8>,
}

#[derive(Serialize, Deserialize)]
#[vakto(deny_unknown_fields, rename_all = "camelCase")]
pub struct Strict {
    pub first_field: u8,
    #[vakto(default)]
    pub second_field: ::std::vec::Vec<u8>,
}

#[derive(Serialize, Deserialize)]
pub struct Tuple(pub u8, #[vakto(skip_serializing_if = "skip_zero")] pub u8, #[vakto(skip)] pub u8);

#[derive(Serialize, Deserialize)]
pub struct Newtype(pub [u8; FIELDS]);

#[derive(Serialize, Deserialize)]
pub struct SkippedNewtype(#[vakto(skip_deserializing)] pub u8);

#[derive(Serialize, Deserialize)]
pub struct Unit;

#[derive(Serialize, Deserialize)]
pub struct Marker<const N: usize>;

#[derive(Serialize, Deserialize)]
pub struct Generic<'a, T, U = u8>
where
    T: PartialEq<Self>,
{
    pub t: T,
    pub u: U,
    #[vakto(borrow)]
    pub text: Cow<'a, str>,
    pub bytes: &'a [u8],
}

#[derive(Serialize, Deserialize)]
pub struct Bounded<T: PartialEq<Self>> {
    pub t: T,
    pub next: ::std::option::Option<::std::boxed::Box<Self>>,
}

#[derive(Serialize, Deserialize)]
#[vakto(default)]
pub struct Defaulted {
    pub a: u8,
}

impl ::std::default::Default for Defaulted {
    fn default() -> Self {
        Defaulted { a: 1 }
    }
}

#[derive(Serialize, Deserialize)]
pub struct Flat {
    pub a: u8,
    #[vakto(flatten)]
    pub rest: BTreeMap<::std::string::String, u8>,
}

#[derive(Serialize, Deserialize)]
pub struct Inner {
    pub x: u8,
}

#[derive(Serialize, Deserialize)]
pub struct FlatStruct {
    #[vakto(flatten)]
    pub inner: Inner,
    pub y: u8,
}

// The leftover check: the container that the local `format_args!` is for.
#[derive(Serialize, Deserialize)]
#[vakto(deny_unknown_fields)]
pub struct FlatStrict {
    #[vakto(flatten)]
    pub inner: Inner,
    pub y: u8,
}

#[derive(Serialize, Deserialize)]
#[vakto(transparent)]
pub struct Transparent {
    pub value: [u8; VARIANTS],
}

#[derive(Deserialize)]
#[vakto(try_from = "u8")]
pub struct Checked(pub u8);

impl ::std::convert::TryFrom<u8> for Checked {
    type Error = &'static str;
    fn try_from(n: u8) -> ::std::result::Result<Self, &'static str> {
        if n == v { ::std::result::Result::Err("four") } else { ::std::result::Result::Ok(Checked(n)) }
    }
}

#[derive(Deserialize)]
#[vakto(from = "u8")]
pub struct Converted(pub u8);

impl ::std::convert::From<u8> for Converted {
    fn from(n: u8) -> Self {
        Converted(n)
    }
}

#[derive(Serialize, ::std::clone::Clone)]
#[vakto(into = "u8")]
pub struct IntoNumber(pub u8);

impl ::std::convert::From<IntoNumber> for u8 {
    fn from(n: IntoNumber) -> u8 {
        n.0
    }
}

#[derive(Serialize, Deserialize)]
pub enum External {
    Unit,
    Newtype([u8; FIELDS]),
    Tuple(u8, [u8; VARIANTS]),
    Struct { a: u8, #[vakto(skip_serializing_if = "skip_zero")] b: u8 },
    #[vakto(skip)]
    Skipped,
    Flat {
        #[vakto(flatten)]
        rest: BTreeMap<::std::string::String, u8>,
    },
}

#[derive(Serialize, Deserialize)]
#[vakto(tag = "type")]
pub enum Internal {
    Unit,
    Newtype(Inner),
    Struct { a: [u8; FIELDS] },
    #[vakto(other)]
    Other,
}

#[derive(Serialize, Deserialize)]
#[vakto(tag = "t", content = "c")]
pub enum Adjacent {
    Unit,
    Newtype(u8),
    Tuple(u8, u8),
    Struct { a: [u8; VARIANTS] },
}

#[derive(Serialize, Deserialize)]
#[vakto(tag = "t", content = "c", deny_unknown_fields)]
pub enum AdjacentStrict {
    Unit,
    Newtype(u8),
}

#[derive(Serialize, Deserialize)]
#[vakto(untagged)]
pub enum Untagged {
    Unit,
    Newtype(u8),
    Tuple(u8, u8),
    Struct { a: [u8; FIELDS] },
}

#[derive(Serialize, Deserialize)]
pub enum Borrowing<'a> {
    Text(&'a str),
    #[vakto(borrow)]
    Cow(Cow<'a, str>),
}

#[derive(Deserialize)]
#[vakto(field_identifier, rename_all = "lowercase")]
pub enum FieldName {
    Alpha,
    Beta,
    Other(::std::string::String),
}

#[derive(Deserialize)]
#[vakto(variant_identifier)]
pub enum VariantName {
    Alpha,
    Beta,
}

pub mod remote {
    pub struct Point<T> {
        pub x: T,
        y: T,
    }

    impl<T: ::std::clone::Clone> Point<T> {
        pub fn new(x: T, y: T) -> Self {
            Point { x, y }
        }
        pub fn y(&self) -> T {
            self.y.clone()
        }
    }

    pub enum Shape {
        Dot,
        Line(u8, u8),
        Box { w: u8, h: u8 },
    }
}

#[derive(Serialize, Deserialize)]
#[vakto(remote = "remote::Point")]
pub struct PointDef<T: ::std::clone::Clone> {
    pub x: T,
    #[vakto(getter = "remote::Point::y")]
    pub y: T,
}

impl<T: ::std::clone::Clone> ::std::convert::From<PointDef<T>> for remote::Point<T> {
    fn from(p: PointDef<T>) -> Self {
        remote::Point::new(p.x, p.y)
    }
}

#[derive(Serialize, Deserialize)]
#[vakto(remote = "remote::Shape")]
pub enum ShapeDef {
    Dot,
    Line(u8, u8),
    Box { w: u8, h: u8 },
}

#[derive(Serialize, Deserialize)]
pub struct UsesRemote {
    #[vakto(with = "PointDef")]
    pub point: remote::Point<u8>,
    #[vakto(with = "ShapeDef")]
    pub shape: remote::Shape,
}
