// labels
// A field whose type does not serialize is reported at that field, in
// every shape that writes it.
use std::collections::BTreeMap;
use vakto_derive::Serialize;

pub struct Opaque;

#[derive(Serialize)]
pub struct Named {
    pub fine: u8,
    pub bad: Opaque,
}

#[derive(Serialize)]
pub struct Tuple(u8, Opaque);

#[derive(Serialize)]
pub struct Newtype(Opaque);

#[derive(Serialize)]
pub struct Flat {
    #[vakto(flatten)]
    pub bad: Opaque,
    pub rest: BTreeMap<u8, u8>,
}

#[derive(Serialize)]
#[vakto(transparent)]
pub struct Transparent {
    pub bad: Opaque,
}

#[derive(Serialize)]
pub enum External {
    Newtype(Opaque),
    Struct { fine: u8, bad: Opaque },
    Tuple(u8, Opaque),
}

#[derive(Serialize)]
#[vakto(untagged)]
pub enum Untagged {
    Newtype(Opaque),
}

// A skipped field needs nothing.
#[derive(Serialize)]
pub struct Skipped {
    #[vakto(skip_serializing)]
    pub fine: Opaque,
}
