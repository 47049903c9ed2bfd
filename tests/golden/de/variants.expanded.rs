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
    impl<'de> _vakto::Deserialize<'de> for External {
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
                __field5,
                __field6,
                __field7,
                __field8,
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
                        5u64 => _vakto::export::Ok(__Field::__field5),
                        6u64 => _vakto::export::Ok(__Field::__field6),
                        7u64 => _vakto::export::Ok(__Field::__field7),
                        8u64 => _vakto::export::Ok(__Field::__field8),
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 9",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "Unit" => _vakto::export::Ok(__Field::__field0),
                        "Newtype" => _vakto::export::Ok(__Field::__field1),
                        "NewtypeSkipped" => _vakto::export::Ok(__Field::__field2),
                        "NewtypeDefaultPath" => _vakto::export::Ok(__Field::__field3),
                        "NewtypeWith" => _vakto::export::Ok(__Field::__field4),
                        "Tuple" => _vakto::export::Ok(__Field::__field5),
                        "Struct" => _vakto::export::Ok(__Field::__field6),
                        "UnitWith" => _vakto::export::Ok(__Field::__field7),
                        "StructWith" => _vakto::export::Ok(__Field::__field8),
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
                        b"Unit" => _vakto::export::Ok(__Field::__field0),
                        b"Newtype" => _vakto::export::Ok(__Field::__field1),
                        b"NewtypeSkipped" => _vakto::export::Ok(__Field::__field2),
                        b"NewtypeDefaultPath" => _vakto::export::Ok(__Field::__field3),
                        b"NewtypeWith" => _vakto::export::Ok(__Field::__field4),
                        b"Tuple" => _vakto::export::Ok(__Field::__field5),
                        b"Struct" => _vakto::export::Ok(__Field::__field6),
                        b"UnitWith" => _vakto::export::Ok(__Field::__field7),
                        b"StructWith" => _vakto::export::Ok(__Field::__field8),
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
                marker: _vakto::export::PhantomData<External>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = External;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "enum External")
                }
                fn visit_enum<__A>(self, __data: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::EnumAccess<'de>,
                {
                    match try!(_vakto::de::EnumAccess::variant(__data)) {
                        (__Field::__field0, __variant) => {
                            try!(_vakto::de::VariantAccess::unit_variant(__variant));
                            _vakto::export::Ok(External::Unit)
                        }
                        (__Field::__field1, __variant) => _vakto::export::Result::map(_vakto::de::VariantAccess::newtype_variant::<i32>(__variant), External::Newtype),
                        (__Field::__field2, __variant) => {
                            try!(_vakto::de::VariantAccess::unit_variant(__variant));
                            _vakto::export::Ok(External::NewtypeSkipped(_vakto::export::Default::default()))
                        }
                        (__Field::__field3, __variant) => {
                            try!(_vakto::de::VariantAccess::unit_variant(__variant));
                            _vakto::export::Ok(External::NewtypeDefaultPath(make()))
                        }
                        (__Field::__field4, __variant) => {
                            struct __DeserializeWith<'de> {
                                value: i32,
                                phantom: _vakto::export::PhantomData<External>,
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
                            _vakto::export::Result::map(_vakto::de::VariantAccess::newtype_variant::<__DeserializeWith<'de> >(__variant), |__wrapper| External::NewtypeWith(__wrapper.value))
                        }
                        (__Field::__field5, __variant) => {
                            struct __Visitor<'de> {
                                marker: _vakto::export::PhantomData<External>,
                                lifetime: _vakto::export::PhantomData<& 'de()>,
                            }
                            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                                type Value = External;
                                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                                    _vakto::export::Formatter::write_str(__formatter, "tuple variant External::Tuple")
                                }
                                #[inline]
                                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                                where
                                    __A: _vakto::de::SeqAccess<'de>,
                                {
                                    let __field0 = match try!(_vakto::de::SeqAccess::next_element::<i32>(&mut __seq)) {
                                        _vakto::export::Some(__value) => __value,
                                        _vakto::export::None => {
                                            return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"tuple variant External::Tuple with 1 element"));
                                        }
                                    };
                                    let __field1 = _vakto::export::Default::default();
                                    _vakto::export::Ok(External::Tuple(__field0, __field1))
                                }
                            }
                            _vakto::de::VariantAccess::tuple_variant(__variant, 2usize, __Visitor {
                                marker: _vakto::export::PhantomData::<External>,
                                lifetime: _vakto::export::PhantomData,
                            })
                        }
                        (__Field::__field6, __variant) => {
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
                                marker: _vakto::export::PhantomData<External>,
                                lifetime: _vakto::export::PhantomData<& 'de()>,
                            }
                            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                                type Value = External;
                                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                                    _vakto::export::Formatter::write_str(__formatter, "struct variant External::Struct")
                                }
                                #[inline]
                                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                                where
                                    __A: _vakto::de::SeqAccess<'de>,
                                {
                                    let __field0 = match try!(_vakto::de::SeqAccess::next_element::<i32>(&mut __seq)) {
                                        _vakto::export::Some(__value) => __value,
                                        _vakto::export::None => {
                                            return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"struct variant External::Struct with 1 element"));
                                        }
                                    };
                                    _vakto::export::Ok(External::Struct { a: __field0 })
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
                                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("a"));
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
                                        _vakto::export::None => try!(_vakto::private::de::missing_field("a")),
                                    };
                                    _vakto::export::Ok(External::Struct { a: __field0 })
                                }
                            }
                            const __FIELDS: &'static [&'static str] = &["a"];
                            _vakto::de::VariantAccess::struct_variant(__variant, __FIELDS, __Visitor {
                                marker: _vakto::export::PhantomData::<External>,
                                lifetime: _vakto::export::PhantomData,
                            })
                        }
                        (__Field::__field7, __variant) => {
                            struct __DeserializeWith<'de> {
                                value: (),
                                phantom: _vakto::export::PhantomData<External>,
                                lifetime: _vakto::export::PhantomData<& 'de()>,
                            }
                            impl<'de> _vakto::Deserialize<'de> for __DeserializeWith<'de> {
                                fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
                                where
                                    __D: _vakto::Deserializer<'de>,
                                {
                                    _vakto::export::Ok(__DeserializeWith {
                                        value: try!(g(__deserializer)),
                                        phantom: _vakto::export::PhantomData,
                                        lifetime: _vakto::export::PhantomData,
                                    })
                                }
                            }
                            _vakto::export::Result::map(_vakto::de::VariantAccess::newtype_variant::<__DeserializeWith<'de> >(__variant), |__wrap| External::UnitWith)
                        }
                        (__Field::__field8, __variant) => {
                            struct __DeserializeWith<'de> {
                                value: (i32, u8),
                                phantom: _vakto::export::PhantomData<External>,
                                lifetime: _vakto::export::PhantomData<& 'de()>,
                            }
                            impl<'de> _vakto::Deserialize<'de> for __DeserializeWith<'de> {
                                fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
                                where
                                    __D: _vakto::Deserializer<'de>,
                                {
                                    _vakto::export::Ok(__DeserializeWith {
                                        value: try!(g(__deserializer)),
                                        phantom: _vakto::export::PhantomData,
                                        lifetime: _vakto::export::PhantomData,
                                    })
                                }
                            }
                            _vakto::export::Result::map(_vakto::de::VariantAccess::newtype_variant::<__DeserializeWith<'de> >(__variant), |__wrap| External::StructWith { a: __wrap.value.0, b: __wrap.value.1 })
                        }
                    }
                }
            }
            const __VARIANTS: &'static [&'static str] = &["Unit", "Newtype", "NewtypeSkipped", "NewtypeDefaultPath", "NewtypeWith", "Tuple", "Struct", "UnitWith", "StructWith"];
            _vakto::Deserializer::deserialize_enum(__deserializer, "External", __VARIANTS, __Visitor {
                marker: _vakto::export::PhantomData::<External>,
                lifetime: _vakto::export::PhantomData,
            },)
        }
    }
};
// == line 15
compile_error! { "#[vakto(tag = \"...\")] cannot be used with tuple variants" }
// == line 26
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
            if let _vakto::export::Ok(__ok) = match _vakto::Deserializer::deserialize_any(_vakto::private::de::ContentRefDeserializer::<__D::Error>::new(&__content), _vakto::private::de::UntaggedUnitVisitor::new("Untagged", "Unit")) {
                _vakto::export::Ok(()) => _vakto::export::Ok(Untagged::Unit),
                _vakto::export::Err(__err) => _vakto::export::Err(__err),
            }
            {
                return _vakto::export::Ok(__ok);
            }
            if let _vakto::export::Ok(__ok) = _vakto::export::Result::map(<i32 as _vakto::Deserialize>::deserialize(_vakto::private::de::ContentRefDeserializer::<__D::Error>::new(&__content)), Untagged::Newtype) {
                return _vakto::export::Ok(__ok);
            }
            if let _vakto::export::Ok(__ok) = match _vakto::Deserializer::deserialize_any(_vakto::private::de::ContentRefDeserializer::<__D::Error>::new(&__content), _vakto::private::de::UntaggedUnitVisitor::new("Untagged", "NewtypeSkipped")) {
                _vakto::export::Ok(()) => _vakto::export::Ok(Untagged::NewtypeSkipped(_vakto::export::Default::default())),
                _vakto::export::Err(__err) => _vakto::export::Err(__err),
            }
            {
                return _vakto::export::Ok(__ok);
            }
            if let _vakto::export::Ok(__ok) = {
                let __value: _vakto::export::Result<i32, _> = f(_vakto::private::de::ContentRefDeserializer::<__D::Error>::new(&__content));
                _vakto::export::Result::map(__value, Untagged::NewtypeWith)
            }
            {
                return _vakto::export::Ok(__ok);
            }
            if let _vakto::export::Ok(__ok) = {
                struct __Visitor<'de> {
                    marker: _vakto::export::PhantomData<Untagged>,
                    lifetime: _vakto::export::PhantomData<& 'de()>,
                }
                impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                    type Value = Untagged;
                    fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                        _vakto::export::Formatter::write_str(__formatter, "tuple variant Untagged::Tuple")
                    }
                    #[inline]
                    fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                    where
                        __A: _vakto::de::SeqAccess<'de>,
                    {
                        let __field0 = match try!(_vakto::de::SeqAccess::next_element::<i32>(&mut __seq)) {
                            _vakto::export::Some(__value) => __value,
                            _vakto::export::None => {
                                return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"tuple variant Untagged::Tuple with 2 elements"));
                            }
                        };
                        let __field1 = match try!(_vakto::de::SeqAccess::next_element::<u8>(&mut __seq)) {
                            _vakto::export::Some(__value) => __value,
                            _vakto::export::None => {
                                return _vakto::export::Err(_vakto::de::Error::invalid_length(1usize, &"tuple variant Untagged::Tuple with 2 elements"));
                            }
                        };
                        _vakto::export::Ok(Untagged::Tuple(__field0, __field1))
                    }
                }
                _vakto::Deserializer::deserialize_tuple(_vakto::private::de::ContentRefDeserializer::<__D::Error>::new(&__content), 2usize, __Visitor {
                    marker: _vakto::export::PhantomData::<Untagged>,
                    lifetime: _vakto::export::PhantomData,
                })
            }
            {
                return _vakto::export::Ok(__ok);
            }
            if let _vakto::export::Ok(__ok) = {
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
                    marker: _vakto::export::PhantomData<Untagged>,
                    lifetime: _vakto::export::PhantomData<& 'de()>,
                }
                impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                    type Value = Untagged;
                    fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                        _vakto::export::Formatter::write_str(__formatter, "struct variant Untagged::Struct")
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
                                        return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("a"));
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
                            _vakto::export::None => try!(_vakto::private::de::missing_field("a")),
                        };
                        _vakto::export::Ok(Untagged::Struct { a: __field0 })
                    }
                }
                const __FIELDS: &'static [&'static str] = &["a"];
                _vakto::Deserializer::deserialize_any(_vakto::private::de::ContentRefDeserializer::<__D::Error>::new(&__content), __Visitor {
                    marker: _vakto::export::PhantomData::<Untagged>,
                    lifetime: _vakto::export::PhantomData,
                })
            }
            {
                return _vakto::export::Ok(__ok);
            }
            if let _vakto::export::Ok(__ok) = {
                struct __DeserializeWith<'de> {
                    value: (i32),
                    phantom: _vakto::export::PhantomData<Untagged>,
                    lifetime: _vakto::export::PhantomData<& 'de()>,
                }
                impl<'de> _vakto::Deserialize<'de> for __DeserializeWith<'de> {
                    fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
                    where
                        __D: _vakto::Deserializer<'de>,
                    {
                        _vakto::export::Ok(__DeserializeWith {
                            value: try!(g(__deserializer)),
                            phantom: _vakto::export::PhantomData,
                            lifetime: _vakto::export::PhantomData,
                        })
                    }
                }
                _vakto::export::Result::map(<__DeserializeWith<'de> as _vakto::Deserialize>::deserialize(_vakto::private::de::ContentRefDeserializer::<__D::Error>::new(&__content)), |__wrap| Untagged::NewtypeVariantWith(__wrap.value))
            }
            {
                return _vakto::export::Ok(__ok);
            }
            _vakto::export::Err(_vakto::de::Error::custom("data did not match any variant of untagged enum Untagged"))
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
    impl<'de> _vakto::Deserialize<'de> for Flattened {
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
                        "Plain" => _vakto::export::Ok(__Field::__field0),
                        "Flat" => _vakto::export::Ok(__Field::__field1),
                        "Tuple" => _vakto::export::Ok(__Field::__field2),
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
                        b"Plain" => _vakto::export::Ok(__Field::__field0),
                        b"Flat" => _vakto::export::Ok(__Field::__field1),
                        b"Tuple" => _vakto::export::Ok(__Field::__field2),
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
                marker: _vakto::export::PhantomData<Flattened>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = Flattened;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "enum Flattened")
                }
                fn visit_enum<__A>(self, __data: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::EnumAccess<'de>,
                {
                    match try!(_vakto::de::EnumAccess::variant(__data)) {
                        (__Field::__field0, __variant) => {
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
                            struct __Visitor<'de> {
                                marker: _vakto::export::PhantomData<Flattened>,
                                lifetime: _vakto::export::PhantomData<& 'de()>,
                            }
                            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                                type Value = Flattened;
                                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                                    _vakto::export::Formatter::write_str(__formatter, "struct variant Flattened::Plain")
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
                                    _vakto::export::Ok(Flattened::Plain { a: __field0 })
                                }
                            }
                            impl<'de> _vakto::de::DeserializeSeed<'de> for __Visitor<'de> {
                                type Value = Flattened;
                                fn deserialize<__D>(self, __deserializer: __D) -> _vakto::export::Result<Self::Value, __D::Error>
                                where
                                    __D: _vakto::Deserializer<'de>,
                                {
                                    _vakto::Deserializer::deserialize_map(__deserializer, self)
                                }
                            }
                            _vakto::de::VariantAccess::newtype_variant_seed(__variant, __Visitor {
                                marker: _vakto::export::PhantomData::<Flattened>,
                                lifetime: _vakto::export::PhantomData,
                            })
                        }
                        (__Field::__field1, __variant) => {
                            #[allow(non_camel_case_types)]
                            enum __Field<'de> {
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
                            struct __Visitor<'de> {
                                marker: _vakto::export::PhantomData<Flattened>,
                                lifetime: _vakto::export::PhantomData<& 'de()>,
                            }
                            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                                type Value = Flattened;
                                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                                    _vakto::export::Formatter::write_str(__formatter, "struct variant Flattened::Flat")
                                }
                                #[inline]
                                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                                where
                                    __A: _vakto::de::MapAccess<'de>,
                                {
                                    let mut __collect = _vakto::private::de::FlatMapEntries::new();
                                    while let _vakto::export::Some(__key) = try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                                        match __key {
                                            __Field::__other(__name) => {
                                                _vakto::private::de::FlatMapEntries::push(&mut __collect, __name, try!(_vakto::de::MapAccess::next_value(&mut __map)));
                                            }
                                        }
                                    }
                                    let __field0: M = try!(_vakto::de::Deserialize::deserialize(_vakto::private::de::FlatMapDeserializer(&mut __collect, _vakto::export::PhantomData)));
                                    _vakto::export::Ok(Flattened::Flat { rest: __field0 })
                                }
                            }
                            impl<'de> _vakto::de::DeserializeSeed<'de> for __Visitor<'de> {
                                type Value = Flattened;
                                fn deserialize<__D>(self, __deserializer: __D) -> _vakto::export::Result<Self::Value, __D::Error>
                                where
                                    __D: _vakto::Deserializer<'de>,
                                {
                                    _vakto::Deserializer::deserialize_map(__deserializer, self)
                                }
                            }
                            _vakto::de::VariantAccess::newtype_variant_seed(__variant, __Visitor {
                                marker: _vakto::export::PhantomData::<Flattened>,
                                lifetime: _vakto::export::PhantomData,
                            })
                        }
                        (__Field::__field2, __variant) => {
                            struct __Visitor<'de> {
                                marker: _vakto::export::PhantomData<Flattened>,
                                lifetime: _vakto::export::PhantomData<& 'de()>,
                            }
                            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                                type Value = Flattened;
                                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                                    _vakto::export::Formatter::write_str(__formatter, "tuple variant Flattened::Tuple")
                                }
                                #[inline]
                                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                                where
                                    __A: _vakto::de::SeqAccess<'de>,
                                {
                                    let __field0 = match try!(_vakto::de::SeqAccess::next_element::<i32>(&mut __seq)) {
                                        _vakto::export::Some(__value) => __value,
                                        _vakto::export::None => {
                                            return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"tuple variant Flattened::Tuple with 2 elements"));
                                        }
                                    };
                                    let __field1 = match try!(_vakto::de::SeqAccess::next_element::<i32>(&mut __seq)) {
                                        _vakto::export::Some(__value) => __value,
                                        _vakto::export::None => {
                                            return _vakto::export::Err(_vakto::de::Error::invalid_length(1usize, &"tuple variant Flattened::Tuple with 2 elements"));
                                        }
                                    };
                                    _vakto::export::Ok(Flattened::Tuple(__field0, __field1))
                                }
                            }
                            _vakto::de::VariantAccess::tuple_variant(__variant, 2usize, __Visitor {
                                marker: _vakto::export::PhantomData::<Flattened>,
                                lifetime: _vakto::export::PhantomData,
                            })
                        }
                    }
                }
            }
            const __VARIANTS: &'static [&'static str] = &["Plain", "Flat", "Tuple"];
            _vakto::Deserializer::deserialize_enum(__deserializer, "Flattened", __VARIANTS, __Visitor {
                marker: _vakto::export::PhantomData::<Flattened>,
                lifetime: _vakto::export::PhantomData,
            },)
        }
    }
};
