// What the definitions of de/variants.rs name.
pub type M = std::collections::BTreeMap<String, u8>;

pub fn f<'de, D: vakto::Deserializer<'de>>(d: D) -> Result<i32, D::Error> {
    <i32 as vakto::Deserialize>::deserialize(d)
}

pub fn g<'de, D: vakto::Deserializer<'de>, T>(_: D) -> Result<T, D::Error> {
    Err(<D::Error as vakto::de::Error>::custom("not read here"))
}

pub fn make() -> String {
    String::from("made")
}
