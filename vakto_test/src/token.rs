//! A format whose data is the sequence of calls itself: serializing records
//! one [`Token`] per `serialize_*` call (and one per compound end), and a
//! token list can be fed back to any `Deserialize`.
//!
//! The deserializer is self-describing: `deserialize_any` reads what the
//! tokens say. Enum variants seen through `deserialize_any` (buffering, for
//! instance) appear as a string for a unit variant and as a one-entry map
//! from the variant name to its content otherwise.

use std::fmt::Debug;

use vakto::de::{
    self, DeserializeSeed, EnumAccess, Error as _, MapAccess, SeqAccess, Unexpected, VariantAccess,
    Visitor,
};
use vakto::ser::{self, Serialize};
use vakto::Deserialize;

use crate::Error;

/// One serializer call, or the end of a compound.
///
/// `Str`, `BorrowedStr` and `String` all stand for `serialize_str` when
/// serializing; when deserializing they reach the visitor as `visit_str`,
/// `visit_borrowed_str` and `visit_string`. The bytes tokens work alike.
#[derive(Clone, Copy, Debug, PartialEq)]
pub enum Token {
    Bool(bool),
    I8(i8),
    I16(i16),
    I32(i32),
    I64(i64),
    U8(u8),
    U16(u16),
    U32(u32),
    U64(u64),
    I128(i128),
    U128(u128),
    F32(f32),
    F64(f64),
    Char(char),
    Str(&'static str),
    BorrowedStr(&'static str),
    String(&'static str),
    Bytes(&'static [u8]),
    BorrowedBytes(&'static [u8]),
    ByteBuf(&'static [u8]),
    None,
    Some,
    Unit,
    UnitStruct { name: &'static str },
    UnitVariant { name: &'static str, variant: &'static str },
    NewtypeStruct { name: &'static str },
    NewtypeVariant { name: &'static str, variant: &'static str },
    Seq { len: Option<usize> },
    SeqEnd,
    Tuple { len: usize },
    TupleEnd,
    TupleStruct { name: &'static str, len: usize },
    TupleStructEnd,
    TupleVariant { name: &'static str, variant: &'static str, len: usize },
    TupleVariantEnd,
    Map { len: Option<usize> },
    MapEnd,
    Struct { name: &'static str, len: usize },
    StructEnd,
    StructVariant { name: &'static str, variant: &'static str, len: usize },
    StructVariantEnd,
}

impl Token {
    /// The token a serializer records for this one.
    fn as_serialized(self) -> Token {
        match self {
            Token::BorrowedStr(s) | Token::String(s) => Token::Str(s),
            Token::BorrowedBytes(b) | Token::ByteBuf(b) => Token::Bytes(b),
            other => other,
        }
    }
}

/// Serializes `value` into tokens.
pub fn to_tokens<T: ?Sized + Serialize>(value: &T) -> Result<Vec<Token>, Error> {
    record(value, true)
}

/// Deserializes a `T` from tokens, which must all be read.
pub fn from_tokens<'de, T: Deserialize<'de>>(tokens: &'de [Token]) -> Result<T, Error> {
    replay(tokens, true)
}

/// `to_tokens` as a format that is not human-readable.
pub fn to_compact_tokens<T: ?Sized + Serialize>(value: &T) -> Result<Vec<Token>, Error> {
    record(value, false)
}

/// `from_tokens` as a format that is not human-readable.
pub fn from_compact_tokens<'de, T: Deserialize<'de>>(tokens: &'de [Token]) -> Result<T, Error> {
    replay(tokens, false)
}

fn record<T: ?Sized + Serialize>(value: &T, human_readable: bool) -> Result<Vec<Token>, Error> {
    let mut ser = Serializer { tokens: Vec::new(), human_readable };
    value.serialize(&mut ser)?;
    Ok(ser.tokens)
}

fn replay<'de, T: Deserialize<'de>>(tokens: &'de [Token], human_readable: bool) -> Result<T, Error> {
    let mut de = Deserializer { tokens, human_readable };
    let value = T::deserialize(&mut de)?;
    match de.tokens {
        [] => Ok(value),
        rest => Err(Error(format!("{} tokens left over, starting at {:?}", rest.len(), rest[0]))),
    }
}

/// Asserts that serializing `value` makes exactly `tokens`.
#[track_caller]
pub fn assert_ser_tokens<T: ?Sized + Serialize>(value: &T, tokens: &[Token]) {
    let expected: Vec<Token> = tokens.iter().map(|t| t.as_serialized()).collect();
    match to_tokens(value) {
        Ok(found) => assert_eq!(found, expected, "serialized tokens differ"),
        Err(e) => panic!("serialization failed: {}", e),
    }
}

/// Asserts that serializing `value` fails with the message `error`.
#[track_caller]
pub fn assert_ser_tokens_error<T: ?Sized + Serialize>(value: &T, error: &str) {
    match to_tokens(value) {
        Ok(found) => panic!("serialization succeeded with {:?}", found),
        Err(e) => assert_eq!(e.0, error),
    }
}

/// Asserts that `tokens` deserialize to `value`, reading every token.
#[track_caller]
pub fn assert_de_tokens<'de, T>(value: &T, tokens: &'de [Token])
where
    T: Deserialize<'de> + PartialEq + Debug,
{
    match from_tokens::<T>(tokens) {
        Ok(found) => assert_eq!(&found, value, "deserialized value differs"),
        Err(e) => panic!("deserialization failed: {}", e),
    }
}

/// Asserts both directions: `value` serializes to `tokens` and back.
#[track_caller]
pub fn assert_tokens<'de, T>(value: &T, tokens: &'de [Token])
where
    T: Serialize + Deserialize<'de> + PartialEq + Debug,
{
    assert_ser_tokens(value, tokens);
    assert_de_tokens(value, tokens);
}

/// Asserts that deserializing a `T` from `tokens` fails with the message `error`.
#[track_caller]
pub fn assert_de_tokens_error<'de, T>(tokens: &'de [Token], error: &str)
where
    T: Deserialize<'de> + Debug,
{
    match from_tokens::<T>(tokens) {
        Ok(found) => panic!("deserialization succeeded with {:?}", found),
        Err(e) => assert_eq!(e.0, error),
    }
}

// ---- serializer ----

/// Records every call as a token.
pub struct Serializer {
    tokens: Vec<Token>,
    human_readable: bool,
}

impl Serializer {
    fn push(&mut self, token: Token) -> Result<(), Error> {
        self.tokens.push(token);
        Ok(())
    }
}

// Tokens hold `'static` text so that tests can write them as literals; the
// few strings a test serializes are leaked to get there.
fn leak_str(v: &str) -> &'static str {
    Box::leak(v.to_owned().into_boxed_str())
}

fn leak_bytes(v: &[u8]) -> &'static [u8] {
    Box::leak(v.to_owned().into_boxed_slice())
}

macro_rules! record {
    ($($method:ident($ty:ty) => $token:ident,)*) => {$(
        fn $method(self, v: $ty) -> Result<(), Error> {
            self.push(Token::$token(v))
        }
    )*};
}

impl<'a> ser::Serializer for &'a mut Serializer {
    type Ok = ();
    type Error = Error;
    type SerializeSeq = Compound<'a>;
    type SerializeTuple = Compound<'a>;
    type SerializeTupleStruct = Compound<'a>;
    type SerializeTupleVariant = Compound<'a>;
    type SerializeMap = Compound<'a>;
    type SerializeStruct = Compound<'a>;
    type SerializeStructVariant = Compound<'a>;

    record! {
        serialize_bool(bool) => Bool, serialize_i8(i8) => I8, serialize_i16(i16) => I16,
        serialize_i32(i32) => I32, serialize_i64(i64) => I64, serialize_u8(u8) => U8,
        serialize_u16(u16) => U16, serialize_u32(u32) => U32, serialize_u64(u64) => U64,
        serialize_i128(i128) => I128, serialize_u128(u128) => U128,
        serialize_f32(f32) => F32, serialize_f64(f64) => F64, serialize_char(char) => Char,
    }
    fn serialize_str(self, v: &str) -> Result<(), Error> {
        self.push(Token::Str(leak_str(v)))
    }
    fn serialize_bytes(self, v: &[u8]) -> Result<(), Error> {
        self.push(Token::Bytes(leak_bytes(v)))
    }
    fn serialize_none(self) -> Result<(), Error> {
        self.push(Token::None)
    }
    fn serialize_some<T: ?Sized + Serialize>(self, value: &T) -> Result<(), Error> {
        self.push(Token::Some)?;
        value.serialize(self)
    }
    fn serialize_unit(self) -> Result<(), Error> {
        self.push(Token::Unit)
    }
    fn serialize_unit_struct(self, name: &'static str) -> Result<(), Error> {
        self.push(Token::UnitStruct { name })
    }
    fn serialize_unit_variant(self, name: &'static str, _: u32, variant: &'static str) -> Result<(), Error> {
        self.push(Token::UnitVariant { name, variant })
    }
    fn serialize_newtype_struct<T: ?Sized + Serialize>(self, name: &'static str, value: &T) -> Result<(), Error> {
        self.push(Token::NewtypeStruct { name })?;
        value.serialize(self)
    }
    fn serialize_newtype_variant<T: ?Sized + Serialize>(
        self,
        name: &'static str,
        _: u32,
        variant: &'static str,
        value: &T,
    ) -> Result<(), Error> {
        self.push(Token::NewtypeVariant { name, variant })?;
        value.serialize(self)
    }
    fn serialize_seq(self, len: Option<usize>) -> Result<Compound<'a>, Error> {
        self.push(Token::Seq { len })?;
        Ok(Compound { ser: self, end: Token::SeqEnd })
    }
    fn serialize_tuple(self, len: usize) -> Result<Compound<'a>, Error> {
        self.push(Token::Tuple { len })?;
        Ok(Compound { ser: self, end: Token::TupleEnd })
    }
    fn serialize_tuple_struct(self, name: &'static str, len: usize) -> Result<Compound<'a>, Error> {
        self.push(Token::TupleStruct { name, len })?;
        Ok(Compound { ser: self, end: Token::TupleStructEnd })
    }
    fn serialize_tuple_variant(
        self,
        name: &'static str,
        _: u32,
        variant: &'static str,
        len: usize,
    ) -> Result<Compound<'a>, Error> {
        self.push(Token::TupleVariant { name, variant, len })?;
        Ok(Compound { ser: self, end: Token::TupleVariantEnd })
    }
    fn serialize_map(self, len: Option<usize>) -> Result<Compound<'a>, Error> {
        self.push(Token::Map { len })?;
        Ok(Compound { ser: self, end: Token::MapEnd })
    }
    fn serialize_struct(self, name: &'static str, len: usize) -> Result<Compound<'a>, Error> {
        self.push(Token::Struct { name, len })?;
        Ok(Compound { ser: self, end: Token::StructEnd })
    }
    fn serialize_struct_variant(
        self,
        name: &'static str,
        _: u32,
        variant: &'static str,
        len: usize,
    ) -> Result<Compound<'a>, Error> {
        self.push(Token::StructVariant { name, variant, len })?;
        Ok(Compound { ser: self, end: Token::StructVariantEnd })
    }
    fn is_human_readable(&self) -> bool {
        self.human_readable
    }
}

/// An open compound; its end token is recorded by `end`.
pub struct Compound<'a> {
    ser: &'a mut Serializer,
    end: Token,
}

macro_rules! elements {
    ($($trait:ident::$method:ident,)*) => {$(
        impl ser::$trait for Compound<'_> {
            type Ok = ();
            type Error = Error;
            fn $method<T: ?Sized + Serialize>(&mut self, value: &T) -> Result<(), Error> {
                value.serialize(&mut *self.ser)
            }
            fn end(self) -> Result<(), Error> {
                self.ser.push(self.end)
            }
        }
    )*};
}

elements! {
    SerializeSeq::serialize_element, SerializeTuple::serialize_element,
    SerializeTupleStruct::serialize_field, SerializeTupleVariant::serialize_field,
}

impl ser::SerializeMap for Compound<'_> {
    type Ok = ();
    type Error = Error;
    fn serialize_key<T: ?Sized + Serialize>(&mut self, key: &T) -> Result<(), Error> {
        key.serialize(&mut *self.ser)
    }
    fn serialize_value<T: ?Sized + Serialize>(&mut self, value: &T) -> Result<(), Error> {
        value.serialize(&mut *self.ser)
    }
    fn end(self) -> Result<(), Error> {
        self.ser.push(self.end)
    }
}

macro_rules! fields {
    ($($trait:ident)*) => {$(
        impl ser::$trait for Compound<'_> {
            type Ok = ();
            type Error = Error;
            fn serialize_field<T: ?Sized + Serialize>(&mut self, key: &'static str, value: &T) -> Result<(), Error> {
                self.ser.push(Token::Str(key))?;
                value.serialize(&mut *self.ser)
            }
            fn end(self) -> Result<(), Error> {
                self.ser.push(self.end)
            }
        }
    )*};
}

fields!(SerializeStruct SerializeStructVariant);

// ---- deserializer ----

/// Reads a token list.
pub struct Deserializer<'de> {
    tokens: &'de [Token],
    human_readable: bool,
}

impl<'de> Deserializer<'de> {
    pub fn new(tokens: &'de [Token]) -> Self {
        Deserializer { tokens, human_readable: true }
    }

    fn peek(&self) -> Option<Token> {
        self.tokens.first().copied()
    }

    fn next(&mut self) -> Result<Token, Error> {
        match self.tokens.split_first() {
            Some((first, rest)) => {
                self.tokens = rest;
                Ok(*first)
            }
            None => Err(Error("ran out of tokens".into())),
        }
    }

    fn expect(&mut self, end: Token) -> Result<(), Error> {
        match self.next()? {
            found if found == end => Ok(()),
            found => Err(Error(format!("expected {:?} but found {:?}", end, found))),
        }
    }

    fn visit_seq<V: Visitor<'de>>(&mut self, end: Token, v: V) -> Result<V::Value, Error> {
        let value = v.visit_seq(Access { de: self, end })?;
        self.expect(end)?;
        Ok(value)
    }

    fn visit_map<V: Visitor<'de>>(&mut self, end: Token, v: V) -> Result<V::Value, Error> {
        let value = v.visit_map(Access { de: self, end })?;
        self.expect(end)?;
        Ok(value)
    }
}

impl<'de> de::Deserializer<'de> for &mut Deserializer<'de> {
    type Error = Error;

    fn is_human_readable(&self) -> bool {
        self.human_readable
    }

    fn deserialize_any<V: Visitor<'de>>(self, v: V) -> Result<V::Value, Error> {
        match self.next()? {
            Token::Bool(b) => v.visit_bool(b),
            Token::I8(n) => v.visit_i8(n),
            Token::I16(n) => v.visit_i16(n),
            Token::I32(n) => v.visit_i32(n),
            Token::I64(n) => v.visit_i64(n),
            Token::U8(n) => v.visit_u8(n),
            Token::U16(n) => v.visit_u16(n),
            Token::U32(n) => v.visit_u32(n),
            Token::U64(n) => v.visit_u64(n),
            Token::I128(n) => v.visit_i128(n),
            Token::U128(n) => v.visit_u128(n),
            Token::F32(f) => v.visit_f32(f),
            Token::F64(f) => v.visit_f64(f),
            Token::Char(c) => v.visit_char(c),
            Token::Str(s) => v.visit_str(s),
            Token::BorrowedStr(s) => v.visit_borrowed_str(s),
            Token::String(s) => v.visit_string(s.to_owned()),
            Token::Bytes(b) => v.visit_bytes(b),
            Token::BorrowedBytes(b) => v.visit_borrowed_bytes(b),
            Token::ByteBuf(b) => v.visit_byte_buf(b.to_vec()),
            Token::None => v.visit_none(),
            Token::Some => v.visit_some(self),
            Token::Unit | Token::UnitStruct { .. } => v.visit_unit(),
            Token::NewtypeStruct { .. } => v.visit_newtype_struct(self),
            Token::Seq { .. } => self.visit_seq(Token::SeqEnd, v),
            Token::Tuple { .. } => self.visit_seq(Token::TupleEnd, v),
            Token::TupleStruct { .. } => self.visit_seq(Token::TupleStructEnd, v),
            Token::Map { .. } => self.visit_map(Token::MapEnd, v),
            Token::Struct { .. } => self.visit_map(Token::StructEnd, v),
            Token::UnitVariant { variant, .. } => v.visit_borrowed_str(variant),
            token @ (Token::NewtypeVariant { variant, .. }
            | Token::TupleVariant { variant, .. }
            | Token::StructVariant { variant, .. }) => {
                v.visit_map(VariantAsMap { de: self, variant: Some(variant), token })
            }
            end => Err(Error(format!("unexpected {:?}", end))),
        }
    }

    fn deserialize_option<V: Visitor<'de>>(self, v: V) -> Result<V::Value, Error> {
        match self.peek() {
            Some(Token::None) => {
                self.next()?;
                v.visit_none()
            }
            Some(Token::Some) => {
                self.next()?;
                v.visit_some(self)
            }
            _ => self.deserialize_any(v),
        }
    }

    fn deserialize_unit_struct<V: Visitor<'de>>(self, _: &'static str, v: V) -> Result<V::Value, Error> {
        self.deserialize_any(v)
    }

    fn deserialize_newtype_struct<V: Visitor<'de>>(self, _: &'static str, v: V) -> Result<V::Value, Error> {
        match self.peek() {
            Some(Token::NewtypeStruct { .. }) => {
                self.next()?;
                v.visit_newtype_struct(self)
            }
            _ => self.deserialize_any(v),
        }
    }

    fn deserialize_enum<V: Visitor<'de>>(
        self,
        _: &'static str,
        _: &'static [&'static str],
        v: V,
    ) -> Result<V::Value, Error> {
        match self.peek() {
            Some(
                token @ (Token::UnitVariant { .. }
                | Token::NewtypeVariant { .. }
                | Token::TupleVariant { .. }
                | Token::StructVariant { .. }
                | Token::Str(_)
                | Token::BorrowedStr(_)
                | Token::String(_)),
            ) => {
                self.next()?;
                v.visit_enum(Enum { de: self, token })
            }
            _ => self.deserialize_any(v),
        }
    }
}

/// Elements of a sequence or entries of a map, up to the `end` token.
struct Access<'a, 'de> {
    de: &'a mut Deserializer<'de>,
    end: Token,
}

impl<'de> SeqAccess<'de> for Access<'_, 'de> {
    type Error = Error;
    fn next_element_seed<T: DeserializeSeed<'de>>(&mut self, seed: T) -> Result<Option<T::Value>, Error> {
        if self.de.peek() == Some(self.end) {
            return Ok(None);
        }
        seed.deserialize(&mut *self.de).map(Some)
    }
}

impl<'de> MapAccess<'de> for Access<'_, 'de> {
    type Error = Error;
    fn next_key_seed<K: DeserializeSeed<'de>>(&mut self, seed: K) -> Result<Option<K::Value>, Error> {
        if self.de.peek() == Some(self.end) {
            return Ok(None);
        }
        seed.deserialize(&mut *self.de).map(Some)
    }
    fn next_value_seed<V: DeserializeSeed<'de>>(&mut self, seed: V) -> Result<V::Value, Error> {
        seed.deserialize(&mut *self.de)
    }
}

/// A variant name lent by the tokens.
struct VariantName(&'static str);

impl<'de> de::Deserializer<'de> for VariantName {
    type Error = Error;
    fn deserialize_any<V: Visitor<'de>>(self, v: V) -> Result<V::Value, Error> {
        v.visit_borrowed_str(self.0)
    }
}

/// A unit variant given as a string token, read as that token says.
struct NameToken(Token);

impl<'de> de::Deserializer<'de> for NameToken {
    type Error = Error;
    fn deserialize_any<V: Visitor<'de>>(self, v: V) -> Result<V::Value, Error> {
        match self.0 {
            Token::BorrowedStr(s) => v.visit_borrowed_str(s),
            Token::String(s) => v.visit_string(s.to_owned()),
            Token::Str(s) => v.visit_str(s),
            other => Err(Error(format!("unexpected {:?}", other))),
        }
    }
}

/// A non-unit variant read by `deserialize_any`: a one-entry map from its
/// name to its content.
struct VariantAsMap<'a, 'de> {
    de: &'a mut Deserializer<'de>,
    variant: Option<&'static str>,
    token: Token,
}

impl<'de> MapAccess<'de> for VariantAsMap<'_, 'de> {
    type Error = Error;
    fn next_key_seed<K: DeserializeSeed<'de>>(&mut self, seed: K) -> Result<Option<K::Value>, Error> {
        self.variant.take().map(|name| seed.deserialize(VariantName(name))).transpose()
    }
    fn next_value_seed<V: DeserializeSeed<'de>>(&mut self, seed: V) -> Result<V::Value, Error> {
        let end = match self.token {
            Token::TupleVariant { .. } => Token::TupleVariantEnd,
            Token::StructVariant { .. } => Token::StructVariantEnd,
            _ => return seed.deserialize(&mut *self.de),
        };
        seed.deserialize(Content { de: &mut *self.de, end })
    }
}

/// The fields of a tuple or struct variant seen as a sequence or a map.
struct Content<'a, 'de> {
    de: &'a mut Deserializer<'de>,
    end: Token,
}

impl<'de> de::Deserializer<'de> for Content<'_, 'de> {
    type Error = Error;
    fn deserialize_any<V: Visitor<'de>>(self, v: V) -> Result<V::Value, Error> {
        if self.end == Token::TupleVariantEnd {
            self.de.visit_seq(self.end, v)
        } else {
            self.de.visit_map(self.end, v)
        }
    }
}

/// An enum read by `deserialize_enum`; `token` is its variant token, or a
/// string naming a unit variant.
struct Enum<'a, 'de> {
    de: &'a mut Deserializer<'de>,
    token: Token,
}

impl<'a, 'de> EnumAccess<'de> for Enum<'a, 'de> {
    type Error = Error;
    type Variant = Self;
    fn variant_seed<V: DeserializeSeed<'de>>(self, seed: V) -> Result<(V::Value, Self), Error> {
        let value = match self.token {
            Token::UnitVariant { variant, .. }
            | Token::NewtypeVariant { variant, .. }
            | Token::TupleVariant { variant, .. }
            | Token::StructVariant { variant, .. } => seed.deserialize(VariantName(variant))?,
            name => seed.deserialize(NameToken(name))?,
        };
        Ok((value, self))
    }
}

impl<'a, 'de> Enum<'a, 'de> {
    fn unexpected(&self) -> Unexpected<'static> {
        match self.token {
            Token::NewtypeVariant { .. } => Unexpected::NewtypeVariant,
            Token::TupleVariant { .. } => Unexpected::TupleVariant,
            Token::StructVariant { .. } => Unexpected::StructVariant,
            _ => Unexpected::UnitVariant,
        }
    }
}

impl<'a, 'de> VariantAccess<'de> for Enum<'a, 'de> {
    type Error = Error;
    fn unit_variant(self) -> Result<(), Error> {
        match self.token {
            Token::UnitVariant { .. } | Token::Str(_) | Token::BorrowedStr(_) | Token::String(_) => Ok(()),
            _ => Err(Error::invalid_type(self.unexpected(), &"unit variant")),
        }
    }
    fn newtype_variant_seed<T: DeserializeSeed<'de>>(self, seed: T) -> Result<T::Value, Error> {
        match self.token {
            Token::NewtypeVariant { .. } => seed.deserialize(self.de),
            _ => Err(Error::invalid_type(self.unexpected(), &"newtype variant")),
        }
    }
    fn tuple_variant<V: Visitor<'de>>(self, _: usize, v: V) -> Result<V::Value, Error> {
        match self.token {
            Token::TupleVariant { .. } => self.de.visit_seq(Token::TupleVariantEnd, v),
            _ => Err(Error::invalid_type(self.unexpected(), &"tuple variant")),
        }
    }
    fn struct_variant<V: Visitor<'de>>(self, _: &'static [&'static str], v: V) -> Result<V::Value, Error> {
        match self.token {
            Token::StructVariant { .. } => self.de.visit_map(Token::StructVariantEnd, v),
            _ => Err(Error::invalid_type(self.unexpected(), &"struct variant")),
        }
    }
}
