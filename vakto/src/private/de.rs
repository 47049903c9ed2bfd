//! Deserialization helpers for generated code: the buffered value
//! [`Content`] and its deserializers, the visitors of tagged enums, the
//! flattening deserializer and a few small functions.

use std::borrow::Cow;
use std::fmt;
use std::marker::PhantomData;

use crate::de::{
    DeserializeSeed, Deserializer, EnumAccess, Error, IgnoredAny, MapAccess, SeqAccess, Unexpected,
    VariantAccess, Visitor,
};
use crate::Deserialize;

/// A value read from a self-describing input and kept for a later, second
/// reading: the rest of an internally tagged enum, the input of an untagged
/// enum, the unknown entries a flattened field picks from. Strings and bytes
/// keep borrowing from the input where the format lent them.
#[derive(Clone, Debug, PartialEq)]
pub enum Content<'de> {
    Bool(bool),
    U8(u8),
    U16(u16),
    U32(u32),
    U64(u64),
    I8(i8),
    I16(i16),
    I32(i32),
    I64(i64),
    F32(f32),
    F64(f64),
    Char(char),
    String(String),
    Str(&'de str),
    ByteBuf(Vec<u8>),
    Bytes(&'de [u8]),
    None,
    Some(Box<Content<'de>>),
    Unit,
    Newtype(Box<Content<'de>>),
    Seq(Vec<Content<'de>>),
    Map(Vec<(Content<'de>, Content<'de>)>),
}

impl<'de> Content<'de> {
    /// The text of a string value; `None` for any other value.
    pub fn as_str(&self) -> Option<&str> {
        match self {
            Content::String(s) => Some(s),
            Content::Str(s) => Some(s),
            _ => None,
        }
    }

    fn unexpected(&self) -> Unexpected<'_> {
        match *self {
            Content::Bool(b) => Unexpected::Bool(b),
            Content::U8(n) => Unexpected::Unsigned(n.into()),
            Content::U16(n) => Unexpected::Unsigned(n.into()),
            Content::U32(n) => Unexpected::Unsigned(n.into()),
            Content::U64(n) => Unexpected::Unsigned(n),
            Content::I8(n) => Unexpected::Signed(n.into()),
            Content::I16(n) => Unexpected::Signed(n.into()),
            Content::I32(n) => Unexpected::Signed(n.into()),
            Content::I64(n) => Unexpected::Signed(n),
            Content::F32(f) => Unexpected::Float(f.into()),
            Content::F64(f) => Unexpected::Float(f),
            Content::Char(c) => Unexpected::Char(c),
            Content::String(ref s) => Unexpected::Str(s),
            Content::Str(s) => Unexpected::Str(s),
            Content::ByteBuf(ref b) => Unexpected::Bytes(b),
            Content::Bytes(b) => Unexpected::Bytes(b),
            Content::None | Content::Some(_) => Unexpected::Option,
            Content::Unit => Unexpected::Unit,
            Content::Newtype(_) => Unexpected::NewtypeStruct,
            Content::Seq(_) => Unexpected::Seq,
            Content::Map(_) => Unexpected::Map,
        }
    }
}

impl<'de> Deserialize<'de> for Content<'de> {
    fn deserialize<D: Deserializer<'de>>(d: D) -> Result<Self, D::Error> {
        d.deserialize_any(ContentVisitor)
    }
}

struct ContentVisitor;

macro_rules! capture {
    ($($method:ident($ty:ty) => $variant:ident,)*) => {$(
        fn $method<E: Error>(self, v: $ty) -> Result<Content<'de>, E> {
            Ok(Content::$variant(v))
        }
    )*};
}

impl<'de> Visitor<'de> for ContentVisitor {
    type Value = Content<'de>;
    fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str("any value")
    }
    capture! {
        visit_bool(bool) => Bool, visit_i8(i8) => I8, visit_i16(i16) => I16,
        visit_i32(i32) => I32, visit_i64(i64) => I64, visit_u8(u8) => U8,
        visit_u16(u16) => U16, visit_u32(u32) => U32, visit_u64(u64) => U64,
        visit_f32(f32) => F32, visit_f64(f64) => F64, visit_char(char) => Char,
        visit_string(String) => String, visit_borrowed_str(&'de str) => Str,
        visit_byte_buf(Vec<u8>) => ByteBuf, visit_borrowed_bytes(&'de [u8]) => Bytes,
    }
    fn visit_str<E: Error>(self, v: &str) -> Result<Content<'de>, E> {
        Ok(Content::String(v.to_owned()))
    }
    fn visit_bytes<E: Error>(self, v: &[u8]) -> Result<Content<'de>, E> {
        Ok(Content::ByteBuf(v.to_owned()))
    }
    fn visit_unit<E: Error>(self) -> Result<Content<'de>, E> {
        Ok(Content::Unit)
    }
    fn visit_none<E: Error>(self) -> Result<Content<'de>, E> {
        Ok(Content::None)
    }
    fn visit_some<D: Deserializer<'de>>(self, d: D) -> Result<Content<'de>, D::Error> {
        Content::deserialize(d).map(|c| Content::Some(Box::new(c)))
    }
    fn visit_newtype_struct<D: Deserializer<'de>>(self, d: D) -> Result<Content<'de>, D::Error> {
        Content::deserialize(d).map(|c| Content::Newtype(Box::new(c)))
    }
    fn visit_seq<A: SeqAccess<'de>>(self, mut seq: A) -> Result<Content<'de>, A::Error> {
        let mut items = Vec::new();
        while let Some(item) = seq.next_element()? {
            items.push(item);
        }
        Ok(Content::Seq(items))
    }
    fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<Content<'de>, A::Error> {
        let mut entries = Vec::new();
        while let Some(entry) = map.next_entry()? {
            entries.push(entry);
        }
        Ok(Content::Map(entries))
    }
    // An enum's content has no shape of its own to record (formats hand
    // it over only to a visitor that knows the variant), so it cannot be
    // buffered; self-describing formats present enums as strings or maps.
}

/// Replays an owned [`Content`] as a self-describing input with error type `E`.
pub struct ContentDeserializer<'de, E> {
    content: Content<'de>,
    marker: PhantomData<E>,
}

impl<'de, E> ContentDeserializer<'de, E> {
    pub fn new(content: Content<'de>) -> Self {
        ContentDeserializer { content, marker: PhantomData }
    }
}

impl<'de, E: Error> Deserializer<'de> for ContentDeserializer<'de, E> {
    type Error = E;

    fn deserialize_any<V: Visitor<'de>>(self, v: V) -> Result<V::Value, E> {
        match self.content {
            Content::Bool(b) => v.visit_bool(b),
            Content::U8(n) => v.visit_u8(n),
            Content::U16(n) => v.visit_u16(n),
            Content::U32(n) => v.visit_u32(n),
            Content::U64(n) => v.visit_u64(n),
            Content::I8(n) => v.visit_i8(n),
            Content::I16(n) => v.visit_i16(n),
            Content::I32(n) => v.visit_i32(n),
            Content::I64(n) => v.visit_i64(n),
            Content::F32(f) => v.visit_f32(f),
            Content::F64(f) => v.visit_f64(f),
            Content::Char(c) => v.visit_char(c),
            Content::String(s) => v.visit_string(s),
            Content::Str(s) => v.visit_borrowed_str(s),
            Content::ByteBuf(b) => v.visit_byte_buf(b),
            Content::Bytes(b) => v.visit_borrowed_bytes(b),
            Content::None => v.visit_none(),
            Content::Some(inner) => v.visit_some(ContentDeserializer::new(*inner)),
            Content::Unit => v.visit_unit(),
            Content::Newtype(inner) => v.visit_newtype_struct(ContentDeserializer::new(*inner)),
            Content::Seq(items) => visit_content_seq(items, v),
            Content::Map(entries) => visit_content_map(entries, v),
        }
    }

    fn deserialize_option<V: Visitor<'de>>(self, v: V) -> Result<V::Value, E> {
        match self.content {
            Content::None | Content::Unit => v.visit_none(),
            Content::Some(inner) => v.visit_some(ContentDeserializer::new(*inner)),
            // Formats that write `Some(x)` as plain `x` lose the wrapper.
            _ => v.visit_some(self),
        }
    }

    fn deserialize_newtype_struct<V: Visitor<'de>>(self, _name: &'static str, v: V) -> Result<V::Value, E> {
        match self.content {
            Content::Newtype(inner) => v.visit_newtype_struct(ContentDeserializer::new(*inner)),
            _ => v.visit_newtype_struct(self),
        }
    }

    fn deserialize_enum<V: Visitor<'de>>(
        self,
        _name: &'static str,
        _variants: &'static [&'static str],
        v: V,
    ) -> Result<V::Value, E> {
        let (variant, value) = match self.content {
            Content::Map(entries) => {
                let mut entries = entries.into_iter();
                match (entries.next(), entries.next()) {
                    (Some((variant, value)), None) => (variant, Some(value)),
                    _ => {
                        return Err(E::invalid_value(Unexpected::Map, &"map with a single key"));
                    }
                }
            }
            s @ (Content::String(_) | Content::Str(_)) => (s, None),
            other => return Err(E::invalid_type(other.unexpected(), &"string or map")),
        };
        v.visit_enum(EnumDeserializer { variant, value, marker: PhantomData })
    }

    fn deserialize_ignored_any<V: Visitor<'de>>(self, v: V) -> Result<V::Value, E> {
        drop(self);
        v.visit_unit()
    }
}

fn visit_content_seq<'de, V: Visitor<'de>, E: Error>(items: Vec<Content<'de>>, v: V) -> Result<V::Value, E> {
    let len = items.len();
    let mut seq = SeqDeserializer { iter: items.into_iter(), marker: PhantomData };
    let value = v.visit_seq(&mut seq)?;
    // Elements the visitor left unread would be data silently lost.
    match seq.iter.len() {
        0 => Ok(value),
        left => Err(E::invalid_length(len, &ExpectedFewer(len - left, "sequence"))),
    }
}

fn visit_content_map<'de, V: Visitor<'de>, E: Error>(
    entries: Vec<(Content<'de>, Content<'de>)>,
    v: V,
) -> Result<V::Value, E> {
    let len = entries.len();
    let mut map = MapDeserializer { iter: entries.into_iter(), value: None, marker: PhantomData };
    let value = v.visit_map(&mut map)?;
    match map.iter.len() {
        0 => Ok(value),
        left => Err(E::invalid_length(len, &ExpectedFewer(len - left, "map"))),
    }
}

struct ExpectedFewer(usize, &'static str);

impl crate::de::Expected for ExpectedFewer {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "{} elements in {}", self.0, self.1)
    }
}

struct SeqDeserializer<'de, E> {
    iter: std::vec::IntoIter<Content<'de>>,
    marker: PhantomData<E>,
}

impl<'de, E: Error> SeqAccess<'de> for SeqDeserializer<'de, E> {
    type Error = E;
    fn next_element_seed<T: DeserializeSeed<'de>>(&mut self, seed: T) -> Result<Option<T::Value>, E> {
        self.iter.next().map(|c| seed.deserialize(ContentDeserializer::new(c))).transpose()
    }
    fn size_hint(&self) -> Option<usize> {
        Some(self.iter.len())
    }
}

struct MapDeserializer<'de, E> {
    iter: std::vec::IntoIter<(Content<'de>, Content<'de>)>,
    value: Option<Content<'de>>,
    marker: PhantomData<E>,
}

impl<'de, E: Error> MapAccess<'de> for MapDeserializer<'de, E> {
    type Error = E;
    fn next_key_seed<K: DeserializeSeed<'de>>(&mut self, seed: K) -> Result<Option<K::Value>, E> {
        match self.iter.next() {
            Some((key, value)) => {
                self.value = Some(value);
                seed.deserialize(ContentDeserializer::new(key)).map(Some)
            }
            None => Ok(None),
        }
    }
    fn next_value_seed<V: DeserializeSeed<'de>>(&mut self, seed: V) -> Result<V::Value, E> {
        match self.value.take() {
            Some(value) => seed.deserialize(ContentDeserializer::new(value)),
            None => Err(E::custom("value is missing")),
        }
    }
    fn size_hint(&self) -> Option<usize> {
        Some(self.iter.len())
    }
}

/// An externally tagged enum in buffered form: the variant's name and, unless
/// it is a unit variant written as a plain string, its content.
struct EnumDeserializer<'de, E> {
    variant: Content<'de>,
    value: Option<Content<'de>>,
    marker: PhantomData<E>,
}

impl<'de, E: Error> EnumAccess<'de> for EnumDeserializer<'de, E> {
    type Error = E;
    type Variant = VariantDeserializer<'de, E>;
    fn variant_seed<V: DeserializeSeed<'de>>(self, seed: V) -> Result<(V::Value, Self::Variant), E> {
        let variant = seed.deserialize(ContentDeserializer::new(self.variant))?;
        Ok((variant, VariantDeserializer { value: self.value, marker: PhantomData }))
    }
}

struct VariantDeserializer<'de, E> {
    value: Option<Content<'de>>,
    marker: PhantomData<E>,
}

impl<'de, E: Error> VariantAccess<'de> for VariantDeserializer<'de, E> {
    type Error = E;
    fn unit_variant(self) -> Result<(), E> {
        match self.value {
            None | Some(Content::Unit) => Ok(()),
            Some(other) => Err(E::invalid_type(other.unexpected(), &"unit variant")),
        }
    }
    fn newtype_variant_seed<T: DeserializeSeed<'de>>(self, seed: T) -> Result<T::Value, E> {
        match self.value {
            Some(value) => seed.deserialize(ContentDeserializer::new(value)),
            None => Err(E::invalid_type(Unexpected::UnitVariant, &"newtype variant")),
        }
    }
    fn tuple_variant<V: Visitor<'de>>(self, _len: usize, v: V) -> Result<V::Value, E> {
        match self.value {
            Some(Content::Seq(items)) => visit_content_seq(items, v),
            Some(other) => Err(E::invalid_type(other.unexpected(), &"tuple variant")),
            None => Err(E::invalid_type(Unexpected::UnitVariant, &"tuple variant")),
        }
    }
    fn struct_variant<V: Visitor<'de>>(self, _fields: &'static [&'static str], v: V) -> Result<V::Value, E> {
        match self.value {
            Some(Content::Map(entries)) => visit_content_map(entries, v),
            Some(Content::Seq(items)) => visit_content_seq(items, v),
            Some(other) => Err(E::invalid_type(other.unexpected(), &"struct variant")),
            None => Err(E::invalid_type(Unexpected::UnitVariant, &"struct variant")),
        }
    }
}

/// Replays a borrowed [`Content`], leaving it intact for the next reading
/// (each variant an untagged enum tries reads the same buffer).
pub struct ContentRefDeserializer<'a, 'de, E> {
    content: &'a Content<'de>,
    marker: PhantomData<E>,
}

impl<'a, 'de, E> ContentRefDeserializer<'a, 'de, E> {
    pub fn new(content: &'a Content<'de>) -> Self {
        ContentRefDeserializer { content, marker: PhantomData }
    }

    // A copy keeps the buffer intact; data borrowed from the input stays
    // borrowed, since `Content::Str` and `Content::Bytes` copy as references.
    fn owned(&self) -> ContentDeserializer<'de, E> {
        ContentDeserializer::new(self.content.clone())
    }
}

macro_rules! by_copy {
    ($($method:ident($($arg:ident: $ty:ty),*))*) => {$(
        fn $method<V: Visitor<'de>>(self, $($arg: $ty,)* v: V) -> Result<V::Value, E> {
            self.owned().$method($($arg,)* v)
        }
    )*};
}

impl<'de, E: Error> Deserializer<'de> for ContentRefDeserializer<'_, 'de, E> {
    type Error = E;
    by_copy! {
        deserialize_any() deserialize_option()
        deserialize_newtype_struct(name: &'static str)
        deserialize_enum(name: &'static str, variants: &'static [&'static str])
    }
    fn deserialize_ignored_any<V: Visitor<'de>>(self, v: V) -> Result<V::Value, E> {
        v.visit_unit()
    }
}

/// The result of [`TaggedContentVisitor`]: the tag's value and everything else.
pub struct TaggedContent<'de, T> {
    pub tag: T,
    pub content: Content<'de>,
}

/// Reads an internally tagged enum: takes the entry named by the tag out of
/// the map (or the first element of a sequence) and buffers the rest.
pub struct TaggedContentVisitor<'de, T> {
    tag_name: &'static str,
    marker: PhantomData<TaggedContent<'de, T>>,
}

impl<'de, T> TaggedContentVisitor<'de, T> {
    pub fn new(name: &'static str) -> Self {
        TaggedContentVisitor { tag_name: name, marker: PhantomData }
    }
}

impl<'de, T: Deserialize<'de>> Visitor<'de> for TaggedContentVisitor<'de, T> {
    type Value = TaggedContent<'de, T>;

    fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str("internally tagged enum")
    }

    fn visit_seq<A: SeqAccess<'de>>(self, mut seq: A) -> Result<Self::Value, A::Error> {
        let tag = match seq.next_element()? {
            Some(tag) => tag,
            None => return Err(Error::missing_field(self.tag_name)),
        };
        let content = ContentVisitor.visit_seq(seq)?;
        Ok(TaggedContent { tag, content })
    }

    fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<Self::Value, A::Error> {
        let mut tag = None;
        let mut rest = Vec::new();
        while let Some(key) = map.next_key_seed(TagOrContentVisitor { name: self.tag_name })? {
            match key {
                TagOrContent::Tag if tag.is_some() => return Err(Error::duplicate_field(self.tag_name)),
                TagOrContent::Tag => tag = Some(map.next_value()?),
                TagOrContent::Content(key) => rest.push((key, map.next_value()?)),
            }
        }
        match tag {
            Some(tag) => Ok(TaggedContent { tag, content: Content::Map(rest) }),
            None => Err(Error::missing_field(self.tag_name)),
        }
    }
}

/// A key of an internally tagged map: the tag, or any other key kept as content.
enum TagOrContent<'de> {
    Tag,
    Content(Content<'de>),
}

struct TagOrContentVisitor {
    name: &'static str,
}

impl<'de> DeserializeSeed<'de> for TagOrContentVisitor {
    type Value = TagOrContent<'de>;
    fn deserialize<D: Deserializer<'de>>(self, d: D) -> Result<Self::Value, D::Error> {
        d.deserialize_any(self)
    }
}

macro_rules! other_key {
    ($($method:ident($($ty:ty)?))*) => {$(
        fn $method<E: Error>(self $(, v: $ty)?) -> Result<TagOrContent<'de>, E> {
            ContentVisitor.$method($(v as $ty)?).map(TagOrContent::Content)
        }
    )*};
}

impl<'de> Visitor<'de> for TagOrContentVisitor {
    type Value = TagOrContent<'de>;
    fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "a type tag `{}` or any other value", self.name)
    }
    fn visit_str<E: Error>(self, v: &str) -> Result<TagOrContent<'de>, E> {
        self.pick(v.as_bytes(), || Content::String(v.to_owned()))
    }
    fn visit_borrowed_str<E: Error>(self, v: &'de str) -> Result<TagOrContent<'de>, E> {
        self.pick(v.as_bytes(), || Content::Str(v))
    }
    fn visit_string<E: Error>(self, v: String) -> Result<TagOrContent<'de>, E> {
        self.pick(v.as_bytes(), || Content::String(v.clone()))
    }
    fn visit_bytes<E: Error>(self, v: &[u8]) -> Result<TagOrContent<'de>, E> {
        self.pick(v, || Content::ByteBuf(v.to_owned()))
    }
    fn visit_borrowed_bytes<E: Error>(self, v: &'de [u8]) -> Result<TagOrContent<'de>, E> {
        self.pick(v, || Content::Bytes(v))
    }
    fn visit_byte_buf<E: Error>(self, v: Vec<u8>) -> Result<TagOrContent<'de>, E> {
        self.pick(&v, || Content::ByteBuf(v.clone()))
    }
    other_key! {
        visit_bool(bool) visit_i8(i8) visit_i16(i16) visit_i32(i32) visit_i64(i64)
        visit_u8(u8) visit_u16(u16) visit_u32(u32) visit_u64(u64) visit_f32(f32) visit_f64(f64)
        visit_char(char) visit_unit() visit_none()
    }
    fn visit_some<D: Deserializer<'de>>(self, d: D) -> Result<TagOrContent<'de>, D::Error> {
        ContentVisitor.visit_some(d).map(TagOrContent::Content)
    }
    fn visit_newtype_struct<D: Deserializer<'de>>(self, d: D) -> Result<TagOrContent<'de>, D::Error> {
        ContentVisitor.visit_newtype_struct(d).map(TagOrContent::Content)
    }
    fn visit_seq<A: SeqAccess<'de>>(self, seq: A) -> Result<TagOrContent<'de>, A::Error> {
        ContentVisitor.visit_seq(seq).map(TagOrContent::Content)
    }
    fn visit_map<A: MapAccess<'de>>(self, map: A) -> Result<TagOrContent<'de>, A::Error> {
        ContentVisitor.visit_map(map).map(TagOrContent::Content)
    }
}

impl TagOrContentVisitor {
    fn pick<'de, E>(&self, key: &[u8], content: impl FnOnce() -> Content<'de>) -> Result<TagOrContent<'de>, E> {
        Ok(if key == self.name.as_bytes() { TagOrContent::Tag } else { TagOrContent::Content(content()) })
    }
}

/// A key of an adjacently tagged map that admits only the two names.
pub enum TagOrContentField {
    Tag,
    Content,
}

/// A key of an adjacently tagged map: either name, or any other key.
pub enum TagContentOtherField {
    Tag,
    Content,
    Other,
}

/// Reads a [`TagOrContentField`]; any other key is an error.
pub struct TagOrContentFieldVisitor {
    pub tag: &'static str,
    pub content: &'static str,
}

/// Reads a [`TagContentOtherField`].
pub struct TagContentOtherFieldVisitor {
    pub tag: &'static str,
    pub content: &'static str,
}

macro_rules! tag_content_key {
    ($visitor:ident -> $value:ident, $other:expr) => {
        impl<'de> DeserializeSeed<'de> for $visitor {
            type Value = $value;
            fn deserialize<D: Deserializer<'de>>(self, d: D) -> Result<$value, D::Error> {
                d.deserialize_identifier(self)
            }
        }

        impl<'de> Visitor<'de> for $visitor {
            type Value = $value;
            fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
                write!(f, "{:?} or {:?}", self.tag, self.content)
            }
            fn visit_u64<E: Error>(self, v: u64) -> Result<$value, E> {
                match v {
                    0 => Ok($value::Tag),
                    1 => Ok($value::Content),
                    _ => {
                        let other: fn(&Self, Unexpected<'_>) -> Result<$value, E> = $other;
                        other(&self, Unexpected::Unsigned(v))
                    }
                }
            }
            fn visit_str<E: Error>(self, v: &str) -> Result<$value, E> {
                if v == self.tag {
                    Ok($value::Tag)
                } else if v == self.content {
                    Ok($value::Content)
                } else {
                    let other: fn(&Self, Unexpected<'_>) -> Result<$value, E> = $other;
                    other(&self, Unexpected::Str(v))
                }
            }
            fn visit_bytes<E: Error>(self, v: &[u8]) -> Result<$value, E> {
                if v == self.tag.as_bytes() {
                    Ok($value::Tag)
                } else if v == self.content.as_bytes() {
                    Ok($value::Content)
                } else {
                    let other: fn(&Self, Unexpected<'_>) -> Result<$value, E> = $other;
                    other(&self, Unexpected::Bytes(v))
                }
            }
        }
    };
}

tag_content_key!(TagOrContentFieldVisitor -> TagOrContentField, |visitor, key| match key {
    Unexpected::Str(name) => Err(Error::custom(format_args!(
        "unknown field `{}`, expected `{}` or `{}`",
        name, visitor.tag, visitor.content
    ))),
    other => Err(Error::invalid_value(other, visitor)),
});
tag_content_key!(TagContentOtherFieldVisitor -> TagContentOtherField, |_, _| Ok(TagContentOtherField::Other));

/// The content of an internally tagged unit variant: an empty map, or one
/// whose other entries are dropped.
pub struct InternallyTaggedUnitVisitor<'a> {
    type_name: &'a str,
    variant_name: &'a str,
}

impl<'a> InternallyTaggedUnitVisitor<'a> {
    pub fn new(type_name: &'a str, variant_name: &'a str) -> Self {
        InternallyTaggedUnitVisitor { type_name, variant_name }
    }
}

impl<'de> Visitor<'de> for InternallyTaggedUnitVisitor<'_> {
    type Value = ();
    fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "unit variant {}::{}", self.type_name, self.variant_name)
    }
    fn visit_unit<E: Error>(self) -> Result<(), E> {
        Ok(())
    }
    fn visit_seq<A: SeqAccess<'de>>(self, seq: A) -> Result<(), A::Error> {
        IgnoredAny.visit_seq(seq).map(drop)
    }
    fn visit_map<A: MapAccess<'de>>(self, map: A) -> Result<(), A::Error> {
        IgnoredAny.visit_map(map).map(drop)
    }
}

/// An untagged unit variant: a unit value or a none.
pub struct UntaggedUnitVisitor<'a> {
    type_name: &'a str,
    variant_name: &'a str,
}

impl<'a> UntaggedUnitVisitor<'a> {
    pub fn new(type_name: &'a str, variant_name: &'a str) -> Self {
        UntaggedUnitVisitor { type_name, variant_name }
    }
}

impl<'de> Visitor<'de> for UntaggedUnitVisitor<'_> {
    type Value = ();
    fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "unit variant {}::{}", self.type_name, self.variant_name)
    }
    fn visit_unit<E: Error>(self) -> Result<(), E> {
        Ok(())
    }
    fn visit_none<E: Error>(self) -> Result<(), E> {
        Ok(())
    }
}

/// The entries of a map whose keys named no field of the struct being read,
/// kept for its flattened fields. A struct takes out the entries of its own
/// fields; a map reads every entry still present and leaves it for the fields
/// after it. An entry counts as used once either kind has read it, so that
/// the check for leftovers sees only what no field wanted.
pub struct FlatMapEntries<'de> {
    entries: Vec<Option<FlatEntry<'de>>>,
}

struct FlatEntry<'de> {
    key: Content<'de>,
    value: Content<'de>,
    read: bool,
}

impl<'de> FlatMapEntries<'de> {
    pub fn new() -> Self {
        FlatMapEntries { entries: Vec::new() }
    }

    pub fn push(&mut self, key: Content<'de>, value: Content<'de>) {
        self.entries.push(Some(FlatEntry { key, value, read: false }));
    }

    /// The key of the first entry, in input order, that no flattened field read.
    pub fn unread_key(&self) -> Option<&Content<'de>> {
        self.entries.iter().flatten().find(|entry| !entry.read).map(|entry| &entry.key)
    }
}

impl Default for FlatMapEntries<'_> {
    fn default() -> Self {
        FlatMapEntries::new()
    }
}

/// Hands the buffered entries to one flattened field.
pub struct FlatMapDeserializer<'a, 'de, E>(pub &'a mut FlatMapEntries<'de>, pub PhantomData<E>);

macro_rules! not_flattenable {
    ($($method:ident($($arg:ident: $ty:ty),*) $what:literal)*) => {$(
        fn $method<V: Visitor<'de>>(self, $($arg: $ty,)* v: V) -> Result<V::Value, E> {
            $(let _ = $arg;)*
            let _ = v;
            Err(E::custom(format_args!("can only flatten structs and maps (got {})", $what)))
        }
    )*};
}

impl<'de, E: Error> Deserializer<'de> for FlatMapDeserializer<'_, 'de, E> {
    type Error = E;

    fn deserialize_any<V: Visitor<'de>>(self, v: V) -> Result<V::Value, E> {
        self.deserialize_map(v)
    }
    fn deserialize_map<V: Visitor<'de>>(self, v: V) -> Result<V::Value, E> {
        v.visit_map(FlatMapAccess { iter: self.0.entries.iter_mut(), value: None, marker: PhantomData })
    }
    fn deserialize_struct<V: Visitor<'de>>(
        self,
        _name: &'static str,
        fields: &'static [&'static str],
        v: V,
    ) -> Result<V::Value, E> {
        v.visit_map(FlatStructAccess { iter: self.0.entries.iter_mut(), fields, value: None, marker: PhantomData })
    }
    fn deserialize_enum<V: Visitor<'de>>(
        self,
        name: &'static str,
        variants: &'static [&'static str],
        v: V,
    ) -> Result<V::Value, E> {
        let names_variant = |entry: &FlatEntry<'_>| entry.key.as_str().is_some_and(|k| variants.contains(&k));
        match self.0.entries.iter_mut().find_map(|slot| slot.take_if(|entry| names_variant(entry))) {
            Some(FlatEntry { key, value, .. }) => {
                v.visit_enum(EnumDeserializer { variant: key, value: Some(value), marker: PhantomData })
            }
            None => Err(E::custom(format_args!("no variant of enum {} found in flattened data", name))),
        }
    }
    fn deserialize_option<V: Visitor<'de>>(self, v: V) -> Result<V::Value, E> {
        v.visit_some(self)
    }
    fn deserialize_unit<V: Visitor<'de>>(self, v: V) -> Result<V::Value, E> {
        v.visit_unit()
    }
    fn deserialize_unit_struct<V: Visitor<'de>>(self, _name: &'static str, v: V) -> Result<V::Value, E> {
        v.visit_unit()
    }
    fn deserialize_newtype_struct<V: Visitor<'de>>(self, _name: &'static str, v: V) -> Result<V::Value, E> {
        v.visit_newtype_struct(self)
    }
    fn deserialize_ignored_any<V: Visitor<'de>>(self, v: V) -> Result<V::Value, E> {
        v.visit_unit()
    }
    not_flattenable! {
        deserialize_bool() "a boolean" deserialize_i8() "an integer" deserialize_i16() "an integer"
        deserialize_i32() "an integer" deserialize_i64() "an integer" deserialize_u8() "an integer"
        deserialize_u16() "an integer" deserialize_u32() "an integer" deserialize_u64() "an integer"
        deserialize_f32() "a float" deserialize_f64() "a float" deserialize_char() "a char"
        deserialize_str() "a string" deserialize_string() "a string" deserialize_bytes() "bytes"
        deserialize_byte_buf() "bytes" deserialize_seq() "a sequence"
        deserialize_tuple(len: usize) "a tuple"
        deserialize_tuple_struct(name: &'static str, len: usize) "a tuple struct"
        deserialize_identifier() "an identifier"
    }
}

/// A flattened map: every entry still present, read in place.
struct FlatMapAccess<'a, 'de, E> {
    iter: std::slice::IterMut<'a, Option<FlatEntry<'de>>>,
    value: Option<&'a Content<'de>>,
    marker: PhantomData<E>,
}

impl<'de, E: Error> MapAccess<'de> for FlatMapAccess<'_, 'de, E> {
    type Error = E;
    fn next_key_seed<K: DeserializeSeed<'de>>(&mut self, seed: K) -> Result<Option<K::Value>, E> {
        match self.iter.by_ref().flatten().next() {
            Some(entry) => {
                entry.read = true;
                let FlatEntry { key, value, .. } = entry;
                self.value = Some(value);
                seed.deserialize(ContentRefDeserializer::new(key)).map(Some)
            }
            None => Ok(None),
        }
    }
    fn next_value_seed<V: DeserializeSeed<'de>>(&mut self, seed: V) -> Result<V::Value, E> {
        match self.value.take() {
            Some(value) => seed.deserialize(ContentRefDeserializer::new(value)),
            None => Err(E::custom("value is missing")),
        }
    }
}

/// A flattened struct: takes out the entries named by its fields.
struct FlatStructAccess<'a, 'de, E> {
    iter: std::slice::IterMut<'a, Option<FlatEntry<'de>>>,
    fields: &'static [&'static str],
    value: Option<Content<'de>>,
    marker: PhantomData<E>,
}

impl<'de, E: Error> MapAccess<'de> for FlatStructAccess<'_, 'de, E> {
    type Error = E;
    fn next_key_seed<K: DeserializeSeed<'de>>(&mut self, seed: K) -> Result<Option<K::Value>, E> {
        let fields = self.fields;
        let wanted = |entry: &FlatEntry<'_>| entry.key.as_str().is_some_and(|k| fields.contains(&k));
        match self.iter.by_ref().find_map(|slot| slot.take_if(|entry| wanted(entry))) {
            Some(FlatEntry { key, value, .. }) => {
                self.value = Some(value);
                seed.deserialize(ContentDeserializer::new(key)).map(Some)
            }
            None => Ok(None),
        }
    }
    fn next_value_seed<V: DeserializeSeed<'de>>(&mut self, seed: V) -> Result<V::Value, E> {
        match self.value.take() {
            Some(value) => seed.deserialize(ContentDeserializer::new(value)),
            None => Err(E::custom("value is missing")),
        }
    }
}

/// Turns a name that an identifier did not recognise into a deserializer,
/// so that the catch-all variant of a custom identifier can read it.
pub trait IdentifierDeserializer<'de, E: Error> {
    type Deserializer: Deserializer<'de, Error = E>;
    fn from(self) -> Self::Deserializer;
}

/// A string as a whole input.
pub struct StrDeserializer<'a, E>(&'a str, PhantomData<E>);

/// Bytes as a whole input.
pub struct BytesDeserializer<'a, E>(&'a [u8], PhantomData<E>);

impl<'de, E: Error> Deserializer<'de> for StrDeserializer<'_, E> {
    type Error = E;
    fn deserialize_any<V: Visitor<'de>>(self, v: V) -> Result<V::Value, E> {
        v.visit_str(self.0)
    }
}

impl<'de, E: Error> Deserializer<'de> for BytesDeserializer<'_, E> {
    type Error = E;
    fn deserialize_any<V: Visitor<'de>>(self, v: V) -> Result<V::Value, E> {
        v.visit_bytes(self.0)
    }
}

impl<'de, 'a, E: Error> IdentifierDeserializer<'de, E> for &'a str {
    type Deserializer = StrDeserializer<'a, E>;
    fn from(self) -> Self::Deserializer {
        StrDeserializer(self, PhantomData)
    }
}

impl<'de, 'a, E: Error> IdentifierDeserializer<'de, E> for &'a [u8] {
    type Deserializer = BytesDeserializer<'a, E>;
    fn from(self) -> Self::Deserializer {
        BytesDeserializer(self, PhantomData)
    }
}

/// The value of a field absent from the input: `None` for an `Option`
/// (and whatever else reads an absent value), else the missing-field error.
pub fn missing_field<'de, V: Deserialize<'de>, E: Error>(field: &'static str) -> Result<V, E> {
    struct Missing<E>(&'static str, PhantomData<E>);

    impl<'de, E: Error> Deserializer<'de> for Missing<E> {
        type Error = E;
        fn deserialize_any<V: Visitor<'de>>(self, _: V) -> Result<V::Value, E> {
            Err(E::missing_field(self.0))
        }
        fn deserialize_option<V: Visitor<'de>>(self, v: V) -> Result<V::Value, E> {
            v.visit_none()
        }
        fn deserialize_ignored_any<V: Visitor<'de>>(self, v: V) -> Result<V::Value, E> {
            v.visit_unit()
        }
    }

    V::deserialize(Missing(field, PhantomData))
}

/// Reads a `Cow<str>` that borrows from the input when the format lends the
/// text, and owns it otherwise.
pub fn borrow_cow_str<'de: 'a, 'a, D, R>(deserializer: D) -> Result<R, D::Error>
where
    D: Deserializer<'de>,
    R: From<Cow<'a, str>>,
{
    struct V<'a>(PhantomData<&'a ()>);

    impl<'a, 'de: 'a> Visitor<'de> for V<'a> {
        type Value = Cow<'a, str>;
        fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
            f.write_str("a string")
        }
        fn visit_str<E: Error>(self, v: &str) -> Result<Cow<'a, str>, E> {
            Ok(Cow::Owned(v.to_owned()))
        }
        fn visit_borrowed_str<E: Error>(self, v: &'de str) -> Result<Cow<'a, str>, E> {
            Ok(Cow::Borrowed(v))
        }
        fn visit_string<E: Error>(self, v: String) -> Result<Cow<'a, str>, E> {
            Ok(Cow::Owned(v))
        }
        fn visit_bytes<E: Error>(self, v: &[u8]) -> Result<Cow<'a, str>, E> {
            match std::str::from_utf8(v) {
                Ok(s) => Ok(Cow::Owned(s.to_owned())),
                Err(_) => Err(E::invalid_value(Unexpected::Bytes(v), &self)),
            }
        }
        fn visit_borrowed_bytes<E: Error>(self, v: &'de [u8]) -> Result<Cow<'a, str>, E> {
            match std::str::from_utf8(v) {
                Ok(s) => Ok(Cow::Borrowed(s)),
                Err(_) => Err(E::invalid_value(Unexpected::Bytes(v), &self)),
            }
        }
    }

    deserializer.deserialize_str(V(PhantomData)).map(From::from)
}

/// Reads a `Cow<[u8]>` that borrows from the input when it can.
pub fn borrow_cow_bytes<'de: 'a, 'a, D, R>(deserializer: D) -> Result<R, D::Error>
where
    D: Deserializer<'de>,
    R: From<Cow<'a, [u8]>>,
{
    struct V<'a>(PhantomData<&'a ()>);

    impl<'a, 'de: 'a> Visitor<'de> for V<'a> {
        type Value = Cow<'a, [u8]>;
        fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
            f.write_str("a byte array")
        }
        fn visit_str<E: Error>(self, v: &str) -> Result<Cow<'a, [u8]>, E> {
            Ok(Cow::Owned(v.as_bytes().to_owned()))
        }
        fn visit_borrowed_str<E: Error>(self, v: &'de str) -> Result<Cow<'a, [u8]>, E> {
            Ok(Cow::Borrowed(v.as_bytes()))
        }
        fn visit_string<E: Error>(self, v: String) -> Result<Cow<'a, [u8]>, E> {
            Ok(Cow::Owned(v.into_bytes()))
        }
        fn visit_bytes<E: Error>(self, v: &[u8]) -> Result<Cow<'a, [u8]>, E> {
            Ok(Cow::Owned(v.to_owned()))
        }
        fn visit_borrowed_bytes<E: Error>(self, v: &'de [u8]) -> Result<Cow<'a, [u8]>, E> {
            Ok(Cow::Borrowed(v))
        }
        fn visit_byte_buf<E: Error>(self, v: Vec<u8>) -> Result<Cow<'a, [u8]>, E> {
            Ok(Cow::Owned(v))
        }
    }

    deserializer.deserialize_bytes(V(PhantomData)).map(From::from)
}
