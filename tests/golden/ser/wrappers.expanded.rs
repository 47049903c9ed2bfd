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
            let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "S", false as usize + 2));
            try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "x", {
                struct __SerializeWith<'__a, T: '__a>
                where
                    T: _vakto::Serialize
                {
                    values: (&'__a X,),
                    phantom: _vakto::export::PhantomData<S<T> >,
                }
                impl<'__a, T: '__a> _vakto::Serialize for __SerializeWith<'__a, T>
                where
                    T: _vakto::Serialize
                {
                    fn serialize<__S>(&self, __s: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
                    where
                        __S: _vakto::Serializer,
                    {
                        ser_x(self.values.0, __s)
                    }
                }
                &__SerializeWith {
                    values: (&self.x,),
                    phantom: _vakto::export::PhantomData::<S<T> >,
                }
            }));
            try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "t", &self.t));
            _vakto::ser::SerializeStruct::end(__vakto_state)
        }
    }
};
// == line 7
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
    impl _vakto::Serialize for E {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            match *self {
                E::Unit => _vakto::Serializer::serialize_newtype_variant(__serializer, "E", 0u32, "Unit", {
                    struct __SerializeWith {
                        values: (),
                        phantom: _vakto::export::PhantomData<E>,
                    }
                    impl _vakto::Serialize for __SerializeWith {
                        fn serialize<__S>(&self, __s: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
                        where
                            __S: _vakto::Serializer,
                        {
                            ser_unit(__s)
                        }
                    }
                    &__SerializeWith { values: (), phantom: _vakto::export::PhantomData::<E>, }
                },),
                E::Tuple(ref __field0, ref __field1) => _vakto::Serializer::serialize_newtype_variant(__serializer, "E", 1u32, "Tuple", {
                    struct __SerializeWith<'__a> {
                        values: (&'__a A, &'__a B,),
                        phantom: _vakto::export::PhantomData<E>,
                    }
                    impl<'__a> _vakto::Serialize for __SerializeWith<'__a> {
                        fn serialize<__S>(&self, __s: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
                        where
                            __S: _vakto::Serializer,
                        {
                            f(self.values.0, self.values.1, __s)
                        }
                    }
                    &__SerializeWith {
                        values: (__field0, __field1,),
                        phantom: _vakto::export::PhantomData::<E>,
                    }
                },),
                E::Struct { ref a, ref b } => _vakto::Serializer::serialize_newtype_variant(__serializer, "E", 2u32, "Struct", {
                    struct __SerializeWith<'__a> {
                        values: (&'__a A, &'__a B,),
                        phantom: _vakto::export::PhantomData<E>,
                    }
                    impl<'__a> _vakto::Serialize for __SerializeWith<'__a> {
                        fn serialize<__S>(&self, __s: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
                        where
                            __S: _vakto::Serializer,
                        {
                            f(self.values.0, self.values.1, __s)
                        }
                    }
                    &__SerializeWith { values: (a, b,), phantom: _vakto::export::PhantomData::<E>, }
                },),
            }
        }
    }
};
// == line 16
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
    impl<T> Remote<T> {
        fn serialize<__S>(__self: &Other<T> , __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            match _vakto::export::None::<Remote<T> > {
                _vakto::export::Some(Remote { t: ref __v0 }) => {}
                _ => {}
            }
            let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "Remote", false as usize + 1));
            try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "t", {
                struct __SerializeWith<'__a, T: '__a> {
                    values: (&'__a T,),
                    phantom: _vakto::export::PhantomData<Other<T> >,
                }
                impl<'__a, T: '__a> _vakto::Serialize for __SerializeWith<'__a, T> {
                    fn serialize<__S>(&self, __s: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
                    where
                        __S: _vakto::Serializer,
                    {
                        f(self.values.0, __s)
                    }
                }
                &__SerializeWith {
                    values: (_vakto::private::ser::constrain::<T>(&__self.t),),
                    phantom: _vakto::export::PhantomData::<Other<T> >,
                }
            }));
            _vakto::ser::SerializeStruct::end(__vakto_state)
        }
    }
};
// == line 22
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
    impl _vakto::Serialize for NoParams {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "NoParams", false as usize + 1));
            try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "x", {
                struct __SerializeWith<'__a> {
                    values: (&'__a X,),
                    phantom: _vakto::export::PhantomData<NoParams>,
                }
                impl<'__a> _vakto::Serialize for __SerializeWith<'__a> {
                    fn serialize<__S>(&self, __s: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
                    where
                        __S: _vakto::Serializer,
                    {
                        f(self.values.0, __s)
                    }
                }
                &__SerializeWith {
                    values: (&self.x,),
                    phantom: _vakto::export::PhantomData::<NoParams>,
                }
            }));
            _vakto::ser::SerializeStruct::end(__vakto_state)
        }
    }
};
