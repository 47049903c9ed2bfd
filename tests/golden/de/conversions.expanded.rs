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
    impl<'de> _vakto::Deserialize<'de> for W {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            _vakto::export::Result::map(_vakto::Deserialize::deserialize(__deserializer), |__transparent| W { 0: __transparent })
        }
    }
};
// == line 4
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
    impl<'de, T> _vakto::Deserialize<'de> for Tr<T> {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            _vakto::export::Result::map(f(__deserializer), |__transparent| Tr {
                value: __transparent,
                marker: _vakto::export::PhantomData,
                skipped: _vakto::export::Default::default()
            })
        }
    }
};
// == line 13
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
    impl<'de> _vakto::Deserialize<'de> for F {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            _vakto::export::Result::map(<u8 as _vakto::Deserialize>::deserialize(__deserializer), _vakto::export::From::from)
        }
    }
};
// == line 18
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
    impl<'de> _vakto::Deserialize<'de> for TF {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            _vakto::export::Result::and_then(<u8 as _vakto::Deserialize>::deserialize(__deserializer), |__value| _vakto::export::TryFrom::try_from(__value).map_err(_vakto::de::Error::custom))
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
    impl<'de> RemoteUnit {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Other, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            struct __Visitor;
            impl<'de> _vakto::de::Visitor<'de> for __Visitor {
                type Value = Other;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "unit struct Other")
                }
                #[inline]
                fn visit_unit<__E>(self) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    _vakto::export::Ok(Other)
                }
            }
            _vakto::Deserializer::deserialize_unit_struct(__deserializer, "RemoteUnit", __Visitor)
        }
    }
};
