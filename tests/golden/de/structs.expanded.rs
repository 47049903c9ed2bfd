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
    impl<'de> _vakto::Deserialize<'de> for Unit {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            struct __Visitor;
            impl<'de> _vakto::de::Visitor<'de> for __Visitor {
                type Value = Unit;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "unit struct Unit")
                }
                #[inline]
                fn visit_unit<__E>(self) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    _vakto::export::Ok(Unit)
                }
            }
            _vakto::Deserializer::deserialize_unit_struct(__deserializer, "Unit", __Visitor)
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
    impl<'de> _vakto::Deserialize<'de> for RenamedUnit {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            struct __Visitor;
            impl<'de> _vakto::de::Visitor<'de> for __Visitor {
                type Value = RenamedUnit;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "unit struct RenamedUnit")
                }
                #[inline]
                fn visit_unit<__E>(self) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    _vakto::export::Ok(RenamedUnit)
                }
            }
            _vakto::Deserializer::deserialize_unit_struct(__deserializer, "u", __Visitor)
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
    impl<'de> _vakto::Deserialize<'de> for Newtype {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            struct __Visitor<'de> {
                marker: _vakto::export::PhantomData<Newtype>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = Newtype;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "tuple struct Newtype")
                }
                #[inline]
                fn visit_newtype_struct<__E>(self, __e: __E) -> _vakto::export::Result<Self::Value, __E::Error>
                where
                    __E: _vakto::Deserializer<'de>,
                {
                    let __field0: i32 = try!(<i32 as _vakto::Deserialize>::deserialize(__e));
                    _vakto::export::Ok(Newtype(__field0))
                }
                #[inline]
                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    let __field0 = match try!(_vakto::de::SeqAccess::next_element::<i32>(&mut __seq)) {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"tuple struct Newtype with 1 element"));
                        }
                    };
                    _vakto::export::Ok(Newtype(__field0))
                }
            }
            _vakto::Deserializer::deserialize_newtype_struct(__deserializer, "Newtype", __Visitor {
                marker: _vakto::export::PhantomData::<Newtype>,
                lifetime: _vakto::export::PhantomData,
            })
        }
    }
};
// == line 8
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
    impl<'de> _vakto::Deserialize<'de> for NewtypeSkipped {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            struct __Visitor<'de> {
                marker: _vakto::export::PhantomData<NewtypeSkipped>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = NewtypeSkipped;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "tuple struct NewtypeSkipped")
                }
                #[inline]
                fn visit_newtype_struct<__E>(self, __e: __E) -> _vakto::export::Result<Self::Value, __E::Error>
                where
                    __E: _vakto::Deserializer<'de>,
                {
                    let __field0: i32 = {
                        let _ = try!(<_vakto::de::IgnoredAny as _vakto::Deserialize>::deserialize(__e));
                        _vakto::export::Default::default()
                    };
                    _vakto::export::Ok(NewtypeSkipped(__field0))
                }
                #[inline]
                fn visit_seq<__A>(self, _: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    let __field0 = _vakto::export::Default::default();
                    _vakto::export::Ok(NewtypeSkipped(__field0))
                }
            }
            _vakto::Deserializer::deserialize_newtype_struct(__deserializer, "NewtypeSkipped", __Visitor {
                marker: _vakto::export::PhantomData::<NewtypeSkipped>,
                lifetime: _vakto::export::PhantomData,
            })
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
    impl<'de> _vakto::Deserialize<'de> for Tuple {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            struct __Visitor<'de> {
                marker: _vakto::export::PhantomData<Tuple>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = Tuple;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "tuple struct Tuple")
                }
                #[inline]
                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    let __field0 = match try!(_vakto::de::SeqAccess::next_element::<i32>(&mut __seq)) {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"tuple struct Tuple with 2 elements"));
                        }
                    };
                    let __field1 = _vakto::export::Default::default();
                    let __field2 = match try!(_vakto::de::SeqAccess::next_element::<i32>(&mut __seq)) {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            _vakto::export::Default::default()
                        }
                    };
                    _vakto::export::Ok(Tuple(__field0, __field1, __field2))
                }
            }
            _vakto::Deserializer::deserialize_tuple_struct(__deserializer, "Tuple", 3usize, __Visitor {
                marker: _vakto::export::PhantomData::<Tuple>,
                lifetime: _vakto::export::PhantomData,
            })
        }
    }
};
// == line 12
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
    impl<'de> _vakto::Deserialize<'de> for Empty {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            struct __Visitor<'de> {
                marker: _vakto::export::PhantomData<Empty>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = Empty;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "tuple struct Empty")
                }
                #[inline]
                fn visit_seq<__A>(self, _: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    _vakto::export::Ok(Empty())
                }
            }
            _vakto::Deserializer::deserialize_tuple_struct(__deserializer, "Empty", 0usize, __Visitor {
                marker: _vakto::export::PhantomData::<Empty>,
                lifetime: _vakto::export::PhantomData,
            })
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
    #[automatically_derived]
    impl<'de> _vakto::Deserialize<'de> for Named {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            #[allow(non_camel_case_types)]
            enum __Field {
                __field0,
                __field2,
                __ignore,
            }
            struct __FieldVisitor;
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "field identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        0u64 => _vakto::export::Ok(__Field::__field0),
                        1u64 => _vakto::export::Ok(__Field::__field2),
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"field index 0 <= i < 2",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "a" => _vakto::export::Ok(__Field::__field0),
                        "see" => _vakto::export::Ok(__Field::__field2),
                        "x" => _vakto::export::Ok(__Field::__field2),
                        _ => {
                            _vakto::export::Ok(__Field::__ignore)
                        }
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        b"a" => _vakto::export::Ok(__Field::__field0),
                        b"see" => _vakto::export::Ok(__Field::__field2),
                        b"x" => _vakto::export::Ok(__Field::__field2),
                        _ => {
                            _vakto::export::Ok(__Field::__ignore)
                        }
                    }
                }
            }
            impl<'de> _vakto::Deserialize<'de> for __Field {
                #[inline]
                fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
                where
                    __D: _vakto::Deserializer<'de>,
                {
                    _vakto::Deserializer::deserialize_identifier(__deserializer, __FieldVisitor)
                }
            }
            struct __Visitor<'de> {
                marker: _vakto::export::PhantomData<Named>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = Named;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "struct Named")
                }
                #[inline]
                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    let __field0 = match try!(_vakto::de::SeqAccess::next_element::<i32>(&mut __seq)) {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"struct Named with 2 elements"));
                        }
                    };
                    let __field1 = _vakto::export::Default::default();
                    let __field2 = match try!(_vakto::de::SeqAccess::next_element::<String>(&mut __seq)) {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            return _vakto::export::Err(_vakto::de::Error::invalid_length(1usize, &"struct Named with 2 elements"));
                        }
                    };
                    _vakto::export::Ok(Named { a: __field0, b: __field1, c: __field2 })
                }
                #[inline]
                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::MapAccess<'de>,
                {
                    let mut __field0: _vakto::export::Option<i32> = _vakto::export::None;
                    let mut __field2: _vakto::export::Option<String> = _vakto::export::None;
                    while let _vakto::export::Some(__key) = try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                        match __key {
                            __Field::__field0 => {
                                if _vakto::export::Option::is_some(&__field0) {
                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("a"));
                                }
                                __field0 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::<i32>(&mut __map)));
                            }
                            __Field::__field2 => {
                                if _vakto::export::Option::is_some(&__field2) {
                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("see"));
                                }
                                __field2 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::<String>(&mut __map)));
                            }
                            _ => {
                                let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                            }
                        }
                    }
                    let __field0 = match __field0 {
                        _vakto::export::Some(__field0) => __field0,
                        _vakto::export::None => try!(_vakto::private::de::missing_field("a")),
                    };
                    let __field2 = match __field2 {
                        _vakto::export::Some(__field2) => __field2,
                        _vakto::export::None => try!(_vakto::private::de::missing_field("see")),
                    };
                    _vakto::export::Ok(Named { a: __field0, b: _vakto::export::Default::default(), c: __field2 })
                }
            }
            const __FIELDS: &'static [&'static str] = &["a", "see"];
            _vakto::Deserializer::deserialize_struct(__deserializer, "T", __FIELDS, __Visitor {
                marker: _vakto::export::PhantomData::<Named>,
                lifetime: _vakto::export::PhantomData,
            })
        }
    }
};
// == line 23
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
    impl<'de> _vakto::Deserialize<'de> for Braces {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            #[allow(non_camel_case_types)]
            enum __Field {
                __ignore,
            }
            struct __FieldVisitor;
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "field identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"field index 0 <= i < 0",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        _ => {
                            _vakto::export::Ok(__Field::__ignore)
                        }
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        _ => {
                            _vakto::export::Ok(__Field::__ignore)
                        }
                    }
                }
            }
            impl<'de> _vakto::Deserialize<'de> for __Field {
                #[inline]
                fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
                where
                    __D: _vakto::Deserializer<'de>,
                {
                    _vakto::Deserializer::deserialize_identifier(__deserializer, __FieldVisitor)
                }
            }
            struct __Visitor<'de> {
                marker: _vakto::export::PhantomData<Braces>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = Braces;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "struct Braces")
                }
                #[inline]
                fn visit_seq<__A>(self, _: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    _vakto::export::Ok(Braces {})
                }
                #[inline]
                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::MapAccess<'de>,
                {
                    while let _vakto::export::Some(__key) = try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                        match __key {
                            _ => {
                                let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                            }
                        }
                    }
                    _vakto::export::Ok(Braces {})
                }
            }
            const __FIELDS: &'static [&'static str] = &[];
            _vakto::Deserializer::deserialize_struct(__deserializer, "Braces", __FIELDS, __Visitor {
                marker: _vakto::export::PhantomData::<Braces>,
                lifetime: _vakto::export::PhantomData,
            })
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
    impl<'de> _vakto::Deserialize<'de> for Strict
    where
        Strict< > : _vakto::export::Default
    {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            #[allow(non_camel_case_types)]
            enum __Field {}
            struct __FieldVisitor;
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "field identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"field index 0 <= i < 0",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        _ => {
                            _vakto::export::Err(_vakto::de::Error::unknown_field(__value, __FIELDS))
                        }
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        _ => {
                            let __value = &_vakto::export::from_utf8_lossy(__value);
                            _vakto::export::Err(_vakto::de::Error::unknown_field(__value, __FIELDS))
                        }
                    }
                }
            }
            impl<'de> _vakto::Deserialize<'de> for __Field {
                #[inline]
                fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
                where
                    __D: _vakto::Deserializer<'de>,
                {
                    _vakto::Deserializer::deserialize_identifier(__deserializer, __FieldVisitor)
                }
            }
            struct __Visitor<'de>
            where
                Strict< > : _vakto::export::Default
            {
                marker: _vakto::export::PhantomData<Strict>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de>
            where
                Strict< > : _vakto::export::Default
            {
                type Value = Strict;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "struct Strict")
                }
                #[inline]
                fn visit_seq<__A>(self, _: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    let __default: Self::Value = _vakto::export::Default::default();
                    let __field0 = __default.a;
                    _vakto::export::Ok(Strict { a: __field0 })
                }
                #[inline]
                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::MapAccess<'de>,
                {
                    _vakto::export::Option::map(try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)), |__impossible| match __impossible {});
                    let __default: Self::Value = _vakto::export::Default::default();
                    _vakto::export::Ok(Strict { a: __default.a })
                }
            }
            const __FIELDS: &'static [&'static str] = &[];
            _vakto::Deserializer::deserialize_struct(__deserializer, "Strict", __FIELDS, __Visitor {
                marker: _vakto::export::PhantomData::<Strict>,
                lifetime: _vakto::export::PhantomData,
            })
        }
    }
};
// == line 31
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
    impl<'de, M> _vakto::Deserialize<'de> for Flat<M>
    where
        M: _vakto::Deserialize<'de>
    {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            #[allow(non_camel_case_types)]
            enum __Field<'de> {
                __field0,
                __other(_vakto::private::de::Content<'de>),
            }
            struct __FieldVisitor;
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor {
                type Value = __Field<'de> ;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "field identifier")
                }
                fn visit_bool<__E>(self, __value: bool) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    _vakto::export::Ok(__Field::__other(_vakto::private::de::Content::Bool(__value)))
                }
                fn visit_i8<__E>(self, __value: i8) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    _vakto::export::Ok(__Field::__other(_vakto::private::de::Content::I8(__value)))
                }
                fn visit_i16<__E>(self, __value: i16) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    _vakto::export::Ok(__Field::__other(_vakto::private::de::Content::I16(__value)))
                }
                fn visit_i32<__E>(self, __value: i32) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    _vakto::export::Ok(__Field::__other(_vakto::private::de::Content::I32(__value)))
                }
                fn visit_i64<__E>(self, __value: i64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    _vakto::export::Ok(__Field::__other(_vakto::private::de::Content::I64(__value)))
                }
                fn visit_u8<__E>(self, __value: u8) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    _vakto::export::Ok(__Field::__other(_vakto::private::de::Content::U8(__value)))
                }
                fn visit_u16<__E>(self, __value: u16) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    _vakto::export::Ok(__Field::__other(_vakto::private::de::Content::U16(__value)))
                }
                fn visit_u32<__E>(self, __value: u32) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    _vakto::export::Ok(__Field::__other(_vakto::private::de::Content::U32(__value)))
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    _vakto::export::Ok(__Field::__other(_vakto::private::de::Content::U64(__value)))
                }
                fn visit_f32<__E>(self, __value: f32) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    _vakto::export::Ok(__Field::__other(_vakto::private::de::Content::F32(__value)))
                }
                fn visit_f64<__E>(self, __value: f64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    _vakto::export::Ok(__Field::__other(_vakto::private::de::Content::F64(__value)))
                }
                fn visit_char<__E>(self, __value: char) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    _vakto::export::Ok(__Field::__other(_vakto::private::de::Content::Char(__value)))
                }
                fn visit_unit<__E>(self) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    _vakto::export::Ok(__Field::__other(_vakto::private::de::Content::Unit))
                }
                fn visit_borrowed_str<__E>(self, __value: &'de str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "a" => _vakto::export::Ok(__Field::__field0),
                        _ => {
                            let __value = _vakto::private::de::Content::Str(__value);
                            _vakto::export::Ok(__Field::__other(__value))
                        }
                    }
                }
                fn visit_borrowed_bytes<__E>(self, __value: &'de[u8]) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        b"a" => _vakto::export::Ok(__Field::__field0),
                        _ => {
                            let __value = _vakto::private::de::Content::Bytes(__value);
                            _vakto::export::Ok(__Field::__other(__value))
                        }
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "a" => _vakto::export::Ok(__Field::__field0),
                        _ => {
                            let __value = _vakto::private::de::Content::String(_vakto::export::ToString::to_string(__value));
                            _vakto::export::Ok(__Field::__other(__value))
                        }
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        b"a" => _vakto::export::Ok(__Field::__field0),
                        _ => {
                            let __value = _vakto::private::de::Content::ByteBuf(__value.to_vec());
                            _vakto::export::Ok(__Field::__other(__value))
                        }
                    }
                }
            }
            impl<'de> _vakto::Deserialize<'de> for __Field<'de> {
                #[inline]
                fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
                where
                    __D: _vakto::Deserializer<'de>,
                {
                    _vakto::Deserializer::deserialize_identifier(__deserializer, __FieldVisitor)
                }
            }
            struct __Visitor<'de, M>
            where
                M: _vakto::Deserialize<'de>
            {
                marker: _vakto::export::PhantomData<Flat<M> >,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de, M> _vakto::de::Visitor<'de> for __Visitor<'de, M>
            where
                M: _vakto::Deserialize<'de>
            {
                type Value = Flat<M> ;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "struct Flat")
                }
                #[inline]
                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::MapAccess<'de>,
                {
                    let mut __field0: _vakto::export::Option<i32> = _vakto::export::None;
                    let mut __collect = _vakto::private::de::FlatMapEntries::new();
                    while let _vakto::export::Some(__key) = try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                        match __key {
                            __Field::__field0 => {
                                if _vakto::export::Option::is_some(&__field0) {
                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("a"));
                                }
                                __field0 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::<i32>(&mut __map)));
                            }
                            __Field::__other(__name) => {
                                _vakto::private::de::FlatMapEntries::push(&mut __collect, __name, try!(_vakto::de::MapAccess::next_value(&mut __map)));
                            }
                        }
                    }
                    let __field0 = match __field0 {
                        _vakto::export::Some(__field0) => __field0,
                        _vakto::export::None => try!(_vakto::private::de::missing_field("a")),
                    };
                    let __field1: M = try!(_vakto::de::Deserialize::deserialize(_vakto::private::de::FlatMapDeserializer(&mut __collect, _vakto::export::PhantomData)));
                    if let _vakto::export::Some(__key) = _vakto::private::de::FlatMapEntries::unread_key(&__collect) {
                        if let _vakto::export::Some(__key) = _vakto::private::de::Content::as_str(__key) {
                            return _vakto::export::Err(_vakto::de::Error::custom(_vakto::export::format_args!("unknown field `{}`", &__key)));
                        } else {
                            return _vakto::export::Err(_vakto::de::Error::custom(_vakto::export::format_args!("unexpected map key")));
                        }
                    }
                    _vakto::export::Ok(Flat { a: __field0, rest: __field1 })
                }
            }
            _vakto::Deserializer::deserialize_map(__deserializer, __Visitor {
                marker: _vakto::export::PhantomData::<Flat<M> >,
                lifetime: _vakto::export::PhantomData,
            })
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
    impl<'de> _vakto::Deserialize<'de> for With {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            #[allow(non_camel_case_types)]
            enum __Field {
                __field0,
                __field1,
                __ignore,
            }
            struct __FieldVisitor;
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "field identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        0u64 => _vakto::export::Ok(__Field::__field0),
                        1u64 => _vakto::export::Ok(__Field::__field1),
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"field index 0 <= i < 2",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "a" => _vakto::export::Ok(__Field::__field0),
                        "b" => _vakto::export::Ok(__Field::__field1),
                        _ => {
                            _vakto::export::Ok(__Field::__ignore)
                        }
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        b"a" => _vakto::export::Ok(__Field::__field0),
                        b"b" => _vakto::export::Ok(__Field::__field1),
                        _ => {
                            _vakto::export::Ok(__Field::__ignore)
                        }
                    }
                }
            }
            impl<'de> _vakto::Deserialize<'de> for __Field {
                #[inline]
                fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
                where
                    __D: _vakto::Deserializer<'de>,
                {
                    _vakto::Deserializer::deserialize_identifier(__deserializer, __FieldVisitor)
                }
            }
            struct __Visitor<'de> {
                marker: _vakto::export::PhantomData<With>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = With;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "struct With")
                }
                #[inline]
                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    let __field0 = match {
                        struct __DeserializeWith<'de> {
                            value: u32,
                            phantom: _vakto::export::PhantomData<With>,
                            lifetime: _vakto::export::PhantomData<& 'de()>,
                        }
                        impl<'de> _vakto::Deserialize<'de> for __DeserializeWith<'de> {
                            fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
                            where
                                __D: _vakto::Deserializer<'de>,
                            {
                                _vakto::export::Ok(__DeserializeWith {
                                    value: try!(f(__deserializer)),
                                    phantom: _vakto::export::PhantomData,
                                    lifetime: _vakto::export::PhantomData,
                                })
                            }
                        }
                        _vakto::export::Option::map(try!(_vakto::de::SeqAccess::next_element::<__DeserializeWith<'de> >(&mut __seq)), |__wrap| __wrap.value)
                    }
                    {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"struct With with 2 elements"));
                        }
                    };
                    let __field1 = match {
                        struct __DeserializeWith<'de> {
                            value: u32,
                            phantom: _vakto::export::PhantomData<With>,
                            lifetime: _vakto::export::PhantomData<& 'de()>,
                        }
                        impl<'de> _vakto::Deserialize<'de> for __DeserializeWith<'de> {
                            fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
                            where
                                __D: _vakto::Deserializer<'de>,
                            {
                                _vakto::export::Ok(__DeserializeWith {
                                    value: try!(f(__deserializer)),
                                    phantom: _vakto::export::PhantomData,
                                    lifetime: _vakto::export::PhantomData,
                                })
                            }
                        }
                        _vakto::export::Option::map(try!(_vakto::de::SeqAccess::next_element::<__DeserializeWith<'de> >(&mut __seq)), |__wrap| __wrap.value)
                    }
                    {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            g()
                        }
                    };
                    _vakto::export::Ok(With { a: __field0, b: __field1 })
                }
                #[inline]
                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::MapAccess<'de>,
                {
                    let mut __field0: _vakto::export::Option<u32> = _vakto::export::None;
                    let mut __field1: _vakto::export::Option<u32> = _vakto::export::None;
                    while let _vakto::export::Some(__key) = try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                        match __key {
                            __Field::__field0 => {
                                if _vakto::export::Option::is_some(&__field0) {
                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("a"));
                                }
                                __field0 = _vakto::export::Some({
                                    struct __DeserializeWith<'de> {
                                        value: u32,
                                        phantom: _vakto::export::PhantomData<With>,
                                        lifetime: _vakto::export::PhantomData<& 'de()>,
                                    }
                                    impl<'de> _vakto::Deserialize<'de> for __DeserializeWith<'de> {
                                        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
                                        where
                                            __D: _vakto::Deserializer<'de>,
                                        {
                                            _vakto::export::Ok(__DeserializeWith {
                                                value: try!(f(__deserializer)),
                                                phantom: _vakto::export::PhantomData,
                                                lifetime: _vakto::export::PhantomData,
                                            })
                                        }
                                    }
                                    match _vakto::de::MapAccess::next_value::<__DeserializeWith<'de> >(&mut __map) {
                                        _vakto::export::Ok(__wrapper) => __wrapper.value,
                                        _vakto::export::Err(__err) => {
                                            return _vakto::export::Err(__err);
                                        }
                                    }
                                });
                            }
                            __Field::__field1 => {
                                if _vakto::export::Option::is_some(&__field1) {
                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("b"));
                                }
                                __field1 = _vakto::export::Some({
                                    struct __DeserializeWith<'de> {
                                        value: u32,
                                        phantom: _vakto::export::PhantomData<With>,
                                        lifetime: _vakto::export::PhantomData<& 'de()>,
                                    }
                                    impl<'de> _vakto::Deserialize<'de> for __DeserializeWith<'de> {
                                        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
                                        where
                                            __D: _vakto::Deserializer<'de>,
                                        {
                                            _vakto::export::Ok(__DeserializeWith {
                                                value: try!(f(__deserializer)),
                                                phantom: _vakto::export::PhantomData,
                                                lifetime: _vakto::export::PhantomData,
                                            })
                                        }
                                    }
                                    match _vakto::de::MapAccess::next_value::<__DeserializeWith<'de> >(&mut __map) {
                                        _vakto::export::Ok(__wrapper) => __wrapper.value,
                                        _vakto::export::Err(__err) => {
                                            return _vakto::export::Err(__err);
                                        }
                                    }
                                });
                            }
                            _ => {
                                let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                            }
                        }
                    }
                    let __field0 = match __field0 {
                        _vakto::export::Some(__field0) => __field0,
                        _vakto::export::None => return _vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field("a")),
                    };
                    let __field1 = match __field1 {
                        _vakto::export::Some(__field1) => __field1,
                        _vakto::export::None => g(),
                    };
                    _vakto::export::Ok(With { a: __field0, b: __field1 })
                }
            }
            const __FIELDS: &'static [&'static str] = &["a", "b"];
            _vakto::Deserializer::deserialize_struct(__deserializer, "With", __FIELDS, __Visitor {
                marker: _vakto::export::PhantomData::<With>,
                lifetime: _vakto::export::PhantomData,
            })
        }
    }
};
// == line 45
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
    impl<'de> L {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<R, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            match _vakto::export::None::<L> {
                _vakto::export::Some(L { a: ref __v0 }) => {}
                _ => {}
            }
            #[allow(non_camel_case_types)]
            enum __Field {
                __field0,
                __ignore,
            }
            struct __FieldVisitor;
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "field identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        0u64 => _vakto::export::Ok(__Field::__field0),
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"field index 0 <= i < 1",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "a" => _vakto::export::Ok(__Field::__field0),
                        _ => {
                            _vakto::export::Ok(__Field::__ignore)
                        }
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        b"a" => _vakto::export::Ok(__Field::__field0),
                        _ => {
                            _vakto::export::Ok(__Field::__ignore)
                        }
                    }
                }
            }
            impl<'de> _vakto::Deserialize<'de> for __Field {
                #[inline]
                fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
                where
                    __D: _vakto::Deserializer<'de>,
                {
                    _vakto::Deserializer::deserialize_identifier(__deserializer, __FieldVisitor)
                }
            }
            struct __Visitor<'de> {
                marker: _vakto::export::PhantomData<R>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = R;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "struct R")
                }
                #[inline]
                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    let __field0 = match try!(_vakto::de::SeqAccess::next_element::<u8>(&mut __seq)) {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"struct R with 1 element"));
                        }
                    };
                    _vakto::export::Ok(_vakto::export::Into::<R>::into(L { a: __field0 }))
                }
                #[inline]
                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::MapAccess<'de>,
                {
                    let mut __field0: _vakto::export::Option<u8> = _vakto::export::None;
                    while let _vakto::export::Some(__key) = try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                        match __key {
                            __Field::__field0 => {
                                if _vakto::export::Option::is_some(&__field0) {
                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("a"));
                                }
                                __field0 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::<u8>(&mut __map)));
                            }
                            _ => {
                                let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                            }
                        }
                    }
                    let __field0 = match __field0 {
                        _vakto::export::Some(__field0) => __field0,
                        _vakto::export::None => try!(_vakto::private::de::missing_field("a")),
                    };
                    _vakto::export::Ok(_vakto::export::Into::<R>::into(L { a: __field0 }))
                }
            }
            const __FIELDS: &'static [&'static str] = &["a"];
            _vakto::Deserializer::deserialize_struct(__deserializer, "L", __FIELDS, __Visitor {
                marker: _vakto::export::PhantomData::<R>,
                lifetime: _vakto::export::PhantomData,
            })
        }
    }
};
// == line 51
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
    impl<'de, T> GenericGetter<T>
    where
        T: _vakto::Deserialize<'de>
    {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<GR<T> , __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            match _vakto::export::None::<GenericGetter<T> > {
                _vakto::export::Some(GenericGetter { a: ref __v0 }) => {}
                _ => {}
            }
            #[allow(non_camel_case_types)]
            enum __Field {
                __field0,
                __ignore,
            }
            struct __FieldVisitor;
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "field identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        0u64 => _vakto::export::Ok(__Field::__field0),
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"field index 0 <= i < 1",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "a" => _vakto::export::Ok(__Field::__field0),
                        _ => {
                            _vakto::export::Ok(__Field::__ignore)
                        }
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        b"a" => _vakto::export::Ok(__Field::__field0),
                        _ => {
                            _vakto::export::Ok(__Field::__ignore)
                        }
                    }
                }
            }
            impl<'de> _vakto::Deserialize<'de> for __Field {
                #[inline]
                fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
                where
                    __D: _vakto::Deserializer<'de>,
                {
                    _vakto::Deserializer::deserialize_identifier(__deserializer, __FieldVisitor)
                }
            }
            struct __Visitor<'de, T>
            where
                T: _vakto::Deserialize<'de>
            {
                marker: _vakto::export::PhantomData<GR<T> >,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de, T> _vakto::de::Visitor<'de> for __Visitor<'de, T>
            where
                T: _vakto::Deserialize<'de>
            {
                type Value = GR<T> ;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "struct GR")
                }
                #[inline]
                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    let __field0 = match try!(_vakto::de::SeqAccess::next_element::<T>(&mut __seq)) {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"struct GR with 1 element"));
                        }
                    };
                    _vakto::export::Ok(_vakto::export::Into::<GR<T> >::into(GenericGetter { a: __field0 }))
                }
                #[inline]
                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::MapAccess<'de>,
                {
                    let mut __field0: _vakto::export::Option<T> = _vakto::export::None;
                    while let _vakto::export::Some(__key) = try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                        match __key {
                            __Field::__field0 => {
                                if _vakto::export::Option::is_some(&__field0) {
                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("a"));
                                }
                                __field0 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::<T>(&mut __map)));
                            }
                            _ => {
                                let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                            }
                        }
                    }
                    let __field0 = match __field0 {
                        _vakto::export::Some(__field0) => __field0,
                        _vakto::export::None => try!(_vakto::private::de::missing_field("a")),
                    };
                    _vakto::export::Ok(_vakto::export::Into::<GR<T> >::into(GenericGetter { a: __field0 }))
                }
            }
            const __FIELDS: &'static [&'static str] = &["a"];
            _vakto::Deserializer::deserialize_struct(__deserializer, "GenericGetter", __FIELDS, __Visitor {
                marker: _vakto::export::PhantomData::<GR<T> >,
                lifetime: _vakto::export::PhantomData,
            })
        }
    }
};
// == line 57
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
    impl<'de> _vakto::Deserialize<'de> for SkippedNotDe {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            struct __Visitor<'de> {
                marker: _vakto::export::PhantomData<SkippedNotDe>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = SkippedNotDe;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "tuple struct SkippedNotDe")
                }
                #[inline]
                fn visit_newtype_struct<__E>(self, __e: __E) -> _vakto::export::Result<Self::Value, __E::Error>
                where
                    __E: _vakto::Deserializer<'de>,
                {
                    let __field0: NotDe = {
                        let _ = try!(<_vakto::de::IgnoredAny as _vakto::Deserialize>::deserialize(__e));
                        _vakto::export::Default::default()
                    };
                    _vakto::export::Ok(SkippedNotDe(__field0))
                }
                #[inline]
                fn visit_seq<__A>(self, _: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    let __field0 = _vakto::export::Default::default();
                    _vakto::export::Ok(SkippedNotDe(__field0))
                }
            }
            _vakto::Deserializer::deserialize_newtype_struct(__deserializer, "SkippedNotDe", __Visitor {
                marker: _vakto::export::PhantomData::<SkippedNotDe>,
                lifetime: _vakto::export::PhantomData,
            })
        }
    }
};
// == line 59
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
    impl<'de, const N: usize> _vakto::Deserialize<'de> for Marker<N> {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            struct __Visitor<'de, const N: usize> {
                marker: _vakto::export::PhantomData<Marker<N> >,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de, const N: usize> _vakto::de::Visitor<'de> for __Visitor<'de, N> {
                type Value = Marker<N> ;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "unit struct Marker")
                }
                #[inline]
                fn visit_unit<__E>(self) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    _vakto::export::Ok(Marker)
                }
            }
            _vakto::Deserializer::deserialize_unit_struct(__deserializer, "Marker", __Visitor {
                marker: _vakto::export::PhantomData::<Marker<N> >,
                lifetime: _vakto::export::PhantomData,
            })
        }
    }
};
