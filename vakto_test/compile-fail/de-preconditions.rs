// Deserialize refuses unsized structs (at the whole definition) and a
// lifetime parameter named 'de (at that lifetime) unless a field borrows
// 'static.
use std::borrow::Cow;

use vakto_derive::Deserialize;

#[derive(Deserialize)]
struct Unsized {
    len: usize,
    data: [u8],
}

#[derive(Deserialize)]
struct Tail(u8, [u16]);

#[derive(Deserialize)]
struct Named<'a, 'de> {
    a: &'a str,
    b: &'de str,
}

// A skipped field's 'static borrow does not count.
#[derive(Deserialize)]
struct SkippedStatic<'de> {
    #[vakto(skip_deserializing, borrow = "'static")]
    a: Cow<'static, str>,
    b: &'de str,
}

// Both at once: each at its own tokens.
#[derive(Deserialize)]
struct Both<'de> {
    a: &'de str,
    b: [u8],
}

// A str tail is not a slice, and a 'static borrow frees the name 'de.
#[derive(Deserialize)]
struct Fine<'de> {
    #[vakto(borrow = "'static")]
    a: Cow<'static, str>,
    b: &'de str,
}

// A container default over a const parameter stops the derive; with its own
// bound it builds.
#[derive(Deserialize)]
#[vakto(default)]
struct ConstDefault<const N: usize> {
    a: u8,
}

#[derive(Deserialize)]
#[vakto(default, bound = "")]
struct ConstDefaultBound<const N: usize> {
    a: u8,
}

impl<const N: usize> Default for ConstDefaultBound<N> {
    fn default() -> Self {
        ConstDefaultBound { a: N as u8 }
    }
}

fn main() {}
