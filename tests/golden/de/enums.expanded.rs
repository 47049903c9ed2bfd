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
    impl<'de> _vakto::Deserialize<'de> for E {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            #[allow(non_camel_case_types)]
            enum __Field {
                __field0,
                __field1,
                __field2,
            }
            struct __FieldVisitor;
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "variant identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        0u64 => _vakto::export::Ok(__Field::__field0),
                        1u64 => _vakto::export::Ok(__Field::__field1),
                        2u64 => _vakto::export::Ok(__Field::__field2),
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 3",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "A" => _vakto::export::Ok(__Field::__field0),
                        "B" => _vakto::export::Ok(__Field::__field1),
                        "C" => _vakto::export::Ok(__Field::__field2),
                        _ => {
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
                        }
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        b"A" => _vakto::export::Ok(__Field::__field0),
                        b"B" => _vakto::export::Ok(__Field::__field1),
                        b"C" => _vakto::export::Ok(__Field::__field2),
                        _ => {
                            let __value = &_vakto::export::from_utf8_lossy(__value);
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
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
                marker: _vakto::export::PhantomData<E>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = E;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "enum E")
                }
                fn visit_enum<__A>(self, __data: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::EnumAccess<'de>,
                {
                    match try!(_vakto::de::EnumAccess::variant(__data)) {
                        (__Field::__field0, __variant) => {
                            try!(_vakto::de::VariantAccess::unit_variant(__variant));
                            _vakto::export::Ok(E::A)
                        }
                        (__Field::__field1, __variant) => _vakto::export::Result::map(_vakto::de::VariantAccess::newtype_variant::<i32>(__variant), E::B),
                        (__Field::__field2, __variant) => {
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
                                        "x" => _vakto::export::Ok(__Field::__field0),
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
                                        b"x" => _vakto::export::Ok(__Field::__field0),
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
                                marker: _vakto::export::PhantomData<E>,
                                lifetime: _vakto::export::PhantomData<& 'de()>,
                            }
                            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                                type Value = E;
                                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                                    _vakto::export::Formatter::write_str(__formatter, "struct variant E::C")
                                }
                                #[inline]
                                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                                where
                                    __A: _vakto::de::SeqAccess<'de>,
                                {
                                    let __field0 = match try!(_vakto::de::SeqAccess::next_element::<i32>(&mut __seq)) {
                                        _vakto::export::Some(__value) => __value,
                                        _vakto::export::None => {
                                            return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"struct variant E::C with 1 element"));
                                        }
                                    };
                                    _vakto::export::Ok(E::C { x: __field0 })
                                }
                                #[inline]
                                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                                where
                                    __A: _vakto::de::MapAccess<'de>,
                                {
                                    let mut __field0: _vakto::export::Option<i32> = _vakto::export::None;
                                    while let _vakto::export::Some(__key) = try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                                        match __key {
                                            __Field::__field0 => {
                                                if _vakto::export::Option::is_some(&__field0) {
                                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("x"));
                                                }
                                                __field0 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::<i32>(&mut __map)));
                                            }
                                            _ => {
                                                let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                                            }
                                        }
                                    }
                                    let __field0 = match __field0 {
                                        _vakto::export::Some(__field0) => __field0,
                                        _vakto::export::None => try!(_vakto::private::de::missing_field("x")),
                                    };
                                    _vakto::export::Ok(E::C { x: __field0 })
                                }
                            }
                            const __FIELDS: &'static [&'static str] = &["x"];
                            _vakto::de::VariantAccess::struct_variant(__variant, __FIELDS, __Visitor {
                                marker: _vakto::export::PhantomData::<E>,
                                lifetime: _vakto::export::PhantomData,
                            })
                        }
                    }
                }
            }
            const __VARIANTS: &'static [&'static str] = &["A", "B", "C"];
            _vakto::Deserializer::deserialize_enum(__deserializer, "E", __VARIANTS, __Visitor {
                marker: _vakto::export::PhantomData::<E>,
                lifetime: _vakto::export::PhantomData,
            },)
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
    impl<'de> _vakto::Deserialize<'de> for Gaps {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            #[allow(non_camel_case_types)]
            enum __Field {
                __field0,
                __field2,
            }
            struct __FieldVisitor;
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "variant identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        0u64 => _vakto::export::Ok(__Field::__field0),
                        1u64 => _vakto::export::Ok(__Field::__field2),
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 2",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "A" => _vakto::export::Ok(__Field::__field0),
                        "C" => _vakto::export::Ok(__Field::__field2),
                        _ => {
                            _vakto::export::Ok(__Field::__field2)
                        }
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        b"A" => _vakto::export::Ok(__Field::__field0),
                        b"C" => _vakto::export::Ok(__Field::__field2),
                        _ => {
                            _vakto::export::Ok(__Field::__field2)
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
                marker: _vakto::export::PhantomData<Gaps>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = Gaps;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "enum Gaps")
                }
                fn visit_enum<__A>(self, __data: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::EnumAccess<'de>,
                {
                    match try!(_vakto::de::EnumAccess::variant(__data)) {
                        (__Field::__field0, __variant) => {
                            try!(_vakto::de::VariantAccess::unit_variant(__variant));
                            _vakto::export::Ok(Gaps::A)
                        }
                        (__Field::__field2, __variant) => {
                            try!(_vakto::de::VariantAccess::unit_variant(__variant));
                            _vakto::export::Ok(Gaps::C)
                        }
                    }
                }
            }
            const __VARIANTS: &'static [&'static str] = &["A", "C"];
            _vakto::Deserializer::deserialize_enum(__deserializer, "Gaps", __VARIANTS, __Visitor {
                marker: _vakto::export::PhantomData::<Gaps>,
                lifetime: _vakto::export::PhantomData,
            },)
        }
    }
};
// == line 15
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
            #[allow(non_camel_case_types)]
            enum __Field {}
            struct __FieldVisitor;
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "variant identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 0",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        _ => {
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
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
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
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
                marker: _vakto::export::PhantomData<Empty>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = Empty;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "enum Empty")
                }
                fn visit_enum<__A>(self, __data: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::EnumAccess<'de>,
                {
                    _vakto::export::Result::map(_vakto::de::EnumAccess::variant::<__Field>(__data), |(__impossible, _)| match __impossible {})
                }
            }
            const __VARIANTS: &'static [&'static str] = &[];
            _vakto::Deserializer::deserialize_enum(__deserializer, "Empty", __VARIANTS, __Visitor {
                marker: _vakto::export::PhantomData::<Empty>,
                lifetime: _vakto::export::PhantomData,
            },)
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
    impl<'de> _vakto::Deserialize<'de> for AllSkipped {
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
                    _vakto::export::Formatter::write_str(__formatter, "variant identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 0",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        _ => {
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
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
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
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
                marker: _vakto::export::PhantomData<AllSkipped>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = AllSkipped;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "enum AllSkipped")
                }
                fn visit_enum<__A>(self, __data: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::EnumAccess<'de>,
                {
                    _vakto::export::Result::map(_vakto::de::EnumAccess::variant::<__Field>(__data), |(__impossible, _)| match __impossible {})
                }
            }
            const __VARIANTS: &'static [&'static str] = &[];
            _vakto::Deserializer::deserialize_enum(__deserializer, "AllSkipped", __VARIANTS, __Visitor {
                marker: _vakto::export::PhantomData::<AllSkipped>,
                lifetime: _vakto::export::PhantomData,
            },)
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
    impl<'de> _vakto::Deserialize<'de> for Renamed {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            #[allow(non_camel_case_types)]
            enum __Field {
                __field0,
            }
            struct __FieldVisitor;
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "variant identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        0u64 => _vakto::export::Ok(__Field::__field0),
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 1",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "x" => _vakto::export::Ok(__Field::__field0),
                        "y" => _vakto::export::Ok(__Field::__field0),
                        _ => {
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
                        }
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        b"x" => _vakto::export::Ok(__Field::__field0),
                        b"y" => _vakto::export::Ok(__Field::__field0),
                        _ => {
                            let __value = &_vakto::export::from_utf8_lossy(__value);
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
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
                marker: _vakto::export::PhantomData<Renamed>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = Renamed;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "enum Renamed")
                }
                fn visit_enum<__A>(self, __data: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::EnumAccess<'de>,
                {
                    match try!(_vakto::de::EnumAccess::variant(__data)) {
                        (__Field::__field0, __variant) => {
                            try!(_vakto::de::VariantAccess::unit_variant(__variant));
                            _vakto::export::Ok(Renamed::A)
                        }
                    }
                }
            }
            const __VARIANTS: &'static [&'static str] = &["x"];
            _vakto::Deserializer::deserialize_enum(__deserializer, "Outer", __VARIANTS, __Visitor {
                marker: _vakto::export::PhantomData::<Renamed>,
                lifetime: _vakto::export::PhantomData,
            },)
        }
    }
};
// == line 28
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
    impl<'de> Local {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<m::Other, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            match _vakto::export::None::<Local> {
                _ => {}
            }
            match _vakto::export::None {
                _vakto::export::Some((__v0,)) => {
                    let _ = Local::A(__v0);
                }
                _ => {}
            }
            #[allow(non_camel_case_types)]
            enum __Field {
                __field0,
            }
            struct __FieldVisitor;
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "variant identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        0u64 => _vakto::export::Ok(__Field::__field0),
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 1",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "A" => _vakto::export::Ok(__Field::__field0),
                        _ => {
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
                        }
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        b"A" => _vakto::export::Ok(__Field::__field0),
                        _ => {
                            let __value = &_vakto::export::from_utf8_lossy(__value);
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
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
                marker: _vakto::export::PhantomData<m::Other>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = m::Other;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "enum Other")
                }
                fn visit_enum<__A>(self, __data: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::EnumAccess<'de>,
                {
                    match try!(_vakto::de::EnumAccess::variant(__data)) {
                        (__Field::__field0, __variant) => _vakto::export::Result::map(_vakto::de::VariantAccess::newtype_variant::<u8>(__variant), m::Other::A),
                    }
                }
            }
            const __VARIANTS: &'static [&'static str] = &["A"];
            _vakto::Deserializer::deserialize_enum(__deserializer, "Local", __VARIANTS, __Visitor {
                marker: _vakto::export::PhantomData::<m::Other>,
                lifetime: _vakto::export::PhantomData,
            },)
        }
    }
};
// == line 33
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
    impl<'de: 'a, 'a, T> _vakto::Deserialize<'de> for Borrowing<'a, T>
    where
        T: _vakto::Deserialize<'de>
    {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            #[allow(non_camel_case_types)]
            enum __Field {
                __field0,
                __field1,
            }
            struct __FieldVisitor;
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "variant identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        0u64 => _vakto::export::Ok(__Field::__field0),
                        1u64 => _vakto::export::Ok(__Field::__field1),
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 2",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "Text" => _vakto::export::Ok(__Field::__field0),
                        "Value" => _vakto::export::Ok(__Field::__field1),
                        _ => {
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
                        }
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        b"Text" => _vakto::export::Ok(__Field::__field0),
                        b"Value" => _vakto::export::Ok(__Field::__field1),
                        _ => {
                            let __value = &_vakto::export::from_utf8_lossy(__value);
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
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
            struct __Visitor<'de: 'a, 'a, T>
            where
                T: _vakto::Deserialize<'de>
            {
                marker: _vakto::export::PhantomData<Borrowing<'a, T> >,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de: 'a, 'a, T> _vakto::de::Visitor<'de> for __Visitor<'de, 'a, T>
            where
                T: _vakto::Deserialize<'de>
            {
                type Value = Borrowing<'a, T> ;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "enum Borrowing")
                }
                fn visit_enum<__A>(self, __data: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::EnumAccess<'de>,
                {
                    match try!(_vakto::de::EnumAccess::variant(__data)) {
                        (__Field::__field0, __variant) => _vakto::export::Result::map(_vakto::de::VariantAccess::newtype_variant::< &'a str>(__variant), Borrowing::Text),
                        (__Field::__field1, __variant) => _vakto::export::Result::map(_vakto::de::VariantAccess::newtype_variant::<T>(__variant), Borrowing::Value),
                    }
                }
            }
            const __VARIANTS: &'static [&'static str] = &["Text", "Value"];
            _vakto::Deserializer::deserialize_enum(__deserializer, "Borrowing", __VARIANTS, __Visitor {
                marker: _vakto::export::PhantomData::<Borrowing<'a, T> >,
                lifetime: _vakto::export::PhantomData,
            },)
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
    impl _vakto::Deserialize<'static> for Static {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'static>,
        {
            #[allow(non_camel_case_types)]
            enum __Field {
                __field0,
            }
            struct __FieldVisitor;
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "variant identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        0u64 => _vakto::export::Ok(__Field::__field0),
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 1",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "Text" => _vakto::export::Ok(__Field::__field0),
                        _ => {
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
                        }
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        b"Text" => _vakto::export::Ok(__Field::__field0),
                        _ => {
                            let __value = &_vakto::export::from_utf8_lossy(__value);
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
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
            struct __Visitor {
                marker: _vakto::export::PhantomData<Static>,
                lifetime: _vakto::export::PhantomData<& 'static ()>,
            }
            impl _vakto::de::Visitor<'static> for __Visitor {
                type Value = Static;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "enum Static")
                }
                fn visit_enum<__A>(self, __data: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::EnumAccess<'static>,
                {
                    match try!(_vakto::de::EnumAccess::variant(__data)) {
                        (__Field::__field0, __variant) => _vakto::export::Result::map(_vakto::de::VariantAccess::newtype_variant::< &'static str>(__variant), Static::Text),
                    }
                }
            }
            const __VARIANTS: &'static [&'static str] = &["Text"];
            _vakto::Deserializer::deserialize_enum(__deserializer, "Static", __VARIANTS, __Visitor {
                marker: _vakto::export::PhantomData::<Static>,
                lifetime: _vakto::export::PhantomData,
            },)
        }
    }
};
// == line 42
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
    impl<'de> _vakto::Deserialize<'de> for Internal {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            #[allow(non_camel_case_types)]
            enum __Field {
                __field0,
                __field2,
            }
            struct __FieldVisitor;
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "variant identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        0u64 => _vakto::export::Ok(__Field::__field0),
                        1u64 => _vakto::export::Ok(__Field::__field2),
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 2",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "A" => _vakto::export::Ok(__Field::__field0),
                        "C" => _vakto::export::Ok(__Field::__field2),
                        _ => {
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
                        }
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        b"A" => _vakto::export::Ok(__Field::__field0),
                        b"C" => _vakto::export::Ok(__Field::__field2),
                        _ => {
                            let __value = &_vakto::export::from_utf8_lossy(__value);
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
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
            const __VARIANTS: &'static [&'static str] = &["A", "C"];
            let __tagged = try!(_vakto::Deserializer::deserialize_any(__deserializer, _vakto::private::de::TaggedContentVisitor::<__Field>::new("type")));
            match __tagged.tag {
                __Field::__field0 => {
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
                                "x" => _vakto::export::Ok(__Field::__field0),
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
                                b"x" => _vakto::export::Ok(__Field::__field0),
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
                        marker: _vakto::export::PhantomData<Internal>,
                        lifetime: _vakto::export::PhantomData<& 'de()>,
                    }
                    impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                        type Value = Internal;
                        fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                            _vakto::export::Formatter::write_str(__formatter, "struct variant Internal::A")
                        }
                        #[inline]
                        fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                        where
                            __A: _vakto::de::SeqAccess<'de>,
                        {
                            let __field0 = match try!(_vakto::de::SeqAccess::next_element::<i32>(&mut __seq)) {
                                _vakto::export::Some(__value) => __value,
                                _vakto::export::None => {
                                    return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"struct variant Internal::A with 1 element"));
                                }
                            };
                            _vakto::export::Ok(Internal::A { x: __field0 })
                        }
                        #[inline]
                        fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                        where
                            __A: _vakto::de::MapAccess<'de>,
                        {
                            let mut __field0: _vakto::export::Option<i32> = _vakto::export::None;
                            while let _vakto::export::Some(__key) = try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                                match __key {
                                    __Field::__field0 => {
                                        if _vakto::export::Option::is_some(&__field0) {
                                            return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("x"));
                                        }
                                        __field0 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::<i32>(&mut __map)));
                                    }
                                    _ => {
                                        let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                                    }
                                }
                            }
                            let __field0 = match __field0 {
                                _vakto::export::Some(__field0) => __field0,
                                _vakto::export::None => try!(_vakto::private::de::missing_field("x")),
                            };
                            _vakto::export::Ok(Internal::A { x: __field0 })
                        }
                    }
                    const __FIELDS: &'static [&'static str] = &["x"];
                    _vakto::Deserializer::deserialize_any(_vakto::private::de::ContentDeserializer::<__D::Error>::new(__tagged.content), __Visitor {
                        marker: _vakto::export::PhantomData::<Internal>,
                        lifetime: _vakto::export::PhantomData,
                    })
                }
                __Field::__field2 => {
                    try!(_vakto::Deserializer::deserialize_any(_vakto::private::de::ContentDeserializer::<__D::Error>::new(__tagged.content), _vakto::private::de::InternallyTaggedUnitVisitor::new("Internal", "C")));
                    _vakto::export::Ok(Internal::C)
                }
            }
        }
    }
};
// == line 50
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
    impl<'de> _vakto::Deserialize<'de> for InternalEmpty {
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
                    _vakto::export::Formatter::write_str(__formatter, "variant identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 0",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        _ => {
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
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
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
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
            const __VARIANTS: &'static [&'static str] = &[];
            let __tagged = try!(_vakto::Deserializer::deserialize_any(__deserializer, _vakto::private::de::TaggedContentVisitor::<__Field>::new("type")));
            match __tagged.tag {}
        }
    }
};
// == line 53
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
    impl<'de> _vakto::Deserialize<'de> for InternalOther {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            #[allow(non_camel_case_types)]
            enum __Field {
                __field0,
                __field1,
            }
            struct __FieldVisitor;
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "variant identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        0u64 => _vakto::export::Ok(__Field::__field0),
                        1u64 => _vakto::export::Ok(__Field::__field1),
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 2",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "A" => _vakto::export::Ok(__Field::__field0),
                        "Unknown" => _vakto::export::Ok(__Field::__field1),
                        _ => {
                            _vakto::export::Ok(__Field::__field1)
                        }
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        b"A" => _vakto::export::Ok(__Field::__field0),
                        b"Unknown" => _vakto::export::Ok(__Field::__field1),
                        _ => {
                            _vakto::export::Ok(__Field::__field1)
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
            const __VARIANTS: &'static [&'static str] = &["A", "Unknown"];
            let __tagged = try!(_vakto::Deserializer::deserialize_any(__deserializer, _vakto::private::de::TaggedContentVisitor::<__Field>::new("type")));
            match __tagged.tag {
                __Field::__field0 => {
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
                                "x" => _vakto::export::Ok(__Field::__field0),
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
                                b"x" => _vakto::export::Ok(__Field::__field0),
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
                        marker: _vakto::export::PhantomData<InternalOther>,
                        lifetime: _vakto::export::PhantomData<& 'de()>,
                    }
                    impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                        type Value = InternalOther;
                        fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                            _vakto::export::Formatter::write_str(__formatter, "struct variant InternalOther::A")
                        }
                        #[inline]
                        fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                        where
                            __A: _vakto::de::SeqAccess<'de>,
                        {
                            let __field0 = match try!(_vakto::de::SeqAccess::next_element::<i32>(&mut __seq)) {
                                _vakto::export::Some(__value) => __value,
                                _vakto::export::None => {
                                    return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"struct variant InternalOther::A with 1 element"));
                                }
                            };
                            _vakto::export::Ok(InternalOther::A { x: __field0 })
                        }
                        #[inline]
                        fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                        where
                            __A: _vakto::de::MapAccess<'de>,
                        {
                            let mut __field0: _vakto::export::Option<i32> = _vakto::export::None;
                            while let _vakto::export::Some(__key) = try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                                match __key {
                                    __Field::__field0 => {
                                        if _vakto::export::Option::is_some(&__field0) {
                                            return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("x"));
                                        }
                                        __field0 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::<i32>(&mut __map)));
                                    }
                                    _ => {
                                        let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                                    }
                                }
                            }
                            let __field0 = match __field0 {
                                _vakto::export::Some(__field0) => __field0,
                                _vakto::export::None => try!(_vakto::private::de::missing_field("x")),
                            };
                            _vakto::export::Ok(InternalOther::A { x: __field0 })
                        }
                    }
                    const __FIELDS: &'static [&'static str] = &["x"];
                    _vakto::Deserializer::deserialize_any(_vakto::private::de::ContentDeserializer::<__D::Error>::new(__tagged.content), __Visitor {
                        marker: _vakto::export::PhantomData::<InternalOther>,
                        lifetime: _vakto::export::PhantomData,
                    })
                }
                __Field::__field1 => {
                    try!(_vakto::Deserializer::deserialize_any(_vakto::private::de::ContentDeserializer::<__D::Error>::new(__tagged.content), _vakto::private::de::InternallyTaggedUnitVisitor::new("InternalOther", "Unknown")));
                    _vakto::export::Ok(InternalOther::Unknown)
                }
            }
        }
    }
};
// == line 60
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
    impl<'de> _vakto::Deserialize<'de> for Untagged {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            let __content = try!(<_vakto::private::de::Content as _vakto::Deserialize>::deserialize(__deserializer));
            if let _vakto::export::Ok(__ok) = _vakto::export::Result::map(<i32 as _vakto::Deserialize>::deserialize(_vakto::private::de::ContentRefDeserializer::<__D::Error>::new(&__content)), Untagged::A) {
                return _vakto::export::Ok(__ok);
            }
            if let _vakto::export::Ok(__ok) = _vakto::export::Result::map(<String as _vakto::Deserialize>::deserialize(_vakto::private::de::ContentRefDeserializer::<__D::Error>::new(&__content)), Untagged::B) {
                return _vakto::export::Ok(__ok);
            }
            _vakto::export::Err(_vakto::de::Error::custom("data did not match any variant of untagged enum Untagged"))
        }
    }
};
// == line 68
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
    impl<'de> _vakto::Deserialize<'de> for UntaggedEmpty {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            let __content = try!(<_vakto::private::de::Content as _vakto::Deserialize>::deserialize(__deserializer));
            _vakto::export::Err(_vakto::de::Error::custom("data did not match any variant of untagged enum UntaggedEmpty"))
        }
    }
};
// == line 74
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
    impl<'de> _vakto::Deserialize<'de> for Adjacent {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            #[allow(non_camel_case_types)]
            enum __Field {
                __field0,
                __field1,
                __field2,
                __field3,
                __field4,
            }
            struct __FieldVisitor;
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "variant identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        0u64 => _vakto::export::Ok(__Field::__field0),
                        1u64 => _vakto::export::Ok(__Field::__field1),
                        2u64 => _vakto::export::Ok(__Field::__field2),
                        3u64 => _vakto::export::Ok(__Field::__field3),
                        4u64 => _vakto::export::Ok(__Field::__field4),
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 5",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "A" => _vakto::export::Ok(__Field::__field0),
                        "B" => _vakto::export::Ok(__Field::__field1),
                        "C" => _vakto::export::Ok(__Field::__field2),
                        "D" => _vakto::export::Ok(__Field::__field3),
                        "E" => _vakto::export::Ok(__Field::__field4),
                        _ => {
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
                        }
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        b"A" => _vakto::export::Ok(__Field::__field0),
                        b"B" => _vakto::export::Ok(__Field::__field1),
                        b"C" => _vakto::export::Ok(__Field::__field2),
                        b"D" => _vakto::export::Ok(__Field::__field3),
                        b"E" => _vakto::export::Ok(__Field::__field4),
                        _ => {
                            let __value = &_vakto::export::from_utf8_lossy(__value);
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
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
            const __VARIANTS: &'static [&'static str] = &["A", "B", "C", "D", "E"];
            struct __Seed<'de> {
                field: __Field,
                marker: _vakto::export::PhantomData<Adjacent>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::DeserializeSeed<'de> for __Seed<'de> {
                type Value = Adjacent;
                fn deserialize<__D>(self, __deserializer: __D) -> _vakto::export::Result<Self::Value, __D::Error>
                where
                    __D: _vakto::Deserializer<'de>,
                {
                    match self.field {
                        __Field::__field0 => match _vakto::Deserializer::deserialize_any(__deserializer, _vakto::private::de::UntaggedUnitVisitor::new("Adjacent", "A")) {
                            _vakto::export::Ok(()) => _vakto::export::Ok(Adjacent::A),
                            _vakto::export::Err(__err) => _vakto::export::Err(__err),
                        },
                        __Field::__field1 => _vakto::export::Result::map(<i32 as _vakto::Deserialize>::deserialize(__deserializer), Adjacent::B),
                        __Field::__field2 => {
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
                                        "x" => _vakto::export::Ok(__Field::__field0),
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
                                        b"x" => _vakto::export::Ok(__Field::__field0),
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
                                marker: _vakto::export::PhantomData<Adjacent>,
                                lifetime: _vakto::export::PhantomData<& 'de()>,
                            }
                            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                                type Value = Adjacent;
                                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                                    _vakto::export::Formatter::write_str(__formatter, "struct variant Adjacent::C")
                                }
                                #[inline]
                                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                                where
                                    __A: _vakto::de::MapAccess<'de>,
                                {
                                    let mut __field0: _vakto::export::Option<i32> = _vakto::export::None;
                                    while let _vakto::export::Some(__key) = try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                                        match __key {
                                            __Field::__field0 => {
                                                if _vakto::export::Option::is_some(&__field0) {
                                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("x"));
                                                }
                                                __field0 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::<i32>(&mut __map)));
                                            }
                                            _ => {
                                                let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                                            }
                                        }
                                    }
                                    let __field0 = match __field0 {
                                        _vakto::export::Some(__field0) => __field0,
                                        _vakto::export::None => try!(_vakto::private::de::missing_field("x")),
                                    };
                                    _vakto::export::Ok(Adjacent::C { x: __field0 })
                                }
                            }
                            const __FIELDS: &'static [&'static str] = &["x"];
                            _vakto::Deserializer::deserialize_any(__deserializer, __Visitor {
                                marker: _vakto::export::PhantomData::<Adjacent>,
                                lifetime: _vakto::export::PhantomData,
                            })
                        }
                        __Field::__field3 => match _vakto::Deserializer::deserialize_any(__deserializer, _vakto::private::de::UntaggedUnitVisitor::new("Adjacent", "D")) {
                            _vakto::export::Ok(()) => _vakto::export::Ok(Adjacent::D(_vakto::export::Default::default())),
                            _vakto::export::Err(__err) => _vakto::export::Err(__err),
                        },
                        __Field::__field4 => {
                            struct __DeserializeWith<'de> {
                                value: (u8),
                                phantom: _vakto::export::PhantomData<Adjacent>,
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
                            _vakto::export::Result::map(<__DeserializeWith<'de> as _vakto::Deserialize>::deserialize(__deserializer), |__wrap| Adjacent::E(__wrap.value))
                        }
                    }
                }
            }
            struct __Visitor<'de> {
                marker: _vakto::export::PhantomData<Adjacent>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = Adjacent;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "adjacently tagged enum Adjacent")
                }
                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::MapAccess<'de>,
                {
                    match {
                        let mut __rk: _vakto::export::Option<_vakto::private::de::TagOrContentField> = _vakto::export::None;
                        while let _vakto::export::Some(__k) = try!(_vakto::de::MapAccess::next_key_seed(&mut __map, _vakto::private::de::TagContentOtherFieldVisitor { tag: "t", content: "c", })) {
                            match __k {
                                _vakto::private::de::TagContentOtherField::Other => {
                                    let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                                    continue;
                                },
                                _vakto::private::de::TagContentOtherField::Tag => {
                                    __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag);
                                    break;
                                }
                                _vakto::private::de::TagContentOtherField::Content => {
                                    __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Content);
                                    break;
                                }
                            }
                        }
                        __rk
                    }
                    {
                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
                            let __field = try!(_vakto::de::MapAccess::next_value(&mut __map));
                            match {
                                let mut __rk: _vakto::export::Option<_vakto::private::de::TagOrContentField> = _vakto::export::None;
                                while let _vakto::export::Some(__k) = try!(_vakto::de::MapAccess::next_key_seed(&mut __map, _vakto::private::de::TagContentOtherFieldVisitor { tag: "t", content: "c", })) {
                                    match __k {
                                        _vakto::private::de::TagContentOtherField::Other => {
                                            let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                                            continue;
                                        },
                                        _vakto::private::de::TagContentOtherField::Tag => {
                                            __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag);
                                            break;
                                        }
                                        _vakto::private::de::TagContentOtherField::Content => {
                                            __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Content);
                                            break;
                                        }
                                    }
                                }
                                __rk
                            }
                            {
                                _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
                                    _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("t"))
                                }
                                _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
                                    let __ret = try!(_vakto::de::MapAccess::next_value_seed(&mut __map, __Seed {
                                        field: __field,
                                        marker: _vakto::export::PhantomData,
                                        lifetime: _vakto::export::PhantomData,
                                    }));
                                    match {
                                        let mut __rk: _vakto::export::Option<_vakto::private::de::TagOrContentField> = _vakto::export::None;
                                        while let _vakto::export::Some(__k) = try!(_vakto::de::MapAccess::next_key_seed(&mut __map, _vakto::private::de::TagContentOtherFieldVisitor { tag: "t", content: "c", })) {
                                            match __k {
                                                _vakto::private::de::TagContentOtherField::Other => {
                                                    let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                                                    continue;
                                                },
                                                _vakto::private::de::TagContentOtherField::Tag => {
                                                    __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag);
                                                    break;
                                                }
                                                _vakto::private::de::TagContentOtherField::Content => {
                                                    __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Content);
                                                    break;
                                                }
                                            }
                                        }
                                        __rk
                                    }
                                    {
                                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
                                            _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("t"))
                                        }
                                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
                                            _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("c"))
                                        }
                                        _vakto::export::None => _vakto::export::Ok(__ret),
                                    }
                                }
                                _vakto::export::None => match __field {
                                    __Field::__field0 => _vakto::export::Ok(Adjacent::A),
                                    __Field::__field1 => _vakto::private::de::missing_field("c").map(Adjacent::B),
                                    __Field::__field3 => _vakto::export::Ok(Adjacent::D(_vakto::export::Default::default())),
                                    _ => _vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field("c"))
                                }
                            }
                        }
                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
                            let __content = try!(_vakto::de::MapAccess::next_value::<_vakto::private::de::Content>(&mut __map));
                            match {
                                let mut __rk: _vakto::export::Option<_vakto::private::de::TagOrContentField> = _vakto::export::None;
                                while let _vakto::export::Some(__k) = try!(_vakto::de::MapAccess::next_key_seed(&mut __map, _vakto::private::de::TagContentOtherFieldVisitor { tag: "t", content: "c", })) {
                                    match __k {
                                        _vakto::private::de::TagContentOtherField::Other => {
                                            let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                                            continue;
                                        },
                                        _vakto::private::de::TagContentOtherField::Tag => {
                                            __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag);
                                            break;
                                        }
                                        _vakto::private::de::TagContentOtherField::Content => {
                                            __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Content);
                                            break;
                                        }
                                    }
                                }
                                __rk
                            }
                            {
                                _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
                                    let __deserializer = _vakto::private::de::ContentDeserializer::<__A::Error>::new(__content);
                                    let __ret = try!(match try!(_vakto::de::MapAccess::next_value(&mut __map)) {
                                        __Field::__field0 => match _vakto::Deserializer::deserialize_any(__deserializer, _vakto::private::de::UntaggedUnitVisitor::new("Adjacent", "A")) {
                                            _vakto::export::Ok(()) => _vakto::export::Ok(Adjacent::A),
                                            _vakto::export::Err(__err) => _vakto::export::Err(__err),
                                        },
                                        __Field::__field1 => _vakto::export::Result::map(<i32 as _vakto::Deserialize>::deserialize(__deserializer), Adjacent::B),
                                        __Field::__field2 => {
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
                                                        "x" => _vakto::export::Ok(__Field::__field0),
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
                                                        b"x" => _vakto::export::Ok(__Field::__field0),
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
                                                marker: _vakto::export::PhantomData<Adjacent>,
                                                lifetime: _vakto::export::PhantomData<& 'de()>,
                                            }
                                            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                                                type Value = Adjacent;
                                                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                                                    _vakto::export::Formatter::write_str(__formatter, "struct variant Adjacent::C")
                                                }
                                                #[inline]
                                                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                                                where
                                                    __A: _vakto::de::MapAccess<'de>,
                                                {
                                                    let mut __field0: _vakto::export::Option<i32> = _vakto::export::None;
                                                    while let _vakto::export::Some(__key) = try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                                                        match __key {
                                                            __Field::__field0 => {
                                                                if _vakto::export::Option::is_some(&__field0) {
                                                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("x"));
                                                                }
                                                                __field0 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::<i32>(&mut __map)));
                                                            }
                                                            _ => {
                                                                let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                                                            }
                                                        }
                                                    }
                                                    let __field0 = match __field0 {
                                                        _vakto::export::Some(__field0) => __field0,
                                                        _vakto::export::None => try!(_vakto::private::de::missing_field("x")),
                                                    };
                                                    _vakto::export::Ok(Adjacent::C { x: __field0 })
                                                }
                                            }
                                            const __FIELDS: &'static [&'static str] = &["x"];
                                            _vakto::Deserializer::deserialize_any(__deserializer, __Visitor {
                                                marker: _vakto::export::PhantomData::<Adjacent>,
                                                lifetime: _vakto::export::PhantomData,
                                            })
                                        }
                                        __Field::__field3 => match _vakto::Deserializer::deserialize_any(__deserializer, _vakto::private::de::UntaggedUnitVisitor::new("Adjacent", "D")) {
                                            _vakto::export::Ok(()) => _vakto::export::Ok(Adjacent::D(_vakto::export::Default::default())),
                                            _vakto::export::Err(__err) => _vakto::export::Err(__err),
                                        },
                                        __Field::__field4 => {
                                            struct __DeserializeWith<'de> {
                                                value: (u8),
                                                phantom: _vakto::export::PhantomData<Adjacent>,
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
                                            _vakto::export::Result::map(<__DeserializeWith<'de> as _vakto::Deserialize>::deserialize(__deserializer), |__wrap| Adjacent::E(__wrap.value))
                                        }
                                    });
                                    match {
                                        let mut __rk: _vakto::export::Option<_vakto::private::de::TagOrContentField> = _vakto::export::None;
                                        while let _vakto::export::Some(__k) = try!(_vakto::de::MapAccess::next_key_seed(&mut __map, _vakto::private::de::TagContentOtherFieldVisitor { tag: "t", content: "c", })) {
                                            match __k {
                                                _vakto::private::de::TagContentOtherField::Other => {
                                                    let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                                                    continue;
                                                },
                                                _vakto::private::de::TagContentOtherField::Tag => {
                                                    __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag);
                                                    break;
                                                }
                                                _vakto::private::de::TagContentOtherField::Content => {
                                                    __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Content);
                                                    break;
                                                }
                                            }
                                        }
                                        __rk
                                    }
                                    {
                                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
                                            _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("t"))
                                        }
                                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
                                            _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("c"))
                                        }
                                        _vakto::export::None => _vakto::export::Ok(__ret),
                                    }
                                }
                                _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
                                    _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("c"))
                                }
                                _vakto::export::None => {
                                    _vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field("t"))
                                }
                            }
                        }
                        _vakto::export::None => {
                            _vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field("t"))
                        }
                    }
                }
                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    match try!(_vakto::de::SeqAccess::next_element(&mut __seq)) {
                        _vakto::export::Some(__field) => {
                            match try!(_vakto::de::SeqAccess::next_element_seed(&mut __seq, __Seed {
                                field: __field,
                                marker: _vakto::export::PhantomData,
                                lifetime: _vakto::export::PhantomData,
                            },)) {
                                _vakto::export::Some(__ret) => _vakto::export::Ok(__ret),
                                _vakto::export::None => {
                                    _vakto::export::Err(_vakto::de::Error::invalid_length(1, &self))
                                }
                            }
                        }
                        _vakto::export::None => {
                            _vakto::export::Err(_vakto::de::Error::invalid_length(0, &self))
                        }
                    }
                }
            }
            const __FIELDS: &'static [&'static str] = &["t", "c"];
            _vakto::Deserializer::deserialize_struct(__deserializer, "Outer", __FIELDS, __Visitor {
                marker: _vakto::export::PhantomData::<Adjacent>,
                lifetime: _vakto::export::PhantomData,
            },)
        }
    }
};
// == line 84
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
    impl<'de> _vakto::Deserialize<'de> for AdjacentDeny {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            #[allow(non_camel_case_types)]
            enum __Field {
                __field0,
            }
            struct __FieldVisitor;
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "variant identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        0u64 => _vakto::export::Ok(__Field::__field0),
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 1",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "C" => _vakto::export::Ok(__Field::__field0),
                        _ => {
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
                        }
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        b"C" => _vakto::export::Ok(__Field::__field0),
                        _ => {
                            let __value = &_vakto::export::from_utf8_lossy(__value);
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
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
            const __VARIANTS: &'static [&'static str] = &["C"];
            struct __Seed<'de> {
                field: __Field,
                marker: _vakto::export::PhantomData<AdjacentDeny>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::DeserializeSeed<'de> for __Seed<'de> {
                type Value = AdjacentDeny;
                fn deserialize<__D>(self, __deserializer: __D) -> _vakto::export::Result<Self::Value, __D::Error>
                where
                    __D: _vakto::Deserializer<'de>,
                {
                    match self.field {
                        __Field::__field0 => {
                            #[allow(non_camel_case_types)]
                            enum __Field {
                                __field0,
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
                                        "x" => _vakto::export::Ok(__Field::__field0),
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
                                        b"x" => _vakto::export::Ok(__Field::__field0),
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
                            struct __Visitor<'de> {
                                marker: _vakto::export::PhantomData<AdjacentDeny>,
                                lifetime: _vakto::export::PhantomData<& 'de()>,
                            }
                            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                                type Value = AdjacentDeny;
                                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                                    _vakto::export::Formatter::write_str(__formatter, "struct variant AdjacentDeny::C")
                                }
                                #[inline]
                                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                                where
                                    __A: _vakto::de::MapAccess<'de>,
                                {
                                    let mut __field0: _vakto::export::Option<i32> = _vakto::export::None;
                                    while let _vakto::export::Some(__key) = try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                                        match __key {
                                            __Field::__field0 => {
                                                if _vakto::export::Option::is_some(&__field0) {
                                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("x"));
                                                }
                                                __field0 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::<i32>(&mut __map)));
                                            }
                                        }
                                    }
                                    let __field0 = match __field0 {
                                        _vakto::export::Some(__field0) => __field0,
                                        _vakto::export::None => try!(_vakto::private::de::missing_field("x")),
                                    };
                                    _vakto::export::Ok(AdjacentDeny::C { x: __field0 })
                                }
                            }
                            const __FIELDS: &'static [&'static str] = &["x"];
                            _vakto::Deserializer::deserialize_any(__deserializer, __Visitor {
                                marker: _vakto::export::PhantomData::<AdjacentDeny>,
                                lifetime: _vakto::export::PhantomData,
                            })
                        }
                    }
                }
            }
            struct __Visitor<'de> {
                marker: _vakto::export::PhantomData<AdjacentDeny>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = AdjacentDeny;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "adjacently tagged enum AdjacentDeny")
                }
                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::MapAccess<'de>,
                {
                    match try!(_vakto::de::MapAccess::next_key_seed(&mut __map, _vakto::private::de::TagOrContentFieldVisitor { tag: "t", content: "c", })) {
                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
                            let __field = try!(_vakto::de::MapAccess::next_value(&mut __map));
                            match try!(_vakto::de::MapAccess::next_key_seed(&mut __map, _vakto::private::de::TagOrContentFieldVisitor { tag: "t", content: "c", })) {
                                _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
                                    _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("t"))
                                }
                                _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
                                    let __ret = try!(_vakto::de::MapAccess::next_value_seed(&mut __map, __Seed {
                                        field: __field,
                                        marker: _vakto::export::PhantomData,
                                        lifetime: _vakto::export::PhantomData,
                                    }));
                                    match try!(_vakto::de::MapAccess::next_key_seed(&mut __map, _vakto::private::de::TagOrContentFieldVisitor { tag: "t", content: "c", })) {
                                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
                                            _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("t"))
                                        }
                                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
                                            _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("c"))
                                        }
                                        _vakto::export::None => _vakto::export::Ok(__ret),
                                    }
                                }
                                _vakto::export::None => _vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field("c"))
                            }
                        }
                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
                            let __content = try!(_vakto::de::MapAccess::next_value::<_vakto::private::de::Content>(&mut __map));
                            match try!(_vakto::de::MapAccess::next_key_seed(&mut __map, _vakto::private::de::TagOrContentFieldVisitor { tag: "t", content: "c", })) {
                                _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
                                    let __deserializer = _vakto::private::de::ContentDeserializer::<__A::Error>::new(__content);
                                    let __ret = try!(match try!(_vakto::de::MapAccess::next_value(&mut __map)) {
                                        __Field::__field0 => {
                                            #[allow(non_camel_case_types)]
                                            enum __Field {
                                                __field0,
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
                                                        "x" => _vakto::export::Ok(__Field::__field0),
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
                                                        b"x" => _vakto::export::Ok(__Field::__field0),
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
                                            struct __Visitor<'de> {
                                                marker: _vakto::export::PhantomData<AdjacentDeny>,
                                                lifetime: _vakto::export::PhantomData<& 'de()>,
                                            }
                                            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                                                type Value = AdjacentDeny;
                                                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                                                    _vakto::export::Formatter::write_str(__formatter, "struct variant AdjacentDeny::C")
                                                }
                                                #[inline]
                                                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                                                where
                                                    __A: _vakto::de::MapAccess<'de>,
                                                {
                                                    let mut __field0: _vakto::export::Option<i32> = _vakto::export::None;
                                                    while let _vakto::export::Some(__key) = try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                                                        match __key {
                                                            __Field::__field0 => {
                                                                if _vakto::export::Option::is_some(&__field0) {
                                                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("x"));
                                                                }
                                                                __field0 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::<i32>(&mut __map)));
                                                            }
                                                        }
                                                    }
                                                    let __field0 = match __field0 {
                                                        _vakto::export::Some(__field0) => __field0,
                                                        _vakto::export::None => try!(_vakto::private::de::missing_field("x")),
                                                    };
                                                    _vakto::export::Ok(AdjacentDeny::C { x: __field0 })
                                                }
                                            }
                                            const __FIELDS: &'static [&'static str] = &["x"];
                                            _vakto::Deserializer::deserialize_any(__deserializer, __Visitor {
                                                marker: _vakto::export::PhantomData::<AdjacentDeny>,
                                                lifetime: _vakto::export::PhantomData,
                                            })
                                        }
                                    });
                                    match try!(_vakto::de::MapAccess::next_key_seed(&mut __map, _vakto::private::de::TagOrContentFieldVisitor { tag: "t", content: "c", })) {
                                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
                                            _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("t"))
                                        }
                                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
                                            _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("c"))
                                        }
                                        _vakto::export::None => _vakto::export::Ok(__ret),
                                    }
                                }
                                _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
                                    _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("c"))
                                }
                                _vakto::export::None => {
                                    _vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field("t"))
                                }
                            }
                        }
                        _vakto::export::None => {
                            _vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field("t"))
                        }
                    }
                }
                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    match try!(_vakto::de::SeqAccess::next_element(&mut __seq)) {
                        _vakto::export::Some(__field) => {
                            match try!(_vakto::de::SeqAccess::next_element_seed(&mut __seq, __Seed {
                                field: __field,
                                marker: _vakto::export::PhantomData,
                                lifetime: _vakto::export::PhantomData,
                            },)) {
                                _vakto::export::Some(__ret) => _vakto::export::Ok(__ret),
                                _vakto::export::None => {
                                    _vakto::export::Err(_vakto::de::Error::invalid_length(1, &self))
                                }
                            }
                        }
                        _vakto::export::None => {
                            _vakto::export::Err(_vakto::de::Error::invalid_length(0, &self))
                        }
                    }
                }
            }
            const __FIELDS: &'static [&'static str] = &["t", "c"];
            _vakto::Deserializer::deserialize_struct(__deserializer, "AdjacentDeny", __FIELDS, __Visitor {
                marker: _vakto::export::PhantomData::<AdjacentDeny>,
                lifetime: _vakto::export::PhantomData,
            },)
        }
    }
};
// == line 89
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
    impl<'de> _vakto::Deserialize<'de> for AdjacentNewtypes {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            #[allow(non_camel_case_types)]
            enum __Field {
                __field0,
                __field1,
            }
            struct __FieldVisitor;
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "variant identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        0u64 => _vakto::export::Ok(__Field::__field0),
                        1u64 => _vakto::export::Ok(__Field::__field1),
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 2",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "A" => _vakto::export::Ok(__Field::__field0),
                        "B" => _vakto::export::Ok(__Field::__field1),
                        _ => {
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
                        }
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        b"A" => _vakto::export::Ok(__Field::__field0),
                        b"B" => _vakto::export::Ok(__Field::__field1),
                        _ => {
                            let __value = &_vakto::export::from_utf8_lossy(__value);
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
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
            const __VARIANTS: &'static [&'static str] = &["A", "B"];
            struct __Seed<'de> {
                field: __Field,
                marker: _vakto::export::PhantomData<AdjacentNewtypes>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::DeserializeSeed<'de> for __Seed<'de> {
                type Value = AdjacentNewtypes;
                fn deserialize<__D>(self, __deserializer: __D) -> _vakto::export::Result<Self::Value, __D::Error>
                where
                    __D: _vakto::Deserializer<'de>,
                {
                    match self.field {
                        __Field::__field0 => match _vakto::Deserializer::deserialize_any(__deserializer, _vakto::private::de::UntaggedUnitVisitor::new("AdjacentNewtypes", "A")) {
                            _vakto::export::Ok(()) => _vakto::export::Ok(AdjacentNewtypes::A),
                            _vakto::export::Err(__err) => _vakto::export::Err(__err),
                        },
                        __Field::__field1 => _vakto::export::Result::map(<i32 as _vakto::Deserialize>::deserialize(__deserializer), AdjacentNewtypes::B),
                    }
                }
            }
            struct __Visitor<'de> {
                marker: _vakto::export::PhantomData<AdjacentNewtypes>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = AdjacentNewtypes;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "adjacently tagged enum AdjacentNewtypes")
                }
                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::MapAccess<'de>,
                {
                    match {
                        let mut __rk: _vakto::export::Option<_vakto::private::de::TagOrContentField> = _vakto::export::None;
                        while let _vakto::export::Some(__k) = try!(_vakto::de::MapAccess::next_key_seed(&mut __map, _vakto::private::de::TagContentOtherFieldVisitor { tag: "t", content: "c", })) {
                            match __k {
                                _vakto::private::de::TagContentOtherField::Other => {
                                    let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                                    continue;
                                },
                                _vakto::private::de::TagContentOtherField::Tag => {
                                    __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag);
                                    break;
                                }
                                _vakto::private::de::TagContentOtherField::Content => {
                                    __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Content);
                                    break;
                                }
                            }
                        }
                        __rk
                    }
                    {
                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
                            let __field = try!(_vakto::de::MapAccess::next_value(&mut __map));
                            match {
                                let mut __rk: _vakto::export::Option<_vakto::private::de::TagOrContentField> = _vakto::export::None;
                                while let _vakto::export::Some(__k) = try!(_vakto::de::MapAccess::next_key_seed(&mut __map, _vakto::private::de::TagContentOtherFieldVisitor { tag: "t", content: "c", })) {
                                    match __k {
                                        _vakto::private::de::TagContentOtherField::Other => {
                                            let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                                            continue;
                                        },
                                        _vakto::private::de::TagContentOtherField::Tag => {
                                            __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag);
                                            break;
                                        }
                                        _vakto::private::de::TagContentOtherField::Content => {
                                            __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Content);
                                            break;
                                        }
                                    }
                                }
                                __rk
                            }
                            {
                                _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
                                    _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("t"))
                                }
                                _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
                                    let __ret = try!(_vakto::de::MapAccess::next_value_seed(&mut __map, __Seed {
                                        field: __field,
                                        marker: _vakto::export::PhantomData,
                                        lifetime: _vakto::export::PhantomData,
                                    }));
                                    match {
                                        let mut __rk: _vakto::export::Option<_vakto::private::de::TagOrContentField> = _vakto::export::None;
                                        while let _vakto::export::Some(__k) = try!(_vakto::de::MapAccess::next_key_seed(&mut __map, _vakto::private::de::TagContentOtherFieldVisitor { tag: "t", content: "c", })) {
                                            match __k {
                                                _vakto::private::de::TagContentOtherField::Other => {
                                                    let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                                                    continue;
                                                },
                                                _vakto::private::de::TagContentOtherField::Tag => {
                                                    __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag);
                                                    break;
                                                }
                                                _vakto::private::de::TagContentOtherField::Content => {
                                                    __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Content);
                                                    break;
                                                }
                                            }
                                        }
                                        __rk
                                    }
                                    {
                                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
                                            _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("t"))
                                        }
                                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
                                            _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("c"))
                                        }
                                        _vakto::export::None => _vakto::export::Ok(__ret),
                                    }
                                }
                                _vakto::export::None => match __field {
                                    __Field::__field0 => _vakto::export::Ok(AdjacentNewtypes::A),
                                    __Field::__field1 => _vakto::private::de::missing_field("c").map(AdjacentNewtypes::B),
                                }
                            }
                        }
                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
                            let __content = try!(_vakto::de::MapAccess::next_value::<_vakto::private::de::Content>(&mut __map));
                            match {
                                let mut __rk: _vakto::export::Option<_vakto::private::de::TagOrContentField> = _vakto::export::None;
                                while let _vakto::export::Some(__k) = try!(_vakto::de::MapAccess::next_key_seed(&mut __map, _vakto::private::de::TagContentOtherFieldVisitor { tag: "t", content: "c", })) {
                                    match __k {
                                        _vakto::private::de::TagContentOtherField::Other => {
                                            let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                                            continue;
                                        },
                                        _vakto::private::de::TagContentOtherField::Tag => {
                                            __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag);
                                            break;
                                        }
                                        _vakto::private::de::TagContentOtherField::Content => {
                                            __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Content);
                                            break;
                                        }
                                    }
                                }
                                __rk
                            }
                            {
                                _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
                                    let __deserializer = _vakto::private::de::ContentDeserializer::<__A::Error>::new(__content);
                                    let __ret = try!(match try!(_vakto::de::MapAccess::next_value(&mut __map)) {
                                        __Field::__field0 => match _vakto::Deserializer::deserialize_any(__deserializer, _vakto::private::de::UntaggedUnitVisitor::new("AdjacentNewtypes", "A")) {
                                            _vakto::export::Ok(()) => _vakto::export::Ok(AdjacentNewtypes::A),
                                            _vakto::export::Err(__err) => _vakto::export::Err(__err),
                                        },
                                        __Field::__field1 => _vakto::export::Result::map(<i32 as _vakto::Deserialize>::deserialize(__deserializer), AdjacentNewtypes::B),
                                    });
                                    match {
                                        let mut __rk: _vakto::export::Option<_vakto::private::de::TagOrContentField> = _vakto::export::None;
                                        while let _vakto::export::Some(__k) = try!(_vakto::de::MapAccess::next_key_seed(&mut __map, _vakto::private::de::TagContentOtherFieldVisitor { tag: "t", content: "c", })) {
                                            match __k {
                                                _vakto::private::de::TagContentOtherField::Other => {
                                                    let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                                                    continue;
                                                },
                                                _vakto::private::de::TagContentOtherField::Tag => {
                                                    __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag);
                                                    break;
                                                }
                                                _vakto::private::de::TagContentOtherField::Content => {
                                                    __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Content);
                                                    break;
                                                }
                                            }
                                        }
                                        __rk
                                    }
                                    {
                                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
                                            _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("t"))
                                        }
                                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
                                            _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("c"))
                                        }
                                        _vakto::export::None => _vakto::export::Ok(__ret),
                                    }
                                }
                                _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
                                    _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("c"))
                                }
                                _vakto::export::None => {
                                    _vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field("t"))
                                }
                            }
                        }
                        _vakto::export::None => {
                            _vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field("t"))
                        }
                    }
                }
                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    match try!(_vakto::de::SeqAccess::next_element(&mut __seq)) {
                        _vakto::export::Some(__field) => {
                            match try!(_vakto::de::SeqAccess::next_element_seed(&mut __seq, __Seed {
                                field: __field,
                                marker: _vakto::export::PhantomData,
                                lifetime: _vakto::export::PhantomData,
                            },)) {
                                _vakto::export::Some(__ret) => _vakto::export::Ok(__ret),
                                _vakto::export::None => {
                                    _vakto::export::Err(_vakto::de::Error::invalid_length(1, &self))
                                }
                            }
                        }
                        _vakto::export::None => {
                            _vakto::export::Err(_vakto::de::Error::invalid_length(0, &self))
                        }
                    }
                }
            }
            const __FIELDS: &'static [&'static str] = &["t", "c"];
            _vakto::Deserializer::deserialize_struct(__deserializer, "AdjacentNewtypes", __FIELDS, __Visitor {
                marker: _vakto::export::PhantomData::<AdjacentNewtypes>,
                lifetime: _vakto::export::PhantomData,
            },)
        }
    }
};
// == line 95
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
    impl<'de> _vakto::Deserialize<'de> for AdjacentEmpty {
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
                    _vakto::export::Formatter::write_str(__formatter, "variant identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 0",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        _ => {
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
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
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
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
            const __VARIANTS: &'static [&'static str] = &[];
            struct __Seed<'de> {
                field: __Field,
                marker: _vakto::export::PhantomData<AdjacentEmpty>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::DeserializeSeed<'de> for __Seed<'de> {
                type Value = AdjacentEmpty;
                fn deserialize<__D>(self, __deserializer: __D) -> _vakto::export::Result<Self::Value, __D::Error>
                where
                    __D: _vakto::Deserializer<'de>,
                {
                    match self.field {}
                }
            }
            struct __Visitor<'de> {
                marker: _vakto::export::PhantomData<AdjacentEmpty>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = AdjacentEmpty;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "adjacently tagged enum AdjacentEmpty")
                }
                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::MapAccess<'de>,
                {
                    match {
                        let mut __rk: _vakto::export::Option<_vakto::private::de::TagOrContentField> = _vakto::export::None;
                        while let _vakto::export::Some(__k) = try!(_vakto::de::MapAccess::next_key_seed(&mut __map, _vakto::private::de::TagContentOtherFieldVisitor { tag: "t", content: "c", })) {
                            match __k {
                                _vakto::private::de::TagContentOtherField::Other => {
                                    let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                                    continue;
                                },
                                _vakto::private::de::TagContentOtherField::Tag => {
                                    __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag);
                                    break;
                                }
                                _vakto::private::de::TagContentOtherField::Content => {
                                    __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Content);
                                    break;
                                }
                            }
                        }
                        __rk
                    }
                    {
                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
                            let __field = try!(_vakto::de::MapAccess::next_value(&mut __map));
                            match {
                                let mut __rk: _vakto::export::Option<_vakto::private::de::TagOrContentField> = _vakto::export::None;
                                while let _vakto::export::Some(__k) = try!(_vakto::de::MapAccess::next_key_seed(&mut __map, _vakto::private::de::TagContentOtherFieldVisitor { tag: "t", content: "c", })) {
                                    match __k {
                                        _vakto::private::de::TagContentOtherField::Other => {
                                            let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                                            continue;
                                        },
                                        _vakto::private::de::TagContentOtherField::Tag => {
                                            __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag);
                                            break;
                                        }
                                        _vakto::private::de::TagContentOtherField::Content => {
                                            __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Content);
                                            break;
                                        }
                                    }
                                }
                                __rk
                            }
                            {
                                _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
                                    _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("t"))
                                }
                                _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
                                    let __ret = try!(_vakto::de::MapAccess::next_value_seed(&mut __map, __Seed {
                                        field: __field,
                                        marker: _vakto::export::PhantomData,
                                        lifetime: _vakto::export::PhantomData,
                                    }));
                                    match {
                                        let mut __rk: _vakto::export::Option<_vakto::private::de::TagOrContentField> = _vakto::export::None;
                                        while let _vakto::export::Some(__k) = try!(_vakto::de::MapAccess::next_key_seed(&mut __map, _vakto::private::de::TagContentOtherFieldVisitor { tag: "t", content: "c", })) {
                                            match __k {
                                                _vakto::private::de::TagContentOtherField::Other => {
                                                    let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                                                    continue;
                                                },
                                                _vakto::private::de::TagContentOtherField::Tag => {
                                                    __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag);
                                                    break;
                                                }
                                                _vakto::private::de::TagContentOtherField::Content => {
                                                    __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Content);
                                                    break;
                                                }
                                            }
                                        }
                                        __rk
                                    }
                                    {
                                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
                                            _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("t"))
                                        }
                                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
                                            _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("c"))
                                        }
                                        _vakto::export::None => _vakto::export::Ok(__ret),
                                    }
                                }
                                _vakto::export::None => _vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field("c"))
                            }
                        }
                        _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
                            let __content = try!(_vakto::de::MapAccess::next_value::<_vakto::private::de::Content>(&mut __map));
                            match {
                                let mut __rk: _vakto::export::Option<_vakto::private::de::TagOrContentField> = _vakto::export::None;
                                while let _vakto::export::Some(__k) = try!(_vakto::de::MapAccess::next_key_seed(&mut __map, _vakto::private::de::TagContentOtherFieldVisitor { tag: "t", content: "c", })) {
                                    match __k {
                                        _vakto::private::de::TagContentOtherField::Other => {
                                            let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                                            continue;
                                        },
                                        _vakto::private::de::TagContentOtherField::Tag => {
                                            __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag);
                                            break;
                                        }
                                        _vakto::private::de::TagContentOtherField::Content => {
                                            __rk = _vakto::export::Some(_vakto::private::de::TagOrContentField::Content);
                                            break;
                                        }
                                    }
                                }
                                __rk
                            }
                            {
                                _vakto::export::Some(_vakto::private::de::TagOrContentField::Tag) => {
                                    let __deserializer = _vakto::private::de::ContentDeserializer::<__A::Error>::new(__content);
                                    match try!(_vakto::de::MapAccess::next_value::<__Field>(&mut __map)) {}
                                }
                                _vakto::export::Some(_vakto::private::de::TagOrContentField::Content) => {
                                    _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("c"))
                                }
                                _vakto::export::None => {
                                    _vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field("t"))
                                }
                            }
                        }
                        _vakto::export::None => {
                            _vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field("t"))
                        }
                    }
                }
                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    match try!(_vakto::de::SeqAccess::next_element(&mut __seq)) {
                        _vakto::export::Some(__field) => {
                            match try!(_vakto::de::SeqAccess::next_element_seed(&mut __seq, __Seed {
                                field: __field,
                                marker: _vakto::export::PhantomData,
                                lifetime: _vakto::export::PhantomData,
                            },)) {
                                _vakto::export::Some(__ret) => _vakto::export::Ok(__ret),
                                _vakto::export::None => {
                                    _vakto::export::Err(_vakto::de::Error::invalid_length(1, &self))
                                }
                            }
                        }
                        _vakto::export::None => {
                            _vakto::export::Err(_vakto::de::Error::invalid_length(0, &self))
                        }
                    }
                }
            }
            const __FIELDS: &'static [&'static str] = &["t", "c"];
            _vakto::Deserializer::deserialize_struct(__deserializer, "AdjacentEmpty", __FIELDS, __Visitor {
                marker: _vakto::export::PhantomData::<AdjacentEmpty>,
                lifetime: _vakto::export::PhantomData,
            },)
        }
    }
};
