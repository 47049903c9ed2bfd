// What the definitions of ser/wrappers.rs name.
#[derive(vakto_derive::Serialize)]
pub struct A;
#[derive(vakto_derive::Serialize)]
pub struct B;
pub struct X;

pub fn ser_x<S: vakto::Serializer>(_: &X, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_unit()
}

pub struct Other<T> {
    pub t: T,
}

macro_rules! for_E {
    () => {
        fn ser_unit<S: vakto::Serializer>(s: S) -> Result<S::Ok, S::Error> {
            s.serialize_unit()
        }

        fn f<S: vakto::Serializer>(_: &A, _: &B, s: S) -> Result<S::Ok, S::Error> {
            s.serialize_unit()
        }
    };
}

macro_rules! for_Remote {
    () => {
        fn f<T, S: vakto::Serializer>(_: &T, s: S) -> Result<S::Ok, S::Error> {
            s.serialize_unit()
        }
    };
}

macro_rules! for_NoParams {
    () => {
        fn f<S: vakto::Serializer>(_: &X, s: S) -> Result<S::Ok, S::Error> {
            s.serialize_unit()
        }
    };
}
