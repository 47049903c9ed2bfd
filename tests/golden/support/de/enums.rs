// What the definitions of de/enums.rs name.
pub mod m {
    pub enum Other {
        A(u8),
    }
}

pub fn f<'de, D: vakto::Deserializer<'de>, T>(_: D) -> Result<T, D::Error> {
    Err(<D::Error as vakto::de::Error>::custom("not read here"))
}
