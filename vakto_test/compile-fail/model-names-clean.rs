// Names that look alike but that no derive writes or reads twice.
#![deny(warnings)]
use vakto_derive::{Deserialize, Serialize};

#[derive(Serialize, Deserialize)]
pub struct Extra {
    pub x: u8,
}

#[derive(Serialize, Deserialize)]
pub struct Fields {
    #[vakto(alias = "a")]
    pub a: u8,
    #[vakto(skip, rename = "a")]
    pub b: u8,
    #[vakto(skip_serializing, rename = "c")]
    pub c1: u8,
    #[vakto(skip_deserializing, rename = "c")]
    pub c2: u8,
    #[vakto(rename(serialize = "e", deserialize = "f"))]
    pub e: u8,
    #[vakto(rename(serialize = "f", deserialize = "e"))]
    pub f: u8,
    #[vakto(flatten)]
    pub g: Extra,
    #[vakto(flatten)]
    pub h: Extra,
}

#[derive(Serialize, Deserialize)]
pub struct Tuple(#[vakto(rename = "x")] pub u8, #[vakto(rename = "x")] pub u8);

#[derive(Serialize, Deserialize)]
#[vakto(untagged)]
pub enum Untagged {
    A(u8),
    #[vakto(rename = "A")]
    B(String),
}

#[derive(Serialize, Deserialize)]
pub enum OneWay {
    #[vakto(skip_serializing)]
    A,
    #[vakto(skip_deserializing, rename = "A")]
    B,
}

#[derive(Deserialize)]
#[vakto(field_identifier)]
pub enum Id {
    A,
    #[vakto(rename = "A")]
    Rest(String),
}
