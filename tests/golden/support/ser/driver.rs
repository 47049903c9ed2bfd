// What the definitions of ser/driver.rs name.
pub mod x {
    pub mod y {
        pub use vakto::*;
    }
}

pub struct Other<T> {
    pub a: T,
}

pub mod a {
    pub mod b {
        pub enum Other {
            Gone,
            Kept(u8),
        }
    }
}

pub fn has_next<T, S: vakto::Serializer>(next: &Option<T>, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_bool(next.is_some())
}
