// What the definitions of de/structs.rs name.
pub fn f<'de, D: vakto::Deserializer<'de>>(d: D) -> Result<u32, D::Error> {
    <u32 as vakto::Deserialize>::deserialize(d)
}

pub fn g() -> u32 {
    7
}

pub struct R {
    a: u8,
}

impl R {
    pub fn a(&self) -> u8 {
        self.a
    }
}

macro_rules! for_L {
    () => {
        impl From<L> for R {
            fn from(l: L) -> R {
                R { a: l.a }
            }
        }
    };
}

macro_rules! for_Strict {
    () => {
        impl Default for Strict {
            fn default() -> Strict {
                Strict { a: 1 }
            }
        }
    };
}

pub struct GR<T> {
    a: T,
}

impl<T: Clone> GR<T> {
    pub fn a(&self) -> T {
        self.a.clone()
    }
}

macro_rules! for_GenericGetter {
    () => {
        impl<T> From<GenericGetter<T>> for GR<T> {
            fn from(l: GenericGetter<T>) -> GR<T> {
                GR { a: l.a }
            }
        }
    };
}

#[derive(Default)]
pub struct NotDe;
