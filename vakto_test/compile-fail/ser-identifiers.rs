// Identifier enums only deserialize: the error covers the whole definition.
use vakto_derive::{Deserialize, Serialize};

#[derive(Serialize)]
#[vakto(field_identifier)]
enum Field {
    Name,
    Age,
}

#[derive(Serialize)]
#[vakto(variant_identifier, rename_all = "lowercase")]
pub enum Kind {
    Circle,
    Square,
}

// Deserializing alone is fine.
#[derive(Deserialize)]
#[vakto(field_identifier)]
enum Accepted {
    A,
}
