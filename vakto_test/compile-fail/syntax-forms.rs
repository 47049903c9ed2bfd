// Every syntactic form of a derive input, as the compiler hands it over,
// must get past our parser: the only errors below are the union refusal and
// what the compiler itself says about types it rejects after expansion.
#![allow(dead_code, unused_parens, bare_trait_objects)]
use std::borrow::Cow;
use std::marker::PhantomData;
use vakto_derive::Deserialize;

pub trait Tr<'a> {
    type Assoc;
    type Gat<'b>;
    const N: usize;
}

pub trait Dyn<'a> {
    type Assoc;
}

pub struct K;
impl<'a> Tr<'a> for K {
    type Assoc = u8;
    type Gat<'b> = u8;
    const N: usize = 2;
}

macro_rules! ty_of {
    ($t:ty) => { $t };
}

macro_rules! wrapped {
    ($name:ident, $t:ty, $e:expr, $vis:vis) => {
        #[derive(Deserialize)]
        $vis struct $name($vis $t, [u8; $e]);
    };
}
wrapped!(Invisible, Vec<u8>, 1 + 2, pub(crate));

macro_rules! with_attrs {
    ($(#[$a:meta])* $name:ident) => {
        #[derive(Deserialize)]
        $(#[$a])*
        struct $name { x: u8 }
    };
}
with_attrs!(#[vakto(rename = "renamed")] #[vakto(deny_unknown_fields)] Attributed);

pub mod forms {
    use super::*;

    /// Doc comments arrive as attributes.
    #[derive(Deserialize)]
    #[doc = "more"]
    #[repr(C)]
    pub struct Named<'a, 'b: 'a, T: ?Sized + Clone + 'a = u8, const N: usize = 3>
    where
        T: for<'c> Tr<'c, Assoc = u8> + Copy,
        'b: 'a,
        for<'c> &'c T: Clone,
    {
        pub a: &'a T,
        pub(crate) b: &'b mut [u8],
        pub(self) c: [T; N],
        pub(super) d: [u8; { 2 * 3 + 1 }],
        pub(in crate::forms) e: (u8, (u16,), ()),
        f: *const T,
        g: *mut u8,
        h: fn(u8, &str) -> bool,
        i: unsafe extern "C" fn(x: u8, ...),
        j: for<'c> fn(&'c u8) -> &'c u8,
        k: Box<dyn Fn(u8) -> u8 + Send + 'a>,
        l: Box<dyn for<'c> Dyn<'c, Assoc = u8>>,
        m: <T as Tr<'a>>::Assoc,
        n: <T as Tr<'a>>::Gat<'b>,
        o: Option<Box<dyn Iterator<Item = u8>>>,
        p: Cow<'a, str>,
        q: ty_of!(u8),
        r: (T),
        s: PhantomData<fn() -> T>,
        t: ::std::vec::Vec<u8>,
        u: Vec<[u8; <K as Tr<'static>>::N]>,
        v: Box<impl Clone>,
        w: fn() -> !,
        x: Vec<_>,
        r#type: u8,
    }

    #[derive(Deserialize)]
    pub struct Tuple<T>(pub T, pub(crate) u8, ())
    where
        T: Default;

    #[derive(Deserialize)]
    struct Unit;

    #[derive(Deserialize)]
    struct Braces {}

    #[derive(Deserialize)]
    struct Parens();

    #[derive(Deserialize)]
    #[repr(u8)]
    pub enum Enum<'a, T> {
        A,
        B = 2,
        C(u8) = 3 + 1,
        D { x: &'a T } = 7,
        #[doc = "variant"]
        E(),
        F {},
    }

    #[derive(Deserialize)]
    enum Empty {}

    #[derive(Deserialize)]
    union U<T: Copy> {
        a: T,
        b: u8,
    }

}
