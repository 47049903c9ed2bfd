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
    impl<'de> _vakto::Deserialize<'de> for Field {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            const __FIELDS: &'static [&'static str] = &["first", "second"];
            struct __FieldVisitor<'de> {
                marker: _vakto::export::PhantomData<Field>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor<'de> {
                type Value = Field;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "field identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        0u64 => _vakto::export::Ok(Field::First),
                        1u64 => _vakto::export::Ok(Field::Second),
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"field index 0 <= i < 2",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "first" => _vakto::export::Ok(Field::First),
                        "b" => _vakto::export::Ok(Field::Second),
                        "second" => _vakto::export::Ok(Field::Second),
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
                        b"first" => _vakto::export::Ok(Field::First),
                        b"b" => _vakto::export::Ok(Field::Second),
                        b"second" => _vakto::export::Ok(Field::Second),
                        _ => {
                            let __value = &_vakto::export::from_utf8_lossy(__value);
                            _vakto::export::Err(_vakto::de::Error::unknown_field(__value, __FIELDS))
                        }
                    }
                }
            }
            let __visitor = __FieldVisitor {
                marker: _vakto::export::PhantomData::<Field>,
                lifetime: _vakto::export::PhantomData,
            };
            _vakto::Deserializer::deserialize_identifier(__deserializer, __visitor)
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
    impl<'de> _vakto::Deserialize<'de> for Variant {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            const __VARIANTS: &'static [&'static str] = &["A", "B"];
            struct __FieldVisitor<'de> {
                marker: _vakto::export::PhantomData<Variant>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor<'de> {
                type Value = Variant;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "variant identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        0u64 => _vakto::export::Ok(Variant::A),
                        1u64 => _vakto::export::Ok(Variant::B),
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 2",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "A" => _vakto::export::Ok(Variant::A),
                        "B" => _vakto::export::Ok(Variant::B),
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
                        b"A" => _vakto::export::Ok(Variant::A),
                        b"B" => _vakto::export::Ok(Variant::B),
                        _ => {
                            let __value = &_vakto::export::from_utf8_lossy(__value);
                            _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, __VARIANTS))
                        }
                    }
                }
            }
            let __visitor = __FieldVisitor {
                marker: _vakto::export::PhantomData::<Variant>,
                lifetime: _vakto::export::PhantomData,
            };
            _vakto::Deserializer::deserialize_identifier(__deserializer, __visitor)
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
    impl<'de> _vakto::Deserialize<'de> for WithOther {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            struct __FieldVisitor<'de> {
                marker: _vakto::export::PhantomData<WithOther>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __FieldVisitor<'de> {
                type Value = WithOther;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "field identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        0u64 => _vakto::export::Ok(WithOther::A),
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"field index 0 <= i < 1",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "A" => _vakto::export::Ok(WithOther::A),
                        _ => {
                            _vakto::export::Ok(WithOther::Other)
                        }
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        b"A" => _vakto::export::Ok(WithOther::A),
                        _ => {
                            _vakto::export::Ok(WithOther::Other)
                        }
                    }
                }
            }
            let __visitor = __FieldVisitor {
                marker: _vakto::export::PhantomData::<WithOther>,
                lifetime: _vakto::export::PhantomData,
            };
            _vakto::Deserializer::deserialize_identifier(__deserializer, __visitor)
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
    impl<'de: 'a, 'a> _vakto::Deserialize<'de> for WithName<'a> {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            struct __FieldVisitor<'de: 'a, 'a> {
                marker: _vakto::export::PhantomData<WithName<'a> >,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de: 'a, 'a> _vakto::de::Visitor<'de> for __FieldVisitor<'de, 'a> {
                type Value = WithName<'a> ;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "field identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        0u64 => _vakto::export::Ok(WithName::A),
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"field index 0 <= i < 1",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "A" => _vakto::export::Ok(WithName::A),
                        _ => {
                            _vakto::export::Result::map(_vakto::Deserialize::deserialize(_vakto::private::de::IdentifierDeserializer::from(__value)), WithName::Name)
                        }
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        b"A" => _vakto::export::Ok(WithName::A),
                        _ => {
                            _vakto::export::Result::map(_vakto::Deserialize::deserialize(_vakto::private::de::IdentifierDeserializer::from(__value)), WithName::Name)
                        }
                    }
                }
            }
            let __visitor = __FieldVisitor {
                marker: _vakto::export::PhantomData::<WithName<'a> >,
                lifetime: _vakto::export::PhantomData,
            };
            _vakto::Deserializer::deserialize_identifier(__deserializer, __visitor)
        }
    }
};
