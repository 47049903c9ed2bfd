// What the definitions of ser/variants.rs name.
pub type Map = std::collections::BTreeMap<String, u8>;

pub fn is_zero(v: &u8) -> bool {
    *v == 0
}
