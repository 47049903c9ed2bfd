// A name written twice, or read twice, is refused at the later field or
// variant, by the derive that would write or read it.
use vakto_derive::{Deserialize, Serialize};

#[derive(Serialize, Deserialize)]
pub struct AliasTaken {
    #[vakto(alias = "b")]
    pub a: i32,
    pub b: i32,
}

#[derive(Serialize, Deserialize)]
pub struct RenamedTwice {
    #[vakto(rename = "x")]
    pub a: i32,
    #[vakto(rename = "x")]
    pub b: i32,
}

// Neither derive alone writes or reads a name twice.
#[derive(Serialize)]
pub struct SerializeOnly {
    #[vakto(alias = "b")]
    pub a: i32,
    pub b: i32,
}

#[derive(Deserialize)]
pub struct DeserializeOnly {
    #[vakto(rename(serialize = "x"))]
    pub a: i32,
    #[vakto(rename(serialize = "x"))]
    pub b: i32,
}

#[derive(Serialize, Deserialize)]
#[vakto(tag = "type")]
pub enum Variants {
    A,
    #[vakto(alias = "A")]
    B,
    #[vakto(rename = "A")]
    C {
        x: u8,
        #[vakto(rename = "x")]
        y: u8,
    },
}
