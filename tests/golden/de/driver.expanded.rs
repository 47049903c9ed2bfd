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
    impl<'de> _vakto::Deserialize<'de> for S {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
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
                marker: _vakto::export::PhantomData<S>,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de> _vakto::de::Visitor<'de> for __Visitor<'de> {
                type Value = S;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "struct S")
                }
                #[inline]
                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    let __field0 = match try!(_vakto::de::SeqAccess::next_element::<i32>(&mut __seq)) {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"struct S with 1 element"));
                        }
                    };
                    _vakto::export::Ok(S { a: __field0 })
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
                    _vakto::export::Ok(S { a: __field0 })
                }
            }
            const __FIELDS: &'static [&'static str] = &["a"];
            _vakto::Deserializer::deserialize_struct(__deserializer, "S", __FIELDS, __Visitor {
                marker: _vakto::export::PhantomData::<S>,
                lifetime: _vakto::export::PhantomData,
            })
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
    impl<'de: 'a, 'a> _vakto::Deserialize<'de> for B<'a> {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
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
            struct __Visitor<'de: 'a, 'a> {
                marker: _vakto::export::PhantomData<B<'a> >,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de: 'a, 'a> _vakto::de::Visitor<'de> for __Visitor<'de, 'a> {
                type Value = B<'a> ;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "struct B")
                }
                #[inline]
                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    let __field0 = match try!(_vakto::de::SeqAccess::next_element::< &'a str>(&mut __seq)) {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"struct B with 1 element"));
                        }
                    };
                    _vakto::export::Ok(B { a: __field0 })
                }
                #[inline]
                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::MapAccess<'de>,
                {
                    let mut __field0: _vakto::export::Option< &'a str> = _vakto::export::None;
                    while let _vakto::export::Some(__key) = try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                        match __key {
                            __Field::__field0 => {
                                if _vakto::export::Option::is_some(&__field0) {
                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("a"));
                                }
                                __field0 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::< &'a str>(&mut __map)));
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
                    _vakto::export::Ok(B { a: __field0 })
                }
            }
            const __FIELDS: &'static [&'static str] = &["a"];
            _vakto::Deserializer::deserialize_struct(__deserializer, "B", __FIELDS, __Visitor {
                marker: _vakto::export::PhantomData::<B<'a> >,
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
    impl<'de: 'a + 'b, 'a, 'b> _vakto::Deserialize<'de> for Two<'a, 'b> {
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
                        "x" => _vakto::export::Ok(__Field::__field0),
                        "y" => _vakto::export::Ok(__Field::__field1),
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
                        b"y" => _vakto::export::Ok(__Field::__field1),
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
            struct __Visitor<'de: 'a + 'b, 'a, 'b> {
                marker: _vakto::export::PhantomData<Two<'a, 'b> >,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de: 'a + 'b, 'a, 'b> _vakto::de::Visitor<'de> for __Visitor<'de, 'a, 'b> {
                type Value = Two<'a, 'b> ;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "struct Two")
                }
                #[inline]
                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    let __field0 = match try!(_vakto::de::SeqAccess::next_element::< &'b str>(&mut __seq)) {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"struct Two with 2 elements"));
                        }
                    };
                    let __field1 = match try!(_vakto::de::SeqAccess::next_element::< &'a str>(&mut __seq)) {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            return _vakto::export::Err(_vakto::de::Error::invalid_length(1usize, &"struct Two with 2 elements"));
                        }
                    };
                    _vakto::export::Ok(Two { x: __field0, y: __field1 })
                }
                #[inline]
                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::MapAccess<'de>,
                {
                    let mut __field0: _vakto::export::Option< &'b str> = _vakto::export::None;
                    let mut __field1: _vakto::export::Option< &'a str> = _vakto::export::None;
                    while let _vakto::export::Some(__key) = try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                        match __key {
                            __Field::__field0 => {
                                if _vakto::export::Option::is_some(&__field0) {
                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("x"));
                                }
                                __field0 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::< &'b str>(&mut __map)));
                            }
                            __Field::__field1 => {
                                if _vakto::export::Option::is_some(&__field1) {
                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("y"));
                                }
                                __field1 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::< &'a str>(&mut __map)));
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
                    let __field1 = match __field1 {
                        _vakto::export::Some(__field1) => __field1,
                        _vakto::export::None => try!(_vakto::private::de::missing_field("y")),
                    };
                    _vakto::export::Ok(Two { x: __field0, y: __field1 })
                }
            }
            const __FIELDS: &'static [&'static str] = &["x", "y"];
            _vakto::Deserializer::deserialize_struct(__deserializer, "Two", __FIELDS, __Visitor {
                marker: _vakto::export::PhantomData::<Two<'a, 'b> >,
                lifetime: _vakto::export::PhantomData,
            })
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
    impl<'de, T> _vakto::Deserialize<'static> for St<'de, T>
    where
        T: _vakto::Deserialize<'static>
    {
        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
        where
            __D: _vakto::Deserializer<'static>,
        {
            #[allow(non_camel_case_types)]
            enum __Field {
                __field0,
                __field1,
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
                        1u64 => _vakto::export::Ok(__Field::__field1),
                        2u64 => _vakto::export::Ok(__Field::__field2),
                        _ => _vakto::export::Err(_vakto::de::Error::invalid_value(_vakto::de::Unexpected::Unsigned(__value), &"field index 0 <= i < 3",)),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                where
                    __E: _vakto::de::Error,
                {
                    match __value {
                        "a" => _vakto::export::Ok(__Field::__field0),
                        "b" => _vakto::export::Ok(__Field::__field1),
                        "c" => _vakto::export::Ok(__Field::__field2),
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
                        b"c" => _vakto::export::Ok(__Field::__field2),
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
                T: _vakto::Deserialize<'static>
            {
                marker: _vakto::export::PhantomData<St<'de, T> >,
                lifetime: _vakto::export::PhantomData<& 'static ()>,
            }
            impl<'de, T> _vakto::de::Visitor<'static> for __Visitor<'de, T>
            where
                T: _vakto::Deserialize<'static>
            {
                type Value = St<'de, T> ;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "struct St")
                }
                #[inline]
                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'static>,
                {
                    let __field0 = match {
                        struct __DeserializeWith<'de, T>
                        where
                            T: _vakto::Deserialize<'static>
                        {
                            value: std::borrow::Cow<'static, str>,
                            phantom: _vakto::export::PhantomData<St<'de, T> >,
                            lifetime: _vakto::export::PhantomData<& 'static ()>,
                        }
                        impl<'de, T> _vakto::Deserialize<'static> for __DeserializeWith<'de, T>
                        where
                            T: _vakto::Deserialize<'static>
                        {
                            fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
                            where
                                __D: _vakto::Deserializer<'static>,
                            {
                                _vakto::export::Ok(__DeserializeWith {
                                    value: try!(_vakto::private::de::borrow_cow_str(__deserializer)),
                                    phantom: _vakto::export::PhantomData,
                                    lifetime: _vakto::export::PhantomData,
                                })
                            }
                        }
                        _vakto::export::Option::map(try!(_vakto::de::SeqAccess::next_element::<__DeserializeWith<'de, T> >(&mut __seq)), |__wrap| __wrap.value)
                    }
                    {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"struct St with 3 elements"));
                        }
                    };
                    let __field1 = match try!(_vakto::de::SeqAccess::next_element::<T>(&mut __seq)) {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            return _vakto::export::Err(_vakto::de::Error::invalid_length(1usize, &"struct St with 3 elements"));
                        }
                    };
                    let __field2 = match try!(_vakto::de::SeqAccess::next_element::< &'de str>(&mut __seq)) {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            return _vakto::export::Err(_vakto::de::Error::invalid_length(2usize, &"struct St with 3 elements"));
                        }
                    };
                    _vakto::export::Ok(St { a: __field0, b: __field1, c: __field2 })
                }
                #[inline]
                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::MapAccess<'static>,
                {
                    let mut __field0: _vakto::export::Option<std::borrow::Cow<'static, str>> = _vakto::export::None;
                    let mut __field1: _vakto::export::Option<T> = _vakto::export::None;
                    let mut __field2: _vakto::export::Option< &'de str> = _vakto::export::None;
                    while let _vakto::export::Some(__key) = try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                        match __key {
                            __Field::__field0 => {
                                if _vakto::export::Option::is_some(&__field0) {
                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("a"));
                                }
                                __field0 = _vakto::export::Some({
                                    struct __DeserializeWith<'de, T>
                                    where
                                        T: _vakto::Deserialize<'static>
                                    {
                                        value: std::borrow::Cow<'static, str>,
                                        phantom: _vakto::export::PhantomData<St<'de, T> >,
                                        lifetime: _vakto::export::PhantomData<& 'static ()>,
                                    }
                                    impl<'de, T> _vakto::Deserialize<'static> for __DeserializeWith<'de, T>
                                    where
                                        T: _vakto::Deserialize<'static>
                                    {
                                        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
                                        where
                                            __D: _vakto::Deserializer<'static>,
                                        {
                                            _vakto::export::Ok(__DeserializeWith {
                                                value: try!(_vakto::private::de::borrow_cow_str(__deserializer)),
                                                phantom: _vakto::export::PhantomData,
                                                lifetime: _vakto::export::PhantomData,
                                            })
                                        }
                                    }
                                    match _vakto::de::MapAccess::next_value::<__DeserializeWith<'de, T> >(&mut __map) {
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
                                __field1 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::<T>(&mut __map)));
                            }
                            __Field::__field2 => {
                                if _vakto::export::Option::is_some(&__field2) {
                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("c"));
                                }
                                __field2 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::< &'de str>(&mut __map)));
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
                        _vakto::export::None => try!(_vakto::private::de::missing_field("b")),
                    };
                    let __field2 = match __field2 {
                        _vakto::export::Some(__field2) => __field2,
                        _vakto::export::None => try!(_vakto::private::de::missing_field("c")),
                    };
                    _vakto::export::Ok(St { a: __field0, b: __field1, c: __field2 })
                }
            }
            const __FIELDS: &'static [&'static str] = &["a", "b", "c"];
            _vakto::Deserializer::deserialize_struct(__deserializer, "St", __FIELDS, __Visitor {
                marker: _vakto::export::PhantomData::<St<'de, T> >,
                lifetime: _vakto::export::PhantomData,
            })
        }
    }
};
// == line 22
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
    impl<'de, T> x::y::Deserialize<'de> for C<T>
    where
        T: _vakto::Deserialize<'de>
    {
        fn deserialize<__D>(__deserializer: __D) -> x::y::export::Result<Self, __D::Error>
        where
            __D: x::y::Deserializer<'de>,
        {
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
                marker: _vakto::export::PhantomData<C<T> >,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de, T> _vakto::de::Visitor<'de> for __Visitor<'de, T>
            where
                T: _vakto::Deserialize<'de>
            {
                type Value = C<T> ;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "struct C")
                }
                #[inline]
                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    let __field0 = match try!(_vakto::de::SeqAccess::next_element::<T>(&mut __seq)) {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"struct C with 1 element"));
                        }
                    };
                    _vakto::export::Ok(C { a: __field0 })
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
                    _vakto::export::Ok(C { a: __field0 })
                }
            }
            const __FIELDS: &'static [&'static str] = &["a"];
            _vakto::Deserializer::deserialize_struct(__deserializer, "C", __FIELDS, __Visitor {
                marker: _vakto::export::PhantomData::<C<T> >,
                lifetime: _vakto::export::PhantomData,
            })
        }
    }
};
// == line 27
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
    impl<'de, T> Local<T>
    where
        T: _vakto::Deserialize<'de>
    {
        pub fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Other<T> , __D::Error>
        where
            __D: _vakto::Deserializer<'de>,
        {
            match _vakto::export::None::<Local<T> > {
                _vakto::export::Some(Local { a: ref __v0 }) => {}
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
                marker: _vakto::export::PhantomData<Other<T> >,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de, T> _vakto::de::Visitor<'de> for __Visitor<'de, T>
            where
                T: _vakto::Deserialize<'de>
            {
                type Value = Other<T> ;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "struct Other")
                }
                #[inline]
                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    let __field0 = match try!(_vakto::de::SeqAccess::next_element::<T>(&mut __seq)) {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"struct Other with 1 element"));
                        }
                    };
                    _vakto::export::Ok(Other { a: __field0 })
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
                    _vakto::export::Ok(Other { a: __field0 })
                }
            }
            const __FIELDS: &'static [&'static str] = &["a"];
            _vakto::Deserializer::deserialize_struct(__deserializer, "Local", __FIELDS, __Visitor {
                marker: _vakto::export::PhantomData::<Other<T> >,
                lifetime: _vakto::export::PhantomData,
            })
        }
    }
};
// == line 32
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
    impl<'de, T, U> _vakto::Deserialize<'de> for Bound<T, U>
    where
        U: Copy + vakto::Deserialize<'de> ,
        T: Clone + vakto::Deserialize<'de>
    {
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
            struct __Visitor<'de, T, U>
            where
                U: Copy + vakto::Deserialize<'de> ,
                T: Clone + vakto::Deserialize<'de>
            {
                marker: _vakto::export::PhantomData<Bound<T, U> >,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de, T, U> _vakto::de::Visitor<'de> for __Visitor<'de, T, U>
            where
                U: Copy + vakto::Deserialize<'de> ,
                T: Clone + vakto::Deserialize<'de>
            {
                type Value = Bound<T, U> ;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "struct Bound")
                }
                #[inline]
                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    let __field0 = match try!(_vakto::de::SeqAccess::next_element::<T>(&mut __seq)) {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"struct Bound with 2 elements"));
                        }
                    };
                    let __field1 = match try!(_vakto::de::SeqAccess::next_element::<U>(&mut __seq)) {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            return _vakto::export::Err(_vakto::de::Error::invalid_length(1usize, &"struct Bound with 2 elements"));
                        }
                    };
                    _vakto::export::Ok(Bound { a: __field0, b: __field1 })
                }
                #[inline]
                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::MapAccess<'de>,
                {
                    let mut __field0: _vakto::export::Option<T> = _vakto::export::None;
                    let mut __field1: _vakto::export::Option<U> = _vakto::export::None;
                    while let _vakto::export::Some(__key) = try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                        match __key {
                            __Field::__field0 => {
                                if _vakto::export::Option::is_some(&__field0) {
                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("a"));
                                }
                                __field0 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::<T>(&mut __map)));
                            }
                            __Field::__field1 => {
                                if _vakto::export::Option::is_some(&__field1) {
                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("b"));
                                }
                                __field1 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::<U>(&mut __map)));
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
                    let __field1 = match __field1 {
                        _vakto::export::Some(__field1) => __field1,
                        _vakto::export::None => try!(_vakto::private::de::missing_field("b")),
                    };
                    _vakto::export::Ok(Bound { a: __field0, b: __field1 })
                }
            }
            const __FIELDS: &'static [&'static str] = &["a", "b"];
            _vakto::Deserializer::deserialize_struct(__deserializer, "Bound", __FIELDS, __Visitor {
                marker: _vakto::export::PhantomData::<Bound<T, U> >,
                lifetime: _vakto::export::PhantomData,
            })
        }
    }
};
// == line 39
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
    impl<'de, T, U> _vakto::Deserialize<'de> for Defaulted<T, U>
    where
        Defaulted<T, U> : _vakto::export::Default,
        T: _vakto::Deserialize<'de> ,
        U: _vakto::Deserialize<'de> ,
        U: _vakto::export::Default
    {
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
            struct __Visitor<'de, T, U>
            where
                Defaulted<T, U> : _vakto::export::Default,
                T: _vakto::Deserialize<'de> ,
                U: _vakto::Deserialize<'de> ,
                U: _vakto::export::Default
            {
                marker: _vakto::export::PhantomData<Defaulted<T, U> >,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de, T, U> _vakto::de::Visitor<'de> for __Visitor<'de, T, U>
            where
                Defaulted<T, U> : _vakto::export::Default,
                T: _vakto::Deserialize<'de> ,
                U: _vakto::Deserialize<'de> ,
                U: _vakto::export::Default
            {
                type Value = Defaulted<T, U> ;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "struct Defaulted")
                }
                #[inline]
                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    let __default: Self::Value = _vakto::export::Default::default();
                    let __field0 = match try!(_vakto::de::SeqAccess::next_element::<T>(&mut __seq)) {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"struct Defaulted with 2 elements"));
                        }
                    };
                    let __field1 = match try!(_vakto::de::SeqAccess::next_element::<U>(&mut __seq)) {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            _vakto::export::Default::default()
                        }
                    };
                    _vakto::export::Ok(Defaulted { a: __field0, b: __field1 })
                }
                #[inline]
                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::MapAccess<'de>,
                {
                    let mut __field0: _vakto::export::Option<T> = _vakto::export::None;
                    let mut __field1: _vakto::export::Option<U> = _vakto::export::None;
                    while let _vakto::export::Some(__key) = try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                        match __key {
                            __Field::__field0 => {
                                if _vakto::export::Option::is_some(&__field0) {
                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("a"));
                                }
                                __field0 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::<T>(&mut __map)));
                            }
                            __Field::__field1 => {
                                if _vakto::export::Option::is_some(&__field1) {
                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("b"));
                                }
                                __field1 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::<U>(&mut __map)));
                            }
                            _ => {
                                let _ = try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                            }
                        }
                    }
                    let __default: Self::Value = _vakto::export::Default::default();
                    let __field0 = match __field0 {
                        _vakto::export::Some(__field0) => __field0,
                        _vakto::export::None => __default.a,
                    };
                    let __field1 = match __field1 {
                        _vakto::export::Some(__field1) => __field1,
                        _vakto::export::None => _vakto::export::Default::default(),
                    };
                    _vakto::export::Ok(Defaulted { a: __field0, b: __field1 })
                }
            }
            const __FIELDS: &'static [&'static str] = &["a", "b"];
            _vakto::Deserializer::deserialize_struct(__deserializer, "Defaulted", __FIELDS, __Visitor {
                marker: _vakto::export::PhantomData::<Defaulted<T, U> >,
                lifetime: _vakto::export::PhantomData,
            })
        }
    }
};
// == line 46
compile_error! {
    "cannot deserialize when there is a lifetime parameter called 'de"
}
// == line 50
compile_error! { "cannot deserialize a dynamically sized struct" }
// == line 55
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
    impl<'de, T> _vakto::Deserialize<'de> for Node<T>
    where
        T: PartialEq<Node<T> >,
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
                        "value" => _vakto::export::Ok(__Field::__field0),
                        "next" => _vakto::export::Ok(__Field::__field1),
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
                        b"value" => _vakto::export::Ok(__Field::__field0),
                        b"next" => _vakto::export::Ok(__Field::__field1),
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
                T: PartialEq<Node<T> >,
                T: _vakto::Deserialize<'de>
            {
                marker: _vakto::export::PhantomData<Node<T> >,
                lifetime: _vakto::export::PhantomData<& 'de()>,
            }
            impl<'de, T> _vakto::de::Visitor<'de> for __Visitor<'de, T>
            where
                T: PartialEq<Node<T> >,
                T: _vakto::Deserialize<'de>
            {
                type Value = Node<T> ;
                fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                    _vakto::export::Formatter::write_str(__formatter, "struct Node")
                }
                #[inline]
                fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::SeqAccess<'de>,
                {
                    let __field0 = match try!(_vakto::de::SeqAccess::next_element::<T>(&mut __seq)) {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"struct Node with 2 elements"));
                        }
                    };
                    let __field1 = match {
                        struct __DeserializeWith<'de, T>
                        where
                            T: PartialEq<Node<T> >,
                            T: _vakto::Deserialize<'de>
                        {
                            value: Option<Box<Node<T> >>,
                            phantom: _vakto::export::PhantomData<Node<T> >,
                            lifetime: _vakto::export::PhantomData<& 'de()>,
                        }
                        impl<'de, T> _vakto::Deserialize<'de> for __DeserializeWith<'de, T>
                        where
                            T: PartialEq<Node<T> >,
                            T: _vakto::Deserialize<'de>
                        {
                            fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
                            where
                                __D: _vakto::Deserializer<'de>,
                            {
                                _vakto::export::Ok(__DeserializeWith {
                                    value: try!(no_next(__deserializer)),
                                    phantom: _vakto::export::PhantomData,
                                    lifetime: _vakto::export::PhantomData,
                                })
                            }
                        }
                        _vakto::export::Option::map(try!(_vakto::de::SeqAccess::next_element::<__DeserializeWith<'de, T> >(&mut __seq)), |__wrap| __wrap.value)
                    }
                    {
                        _vakto::export::Some(__value) => __value,
                        _vakto::export::None => {
                            return _vakto::export::Err(_vakto::de::Error::invalid_length(1usize, &"struct Node with 2 elements"));
                        }
                    };
                    _vakto::export::Ok(Node { value: __field0, next: __field1 })
                }
                #[inline]
                fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                where
                    __A: _vakto::de::MapAccess<'de>,
                {
                    let mut __field0: _vakto::export::Option<T> = _vakto::export::None;
                    let mut __field1: _vakto::export::Option<Option<Box<Node<T> >>> = _vakto::export::None;
                    while let _vakto::export::Some(__key) = try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                        match __key {
                            __Field::__field0 => {
                                if _vakto::export::Option::is_some(&__field0) {
                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("value"));
                                }
                                __field0 = _vakto::export::Some(try!(_vakto::de::MapAccess::next_value::<T>(&mut __map)));
                            }
                            __Field::__field1 => {
                                if _vakto::export::Option::is_some(&__field1) {
                                    return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("next"));
                                }
                                __field1 = _vakto::export::Some({
                                    struct __DeserializeWith<'de, T>
                                    where
                                        T: PartialEq<Node<T> >,
                                        T: _vakto::Deserialize<'de>
                                    {
                                        value: Option<Box<Node<T> >>,
                                        phantom: _vakto::export::PhantomData<Node<T> >,
                                        lifetime: _vakto::export::PhantomData<& 'de()>,
                                    }
                                    impl<'de, T> _vakto::Deserialize<'de> for __DeserializeWith<'de, T>
                                    where
                                        T: PartialEq<Node<T> >,
                                        T: _vakto::Deserialize<'de>
                                    {
                                        fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
                                        where
                                            __D: _vakto::Deserializer<'de>,
                                        {
                                            _vakto::export::Ok(__DeserializeWith {
                                                value: try!(no_next(__deserializer)),
                                                phantom: _vakto::export::PhantomData,
                                                lifetime: _vakto::export::PhantomData,
                                            })
                                        }
                                    }
                                    match _vakto::de::MapAccess::next_value::<__DeserializeWith<'de, T> >(&mut __map) {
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
                        _vakto::export::None => try!(_vakto::private::de::missing_field("value")),
                    };
                    let __field1 = match __field1 {
                        _vakto::export::Some(__field1) => __field1,
                        _vakto::export::None => return _vakto::export::Err(<__A::Error as _vakto::de::Error>::missing_field("next")),
                    };
                    _vakto::export::Ok(Node { value: __field0, next: __field1 })
                }
            }
            const __FIELDS: &'static [&'static str] = &["value", "next"];
            _vakto::Deserializer::deserialize_struct(__deserializer, "Node", __FIELDS, __Visitor {
                marker: _vakto::export::PhantomData::<Node<T> >,
                lifetime: _vakto::export::PhantomData,
            })
        }
    }
};
