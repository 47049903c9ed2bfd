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
    impl _vakto::Serialize for Tuples {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            match *self {
                Tuples::AllSkipped(ref __field0, ref __field1) => {
                    let __vakto_state = try!(_vakto::Serializer::serialize_tuple_variant(__serializer, "Tuples", 0u32, "AllSkipped", 0));
                    _vakto::ser::SerializeTupleVariant::end(__vakto_state)
                }
                Tuples::Three(ref __field0, ref __field1, ref __field2) => {
                    let mut __vakto_state = try!(_vakto::Serializer::serialize_tuple_variant(__serializer, "Tuples", 1u32, "Three", {
                        let mut __vakto_len = 1;
                        __vakto_len += if is_zero(__field2) { 0 } else { 1 };
                        __vakto_len
                    }));
                    try!(_vakto::ser::SerializeTupleVariant::serialize_field(&mut __vakto_state, __field0));
                    if !is_zero(__field2) {
                        try!(_vakto::ser::SerializeTupleVariant::serialize_field(&mut __vakto_state, __field2));
                    }
                    _vakto::ser::SerializeTupleVariant::end(__vakto_state)
                }
            }
        }
    }
};
// == line 6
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
                Internal::Two { ref a, ref b } => {
                    let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "Internal", 2 + 1,));
                    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "t", "Two",));
                    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "a", a));
                    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "b", b));
                    _vakto::ser::SerializeStruct::end(__vakto_state)
                }
                Internal::FlatSkipped { ref m } => {
                    let mut __vakto_state = try!(_vakto::Serializer::serialize_map(__serializer, _vakto::export::None));
                    try!(_vakto::ser::SerializeMap::serialize_entry(&mut __vakto_state, "t", "FlatSkipped",));
                    _vakto::ser::SerializeMap::end(__vakto_state)
                }
                Internal::Flat { ref a, ref m } => {
                    let mut __vakto_state = try!(_vakto::Serializer::serialize_map(__serializer, _vakto::export::None));
                    try!(_vakto::ser::SerializeMap::serialize_entry(&mut __vakto_state, "t", "Flat",));
                    try!(_vakto::ser::SerializeMap::serialize_entry(&mut __vakto_state, "a", a));
                    try!(_vakto::Serialize::serialize(&m, _vakto::private::ser::FlatMapSerializer(&mut __vakto_state)));
                    _vakto::ser::SerializeMap::end(__vakto_state)
                }
            }
        }
    }
};
// == line 20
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
                            let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "Struct", 1,));
                            try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "a", a));
                            _vakto::ser::SerializeStruct::end(__vakto_state)
                        }
                    }
                    let mut __struct = try!(_vakto::Serializer::serialize_struct(__serializer, "Adjacent", 2));
                    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __struct, "t", "Struct"));
                    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __struct, "c", &__AdjacentlyTagged { data: (a,), phantom: _vakto::export::PhantomData::<Adjacent>, }));
                    _vakto::ser::SerializeStruct::end(__struct)
                }
                Adjacent::Flat { ref m } => {
                    struct __AdjacentlyTagged<'__a> {
                        data: (&'__a Map,),
                        phantom: _vakto::export::PhantomData<Adjacent>,
                    }
                    impl<'__a> _vakto::Serialize for __AdjacentlyTagged<'__a> {
                        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
                        where
                            __S: _vakto::Serializer,
                        {
                            #[allow(unused_variables)]
                            let (m,) = self.data;
                            let mut __vakto_state = try!(_vakto::Serializer::serialize_map(__serializer, _vakto::export::None));
                            try!(_vakto::Serialize::serialize(&m, _vakto::private::ser::FlatMapSerializer(&mut __vakto_state)));
                            _vakto::ser::SerializeMap::end(__vakto_state)
                        }
                    }
                    let mut __struct = try!(_vakto::Serializer::serialize_struct(__serializer, "Adjacent", 2));
                    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __struct, "t", "Flat"));
                    try!(_vakto::ser::SerializeStruct::serialize_field(&mut __struct, "c", &__AdjacentlyTagged { data: (m,), phantom: _vakto::export::PhantomData::<Adjacent>, }));
                    _vakto::ser::SerializeStruct::end(__struct)
                }
            }
        }
    }
};
// == line 29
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
                Untagged::Tuple(ref __field0, ref __field1) => {
                    let mut __vakto_state = try!(_vakto::Serializer::serialize_tuple(__serializer, 2));
                    try!(_vakto::ser::SerializeTuple::serialize_element(&mut __vakto_state, __field0));
                    try!(_vakto::ser::SerializeTuple::serialize_element(&mut __vakto_state, __field1));
                    _vakto::ser::SerializeTuple::end(__vakto_state)
                }
                Untagged::Flat { ref m } => {
                    let mut __vakto_state = try!(_vakto::Serializer::serialize_map(__serializer, _vakto::export::None));
                    try!(_vakto::Serialize::serialize(&m, _vakto::private::ser::FlatMapSerializer(&mut __vakto_state)));
                    _vakto::ser::SerializeMap::end(__vakto_state)
                }
            }
        }
    }
};
// == line 38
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
    impl<'a, T> _vakto::Serialize for External<'a, T>
    where
        T: _vakto::Serialize
    {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            match *self {
                External::Flat { ref a, ref skipped, ref m } => {
                    struct __EnumFlatten<'__a, 'a: '__a, T: '__a>
                    where
                        T: _vakto::Serialize
                    {
                        data: (&'__a &'a T, &'__a u8, &'__a Map,),
                        phantom: _vakto::export::PhantomData<External<'a, T> >,
                    }
                    impl<'__a, 'a: '__a, T: '__a> _vakto::Serialize for __EnumFlatten<'__a, 'a, T>
                    where
                        T: _vakto::Serialize
                    {
                        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
                        where
                            __S: _vakto::Serializer,
                        {
                            #[allow(unused_variables)]
                            let (a, skipped, m,) = self.data;
                            let mut __vakto_state = try!(_vakto::Serializer::serialize_map(__serializer, _vakto::export::None));
                            try!(_vakto::ser::SerializeMap::serialize_entry(&mut __vakto_state, "a", a));
                            try!(_vakto::Serialize::serialize(&m, _vakto::private::ser::FlatMapSerializer(&mut __vakto_state)));
                            _vakto::ser::SerializeMap::end(__vakto_state)
                        }
                    }
                    _vakto::Serializer::serialize_newtype_variant(__serializer, "External", 0u32, "Flat", &__EnumFlatten {
                        data: (a, skipped, m,),
                        phantom: _vakto::export::PhantomData::<External<'a, T> >,
                    })
                }
            }
        }
    }
};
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
    impl _vakto::Serialize for ExternalNoGenerics {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            match *self {
                ExternalNoGenerics::Flat { ref m } => {
                    struct __EnumFlatten<'__a> {
                        data: (&'__a Map,),
                        phantom: _vakto::export::PhantomData<ExternalNoGenerics>,
                    }
                    impl<'__a> _vakto::Serialize for __EnumFlatten<'__a> {
                        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
                        where
                            __S: _vakto::Serializer,
                        {
                            #[allow(unused_variables)]
                            let (m,) = self.data;
                            let mut __vakto_state = try!(_vakto::Serializer::serialize_map(__serializer, _vakto::export::None));
                            try!(_vakto::Serialize::serialize(&m, _vakto::private::ser::FlatMapSerializer(&mut __vakto_state)));
                            _vakto::ser::SerializeMap::end(__vakto_state)
                        }
                    }
                    _vakto::Serializer::serialize_newtype_variant(__serializer, "ExternalNoGenerics", 0u32, "Flat", &__EnumFlatten {
                        data: (m,),
                        phantom: _vakto::export::PhantomData::<ExternalNoGenerics>,
                    })
                }
            }
        }
    }
};
