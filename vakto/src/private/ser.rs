//! Serialization helpers for generated code: the writer of internally tagged
//! newtype variants, the flattening serializer, and the buffering of a value
//! as [`Content`].

use std::marker::PhantomData;

use crate::private::de::Content;
use crate::ser::{
    Error, Serialize, SerializeMap, SerializeSeq, SerializeStruct, SerializeStructVariant,
    SerializeTuple, SerializeTupleStruct, SerializeTupleVariant, Serializer,
};

/// Pins the type of a field read through a remote type's accessor.
pub fn constrain<T: ?Sized>(t: &T) -> &T {
    t
}

/// Writes an internally tagged newtype variant: the value's own map or
/// struct, with the tag entry first. Values without entries of their own
/// (primitives, sequences) cannot carry a tag and are refused.
pub fn serialize_tagged_newtype<S, T>(
    serializer: S,
    type_ident: &'static str,
    variant_ident: &'static str,
    tag: &'static str,
    variant_name: &'static str,
    value: &T,
) -> Result<S::Ok, S::Error>
where
    S: Serializer,
    T: ?Sized + Serialize,
{
    value.serialize(TaggedSerializer { type_ident, variant_ident, tag, variant_name, delegate: serializer })
}

struct TaggedSerializer<S> {
    type_ident: &'static str,
    variant_ident: &'static str,
    tag: &'static str,
    variant_name: &'static str,
    delegate: S,
}

impl<S: Serializer> TaggedSerializer<S> {
    fn refuse(&self, what: &str) -> S::Error {
        S::Error::custom(format_args!(
            "cannot serialize tagged newtype variant {}::{} containing {}",
            self.type_ident, self.variant_ident, what
        ))
    }

    /// A map holding the tag and then one more entry.
    fn tag_and_entry<V: ?Sized + Serialize>(self, key: &'static str, value: &V) -> Result<S::Ok, S::Error> {
        let mut map = self.delegate.serialize_map(Some(2))?;
        map.serialize_entry(self.tag, self.variant_name)?;
        map.serialize_entry(key, value)?;
        map.end()
    }
}

macro_rules! refuse {
    ($($method:ident($($ty:ty)?) $what:literal)*) => {$(
        fn $method(self $(, _: $ty)?) -> Result<S::Ok, S::Error> {
            Err(self.refuse($what))
        }
    )*};
}

impl<S: Serializer> Serializer for TaggedSerializer<S> {
    type Ok = S::Ok;
    type Error = S::Error;
    type SerializeSeq = Impossible<S::Ok, S::Error>;
    type SerializeTuple = Impossible<S::Ok, S::Error>;
    type SerializeTupleStruct = Impossible<S::Ok, S::Error>;
    type SerializeTupleVariant = BufferedVariant<S::SerializeMap>;
    type SerializeMap = S::SerializeMap;
    type SerializeStruct = S::SerializeStruct;
    type SerializeStructVariant = BufferedVariant<S::SerializeMap>;

    refuse! {
        serialize_bool(bool) "a boolean" serialize_i8(i8) "an integer" serialize_i16(i16) "an integer"
        serialize_i32(i32) "an integer" serialize_i64(i64) "an integer" serialize_u8(u8) "an integer"
        serialize_u16(u16) "an integer" serialize_u32(u32) "an integer" serialize_u64(u64) "an integer"
        serialize_i128(i128) "an integer" serialize_u128(u128) "an integer"
        serialize_f32(f32) "a float" serialize_f64(f64) "a float" serialize_char(char) "a char"
        serialize_str(&str) "a string" serialize_bytes(&[u8]) "a byte array"
        serialize_none() "an optional"
    }

    fn serialize_some<T: ?Sized + Serialize>(self, value: &T) -> Result<S::Ok, S::Error> {
        value.serialize(self)
    }
    fn serialize_unit(self) -> Result<S::Ok, S::Error> {
        let mut map = self.delegate.serialize_map(Some(1))?;
        map.serialize_entry(self.tag, self.variant_name)?;
        map.end()
    }
    fn serialize_unit_struct(self, name: &'static str) -> Result<S::Ok, S::Error> {
        let mut state = self.delegate.serialize_struct(name, 1)?;
        state.serialize_field(self.tag, self.variant_name)?;
        state.end()
    }
    fn serialize_unit_variant(self, _: &'static str, _: u32, variant: &'static str) -> Result<S::Ok, S::Error> {
        self.tag_and_entry(variant, &())
    }
    fn serialize_newtype_struct<T: ?Sized + Serialize>(self, _: &'static str, value: &T) -> Result<S::Ok, S::Error> {
        value.serialize(self)
    }
    fn serialize_newtype_variant<T: ?Sized + Serialize>(
        self,
        _: &'static str,
        _: u32,
        variant: &'static str,
        value: &T,
    ) -> Result<S::Ok, S::Error> {
        self.tag_and_entry(variant, value)
    }
    fn serialize_seq(self, _: Option<usize>) -> Result<Self::SerializeSeq, S::Error> {
        Err(self.refuse("a sequence"))
    }
    fn serialize_tuple(self, _: usize) -> Result<Self::SerializeTuple, S::Error> {
        Err(self.refuse("a tuple"))
    }
    fn serialize_tuple_struct(self, _: &'static str, _: usize) -> Result<Self::SerializeTupleStruct, S::Error> {
        Err(self.refuse("a tuple struct"))
    }
    fn serialize_tuple_variant(
        self,
        _: &'static str,
        _: u32,
        variant: &'static str,
        len: usize,
    ) -> Result<Self::SerializeTupleVariant, S::Error> {
        let mut map = self.delegate.serialize_map(Some(2))?;
        map.serialize_entry(self.tag, self.variant_name)?;
        Ok(BufferedVariant::seq(map, variant, len))
    }
    fn serialize_map(self, len: Option<usize>) -> Result<S::SerializeMap, S::Error> {
        let mut map = self.delegate.serialize_map(len.map(|n| n + 1))?;
        map.serialize_entry(self.tag, self.variant_name)?;
        Ok(map)
    }
    fn serialize_struct(self, name: &'static str, len: usize) -> Result<S::SerializeStruct, S::Error> {
        let mut state = self.delegate.serialize_struct(name, len + 1)?;
        state.serialize_field(self.tag, self.variant_name)?;
        Ok(state)
    }
    fn serialize_struct_variant(
        self,
        _: &'static str,
        _: u32,
        variant: &'static str,
        len: usize,
    ) -> Result<Self::SerializeStructVariant, S::Error> {
        let mut map = self.delegate.serialize_map(Some(2))?;
        map.serialize_entry(self.tag, self.variant_name)?;
        Ok(BufferedVariant::map(map, variant, len))
    }
    fn is_human_readable(&self) -> bool {
        self.delegate.is_human_readable()
    }
}

/// The state type of compounds a serializer refuses before opening them.
pub struct Impossible<Ok, E> {
    never: std::convert::Infallible,
    marker: PhantomData<(Ok, E)>,
}

macro_rules! impossible {
    ($($trait:ident::$method:ident,)*) => {$(
        impl<Ok, E: Error> $trait for Impossible<Ok, E> {
            type Ok = Ok;
            type Error = E;
            fn $method<T: ?Sized + Serialize>(&mut self, _: &T) -> Result<(), E> {
                match self.never {}
            }
            fn end(self) -> Result<Ok, E> {
                match self.never {}
            }
        }
    )*};
}

impossible! {
    SerializeSeq::serialize_element, SerializeTuple::serialize_element,
    SerializeTupleStruct::serialize_field, SerializeTupleVariant::serialize_field,
}

impl<Ok, E: Error> SerializeMap for Impossible<Ok, E> {
    type Ok = Ok;
    type Error = E;
    fn serialize_key<T: ?Sized + Serialize>(&mut self, _: &T) -> Result<(), E> {
        match self.never {}
    }
    fn serialize_value<T: ?Sized + Serialize>(&mut self, _: &T) -> Result<(), E> {
        match self.never {}
    }
    fn end(self) -> Result<Ok, E> {
        match self.never {}
    }
}

impl<Ok, E: Error> SerializeStruct for Impossible<Ok, E> {
    type Ok = Ok;
    type Error = E;
    fn serialize_field<T: ?Sized + Serialize>(&mut self, _: &'static str, _: &T) -> Result<(), E> {
        match self.never {}
    }
    fn end(self) -> Result<Ok, E> {
        match self.never {}
    }
}

impl<Ok, E: Error> SerializeStructVariant for Impossible<Ok, E> {
    type Ok = Ok;
    type Error = E;
    fn serialize_field<T: ?Sized + Serialize>(&mut self, _: &'static str, _: &T) -> Result<(), E> {
        match self.never {}
    }
    fn end(self) -> Result<Ok, E> {
        match self.never {}
    }
}

/// A tuple or struct variant written as the value of one map entry keyed by
/// the variant's name. The fields are buffered, since the map already has
/// its own state open.
pub struct BufferedVariant<M> {
    map: M,
    variant: &'static str,
    fields: BufferedFields,
}

enum BufferedFields {
    Seq(Vec<Content<'static>>),
    Map(Vec<(Content<'static>, Content<'static>)>),
}

impl<M: SerializeMap> BufferedVariant<M> {
    fn seq(map: M, variant: &'static str, len: usize) -> Self {
        BufferedVariant { map, variant, fields: BufferedFields::Seq(Vec::with_capacity(len.min(4096))) }
    }
    fn map(map: M, variant: &'static str, len: usize) -> Self {
        BufferedVariant { map, variant, fields: BufferedFields::Map(Vec::with_capacity(len.min(4096))) }
    }
    fn push<T: ?Sized + Serialize>(&mut self, key: Option<&'static str>, value: &T) -> Result<(), M::Error> {
        let content = value.serialize(ContentSerializer::<M::Error>::new())?;
        match (&mut self.fields, key) {
            (BufferedFields::Seq(items), None) => items.push(content),
            (BufferedFields::Map(entries), Some(key)) => entries.push((Content::Str(key), content)),
            _ => unreachable!("variant kind fixed when opened"),
        }
        Ok(())
    }
    fn finish(mut self) -> Result<M::Ok, M::Error> {
        let content = match self.fields {
            BufferedFields::Seq(items) => Content::Seq(items),
            BufferedFields::Map(entries) => Content::Map(entries),
        };
        self.map.serialize_entry(self.variant, &content)?;
        self.map.end()
    }
}

impl<M: SerializeMap> SerializeTupleVariant for BufferedVariant<M> {
    type Ok = M::Ok;
    type Error = M::Error;
    fn serialize_field<T: ?Sized + Serialize>(&mut self, value: &T) -> Result<(), M::Error> {
        self.push(None, value)
    }
    fn end(self) -> Result<M::Ok, M::Error> {
        self.finish()
    }
}

impl<M: SerializeMap> SerializeStructVariant for BufferedVariant<M> {
    type Ok = M::Ok;
    type Error = M::Error;
    fn serialize_field<T: ?Sized + Serialize>(&mut self, key: &'static str, value: &T) -> Result<(), M::Error> {
        self.push(Some(key), value)
    }
    fn end(self) -> Result<M::Ok, M::Error> {
        self.finish()
    }
}

/// Writes the entries of a flattened field into the map of the enclosing
/// struct: a struct or map value gives its entries, a newtype or struct
/// variant one entry under the variant's name; values without entries
/// (primitives, sequences) are refused.
pub struct FlatMapSerializer<'a, M: 'a>(pub &'a mut M);

impl<'a, M: SerializeMap + 'a> FlatMapSerializer<'a, M> {
    fn refuse(what: &str) -> M::Error {
        M::Error::custom(format_args!("can only flatten structs and maps (got {})", what))
    }
}

macro_rules! refuse_flat {
    ($($method:ident($($ty:ty)?) $what:literal)*) => {$(
        fn $method(self $(, _: $ty)?) -> Result<(), M::Error> {
            Err(Self::refuse($what))
        }
    )*};
}

impl<'a, M: SerializeMap + 'a> Serializer for FlatMapSerializer<'a, M> {
    type Ok = ();
    type Error = M::Error;
    type SerializeSeq = Impossible<(), M::Error>;
    type SerializeTuple = Impossible<(), M::Error>;
    type SerializeTupleStruct = Impossible<(), M::Error>;
    type SerializeTupleVariant = BufferedVariant<FlatMapEntry<'a, M>>;
    type SerializeMap = FlatMapEntries<'a, M>;
    type SerializeStruct = FlatMapEntries<'a, M>;
    type SerializeStructVariant = BufferedVariant<FlatMapEntry<'a, M>>;

    refuse_flat! {
        serialize_bool(bool) "a boolean" serialize_i8(i8) "an integer" serialize_i16(i16) "an integer"
        serialize_i32(i32) "an integer" serialize_i64(i64) "an integer" serialize_u8(u8) "an integer"
        serialize_u16(u16) "an integer" serialize_u32(u32) "an integer" serialize_u64(u64) "an integer"
        serialize_i128(i128) "an integer" serialize_u128(u128) "an integer"
        serialize_f32(f32) "a float" serialize_f64(f64) "a float" serialize_char(char) "a char"
        serialize_str(&str) "a string" serialize_bytes(&[u8]) "a byte array"
    }

    fn serialize_none(self) -> Result<(), M::Error> {
        Ok(())
    }
    fn serialize_some<T: ?Sized + Serialize>(self, value: &T) -> Result<(), M::Error> {
        value.serialize(self)
    }
    fn serialize_unit(self) -> Result<(), M::Error> {
        Ok(())
    }
    fn serialize_unit_struct(self, _: &'static str) -> Result<(), M::Error> {
        Ok(())
    }
    fn serialize_unit_variant(self, _: &'static str, _: u32, variant: &'static str) -> Result<(), M::Error> {
        self.0.serialize_entry(variant, &())
    }
    fn serialize_newtype_struct<T: ?Sized + Serialize>(self, _: &'static str, value: &T) -> Result<(), M::Error> {
        value.serialize(self)
    }
    fn serialize_newtype_variant<T: ?Sized + Serialize>(
        self,
        _: &'static str,
        _: u32,
        variant: &'static str,
        value: &T,
    ) -> Result<(), M::Error> {
        self.0.serialize_entry(variant, value)
    }
    fn serialize_seq(self, _: Option<usize>) -> Result<Self::SerializeSeq, M::Error> {
        Err(Self::refuse("a sequence"))
    }
    fn serialize_tuple(self, _: usize) -> Result<Self::SerializeTuple, M::Error> {
        Err(Self::refuse("a tuple"))
    }
    fn serialize_tuple_struct(self, _: &'static str, _: usize) -> Result<Self::SerializeTupleStruct, M::Error> {
        Err(Self::refuse("a tuple struct"))
    }
    fn serialize_tuple_variant(
        self,
        _: &'static str,
        _: u32,
        variant: &'static str,
        len: usize,
    ) -> Result<Self::SerializeTupleVariant, M::Error> {
        Ok(BufferedVariant::seq(FlatMapEntry(self.0), variant, len))
    }
    fn serialize_map(self, _: Option<usize>) -> Result<Self::SerializeMap, M::Error> {
        Ok(FlatMapEntries(self.0))
    }
    fn serialize_struct(self, _: &'static str, _: usize) -> Result<Self::SerializeStruct, M::Error> {
        Ok(FlatMapEntries(self.0))
    }
    fn serialize_struct_variant(
        self,
        _: &'static str,
        _: u32,
        variant: &'static str,
        len: usize,
    ) -> Result<Self::SerializeStructVariant, M::Error> {
        Ok(BufferedVariant::map(FlatMapEntry(self.0), variant, len))
    }
}

/// Entries of a flattened map or struct, written straight into the outer map.
pub struct FlatMapEntries<'a, M: 'a>(&'a mut M);

impl<'a, M: SerializeMap + 'a> SerializeMap for FlatMapEntries<'a, M> {
    type Ok = ();
    type Error = M::Error;
    fn serialize_key<T: ?Sized + Serialize>(&mut self, key: &T) -> Result<(), M::Error> {
        self.0.serialize_key(key)
    }
    fn serialize_value<T: ?Sized + Serialize>(&mut self, value: &T) -> Result<(), M::Error> {
        self.0.serialize_value(value)
    }
    fn serialize_entry<K: ?Sized + Serialize, V: ?Sized + Serialize>(&mut self, k: &K, v: &V) -> Result<(), M::Error> {
        self.0.serialize_entry(k, v)
    }
    fn end(self) -> Result<(), M::Error> {
        Ok(())
    }
}

impl<'a, M: SerializeMap + 'a> SerializeStruct for FlatMapEntries<'a, M> {
    type Ok = ();
    type Error = M::Error;
    fn serialize_field<T: ?Sized + Serialize>(&mut self, key: &'static str, value: &T) -> Result<(), M::Error> {
        self.0.serialize_entry(key, value)
    }
    fn end(self) -> Result<(), M::Error> {
        Ok(())
    }
}

/// The outer map seen as a map that receives one entry and is not closed:
/// the enclosing struct closes it.
pub struct FlatMapEntry<'a, M: 'a>(&'a mut M);

impl<'a, M: SerializeMap + 'a> SerializeMap for FlatMapEntry<'a, M> {
    type Ok = ();
    type Error = M::Error;
    fn serialize_key<T: ?Sized + Serialize>(&mut self, key: &T) -> Result<(), M::Error> {
        self.0.serialize_key(key)
    }
    fn serialize_value<T: ?Sized + Serialize>(&mut self, value: &T) -> Result<(), M::Error> {
        self.0.serialize_value(value)
    }
    fn end(self) -> Result<(), M::Error> {
        Ok(())
    }
}

/// Replays buffered content to any serializer.
impl Serialize for Content<'_> {
    fn serialize<S: Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
        match *self {
            Content::Bool(v) => s.serialize_bool(v),
            Content::U8(v) => s.serialize_u8(v),
            Content::U16(v) => s.serialize_u16(v),
            Content::U32(v) => s.serialize_u32(v),
            Content::U64(v) => s.serialize_u64(v),
            Content::I8(v) => s.serialize_i8(v),
            Content::I16(v) => s.serialize_i16(v),
            Content::I32(v) => s.serialize_i32(v),
            Content::I64(v) => s.serialize_i64(v),
            Content::F32(v) => s.serialize_f32(v),
            Content::F64(v) => s.serialize_f64(v),
            Content::Char(v) => s.serialize_char(v),
            Content::String(ref v) => s.serialize_str(v),
            Content::Str(v) => s.serialize_str(v),
            Content::ByteBuf(ref v) => s.serialize_bytes(v),
            Content::Bytes(v) => s.serialize_bytes(v),
            Content::None => s.serialize_none(),
            Content::Some(ref v) => s.serialize_some(&**v),
            Content::Unit => s.serialize_unit(),
            Content::Newtype(ref v) => s.serialize_newtype_struct("", &**v),
            Content::Seq(ref items) => {
                let mut seq = s.serialize_seq(Some(items.len()))?;
                for item in items {
                    seq.serialize_element(item)?;
                }
                seq.end()
            }
            Content::Map(ref entries) => {
                let mut map = s.serialize_map(Some(entries.len()))?;
                for (k, v) in entries {
                    map.serialize_entry(k, v)?;
                }
                map.end()
            }
        }
    }
}

/// Captures a value as [`Content`]. Names of structs and variants are not
/// kept: structs become maps and variants single-entry maps, the form a
/// self-describing format reads back.
pub struct ContentSerializer<E> {
    marker: PhantomData<E>,
}

impl<E> ContentSerializer<E> {
    pub fn new() -> Self {
        ContentSerializer { marker: PhantomData }
    }
}

impl<E> Default for ContentSerializer<E> {
    fn default() -> Self {
        Self::new()
    }
}

macro_rules! capture {
    ($($method:ident($ty:ty) => $variant:ident,)*) => {$(
        fn $method(self, v: $ty) -> Result<Content<'static>, E> {
            Ok(Content::$variant(v))
        }
    )*};
}

fn content<T: ?Sized + Serialize, E: Error>(value: &T) -> Result<Content<'static>, E> {
    value.serialize(ContentSerializer::<E>::new())
}

fn single_entry(variant: &'static str, value: Content<'static>) -> Content<'static> {
    Content::Map(vec![(Content::Str(variant), value)])
}

impl<E: Error> Serializer for ContentSerializer<E> {
    type Ok = Content<'static>;
    type Error = E;
    type SerializeSeq = SeqCapture<E>;
    type SerializeTuple = SeqCapture<E>;
    type SerializeTupleStruct = SeqCapture<E>;
    type SerializeTupleVariant = SeqCapture<E>;
    type SerializeMap = MapCapture<E>;
    type SerializeStruct = MapCapture<E>;
    type SerializeStructVariant = MapCapture<E>;

    capture! {
        serialize_bool(bool) => Bool, serialize_i8(i8) => I8, serialize_i16(i16) => I16,
        serialize_i32(i32) => I32, serialize_i64(i64) => I64, serialize_u8(u8) => U8,
        serialize_u16(u16) => U16, serialize_u32(u32) => U32, serialize_u64(u64) => U64,
        serialize_f32(f32) => F32, serialize_f64(f64) => F64, serialize_char(char) => Char,
    }
    fn serialize_str(self, v: &str) -> Result<Content<'static>, E> {
        Ok(Content::String(v.to_owned()))
    }
    fn serialize_bytes(self, v: &[u8]) -> Result<Content<'static>, E> {
        Ok(Content::ByteBuf(v.to_owned()))
    }
    fn serialize_none(self) -> Result<Content<'static>, E> {
        Ok(Content::None)
    }
    fn serialize_some<T: ?Sized + Serialize>(self, value: &T) -> Result<Content<'static>, E> {
        Ok(Content::Some(Box::new(content(value)?)))
    }
    fn serialize_unit(self) -> Result<Content<'static>, E> {
        Ok(Content::Unit)
    }
    fn serialize_unit_struct(self, _: &'static str) -> Result<Content<'static>, E> {
        Ok(Content::Unit)
    }
    fn serialize_unit_variant(self, _: &'static str, _: u32, variant: &'static str) -> Result<Content<'static>, E> {
        Ok(Content::Str(variant))
    }
    fn serialize_newtype_struct<T: ?Sized + Serialize>(self, _: &'static str, value: &T) -> Result<Content<'static>, E> {
        Ok(Content::Newtype(Box::new(content(value)?)))
    }
    fn serialize_newtype_variant<T: ?Sized + Serialize>(
        self,
        _: &'static str,
        _: u32,
        variant: &'static str,
        value: &T,
    ) -> Result<Content<'static>, E> {
        Ok(single_entry(variant, content(value)?))
    }
    fn serialize_seq(self, len: Option<usize>) -> Result<SeqCapture<E>, E> {
        Ok(SeqCapture::new(None, len.unwrap_or(0)))
    }
    fn serialize_tuple(self, len: usize) -> Result<SeqCapture<E>, E> {
        Ok(SeqCapture::new(None, len))
    }
    fn serialize_tuple_struct(self, _: &'static str, len: usize) -> Result<SeqCapture<E>, E> {
        Ok(SeqCapture::new(None, len))
    }
    fn serialize_tuple_variant(self, _: &'static str, _: u32, variant: &'static str, len: usize) -> Result<SeqCapture<E>, E> {
        Ok(SeqCapture::new(Some(variant), len))
    }
    fn serialize_map(self, len: Option<usize>) -> Result<MapCapture<E>, E> {
        Ok(MapCapture::new(None, len.unwrap_or(0)))
    }
    fn serialize_struct(self, _: &'static str, len: usize) -> Result<MapCapture<E>, E> {
        Ok(MapCapture::new(None, len))
    }
    fn serialize_struct_variant(self, _: &'static str, _: u32, variant: &'static str, len: usize) -> Result<MapCapture<E>, E> {
        Ok(MapCapture::new(Some(variant), len))
    }
}

/// Elements being captured; a variant's name wraps them when they end.
pub struct SeqCapture<E> {
    variant: Option<&'static str>,
    items: Vec<Content<'static>>,
    marker: PhantomData<E>,
}

impl<E: Error> SeqCapture<E> {
    fn new(variant: Option<&'static str>, len: usize) -> Self {
        SeqCapture { variant, items: Vec::with_capacity(len.min(4096)), marker: PhantomData }
    }
    fn push<T: ?Sized + Serialize>(&mut self, value: &T) -> Result<(), E> {
        self.items.push(content(value)?);
        Ok(())
    }
    fn finish(self) -> Result<Content<'static>, E> {
        let seq = Content::Seq(self.items);
        Ok(match self.variant {
            Some(variant) => single_entry(variant, seq),
            None => seq,
        })
    }
}

macro_rules! seq_capture {
    ($($trait:ident::$method:ident,)*) => {$(
        impl<E: Error> $trait for SeqCapture<E> {
            type Ok = Content<'static>;
            type Error = E;
            fn $method<T: ?Sized + Serialize>(&mut self, value: &T) -> Result<(), E> {
                self.push(value)
            }
            fn end(self) -> Result<Content<'static>, E> {
                self.finish()
            }
        }
    )*};
}

seq_capture! {
    SerializeSeq::serialize_element, SerializeTuple::serialize_element,
    SerializeTupleStruct::serialize_field, SerializeTupleVariant::serialize_field,
}

/// Entries being captured; a variant's name wraps them when they end.
pub struct MapCapture<E> {
    variant: Option<&'static str>,
    entries: Vec<(Content<'static>, Content<'static>)>,
    key: Option<Content<'static>>,
    marker: PhantomData<E>,
}

impl<E: Error> MapCapture<E> {
    fn new(variant: Option<&'static str>, len: usize) -> Self {
        MapCapture { variant, entries: Vec::with_capacity(len.min(4096)), key: None, marker: PhantomData }
    }
    fn finish(self) -> Result<Content<'static>, E> {
        if self.key.is_some() {
            return Err(E::custom("map key without a value"));
        }
        let map = Content::Map(self.entries);
        Ok(match self.variant {
            Some(variant) => single_entry(variant, map),
            None => map,
        })
    }
}

impl<E: Error> SerializeMap for MapCapture<E> {
    type Ok = Content<'static>;
    type Error = E;
    fn serialize_key<T: ?Sized + Serialize>(&mut self, key: &T) -> Result<(), E> {
        self.key = Some(content(key)?);
        Ok(())
    }
    fn serialize_value<T: ?Sized + Serialize>(&mut self, value: &T) -> Result<(), E> {
        match self.key.take() {
            Some(key) => {
                self.entries.push((key, content(value)?));
                Ok(())
            }
            None => Err(E::custom("map value without a key")),
        }
    }
    fn end(self) -> Result<Content<'static>, E> {
        self.finish()
    }
}

macro_rules! struct_capture {
    ($($trait:ident)*) => {$(
        impl<E: Error> $trait for MapCapture<E> {
            type Ok = Content<'static>;
            type Error = E;
            fn serialize_field<T: ?Sized + Serialize>(&mut self, key: &'static str, value: &T) -> Result<(), E> {
                self.entries.push((Content::Str(key), content(value)?));
                Ok(())
            }
            fn end(self) -> Result<Content<'static>, E> {
                self.finish()
            }
        }
    )*};
}

struct_capture!(SerializeStruct SerializeStructVariant);
