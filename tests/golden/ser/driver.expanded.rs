// == line 1
#[doc(hidden)]
#[allow(deprecated, non_upper_case_globals, unused_attributes, unused_qualifications)]
const _: () = {
    #[allow(rust_2018_idioms, clippy::useless_attribute)]
    extern crate vakto as _vakto;
    #[allow(unused_macros)]
    macro_rules! try {
        ($__expr:expr) => {
            match $__expr {
                _vakto::export::Ok(__val) => __val,
                _vakto::export::Err(__err) => {
                    return _vakto::export::Err(__err);
                }
            }
        }
    }
    #[automatically_derived]
    impl<T> _vakto::Serialize for S<T>
    where
        T: _vakto::Serialize
    {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "S", false as usize + 1));
            try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "a", &self.a));
            _vakto::ser::SerializeStruct::end(__vakto_state)
        }
    }
};
// == line 5
#[doc(hidden)]
#[allow(deprecated, non_upper_case_globals, unused_attributes, unused_qualifications)]
const _: () = {
    #[allow(rust_2018_idioms, clippy::useless_attribute)]
    extern crate vakto as _vakto;
    #[allow(unused_macros)]
    macro_rules! try {
        ($__expr:expr) => {
            match $__expr {
                _vakto::export::Ok(__val) => __val,
                _vakto::export::Err(__err) => {
                    return _vakto::export::Err(__err);
                }
            }
        }
    }
    #[automatically_derived]
    impl<T> _vakto::Serialize for D<T>
    where
        T: _vakto::Serialize
    {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "D", false as usize + 1));
            try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "a", &self.a));
            _vakto::ser::SerializeStruct::end(__vakto_state)
        }
    }
};
// == line 9
#[doc(hidden)]
#[allow(deprecated, non_upper_case_globals, unused_attributes, unused_qualifications)]
const _: () = {
    use x::y as _vakto;
    #[allow(unused_macros)]
    macro_rules! try {
        ($__expr:expr) => {
            match $__expr {
                _vakto::export::Ok(__val) => __val,
                _vakto::export::Err(__err) => {
                    return _vakto::export::Err(__err);
                }
            }
        }
    }
    #[automatically_derived]
    impl<T> x::y::Serialize for C<T>
    where
        T: _vakto::Serialize
    {
        fn serialize<__S>(&self, __serializer: __S) -> x::y::export::Result<__S::Ok, __S::Error>
        where
            __S: x::y::Serializer,
        {
            let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "C", false as usize + 1));
            try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "a", &self.a));
            _vakto::ser::SerializeStruct::end(__vakto_state)
        }
    }
};
// == line 14
#[doc(hidden)]
#[allow(deprecated, non_upper_case_globals, unused_attributes, unused_qualifications)]
const _: () = {
    #[allow(rust_2018_idioms, clippy::useless_attribute)]
    extern crate vakto as _vakto;
    #[allow(unused_macros)]
    macro_rules! try {
        ($__expr:expr) => {
            match $__expr {
                _vakto::export::Ok(__val) => __val,
                _vakto::export::Err(__err) => {
                    return _vakto::export::Err(__err);
                }
            }
        }
    }
    impl<T> Local<T>
    where
        T: _vakto::Serialize
    {
        pub fn serialize<__S>(__self: &Other<T> , __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            match _vakto::export::None::<Local<T> > {
                _vakto::export::Some(Local { a: ref __v0 }) => {}
                _ => {}
            }
            let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "Local", false as usize + 1));
            try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "a", _vakto::private::ser::constrain::<T>(&__self.a)));
            _vakto::ser::SerializeStruct::end(__vakto_state)
        }
    }
};
// == line 19
#[doc(hidden)]
#[allow(deprecated, non_upper_case_globals, unused_attributes, unused_qualifications)]
const _: () = {
    #[allow(rust_2018_idioms, clippy::useless_attribute)]
    extern crate vakto as _vakto;
    #[allow(unused_macros)]
    macro_rules! try {
        ($__expr:expr) => {
            match $__expr {
                _vakto::export::Ok(__val) => __val,
                _vakto::export::Err(__err) => {
                    return _vakto::export::Err(__err);
                }
            }
        }
    }
    impl LocalEnum {
        fn serialize<__S>(__self: &a::b::Other, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            match _vakto::export::None::<LocalEnum> {
                _ => {}
            }
            match _vakto::export::None {
                _vakto::export::Some(()) => {
                    let _ = LocalEnum::Gone;
                }
                _ => {}
            }
            match _vakto::export::None {
                _vakto::export::Some((__v0,)) => {
                    let _ = LocalEnum::Kept(__v0);
                }
                _ => {}
            }
            match *__self {
                a::b::Other::Gone => _vakto::export::Err(_vakto::ser::Error::custom("the enum variant Other::Gone cannot be serialized")),
                a::b::Other::Kept(ref __field0) => _vakto::Serializer::serialize_newtype_variant(__serializer, "LocalEnum", 1u32, "Kept", __field0,),
            }
        }
    }
};
// == line 26
compile_error! { "field identifiers cannot be serialized" }
// == line 32
compile_error! { "variant identifiers cannot be serialized" }
// == line 37
#[doc(hidden)]
#[allow(deprecated, non_upper_case_globals, unused_attributes, unused_qualifications)]
const _: () = {
    #[allow(rust_2018_idioms, clippy::useless_attribute)]
    extern crate vakto as _vakto;
    #[allow(unused_macros)]
    macro_rules! try {
        ($__expr:expr) => {
            match $__expr {
                _vakto::export::Ok(__val) => __val,
                _vakto::export::Err(__err) => {
                    return _vakto::export::Err(__err);
                }
            }
        }
    }
    #[automatically_derived]
    impl<T, U> _vakto::Serialize for B<T, U>
    where
        U: Copy + vakto::Serialize,
        T: Clone + vakto::Serialize
    {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "B", false as usize + 2));
            try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "u", &self.u));
            try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "t", &self.t));
            _vakto::ser::SerializeStruct::end(__vakto_state)
        }
    }
};
// == line 44
compile_error! { "Vakto does not support derive for unions" }
// == line 48
#[doc(hidden)]
#[allow(deprecated, non_upper_case_globals, unused_attributes, unused_qualifications)]
const _: () = {
    #[allow(rust_2018_idioms, clippy::useless_attribute)]
    extern crate vakto as _vakto;
    #[allow(unused_macros)]
    macro_rules! try {
        ($__expr:expr) => {
            match $__expr {
                _vakto::export::Ok(__val) => __val,
                _vakto::export::Err(__err) => {
                    return _vakto::export::Err(__err);
                }
            }
        }
    }
    #[automatically_derived]
    impl<T> _vakto::Serialize for Node<T>
    where
        T: PartialEq<Node<T> >,
        T: _vakto::Serialize
    {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "Node", false as usize + 2));
            try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "value", &self.value));
            try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "next", {
                struct __SerializeWith<'__a, T: '__a>
                where
                    T: PartialEq<Node<T> >,
                    T: _vakto::Serialize
                {
                    values: (&'__a Option<Box<Node<T> >>,),
                    phantom: _vakto::export::PhantomData<Node<T> >,
                }
                impl<'__a, T: '__a> _vakto::Serialize for __SerializeWith<'__a, T>
                where
                    T: PartialEq<Node<T> >,
                    T: _vakto::Serialize
                {
                    fn serialize<__S>(&self, __s: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
                    where
                        __S: _vakto::Serializer,
                    {
                        has_next(self.values.0, __s)
                    }
                }
                &__SerializeWith {
                    values: (&self.next,),
                    phantom: _vakto::export::PhantomData::<Node<T> >,
                }
            }));
            _vakto::ser::SerializeStruct::end(__vakto_state)
        }
    }
};
