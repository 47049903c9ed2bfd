// What the definitions of ser/structs.rs name.
pub type Map = std::collections::BTreeMap<String, u8>;

pub fn is_zero(v: &i32) -> bool {
    *v == 0
}

pub struct Other {
    pub field: u32,
    x: i32,
}

impl Other {
    pub fn get_x(&self) -> i32 {
        self.x
    }
}

pub fn ser_field<S: vakto::Serializer>(v: &u32, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_u32(*v)
}

macro_rules! for_Into {
    () => {
        #[derive(vakto_derive::Serialize)]
        pub struct U;

        impl From<Into> for U {
            fn from(_: Into) -> U {
                U
            }
        }
    };
}
