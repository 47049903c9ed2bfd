// What the definitions of de/driver.rs name.
pub mod x {
    pub mod y {
        pub use vakto::*;
    }
}

pub struct Other<T> {
    pub a: T,
}

pub fn no_next<'de, D: vakto::Deserializer<'de>, T>(d: D) -> Result<Option<T>, D::Error> {
    <() as vakto::Deserialize>::deserialize(d).map(|()| None)
}
