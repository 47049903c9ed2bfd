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
    impl _vakto::Serialize for P {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "P", {
                let mut __vakto_len = false as usize + 1;
                __vakto_len += if is_zero(&self.z) { 0 } else { 1 };
                __vakto_len
            }));
            try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "x", &self.x));
            if !is_zero(&self.z) {
                try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "z", &self.z));
            } else {
                try!(_vakto::ser::SerializeStruct::skip_field(&mut __vakto_state, "z"));
            }
            _vakto::ser::SerializeStruct::end(__vakto_state)
        }
    }
};
// == line 9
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
    impl _vakto::Serialize for AllSkipped {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            let __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "AllSkipped", false as usize));
            _vakto::ser::SerializeStruct::end(__vakto_state)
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
    impl _vakto::Serialize for Tagged {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "Tagged", true as usize));
            try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "type", "Tagged"));
            _vakto::ser::SerializeStruct::end(__vakto_state)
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
    impl _vakto::Serialize for T {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            let mut __vakto_state = try!(_vakto::Serializer::serialize_tuple_struct(__serializer, "T", 2));
            try!(_vakto::ser::SerializeTupleStruct::serialize_field(&mut __vakto_state, &self.0));
            try!(_vakto::ser::SerializeTupleStruct::serialize_field(&mut __vakto_state, &self.2));
            _vakto::ser::SerializeTupleStruct::end(__vakto_state)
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
    impl _vakto::Serialize for Flat {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            let mut __vakto_state = try!(_vakto::Serializer::serialize_map(__serializer, _vakto::export::None));
            try!(_vakto::ser::SerializeMap::serialize_entry(&mut __vakto_state, "a", &self.a));
            if !is_zero(&self.z) {
                try!(_vakto::ser::SerializeMap::serialize_entry(&mut __vakto_state, "z", &self.z));
            }
            try!(_vakto::Serialize::serialize(& &self.extra, _vakto::private::ser::FlatMapSerializer(&mut __vakto_state)));
            _vakto::ser::SerializeMap::end(__vakto_state)
        }
    }
};
// == line 30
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
    impl _vakto::Serialize for Packed {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "Packed", false as usize + 2));
            try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "a", &{ self.a }));
            try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "b", &{ self.b }));
            _vakto::ser::SerializeStruct::end(__vakto_state)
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
    impl PackedRemote {
        fn serialize<__S>(__self: &Other, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            match _vakto::export::None::<PackedRemote> {
                _vakto::export::Some(PackedRemote { field: __v0 }) => {}
                _ => {}
            }
            let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "PackedRemote", false as usize + 1));
            try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "field", _vakto::private::ser::constrain::<u32>(&{ __self.field })));
            _vakto::ser::SerializeStruct::end(__vakto_state)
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
    impl Getter {
        fn serialize<__S>(__self: &Other, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            match _vakto::export::None::<Getter> {
                _vakto::export::Some(Getter { x: ref __v0 }) => {}
                _ => {}
            }
            let mut __vakto_state = try!(_vakto::Serializer::serialize_struct(__serializer, "Getter", false as usize + 1));
            try!(_vakto::ser::SerializeStruct::serialize_field(&mut __vakto_state, "x", _vakto::private::ser::constrain::<i32>(&Other::get_x(__self))));
            _vakto::ser::SerializeStruct::end(__vakto_state)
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
    impl _vakto::Serialize for N {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            _vakto::Serializer::serialize_newtype_struct(__serializer, "N", &self.0)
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
    impl _vakto::Serialize for TransparentPacked {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            _vakto::Serialize::serialize(&{ self.field }, __serializer)
        }
    }
};
// == line 56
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
    impl TransparentRemote {
        fn serialize<__S>(__self: &Other, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            match _vakto::export::None::<TransparentRemote> {
                _vakto::export::Some(TransparentRemote { field: ref __v0 }) => {}
                _ => {}
            }
            ser_field(&__self.field, __serializer)
        }
    }
};
// == line 62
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
    impl _vakto::Serialize for Into {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            _vakto::Serialize::serialize(&_vakto::export::Into::<U>::into(_vakto::export::Clone::clone(self)), __serializer)
        }
    }
};
// == line 66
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
    impl _vakto::Serialize for Renamed {
        fn serialize<__S>(&self, __serializer: __S) -> _vakto::export::Result<__S::Ok, __S::Error>
        where
            __S: _vakto::Serializer,
        {
            _vakto::Serializer::serialize_unit_struct(__serializer, "Q")
        }
    }
};
