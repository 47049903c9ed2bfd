//! Generic containers: the inferred `where` predicates must be exactly
//! enough. Each case is instantiated with a type that does not implement
//! the framework trait wherever no bound may be required, so an
//! over-eager bound fails to compile and a missing one fails inside the
//! generated impl.

#![deny(warnings)]
#![allow(dead_code)]

use std::fmt::Display;
use std::marker::PhantomData;

use vakto::Serializer;
use vakto_derive::Serialize as Derive;
use vakto_test::{assert_ser_tokens, json, Token};

/// Implements nothing of the framework.
#[derive(Clone)]
struct Opaque;

impl Display for Opaque {
    fn fmt(&self, f: &mut std::fmt::Formatter<'_>) -> std::fmt::Result {
        f.write_str("opaque")
    }
}

fn display<T: Display, S: Serializer>(v: &T, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_str(&v.to_string())
}

fn count<T, S: Serializer>(v: &[T], s: S) -> Result<S::Ok, S::Error> {
    s.serialize_u64(v.len() as u64)
}

fn first_of<A: Display, B, S: Serializer>(a: &A, _: &B, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_str(&a.to_string())
}

#[derive(Derive)]
struct Direct<T, U = i32> {
    t: T,
    nested: Vec<Option<(U, T)>>,
}

trait Assoc {
    type Out;
}

impl Assoc for Opaque {
    type Out = u8;
}

#[derive(Derive)]
struct ThroughAssoc<T: Assoc> {
    out: T::Out,
    again: T::Out,
}

#[derive(Derive)]
struct Phantom<T, U: ?Sized> {
    marker: PhantomData<T>,
    unsized_marker: PhantomData<U>,
    n: u8,
}

#[derive(Derive)]
struct Skipped<T, U> {
    #[vakto(skip_serializing)]
    t: T,
    #[vakto(serialize_with = "count")]
    items: Vec<U>,
}

#[derive(Derive)]
#[vakto(bound = "T: Display")]
struct ContainerBound<T> {
    #[vakto(serialize_with = "display")]
    shown: T,
}

#[derive(Derive)]
struct FieldBound<T, U> {
    #[vakto(serialize_with = "display", bound = "T: Display")]
    shown: T,
    inferred: U,
}

#[derive(Derive)]
#[vakto(bound(serialize = "T: Display + Clone"))]
struct SerializeBound<T> {
    #[vakto(serialize_with = "display")]
    shown: T,
}

// No predicate at all: the field's own impl needs none.
#[derive(Derive)]
#[vakto(bound = "")]
struct EmptyBound<T> {
    marker: Vec<PhantomData<T>>,
}

#[derive(Derive)]
struct Borrowed<'a, 'b: 'a, T: 'a + ?Sized> {
    s: &'a str,
    t: &'b T,
}

#[derive(Derive)]
struct Sized_<T, const N: usize> {
    items: [T; N],
}

#[derive(Derive)]
struct WhereClause<T>
where
    T: Clone,
{
    t: T,
}

#[derive(Derive)]
struct GenericWith<'a, T> {
    #[vakto(serialize_with = "display", bound = "T: Display")]
    label: &'a T,
    #[vakto(flatten)]
    rest: T,
}

/// Written as text: needs `Display` of its parameter, not the framework trait.
struct Shown<T>(T);

impl<T: Display> vakto::Serialize for Shown<T> {
    fn serialize<S: Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
        s.serialize_str(&self.0.to_string())
    }
}

// A field's or variant's own bound, without a function of its own, stands
// in for the inferred one.
#[derive(Derive)]
struct OwnFieldBound<T, U> {
    #[vakto(bound = "T: Display")]
    shown: Shown<T>,
    inferred: U,
}

#[derive(Derive)]
struct NewtypeBound<T>(#[vakto(bound = "T: Display")] Shown<T>);

#[derive(Derive)]
enum VariantBound<T> {
    #[vakto(bound = "T: Display")]
    Shown(Shown<T>),
}

#[derive(Derive)]
struct Rest {
    r: u8,
}

#[test]
fn inferred_bounds() {
    assert_ser_tokens(
        &Direct::<u8> { t: 1, nested: vec![Some((2, 3)), None] },
        &[
            Token::Struct { name: "Direct", len: 2 },
            Token::Str("t"),
            Token::U8(1),
            Token::Str("nested"),
            Token::Seq { len: Some(2) },
            Token::Some,
            Token::Tuple { len: 2 },
            Token::I32(2),
            Token::U8(3),
            Token::TupleEnd,
            Token::None,
            Token::SeqEnd,
            Token::StructEnd,
        ],
    );
    assert_eq!(json::to_string(&ThroughAssoc::<Opaque> { out: 1, again: 2 }).unwrap(), r#"{"out":1,"again":2}"#);
    assert_eq!(
        json::to_string(&Phantom::<Opaque, str> { marker: PhantomData, unsized_marker: PhantomData, n: 1 }).unwrap(),
        r#"{"marker":null,"unsized_marker":null,"n":1}"#
    );
    assert_eq!(json::to_string(&Skipped { t: Opaque, items: vec![Opaque, Opaque] }).unwrap(), r#"{"items":2}"#);
    assert_eq!(json::to_string(&Borrowed::<str> { s: "a", t: "b" }).unwrap(), r#"{"s":"a","t":"b"}"#);
    assert_eq!(json::to_string(&Sized_ { items: [1u8, 2, 3] }).unwrap(), r#"{"items":[1,2,3]}"#);
    assert_eq!(json::to_string(&WhereClause { t: 5u8 }).unwrap(), r#"{"t":5}"#);
}

#[test]
fn bound_attributes() {
    assert_eq!(json::to_string(&ContainerBound { shown: Opaque }).unwrap(), r#"{"shown":"opaque"}"#);
    assert_eq!(json::to_string(&FieldBound { shown: Opaque, inferred: 3u8 }).unwrap(), r#"{"shown":"opaque","inferred":3}"#);
    assert_eq!(json::to_string(&SerializeBound { shown: Opaque }).unwrap(), r#"{"shown":"opaque"}"#);
    assert_eq!(json::to_string(&EmptyBound::<Opaque> { marker: vec![PhantomData] }).unwrap(), r#"{"marker":[null]}"#);
    assert_eq!(json::to_string(&GenericWith { label: &Rest { r: 1 }, rest: Rest { r: 2 } }).unwrap(), r#"{"label":"rest 1","r":2}"#);
    assert_eq!(
        json::to_string(&OwnFieldBound { shown: Shown(Opaque), inferred: 3u8 }).unwrap(),
        r#"{"shown":"opaque","inferred":3}"#
    );
    assert_eq!(json::to_string(&NewtypeBound(Shown(Opaque))).unwrap(), r#""opaque""#);
    assert_eq!(json::to_string(&VariantBound::Shown(Shown(Opaque))).unwrap(), r#"{"Shown":"opaque"}"#);
}

impl Display for Rest {
    fn fmt(&self, f: &mut std::fmt::Formatter<'_>) -> std::fmt::Result {
        write!(f, "rest {}", self.r)
    }
}

#[derive(Derive)]
#[vakto(tag = "t", content = "c")]
enum Adjacent<'a, T, U: 'a> {
    Borrow(&'a U),
    Pair(T, &'a U),
    Named { t: T, u: &'a U },
    #[vakto(skip_serializing)]
    Hidden(Opaque),
    #[vakto(serialize_with = "first_of", bound = "T: Display")]
    With(T, PhantomData<U>),
    #[vakto(serialize_with = "unit")]
    Nothing,
}

fn unit<S: Serializer>(s: S) -> Result<S::Ok, S::Error> {
    s.serialize_unit()
}

#[derive(Derive)]
enum External<'a, T: 'a, const N: usize> {
    Flat {
        #[vakto(flatten)]
        inner: &'a T,
        arr: [u8; N],
    },
    #[vakto(bound = "T: Display")]
    Shown(#[vakto(serialize_with = "display")] T),
}

#[derive(Derive)]
#[vakto(untagged)]
enum Untagged<T, U> {
    A(T),
    B {
        #[vakto(skip_serializing)]
        u: U,
    },
}

#[test]
fn generic_enums() {
    let u = 9u8;
    let cases: Vec<(Adjacent<'_, i8, u8>, &str)> = vec![
        (Adjacent::Borrow(&u), r#"{"t":"Borrow","c":9}"#),
        (Adjacent::Pair(-1, &u), r#"{"t":"Pair","c":[-1,9]}"#),
        (Adjacent::Named { t: -1, u: &u }, r#"{"t":"Named","c":{"t":-1,"u":9}}"#),
        (Adjacent::With(-2, PhantomData), r#"{"t":"With","c":"-2"}"#),
        (Adjacent::Nothing, r#"{"t":"Nothing","c":null}"#),
    ];
    for (value, expected) in &cases {
        assert_eq!(json::to_string(value).unwrap(), *expected);
    }
    assert_eq!(
        json::to_string(&Adjacent::<i8, u8>::Hidden(Opaque)).unwrap_err().0,
        "the enum variant Adjacent::Hidden cannot be serialized"
    );
    let rest = Rest { r: 1 };
    assert_eq!(
        json::to_string(&External::Flat { inner: &rest, arr: [1, 2] }).unwrap(),
        r#"{"Flat":{"r":1,"arr":[1,2]}}"#
    );
    assert_eq!(json::to_string(&External::<Rest, 0>::Shown(Rest { r: 4 })).unwrap(), r#"{"Shown":"rest 4"}"#);
    assert_eq!(json::to_string(&Untagged::<u8, Opaque>::A(1)).unwrap(), "1");
    assert_eq!(json::to_string(&Untagged::<u8, Opaque>::B { u: Opaque }).unwrap(), "{}");
}

/// The runtime reached under another path, as a facade crate would.
mod reexport {
    pub use vakto;
}

mod elsewhere {
    // No `vakto` in scope here: only the given path can resolve.
    use super::reexport;

    #[derive(vakto_derive::Serialize)]
    #[vakto(crate = "reexport::vakto")]
    pub struct Plain {
        pub a: u8,
    }

    #[derive(vakto_derive::Serialize)]
    #[vakto(crate = "self::reexport::vakto", tag = "kind")]
    pub enum Generic<'a, T> {
        One { t: &'a T },
        #[vakto(serialize_with = "super::display", bound = "T: std::fmt::Display")]
        Two(T),
    }

    pub mod reexport2 {
        pub use super::reexport::vakto as runtime;
    }

    #[derive(vakto_derive::Serialize)]
    #[vakto(crate = "reexport2::runtime", remote = "super::Opaque")]
    pub struct OpaqueDef {}
}

#[derive(Derive)]
struct UsesOpaqueDef(#[vakto(with = "elsewhere::OpaqueDef")] Opaque);

#[test]
fn crate_path() {
    assert_eq!(json::to_string(&elsewhere::Plain { a: 1 }).unwrap(), r#"{"a":1}"#);
    assert_eq!(json::to_string(&elsewhere::Generic::One { t: &2u8 }).unwrap(), r#"{"kind":"One","t":2}"#);
    assert_eq!(json::to_string(&UsesOpaqueDef(Opaque)).unwrap(), "{}");
    assert_eq!(
        json::to_string(&elsewhere::Generic::<u8>::Two(3)).unwrap_err().0,
        "cannot serialize tagged newtype variant Generic::Two containing a string"
    );
}
