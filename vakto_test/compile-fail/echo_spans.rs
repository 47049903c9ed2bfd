// Errors inside echoed code point at the original tokens, groups included.
vakto_derive::__vakto_echo! {
    pub fn literal() -> u8 {
        "text"
    }

    pub fn group() -> u8 {
        (1, 2)
    }

    compile_error!("reported at the invocation");
}

pub fn outside() -> u8 {
    'c'
}
