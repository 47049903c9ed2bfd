//! Tokens sent through the C++ core and back must come out exactly as they
//! went in. The compiler's debug rendering of a stream shows every tree's
//! kind, text, spacing, delimiter and span (as byte offsets), so the
//! rendering after the trip is compared with that of the input itself.

#![deny(warnings)]

use vakto_derive::__vakto_echo as echo;

/// (rendering of the input, rendering after the round trip)
macro_rules! both {
    ($($t:tt)*) => {
        (vakto_derive::__vakto_debug! { $($t)* }, vakto_derive::__vakto_echo_debug! { $($t)* })
    };
}

/// `$e` reaches the macros inside an invisible group.
macro_rules! invisible {
    ($e:expr, $t:ty) => { both!($e * 3 as $t) };
}

#[test]
fn every_token_survives_with_its_span() {
    let cases = [
        both!(r#match r#type r#struct plain _ _x),
        both!('a 'static 'r#loop &'a mut T<'b, 'c>),
        both!(-5 -1.5e3 - 7 -0x1F 1u8 2.0f64 1_000i128 0b1010 0o7 1e-3),
        both!("s\n\"q\"" r"raw" r#"raw "hash""# b"bytes" br"rb" c"cstr" cr"rc" 'c' '\'' '\u{1F600}' b'x' "ünïcødé" "\0"),
        both!(a::b => c..=d <<= >>= ... != && || :: -> <- # ! $ ? ~ @ ^ % ; + ++ = == ===),
        both!(( [ { } ] ) () [] {} ((((((((((((((((deep)))))))))))))))) ),
        both!(#[attr(x = 1)] #![inner] fn f<'a, T: Tr + ?Sized, const N: usize>() where T: 'a {}),
        both!(
            /// outer doc
            //! inner doc
            /** block doc */
            struct S;
        ),
        invisible!(1 + 2, u8),
        both!(),
    ];
    for (input, echoed) in cases {
        assert_eq!(input, echoed);
    }
}

// Items through the core must still compile, resolve and behave the same.
echo! {
    fn first<'a, 'b: 'a>(x: &'a str, _y: &'b str) -> &'a str { x }

    fn r#match(r#in: i32) -> i32 { let r#let = r#in; -r#let }

    const NEGATIVE: (i32, f64, i64) = (-5, -2.5, -0x10);

    #[derive(Debug, PartialEq, Clone, Copy)]
    enum E { A = -1, B = 1 }
}

#[test]
fn echoed_items_behave() {
    assert_eq!(first("x", "y"), "x");
    assert_eq!(r#match(3), -3);
    assert_eq!(NEGATIVE, (-5, -2.5, -16));
    assert_eq!([E::A as i32, E::B as i32], [-1, 1]);
}

/// Inside the generated constant, under a doc comment.
#[derive(vakto_derive::__VaktoEcho)]
#[allow(dead_code)]
struct Echoed<'a, T: Copy = u8> {
    r#type: &'a [T; 2],
    neg: [i8; 1],
}

/// The last tree of the input is the last span id the output may use.
#[test]
fn output_may_use_every_input_span() {
    // A literal `7` with span id 10, the tenth tree.
    assert_eq!(vakto_derive::__vakto_output!(5 10 0 0 0 1 0 0 0 55), 7);
}
