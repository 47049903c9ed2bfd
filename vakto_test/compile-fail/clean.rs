// Tokens through the core compile like the original.
vakto_derive::__vakto_echo! {
    pub fn first<'a>(x: &'a str) -> &'a str { x }
}
