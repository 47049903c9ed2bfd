//! Impls written by hand in the exact shape the derive emits (paths through
//! `_vakto`, errors through the local `try` macro), round-tripped through
//! both test formats: proof that the runtime serves that code.

#![deny(warnings)]

// The emitted shape spells lifetimes and sums out in full.
#![allow(clippy::redundant_static_lifetimes, clippy::identity_op)]

use std::collections::BTreeMap;

use vakto as _vakto;
use vakto_test::token::{assert_de_tokens_error, assert_tokens, Token};
use vakto_test::json;

macro_rules! r#try {
    ($__expr:expr) => {
        match $__expr {
            _vakto::export::Ok(__val) => __val,
            _vakto::export::Err(__err) => {
                return _vakto::export::Err(__err);
            }
        }
    };
}

/// `struct Point<'a> { x: i32, label: &'a str,
/// #[vakto(skip_serializing_if = "Option::is_none")] extra: Option<u8> }`
#[derive(Debug, PartialEq)]
struct Point<'a> {
    x: i32,
    label: &'a str,
    extra: Option<u8>,
}

impl<'a> _vakto::Serialize for Point<'a> {
    fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
    where
        __S: _vakto::Serializer,
    {
        let mut __vakto_state = r#try!(_vakto::Serializer::serialize_struct(
            __serializer,
            "Point",
            false as usize + 1 + 1 + if Option::is_none(&self.extra) { 0 } else { 1 }
        ));
        r#try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "x", &self.x));
        r#try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "label", &self.label));
        if !Option::is_none(&self.extra) {
            r#try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "extra", &self.extra));
        } else {
            r#try!(_vakto::ser::SerializeStruct::skip_field(&mut __vakto_state, "extra"));
        }
        _vakto::ser::SerializeStruct::end(__vakto_state)
    }
}

impl<'de: 'a, 'a> _vakto::Deserialize<'de> for Point<'a> {
    fn deserialize<__D>(__deserializer: __D) -> _vakto::export::Result<Self, __D::Error>
    where
        __D: _vakto::Deserializer<'de>,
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
                    _ => _vakto::export::Err(_vakto::de::Error::invalid_value(
                        _vakto::de::Unexpected::Unsigned(__value),
                        &"field index 0 <= i < 3",
                    )),
                }
            }
            fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
            where
                __E: _vakto::de::Error,
            {
                match __value {
                    "x" => _vakto::export::Ok(__Field::__field0),
                    "label" => _vakto::export::Ok(__Field::__field1),
                    "extra" => _vakto::export::Ok(__Field::__field2),
                    _ => _vakto::export::Ok(__Field::__ignore),
                }
            }
            fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
            where
                __E: _vakto::de::Error,
            {
                match __value {
                    b"x" => _vakto::export::Ok(__Field::__field0),
                    b"label" => _vakto::export::Ok(__Field::__field1),
                    b"extra" => _vakto::export::Ok(__Field::__field2),
                    _ => _vakto::export::Ok(__Field::__ignore),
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
            marker: _vakto::export::PhantomData<Point<'a>>,
            lifetime: _vakto::export::PhantomData<&'de ()>,
        }
        impl<'de: 'a, 'a> _vakto::de::Visitor<'de> for __Visitor<'de, 'a> {
            type Value = Point<'a>;
            fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                _vakto::export::Formatter::write_str(__formatter, "struct Point")
            }
            #[inline]
            fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
            where
                __A: _vakto::de::SeqAccess<'de>,
            {
                let __field0 = match r#try!(_vakto::de::SeqAccess::next_element::<i32>(&mut __seq)) {
                    _vakto::export::Some(__value) => __value,
                    _vakto::export::None => {
                        return _vakto::export::Err(_vakto::de::Error::invalid_length(0usize, &"struct Point with 3 elements"));
                    }
                };
                let __field1 = match r#try!(_vakto::de::SeqAccess::next_element::<&'a str>(&mut __seq)) {
                    _vakto::export::Some(__value) => __value,
                    _vakto::export::None => {
                        return _vakto::export::Err(_vakto::de::Error::invalid_length(1usize, &"struct Point with 3 elements"));
                    }
                };
                let __field2 = match r#try!(_vakto::de::SeqAccess::next_element::<Option<u8>>(&mut __seq)) {
                    _vakto::export::Some(__value) => __value,
                    _vakto::export::None => {
                        return _vakto::export::Err(_vakto::de::Error::invalid_length(2usize, &"struct Point with 3 elements"));
                    }
                };
                _vakto::export::Ok(Point { x: __field0, label: __field1, extra: __field2 })
            }
            #[inline]
            fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
            where
                __A: _vakto::de::MapAccess<'de>,
            {
                let mut __field0: _vakto::export::Option<i32> = _vakto::export::None;
                let mut __field1: _vakto::export::Option<&'a str> = _vakto::export::None;
                let mut __field2: _vakto::export::Option<Option<u8>> = _vakto::export::None;
                while let _vakto::export::Some(__key) = r#try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                    match __key {
                        __Field::__field0 => {
                            if _vakto::export::Option::is_some(&__field0) {
                                return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("x"));
                            }
                            __field0 = _vakto::export::Some(r#try!(_vakto::de::MapAccess::next_value::<i32>(&mut __map)));
                        }
                        __Field::__field1 => {
                            if _vakto::export::Option::is_some(&__field1) {
                                return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("label"));
                            }
                            __field1 = _vakto::export::Some(r#try!(_vakto::de::MapAccess::next_value::<&'a str>(&mut __map)));
                        }
                        __Field::__field2 => {
                            if _vakto::export::Option::is_some(&__field2) {
                                return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("extra"));
                            }
                            __field2 = _vakto::export::Some(r#try!(_vakto::de::MapAccess::next_value::<Option<u8>>(&mut __map)));
                        }
                        _ => {
                            let _ = r#try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                        }
                    }
                }
                let __field0 = match __field0 {
                    _vakto::export::Some(__field0) => __field0,
                    _vakto::export::None => r#try!(_vakto::private::de::missing_field("x")),
                };
                let __field1 = match __field1 {
                    _vakto::export::Some(__field1) => __field1,
                    _vakto::export::None => r#try!(_vakto::private::de::missing_field("label")),
                };
                let __field2 = match __field2 {
                    _vakto::export::Some(__field2) => __field2,
                    _vakto::export::None => r#try!(_vakto::private::de::missing_field("extra")),
                };
                _vakto::export::Ok(Point { x: __field0, label: __field1, extra: __field2 })
            }
        }
        const FIELDS: &'static [&'static str] = &["x", "label", "extra"];
        _vakto::Deserializer::deserialize_struct(
            __deserializer,
            "Point",
            FIELDS,
            __Visitor { marker: _vakto::export::PhantomData::<Point<'a>>, lifetime: _vakto::export::PhantomData },
        )
    }
}

/// `#[vakto(tag = "type")] enum Msg<'a> { Ping, Move { x: i32, y: i32 }, Wrap(Point<'a>) }`
#[derive(Debug, PartialEq)]
enum Msg<'a> {
    Ping,
    Move { x: i32, y: i32 },
    Wrap(Point<'a>),
}

impl<'a> _vakto::Serialize for Msg<'a> {
    fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
    where
        __S: _vakto::Serializer,
    {
        match *self {
            Msg::Ping => {
                let mut __struct = r#try!(_vakto::Serializer::serialize_struct(__serializer, "Msg", 1));
                r#try!(_vakto::ser::SerializeStruct::serialize_field(&mut __struct, "type", "Ping"));
                _vakto::ser::SerializeStruct::end(__struct)
            }
            Msg::Move { ref x, ref y } => {
                let mut __vakto_state = r#try!(_vakto::Serializer::serialize_struct(__serializer, "Msg", 0 + 1 + 1 + 1,));
                r#try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "type", "Move",));
                r#try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "x", x));
                r#try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "y", y));
                _vakto::ser::SerializeStruct::end(__vakto_state)
            }
            Msg::Wrap(ref __field0) => {
                _vakto::private::ser::serialize_tagged_newtype(__serializer, "Msg", "Wrap", "type", "Wrap", __field0,)
            }
        }
    }
}

impl<'de: 'a, 'a> _vakto::Deserialize<'de> for Msg<'a> {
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
                    _ => _vakto::export::Err(_vakto::de::Error::invalid_value(
                        _vakto::de::Unexpected::Unsigned(__value),
                        &"variant index 0 <= i < 3",
                    )),
                }
            }
            fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
            where
                __E: _vakto::de::Error,
            {
                match __value {
                    "Ping" => _vakto::export::Ok(__Field::__field0),
                    "Move" => _vakto::export::Ok(__Field::__field1),
                    "Wrap" => _vakto::export::Ok(__Field::__field2),
                    _ => _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, VARIANTS)),
                }
            }
            fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
            where
                __E: _vakto::de::Error,
            {
                match __value {
                    b"Ping" => _vakto::export::Ok(__Field::__field0),
                    b"Move" => _vakto::export::Ok(__Field::__field1),
                    b"Wrap" => _vakto::export::Ok(__Field::__field2),
                    _ => {
                        let __value = &_vakto::export::from_utf8_lossy(__value);
                        _vakto::export::Err(_vakto::de::Error::unknown_variant(__value, VARIANTS))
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
        const VARIANTS: &'static [&'static str] = &["Ping", "Move", "Wrap"];
        let __tagged = r#try!(_vakto::Deserializer::deserialize_any(
            __deserializer,
            _vakto::private::de::TaggedContentVisitor::<__Field>::new("type")
        ));
        match __tagged.tag {
            __Field::__field0 => {
                r#try!(_vakto::Deserializer::deserialize_any(
                    _vakto::private::de::ContentDeserializer::<__D::Error>::new(__tagged.content),
                    _vakto::private::de::InternallyTaggedUnitVisitor::new("Msg", "Ping")
                ));
                _vakto::export::Ok(Msg::Ping)
            }
            __Field::__field1 => {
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
                            _ => _vakto::export::Err(_vakto::de::Error::invalid_value(
                                _vakto::de::Unexpected::Unsigned(__value),
                                &"field index 0 <= i < 2",
                            )),
                        }
                    }
                    fn visit_str<__E>(self, __value: &str) -> _vakto::export::Result<Self::Value, __E>
                    where
                        __E: _vakto::de::Error,
                    {
                        match __value {
                            "x" => _vakto::export::Ok(__Field::__field0),
                            "y" => _vakto::export::Ok(__Field::__field1),
                            _ => _vakto::export::Ok(__Field::__ignore),
                        }
                    }
                    fn visit_bytes<__E>(self, __value: &[u8]) -> _vakto::export::Result<Self::Value, __E>
                    where
                        __E: _vakto::de::Error,
                    {
                        match __value {
                            b"x" => _vakto::export::Ok(__Field::__field0),
                            b"y" => _vakto::export::Ok(__Field::__field1),
                            _ => _vakto::export::Ok(__Field::__ignore),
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
                    marker: _vakto::export::PhantomData<Msg<'a>>,
                    lifetime: _vakto::export::PhantomData<&'de ()>,
                }
                impl<'de: 'a, 'a> _vakto::de::Visitor<'de> for __Visitor<'de, 'a> {
                    type Value = Msg<'a>;
                    fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                        _vakto::export::Formatter::write_str(__formatter, "struct variant Msg::Move")
                    }
                    #[inline]
                    fn visit_seq<__A>(self, mut __seq: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                    where
                        __A: _vakto::de::SeqAccess<'de>,
                    {
                        let __field0 = match r#try!(_vakto::de::SeqAccess::next_element::<i32>(&mut __seq)) {
                            _vakto::export::Some(__value) => __value,
                            _vakto::export::None => {
                                return _vakto::export::Err(_vakto::de::Error::invalid_length(
                                    0usize,
                                    &"struct variant Msg::Move with 2 elements",
                                ));
                            }
                        };
                        let __field1 = match r#try!(_vakto::de::SeqAccess::next_element::<i32>(&mut __seq)) {
                            _vakto::export::Some(__value) => __value,
                            _vakto::export::None => {
                                return _vakto::export::Err(_vakto::de::Error::invalid_length(
                                    1usize,
                                    &"struct variant Msg::Move with 2 elements",
                                ));
                            }
                        };
                        _vakto::export::Ok(Msg::Move { x: __field0, y: __field1 })
                    }
                    #[inline]
                    fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
                    where
                        __A: _vakto::de::MapAccess<'de>,
                    {
                        let mut __field0: _vakto::export::Option<i32> = _vakto::export::None;
                        let mut __field1: _vakto::export::Option<i32> = _vakto::export::None;
                        while let _vakto::export::Some(__key) = r#try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                            match __key {
                                __Field::__field0 => {
                                    if _vakto::export::Option::is_some(&__field0) {
                                        return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("x"));
                                    }
                                    __field0 = _vakto::export::Some(r#try!(_vakto::de::MapAccess::next_value::<i32>(&mut __map)));
                                }
                                __Field::__field1 => {
                                    if _vakto::export::Option::is_some(&__field1) {
                                        return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("y"));
                                    }
                                    __field1 = _vakto::export::Some(r#try!(_vakto::de::MapAccess::next_value::<i32>(&mut __map)));
                                }
                                _ => {
                                    let _ = r#try!(_vakto::de::MapAccess::next_value::<_vakto::de::IgnoredAny>(&mut __map));
                                }
                            }
                        }
                        let __field0 = match __field0 {
                            _vakto::export::Some(__field0) => __field0,
                            _vakto::export::None => r#try!(_vakto::private::de::missing_field("x")),
                        };
                        let __field1 = match __field1 {
                            _vakto::export::Some(__field1) => __field1,
                            _vakto::export::None => r#try!(_vakto::private::de::missing_field("y")),
                        };
                        _vakto::export::Ok(Msg::Move { x: __field0, y: __field1 })
                    }
                }
                #[allow(dead_code)]
                const FIELDS: &'static [&'static str] = &["x", "y"];
                _vakto::Deserializer::deserialize_any(
                    _vakto::private::de::ContentDeserializer::<__D::Error>::new(__tagged.content),
                    __Visitor { marker: _vakto::export::PhantomData::<Msg<'a>>, lifetime: _vakto::export::PhantomData },
                )
            }
            __Field::__field2 => _vakto::export::Result::map(
                <Point<'a> as _vakto::Deserialize>::deserialize(_vakto::private::de::ContentDeserializer::<__D::Error>::new(
                    __tagged.content,
                )),
                Msg::Wrap,
            ),
        }
    }
}

/// `struct Outer<'a> { id: u32, #[vakto(flatten)] point: Point<'a>,
/// #[vakto(flatten)] rest: BTreeMap<String, i32> }`
#[derive(Debug, PartialEq)]
struct Outer<'a> {
    id: u32,
    point: Point<'a>,
    rest: BTreeMap<String, i32>,
}

impl<'a> _vakto::Serialize for Outer<'a> {
    fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
    where
        __S: _vakto::Serializer,
    {
        let mut __vakto_state = r#try!(_vakto::Serializer::serialize_map(__serializer, _vakto::export::None));
        r#try!(_vakto::ser::SerializeMap::serialize_entry(&mut __vakto_state, "id", &self.id));
        r#try!(_vakto::Serialize::serialize(&&self.point, _vakto::private::ser::FlatMapSerializer(&mut __vakto_state)));
        r#try!(_vakto::Serialize::serialize(&&self.rest, _vakto::private::ser::FlatMapSerializer(&mut __vakto_state)));
        _vakto::ser::SerializeMap::end(__vakto_state)
    }
}

macro_rules! capture_methods {
    ($($method:ident($ty:ty) => $variant:ident,)*) => {$(
        fn $method<__E>(self, __value: $ty) -> _vakto::export::Result<Self::Value, __E>
        where
            __E: _vakto::de::Error,
        {
            _vakto::export::Ok(__Field::__other(_vakto::private::de::Content::$variant(__value)))
        }
    )*};
}

impl<'de: 'a, 'a> _vakto::Deserialize<'de> for Outer<'a> {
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
            type Value = __Field<'de>;
            fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                _vakto::export::Formatter::write_str(__formatter, "field identifier")
            }
            capture_methods! {
                visit_bool(bool) => Bool, visit_i8(i8) => I8, visit_i16(i16) => I16, visit_i32(i32) => I32,
                visit_i64(i64) => I64, visit_u8(u8) => U8, visit_u16(u16) => U16, visit_u32(u32) => U32,
                visit_u64(u64) => U64, visit_f32(f32) => F32, visit_f64(f64) => F64, visit_char(char) => Char,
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
                    "id" => _vakto::export::Ok(__Field::__field0),
                    _ => {
                        let __value = _vakto::private::de::Content::Str(__value);
                        _vakto::export::Ok(__Field::__other(__value))
                    }
                }
            }
            fn visit_borrowed_bytes<__E>(self, __value: &'de [u8]) -> _vakto::export::Result<Self::Value, __E>
            where
                __E: _vakto::de::Error,
            {
                match __value {
                    b"id" => _vakto::export::Ok(__Field::__field0),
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
                    "id" => _vakto::export::Ok(__Field::__field0),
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
                    b"id" => _vakto::export::Ok(__Field::__field0),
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
        struct __Visitor<'de: 'a, 'a> {
            marker: _vakto::export::PhantomData<Outer<'a>>,
            lifetime: _vakto::export::PhantomData<&'de ()>,
        }
        impl<'de: 'a, 'a> _vakto::de::Visitor<'de> for __Visitor<'de, 'a> {
            type Value = Outer<'a>;
            fn expecting(&self, __formatter: &mut _vakto::export::Formatter) -> _vakto::export::fmt::Result {
                _vakto::export::Formatter::write_str(__formatter, "struct Outer")
            }
            #[inline]
            fn visit_map<__A>(self, mut __map: __A) -> _vakto::export::Result<Self::Value, __A::Error>
            where
                __A: _vakto::de::MapAccess<'de>,
            {
                let mut __field0: _vakto::export::Option<u32> = _vakto::export::None;
                let mut __collect = _vakto::private::de::FlatMapEntries::new();
                while let _vakto::export::Some(__key) = r#try!(_vakto::de::MapAccess::next_key::<__Field>(&mut __map)) {
                    match __key {
                        __Field::__field0 => {
                            if _vakto::export::Option::is_some(&__field0) {
                                return _vakto::export::Err(<__A::Error as _vakto::de::Error>::duplicate_field("id"));
                            }
                            __field0 = _vakto::export::Some(r#try!(_vakto::de::MapAccess::next_value::<u32>(&mut __map)));
                        }
                        __Field::__other(__name) => {
                            _vakto::private::de::FlatMapEntries::push(
                                &mut __collect,
                                __name,
                                r#try!(_vakto::de::MapAccess::next_value(&mut __map)),
                            );
                        }
                    }
                }
                let __field0 = match __field0 {
                    _vakto::export::Some(__field0) => __field0,
                    _vakto::export::None => r#try!(_vakto::private::de::missing_field("id")),
                };
                let __field1: Point<'a> = r#try!(_vakto::de::Deserialize::deserialize(
                    _vakto::private::de::FlatMapDeserializer(&mut __collect, _vakto::export::PhantomData)
                ));
                let __field2: BTreeMap<String, i32> = r#try!(_vakto::de::Deserialize::deserialize(
                    _vakto::private::de::FlatMapDeserializer(&mut __collect, _vakto::export::PhantomData)
                ));
                _vakto::export::Ok(Outer { id: __field0, point: __field1, rest: __field2 })
            }
        }
        _vakto::Deserializer::deserialize_map(
            __deserializer,
            __Visitor { marker: _vakto::export::PhantomData::<Outer<'a>>, lifetime: _vakto::export::PhantomData },
        )
    }
}

/// Both formats, both directions: serialize, compare with the expected JSON,
/// read it back and compare with the value.
fn json_round_trip<'de, T>(value: &T, text: &'de str)
where
    T: _vakto::Serialize + _vakto::Deserialize<'de> + PartialEq + std::fmt::Debug,
{
    assert_eq!(json::to_string(value).unwrap(), text);
    assert_eq!(&json::from_str::<T>(text).unwrap(), value);
}

const POINT: Point<'static> = Point { x: 3, label: "p", extra: Some(9) };

#[test]
fn struct_round_trips() {
    assert_tokens(
        &POINT,
        &[
            Token::Struct { name: "Point", len: 3 },
            Token::Str("x"),
            Token::I32(3),
            Token::Str("label"),
            Token::BorrowedStr("p"),
            Token::Str("extra"),
            Token::Some,
            Token::U8(9),
            Token::StructEnd,
        ],
    );
    let bare = Point { extra: None, ..POINT };
    assert_tokens(
        &bare,
        &[
            Token::Struct { name: "Point", len: 2 },
            Token::Str("x"),
            Token::I32(3),
            Token::Str("label"),
            Token::BorrowedStr("p"),
            Token::StructEnd,
        ],
    );
    json_round_trip(&POINT, r#"{"x":3,"label":"p","extra":9}"#);
    json_round_trip(&bare, r#"{"x":3,"label":"p"}"#);
    // From a sequence, and with unknown keys, in any order.
    assert_eq!(json::from_str::<Point>(r#"[3,"p",9]"#).unwrap(), POINT);
    assert_eq!(json::from_str::<Point>(r#"{"z":[1,{}],"extra":9,"label":"p","x":3}"#).unwrap(), POINT);
}

#[test]
fn struct_refusals() {
    let cases: [(&str, &str); 5] = [
        (r#"{"x":3}"#, "missing field `label` at offset 6"),
        (r#"{"x":3,"x":4,"label":"p"}"#, "duplicate field `x` at offset 11"),
        (r#"[3]"#, "invalid length 1, expected struct Point with 3 elements at offset 2"),
        (r#"{"x":3,"label":"p\n"}"#, "invalid type: string \"p\\n\", expected a borrowed string at offset 15"),
        (r#"7"#, "invalid type: integer `7`, expected struct Point at offset 0"),
    ];
    for (text, message) in cases {
        assert_eq!(json::from_str::<Point>(text).unwrap_err().0, message, "{}", text);
    }
    assert_de_tokens_error::<Point>(
        &[Token::Struct { name: "Point", len: 1 }, Token::U64(7), Token::I32(1), Token::StructEnd],
        "invalid value: integer `7`, expected field index 0 <= i < 3",
    );
}

#[test]
fn internally_tagged_round_trips() {
    assert_tokens(
        &Msg::Ping,
        &[Token::Struct { name: "Msg", len: 1 }, Token::Str("type"), Token::Str("Ping"), Token::StructEnd],
    );
    assert_tokens(
        &Msg::Move { x: 1, y: 2 },
        &[
            Token::Struct { name: "Msg", len: 3 },
            Token::Str("type"),
            Token::Str("Move"),
            Token::Str("x"),
            Token::I32(1),
            Token::Str("y"),
            Token::I32(2),
            Token::StructEnd,
        ],
    );
    assert_tokens(
        &Msg::Wrap(Point { extra: None, ..POINT }),
        &[
            Token::Struct { name: "Point", len: 3 },
            Token::Str("type"),
            Token::Str("Wrap"),
            Token::Str("x"),
            Token::I32(3),
            Token::Str("label"),
            Token::BorrowedStr("p"),
            Token::StructEnd,
        ],
    );
    json_round_trip(&Msg::Ping, r#"{"type":"Ping"}"#);
    json_round_trip(&Msg::Move { x: -1, y: 0 }, r#"{"type":"Move","x":-1,"y":0}"#);
    json_round_trip(&Msg::Wrap(POINT), r#"{"type":"Wrap","x":3,"label":"p","extra":9}"#);
    // The tag may come anywhere; the borrowed label survives the buffering.
    let late = json::from_str::<Msg>(r#"{"label":"q","x":1,"type":"Wrap"}"#).unwrap();
    assert_eq!(late, Msg::Wrap(Point { x: 1, label: "q", extra: None }));
}

#[test]
fn internally_tagged_refusals() {
    let cases: [(&str, &str); 4] = [
        (r#"{"x":1}"#, "missing field `type` at offset 6"),
        (r#"{"type":"Ping","type":"Ping"}"#, "duplicate field `type` at offset 22"),
        (r#"{"type":"Jump"}"#, "unknown variant `Jump`, expected one of `Ping`, `Move`, `Wrap` at offset 8"),
        (r#"{"type":"Move","x":1}"#, "missing field `y` at offset 21"),
    ];
    for (text, message) in cases {
        assert_eq!(json::from_str::<Msg>(text).unwrap_err().0, message, "{}", text);
    }
    // A tagged newtype needs entries to put the tag among.
    struct Bad;
    impl _vakto::Serialize for Bad {
        fn serialize<S: _vakto::Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
            _vakto::private::ser::serialize_tagged_newtype(s, "E", "V", "t", "V", &5)
        }
    }
    let err = json::to_string(&Bad).unwrap_err();
    assert_eq!(err.0, "cannot serialize tagged newtype variant E::V containing an integer");
}

#[test]
fn flattened_fields_round_trip() {
    let outer = Outer {
        id: 1,
        point: Point { extra: None, ..POINT },
        rest: BTreeMap::from([("a".to_owned(), 10), ("b".to_owned(), 20)]),
    };
    assert_tokens(
        &outer,
        &[
            Token::Map { len: None },
            Token::Str("id"),
            Token::U32(1),
            Token::Str("x"),
            Token::I32(3),
            Token::Str("label"),
            Token::BorrowedStr("p"),
            Token::Str("a"),
            Token::I32(10),
            Token::Str("b"),
            Token::I32(20),
            Token::MapEnd,
        ],
    );
    json_round_trip(&outer, r#"{"id":1,"x":3,"label":"p","a":10,"b":20}"#);
    // The struct takes its keys wherever they stand; the map gets the rest.
    let mixed = json::from_str::<Outer>(r#"{"b":20,"label":"p","id":1,"a":10,"x":3}"#).unwrap();
    assert_eq!(mixed, outer);
    assert_eq!(json::from_str::<Outer>(r#"{"id":1,"x":3,"label":"p","a":"s"}"#).unwrap_err().0, "invalid type: string \"s\", expected i32 at offset 33");
}
