// What the definitions of ser/enums.rs name.
pub fn ser_unit<S: vakto::Serializer>(s: S) -> Result<S::Ok, S::Error> {
    s.serialize_unit()
}

pub fn ser_f<S: vakto::Serializer>(v: &u8, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_u8(*v)
}

pub fn never(_: &u8) -> bool {
    false
}
