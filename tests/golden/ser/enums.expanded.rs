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
    impl _vakto::Serialize for Empty {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            match *self {}
        }
    }
};
// == line 3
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
    impl _vakto::Serialize for Three {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            match *self {
                Three::A => _vakto::Serializer::serialize_unit_variant(__serializer, "Three", 0u32, "A",),
                Three::B { .. } => _vakto::export::Err(_vakto::ser::Error::custom("the enum variant Three::B cannot be serialized")),
                Three::C(ref __field0) => _vakto::Serializer::serialize_newtype_variant(__serializer, "Three", 2u32, "C", __field0,),
            }
        }
    }
};
// == line 10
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
    impl _vakto::Serialize for External {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            match *self {
                External::Skipped(ref __field0) => _vakto::Serializer::serialize_unit_variant(__serializer, "External", 0u32, "Skipped",),
                External::Unit => _vakto::Serializer::serialize_newtype_variant(__serializer, "External", 1u32, "Unit", {
                    struct __SerializeWith {
                        values: (),
                        phantom: _vakto::export::PhantomData<External>,
                    }
                    impl _vakto::Serialize for __SerializeWith {
                        fn serialize<__S>(&self, __s: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
                        where
                            __S: _vakto::Serializer,
                        {
                            ser_unit(__s)
                        }
                    }
                    &__SerializeWith { values: (), phantom: _vakto::export::PhantomData::<External>, }
                },),
                External::Newtype(ref __field0) => _vakto::Serializer::serialize_newtype_variant(__serializer, "External", 2u32, "Newtype", {
                    struct __SerializeWith<'__a> {
                        values: (&'__a u8,),
                        phantom: _vakto::export::PhantomData<External>,
                    }
                    impl<'__a> _vakto::Serialize for __SerializeWith<'__a> {
                        fn serialize<__S>(&self, __s: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
                        where
                            __S: _vakto::Serializer,
                        {
                            ser_f(self.values.0, __s)
                        }
                    }
                    &__SerializeWith {
                        values: (__field0,),
                        phantom: _vakto::export::PhantomData::<External>,
                    }
                },),
            }
        }
    }
};
// == line 17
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
    impl _vakto::Serialize for Internal {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            match *self {
                Internal::Skipped(ref __field0) => {
                    let mut __struct = try!(_vakto::Serializer::serialize_struct(__serializer, "Internal", 1));
                    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __struct, "t", "Skipped"));
                    _vakto::ser::SerializeStruct::end(__struct)
                }
                Internal::Newtype(ref __field0) => _vakto::private::ser::serialize_tagged_newtype(__serializer, "Internal", "Newtype", "t", "renamed", __field0,),
                Internal::Struct { ref a } => {
                    let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "Internal", 1 + 1,));
                    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "t", "Struct",));
                    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "a", a));
                    _vakto::ser::SerializeStruct::end(__vakto_state)
                }
            }
        }
    }
};
// == line 25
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
    impl _vakto::Serialize for Adjacent {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            match *self {
                Adjacent::Skipped(ref __field0) => {
                    let mut __struct = try!(_vakto::Serializer::serialize_struct(__serializer, "Adjacent", 1));
                    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __struct, "t", "Skipped"));
                    _vakto::ser::SerializeStruct::end(__struct)
                }
                Adjacent::Unit => {
                    struct __AdjacentlyTagged {
                        data: (),
                        phantom: _vakto::export::PhantomData<Adjacent>,
                    }
                    impl _vakto::Serialize for __AdjacentlyTagged {
                        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
                        where
                            __S: _vakto::Serializer,
                        {
                            #[allow(unused_variables)]
                            let () = self.data;
                            _vakto::Serialize::serialize({
                                struct __SerializeWith {
                                    values: (),
                                    phantom: _vakto::export::PhantomData<Adjacent>,
                                }
                                impl _vakto::Serialize for __SerializeWith {
                                    fn serialize<__S>(&self, __s: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
                                    where
                                        __S: _vakto::Serializer,
                                    {
                                        ser_unit(__s)
                                    }
                                }
                                &__SerializeWith { values: (), phantom: _vakto::export::PhantomData::<Adjacent>, }
                            }, __serializer)
                        }
                    }
                    let mut __struct = try!(_vakto::Serializer::serialize_struct(__serializer, "Adjacent", 2));
                    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __struct, "t", "Unit"));
                    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __struct, "c", &__AdjacentlyTagged { data: (), phantom: _vakto::export::PhantomData::<Adjacent>, }));
                    _vakto::ser::SerializeStruct::end(__struct)
                }
                Adjacent::Newtype(ref __field0) => {
                    let mut __struct = try!(_vakto::Serializer::serialize_struct(__serializer, "Adjacent", 2));
                    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __struct, "t", "Newtype"));
                    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __struct, "c", __field0));
                    _vakto::ser::SerializeStruct::end(__struct)
                }
                Adjacent::Tuple(ref __field0, ref __field1) => {
                    struct __AdjacentlyTagged<'__a> {
                        data: (&'__a u8, &'__a u16,),
                        phantom: _vakto::export::PhantomData<Adjacent>,
                    }
                    impl<'__a> _vakto::Serialize for __AdjacentlyTagged<'__a> {
                        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
                        where
                            __S: _vakto::Serializer,
                        {
                            #[allow(unused_variables)]
                            let (__field0, __field1,) = self.data;
                            let mut __vakto_state = try!(_vakto::Serializer::serialize_tuple(__serializer, 2));
                            try!(_vakto::ser::SerializeTuple::serialize_element(&mut __vakto_state, __field0));
                            try!(_vakto::ser::SerializeTuple::serialize_element(&mut __vakto_state, __field1));
                            _vakto::ser::SerializeTuple::end(__vakto_state)
                        }
                    }
                    let mut __struct = try!(_vakto::Serializer::serialize_struct(__serializer, "Adjacent", 2));
                    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __struct, "t", "Tuple"));
                    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __struct, "c", &__AdjacentlyTagged {
                        data: (__field0, __field1,),
                        phantom: _vakto::export::PhantomData::<Adjacent>,
                    }));
                    _vakto::ser::SerializeStruct::end(__struct)
                }
                Adjacent::Struct { ref a } => {
                    struct __AdjacentlyTagged<'__a> {
                        data: (&'__a u8,),
                        phantom: _vakto::export::PhantomData<Adjacent>,
                    }
                    impl<'__a> _vakto::Serialize for __AdjacentlyTagged<'__a> {
                        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
                        where
                            __S: _vakto::Serializer,
                        {
                            #[allow(unused_variables)]
                            let (a,) = self.data;
                            let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "S", 1,));
                            try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "a", a));
                            _vakto::ser::SerializeStruct::end(__vakto_state)
                        }
                    }
                    let mut __struct = try!(_vakto::Serializer::serialize_struct(__serializer, "Adjacent", 2));
                    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __struct, "t", "S"));
                    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __struct, "c", &__AdjacentlyTagged { data: (a,), phantom: _vakto::export::PhantomData::<Adjacent>, }));
                    _vakto::ser::SerializeStruct::end(__struct)
                }
            }
        }
    }
};
// == line 36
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
    impl _vakto::Serialize for Untagged {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            match *self {
                Untagged::Skipped(ref __field0) => _vakto::Serializer::serialize_unit(__serializer),
                Untagged::Unit => _vakto::Serializer::serialize_unit(__serializer),
                Untagged::Struct { ref a } => {
                    let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "Untagged", 1,));
                    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "a", a));
                    _vakto::ser::SerializeStruct::end(__vakto_state)
                }
            }
        }
    }
};
// == line 43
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
    impl _vakto::Serialize for RenamedContainer {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            match *self {
                RenamedContainer::A => _vakto::export::Err(_vakto::ser::Error::custom("the enum variant RenamedContainer::A cannot be serialized")),
                RenamedContainer::B { ref a } => {
                    let mut __vakto_state = try!(_vakto::Serializer::serialize_struct_variant(__serializer, "Renamed", 1u32, "B", 1,));
                    try!(_vakto::ser::SerializeStructVariant::serialize_field(&mut __vakto_state, "a", a));
                    _vakto::ser::SerializeStructVariant::end(__vakto_state)
                }
            }
        }
    }
};
