// What the definitions of de/conversions.rs name.
pub struct Other;

macro_rules! for_Tr {
    () => {
        fn f<'de, D: vakto::Deserializer<'de>, T>(_: D) -> Result<T, D::Error> {
            Err(<D::Error as vakto::de::Error>::custom("not read here"))
        }
    };
}

macro_rules! for_F {
    () => {
        impl From<u8> for F {
            fn from(a: u8) -> F {
                F { a }
            }
        }
    };
}

macro_rules! for_TF {
    () => {
        impl TryFrom<u8> for TF {
            type Error = &'static str;
            fn try_from(v: u8) -> Result<TF, &'static str> {
                if v == 0 { Ok(TF::A) } else { Err("not 0") }
            }
        }
    };
}
