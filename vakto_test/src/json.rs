//! A small JSON format. Structs and maps are objects, sequences and tuples
//! arrays, `None` and unit `null`; a unit variant is its name as a string,
//! any other variant an object with the one key naming it. Strings without
//! escapes are lent from the input (`visit_borrowed_str`). A float is
//! written in the shortest form that reads back as the same value of its
//! width, always as a float (`100.0`, `1e300`); NaN and the infinities have
//! no JSON form and are refused. Every reading error ends with the byte
//! offset where it arose: ``invalid type: integer `1`, expected a string at
//! offset 12``.

use std::borrow::Cow;
use std::fmt::Write as _;

use vakto::de::{self, DeserializeSeed, EnumAccess, Error as _, MapAccess, SeqAccess, Unexpected, VariantAccess, Visitor};
use vakto::ser::{self, Serialize};
use vakto::Deserialize;

use crate::Error;

/// Nesting beyond this is refused rather than risking the stack.
const MAX_DEPTH: usize = 128;

/// Writes `value` as JSON text.
pub fn to_string<T: ?Sized + Serialize>(value: &T) -> Result<String, Error> {
    let mut ser = Serializer { out: String::new() };
    value.serialize(&mut ser)?;
    Ok(ser.out)
}

/// Reads a `T` from JSON text, which must hold exactly one value.
pub fn from_str<'de, T: Deserialize<'de>>(input: &'de str) -> Result<T, Error> {
    let mut de = Deserializer::new(input);
    de.skip_ws();
    let start = de.pos;
    let result = T::deserialize(&mut de);
    let value = de.outcome(start, start, result)?;
    de.skip_ws();
    if de.pos != input.len() {
        return Err(de.syntax("trailing characters"));
    }
    Ok(value)
}

/// The message of a reading error without the offset every one of them
/// ends with, or `None` if it has none.
pub fn without_offset(message: &str) -> Option<&str> {
    let (message, offset) = message.rsplit_once(" at offset ")?;
    offset.parse::<usize>().ok().map(|_| message)
}

// ---- serializer ----

pub struct Serializer {
    out: String,
}

impl Serializer {
    fn string(&mut self, v: &str) {
        self.out.push('"');
        for c in v.chars() {
            match c {
                '"' => self.out.push_str("\\\""),
                '\\' => self.out.push_str("\\\\"),
                '\n' => self.out.push_str("\\n"),
                '\r' => self.out.push_str("\\r"),
                '\t' => self.out.push_str("\\t"),
                c if (c as u32) < 0x20 => {
                    let _ = write!(self.out, "\\u{:04x}", c as u32);
                }
                c => self.out.push(c),
            }
        }
        self.out.push('"');
    }

    fn display(&mut self, v: impl std::fmt::Display) -> Result<(), Error> {
        let _ = write!(self.out, "{}", v);
        Ok(())
    }

    /// The shortest text that reads back as the same value (`Debug` gives it
    /// for the value's own width, so an `f32` is not written through its
    /// wider `f64`), always with a fraction or an exponent so that a reader
    /// asking the input what it holds sees a float, not an integer.
    fn float<F: Copy + std::fmt::Debug + std::fmt::Display>(&mut self, v: F, finite: bool) -> Result<(), Error> {
        if !finite {
            return Err(Error(format!("floating point `{}` has no JSON form", v)));
        }
        let start = self.out.len();
        let _ = write!(self.out, "{:?}", v);
        if !self.out[start..].contains(['.', 'e']) {
            self.out.push_str(".0");
        }
        Ok(())
    }

    /// `{"variant":` before a variant's content; the content's closer follows.
    fn variant_key(&mut self, variant: &str) {
        self.out.push('{');
        self.string(variant);
        self.out.push(':');
    }

    fn open(&mut self, open: char, close: &'static str) -> Compound<'_> {
        self.out.push(open);
        Compound { ser: self, first: true, close }
    }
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

    fn serialize_bool(self, v: bool) -> Result<(), Error> {
        self.display(v)
    }
    fn serialize_i8(self, v: i8) -> Result<(), Error> {
        self.display(v)
    }
    fn serialize_i16(self, v: i16) -> Result<(), Error> {
        self.display(v)
    }
    fn serialize_i32(self, v: i32) -> Result<(), Error> {
        self.display(v)
    }
    fn serialize_i64(self, v: i64) -> Result<(), Error> {
        self.display(v)
    }
    fn serialize_u8(self, v: u8) -> Result<(), Error> {
        self.display(v)
    }
    fn serialize_u16(self, v: u16) -> Result<(), Error> {
        self.display(v)
    }
    fn serialize_u32(self, v: u32) -> Result<(), Error> {
        self.display(v)
    }
    fn serialize_u64(self, v: u64) -> Result<(), Error> {
        self.display(v)
    }
    fn serialize_i128(self, v: i128) -> Result<(), Error> {
        self.display(v)
    }
    fn serialize_u128(self, v: u128) -> Result<(), Error> {
        self.display(v)
    }
    fn serialize_f32(self, v: f32) -> Result<(), Error> {
        self.float(v, v.is_finite())
    }
    fn serialize_f64(self, v: f64) -> Result<(), Error> {
        self.float(v, v.is_finite())
    }
    fn serialize_char(self, v: char) -> Result<(), Error> {
        self.string(v.encode_utf8(&mut [0; 4]));
        Ok(())
    }
    fn serialize_str(self, v: &str) -> Result<(), Error> {
        self.string(v);
        Ok(())
    }
    fn serialize_bytes(self, v: &[u8]) -> Result<(), Error> {
        v.serialize(self)
    }
    fn serialize_none(self) -> Result<(), Error> {
        self.display("null")
    }
    fn serialize_some<T: ?Sized + Serialize>(self, value: &T) -> Result<(), Error> {
        value.serialize(self)
    }
    fn serialize_unit(self) -> Result<(), Error> {
        self.display("null")
    }
    fn serialize_unit_struct(self, _: &'static str) -> Result<(), Error> {
        self.display("null")
    }
    fn serialize_unit_variant(self, _: &'static str, _: u32, variant: &'static str) -> Result<(), Error> {
        self.string(variant);
        Ok(())
    }
    fn serialize_newtype_struct<T: ?Sized + Serialize>(self, _: &'static str, value: &T) -> Result<(), Error> {
        value.serialize(self)
    }
    fn serialize_newtype_variant<T: ?Sized + Serialize>(
        self,
        _: &'static str,
        _: u32,
        variant: &'static str,
        value: &T,
    ) -> Result<(), Error> {
        self.variant_key(variant);
        value.serialize(&mut *self)?;
        self.display('}')
    }
    fn serialize_seq(self, _: Option<usize>) -> Result<Compound<'a>, Error> {
        Ok(self.open('[', "]"))
    }
    fn serialize_tuple(self, _: usize) -> Result<Compound<'a>, Error> {
        Ok(self.open('[', "]"))
    }
    fn serialize_tuple_struct(self, _: &'static str, _: usize) -> Result<Compound<'a>, Error> {
        Ok(self.open('[', "]"))
    }
    fn serialize_tuple_variant(self, _: &'static str, _: u32, variant: &'static str, _: usize) -> Result<Compound<'a>, Error> {
        self.variant_key(variant);
        Ok(self.open('[', "]}"))
    }
    fn serialize_map(self, _: Option<usize>) -> Result<Compound<'a>, Error> {
        Ok(self.open('{', "}"))
    }
    fn serialize_struct(self, _: &'static str, _: usize) -> Result<Compound<'a>, Error> {
        Ok(self.open('{', "}"))
    }
    fn serialize_struct_variant(self, _: &'static str, _: u32, variant: &'static str, _: usize) -> Result<Compound<'a>, Error> {
        self.variant_key(variant);
        Ok(self.open('{', "}}"))
    }
}

/// An open array or object.
pub struct Compound<'a> {
    ser: &'a mut Serializer,
    first: bool,
    close: &'static str,
}

impl Compound<'_> {
    fn comma(&mut self) {
        if !std::mem::take(&mut self.first) {
            self.ser.out.push(',');
        }
    }
    fn element<T: ?Sized + Serialize>(&mut self, value: &T) -> Result<(), Error> {
        self.comma();
        value.serialize(&mut *self.ser)
    }
    fn field<T: ?Sized + Serialize>(&mut self, key: &str, value: &T) -> Result<(), Error> {
        self.comma();
        self.ser.string(key);
        self.ser.out.push(':');
        value.serialize(&mut *self.ser)
    }
    fn close(self) -> Result<(), Error> {
        self.ser.out.push_str(self.close);
        Ok(())
    }
}

macro_rules! elements {
    ($($trait:ident::$method:ident,)*) => {$(
        impl ser::$trait for Compound<'_> {
            type Ok = ();
            type Error = Error;
            fn $method<T: ?Sized + Serialize>(&mut self, value: &T) -> Result<(), Error> {
                self.element(value)
            }
            fn end(self) -> Result<(), Error> {
                self.close()
            }
        }
    )*};
}

elements! {
    SerializeSeq::serialize_element, SerializeTuple::serialize_element,
    SerializeTupleStruct::serialize_field, SerializeTupleVariant::serialize_field,
}

macro_rules! fields {
    ($($trait:ident)*) => {$(
        impl ser::$trait for Compound<'_> {
            type Ok = ();
            type Error = Error;
            fn serialize_field<T: ?Sized + Serialize>(&mut self, key: &'static str, value: &T) -> Result<(), Error> {
                self.field(key, value)
            }
            fn end(self) -> Result<(), Error> {
                self.close()
            }
        }
    )*};
}

fields!(SerializeStruct SerializeStructVariant);

impl ser::SerializeMap for Compound<'_> {
    type Ok = ();
    type Error = Error;
    fn serialize_key<T: ?Sized + Serialize>(&mut self, key: &T) -> Result<(), Error> {
        self.comma();
        self.ser.string(&key.serialize(KeySerializer)?);
        self.ser.out.push(':');
        Ok(())
    }
    fn serialize_value<T: ?Sized + Serialize>(&mut self, value: &T) -> Result<(), Error> {
        value.serialize(&mut *self.ser)
    }
    fn end(self) -> Result<(), Error> {
        self.close()
    }
}

/// Object keys are text: strings as they are, integers, booleans and
/// characters in their written form.
struct KeySerializer;

fn key_error() -> Error {
    Error("key must be a string".into())
}

macro_rules! key_display {
    ($($method:ident($ty:ty))*) => {$(
        fn $method(self, v: $ty) -> Result<String, Error> {
            Ok(v.to_string())
        }
    )*};
}

type NoKey = vakto::private::ser::Impossible<String, Error>;

impl ser::Serializer for KeySerializer {
    type Ok = String;
    type Error = Error;
    type SerializeSeq = NoKey;
    type SerializeTuple = NoKey;
    type SerializeTupleStruct = NoKey;
    type SerializeTupleVariant = NoKey;
    type SerializeMap = NoKey;
    type SerializeStruct = NoKey;
    type SerializeStructVariant = NoKey;

    key_display! {
        serialize_bool(bool) serialize_i8(i8) serialize_i16(i16) serialize_i32(i32) serialize_i64(i64)
        serialize_u8(u8) serialize_u16(u16) serialize_u32(u32) serialize_u64(u64) serialize_char(char)
        serialize_i128(i128) serialize_u128(u128) serialize_str(&str)
    }
    fn serialize_f32(self, _: f32) -> Result<String, Error> {
        Err(key_error())
    }
    fn serialize_f64(self, _: f64) -> Result<String, Error> {
        Err(key_error())
    }
    fn serialize_bytes(self, _: &[u8]) -> Result<String, Error> {
        Err(key_error())
    }
    fn serialize_none(self) -> Result<String, Error> {
        Err(key_error())
    }
    fn serialize_some<T: ?Sized + Serialize>(self, value: &T) -> Result<String, Error> {
        value.serialize(self)
    }
    fn serialize_unit(self) -> Result<String, Error> {
        Err(key_error())
    }
    fn serialize_unit_struct(self, _: &'static str) -> Result<String, Error> {
        Err(key_error())
    }
    fn serialize_unit_variant(self, _: &'static str, _: u32, variant: &'static str) -> Result<String, Error> {
        Ok(variant.to_owned())
    }
    fn serialize_newtype_struct<T: ?Sized + Serialize>(self, _: &'static str, value: &T) -> Result<String, Error> {
        value.serialize(self)
    }
    fn serialize_newtype_variant<T: ?Sized + Serialize>(self, _: &'static str, _: u32, _: &'static str, _: &T) -> Result<String, Error> {
        Err(key_error())
    }
    fn serialize_seq(self, _: Option<usize>) -> Result<NoKey, Error> {
        Err(key_error())
    }
    fn serialize_tuple(self, _: usize) -> Result<NoKey, Error> {
        Err(key_error())
    }
    fn serialize_tuple_struct(self, _: &'static str, _: usize) -> Result<NoKey, Error> {
        Err(key_error())
    }
    fn serialize_tuple_variant(self, _: &'static str, _: u32, _: &'static str, _: usize) -> Result<NoKey, Error> {
        Err(key_error())
    }
    fn serialize_map(self, _: Option<usize>) -> Result<NoKey, Error> {
        Err(key_error())
    }
    fn serialize_struct(self, _: &'static str, _: usize) -> Result<NoKey, Error> {
        Err(key_error())
    }
    fn serialize_struct_variant(self, _: &'static str, _: u32, _: &'static str, _: usize) -> Result<NoKey, Error> {
        Err(key_error())
    }
}

// ---- deserializer ----

pub struct Deserializer<'de> {
    input: &'de str,
    pos: usize,
    depth: usize,
}

/// How a number is handed over: integers beyond 64 bits whole (`Wide`),
/// fractions straight as `f32` (`Narrow`), or neither.
#[derive(Clone, Copy, PartialEq, Eq)]
enum Width {
    Plain,
    Wide,
    Narrow,
}

enum Number {
    Unsigned(u64),
    Signed(i64),
    WideUnsigned(u128),
    WideSigned(i128),
    Float(f64),
    Narrow(f32),
}

impl<'de> Deserializer<'de> {
    pub fn new(input: &'de str) -> Self {
        Deserializer { input, pos: 0, depth: 0 }
    }

    /// Gives `e` the offset `at`, unless it already ends with the offset
    /// where it arose further down (also when a structure wrapped it in
    /// words of its own).
    fn place(&self, at: usize, e: Error) -> Error {
        if without_offset(&e.0).is_some() {
            return e;
        }
        Error(format!("{} at offset {}", e.0, at))
    }

    fn syntax(&self, what: &str) -> Error {
        self.place(self.pos, Error(what.to_owned()))
    }

    /// What a visitor or seed made of the value at `start`, handed over with
    /// the reader at `handed`. A refusal of the value itself (nothing read
    /// since) points at the value; an error raised after reading on points
    /// at where the reader stopped.
    fn outcome<T>(&self, start: usize, handed: usize, result: Result<T, Error>) -> Result<T, Error> {
        result.map_err(|e| {
            let at = if self.pos == handed { start } else { self.pos };
            self.place(at, e)
        })
    }

    fn skip_ws(&mut self) {
        let rest = &self.input[self.pos..];
        self.pos += rest.len() - rest.trim_start_matches([' ', '\t', '\n', '\r']).len();
    }

    fn peek(&mut self) -> Option<u8> {
        self.skip_ws();
        self.input.as_bytes().get(self.pos).copied()
    }

    fn eat(&mut self, byte: u8) -> Result<(), Error> {
        if self.peek() == Some(byte) {
            self.pos += 1;
            Ok(())
        } else {
            Err(self.syntax(&format!("expected `{}`", byte as char)))
        }
    }

    fn literal(&mut self, word: &str) -> Result<(), Error> {
        if self.input[self.pos..].starts_with(word) {
            self.pos += word.len();
            Ok(())
        } else {
            Err(self.syntax("expected a value"))
        }
    }

    fn enter(&mut self) -> Result<(), Error> {
        self.depth += 1;
        if self.depth > MAX_DEPTH {
            return Err(self.syntax("nesting too deep"));
        }
        Ok(())
    }

    /// A string, lent from the input when it has no escapes.
    fn string(&mut self) -> Result<Cow<'de, str>, Error> {
        self.eat(b'"')?;
        let input = self.input;
        let start = self.pos;
        let mut owned: Option<String> = None;
        let mut chars = input[start..].char_indices();
        loop {
            let Some((i, c)) = chars.next() else {
                self.pos = input.len();
                return Err(self.syntax("unterminated string"));
            };
            match c {
                '"' => {
                    self.pos = start + i + 1;
                    return Ok(match owned {
                        Some(s) => Cow::Owned(s),
                        None => Cow::Borrowed(&input[start..start + i]),
                    });
                }
                '\\' => {
                    let buf = owned.get_or_insert_with(|| input[start..start + i].to_owned());
                    let escaped = match chars.next().map(|(_, c)| c) {
                        Some('"') => '"',
                        Some('\\') => '\\',
                        Some('/') => '/',
                        Some('n') => '\n',
                        Some('r') => '\r',
                        Some('t') => '\t',
                        Some('b') => '\u{8}',
                        Some('f') => '\u{c}',
                        Some('u') => {
                            let hex: String = chars.by_ref().take(4).map(|(_, c)| c).collect();
                            let code = u32::from_str_radix(&hex, 16).ok().filter(|_| hex.len() == 4);
                            match code.and_then(char::from_u32) {
                                Some(c) => c,
                                None => {
                                    self.pos = start + i;
                                    return Err(self.syntax("invalid \\u escape"));
                                }
                            }
                        }
                        _ => {
                            self.pos = start + i;
                            return Err(self.syntax("invalid escape"));
                        }
                    };
                    buf.push(escaped);
                }
                c if (c as u32) < 0x20 => {
                    self.pos = start + i;
                    return Err(self.syntax("control character in string"));
                }
                c => {
                    if let Some(buf) = owned.as_mut() {
                        buf.push(c);
                    }
                }
            }
        }
    }

    /// Integers beyond 64 bits that are not read `Wide` come as floating
    /// point. A `Narrow` fraction is parsed as `f32` itself: through `f64`
    /// it would be rounded twice and can land on the neighbour of the value
    /// that was written.
    fn number(&mut self, width: Width) -> Result<Number, Error> {
        let rest = &self.input[self.pos..];
        let len = rest
            .find(|c: char| !(c.is_ascii_digit() || matches!(c, '-' | '+' | '.' | 'e' | 'E')))
            .unwrap_or(rest.len());
        let text = &rest[..len];
        self.pos += len;
        let float = || match width {
            Width::Narrow => text.parse().ok().map(Number::Narrow),
            _ => text.parse().ok().map(Number::Float),
        };
        let wide = width == Width::Wide;
        let number = if text.contains(['.', 'e', 'E']) {
            float()
        } else if text.starts_with('-') {
            match (text.parse::<i64>(), text.parse::<i128>()) {
                (Ok(n), _) => Some(Number::Signed(n)),
                (_, Ok(n)) if wide => Some(Number::WideSigned(n)),
                _ => float(),
            }
        } else {
            match (text.parse::<u64>(), text.parse::<u128>()) {
                (Ok(n), _) => Some(Number::Unsigned(n)),
                (_, Ok(n)) if wide => Some(Number::WideUnsigned(n)),
                _ => float(),
            }
        };
        match number {
            Some(number) => Ok(number),
            None => Err(self.syntax("invalid number")),
        }
    }

    fn visit_number<V: Visitor<'de>>(&mut self, v: V, width: Width) -> Result<V::Value, Error> {
        let start = self.pos;
        let result = match self.number(width)? {
            Number::Unsigned(n) => v.visit_u64(n),
            Number::Signed(n) => v.visit_i64(n),
            Number::WideUnsigned(n) => v.visit_u128(n),
            Number::WideSigned(n) => v.visit_i128(n),
            Number::Float(x) => v.visit_f64(x),
            Number::Narrow(x) => v.visit_f32(x),
        };
        self.outcome(start, self.pos, result)
    }

    fn number_or_any<V: Visitor<'de>>(&mut self, v: V, width: Width) -> Result<V::Value, Error> {
        match self.peek() {
            Some(b'-' | b'0'..=b'9') => self.visit_number(v, width),
            _ => de::Deserializer::deserialize_any(self, v),
        }
    }
}

fn visit_string<'de, V: Visitor<'de>>(s: Cow<'de, str>, v: V) -> Result<V::Value, Error> {
    match s {
        Cow::Borrowed(s) => v.visit_borrowed_str(s),
        Cow::Owned(s) => v.visit_string(s),
    }
}

impl<'de> de::Deserializer<'de> for &mut Deserializer<'de> {
    type Error = Error;

    fn deserialize_any<V: Visitor<'de>>(self, v: V) -> Result<V::Value, Error> {
        let Some(next) = self.peek() else {
            return Err(self.syntax("expected a value"));
        };
        let start = self.pos;
        let result = match next {
            b'n' => {
                self.literal("null")?;
                v.visit_unit()
            }
            b't' => {
                self.literal("true")?;
                v.visit_bool(true)
            }
            b'f' => {
                self.literal("false")?;
                v.visit_bool(false)
            }
            b'"' => {
                let s = self.string()?;
                visit_string(s, v)
            }
            b'[' => {
                self.enter()?;
                self.pos += 1;
                self.skip_ws();
                let handed = self.pos;
                let result = v.visit_seq(Elements { de: &mut *self, first: true });
                let value = self.outcome(start, handed, result)?;
                self.eat(b']')?;
                self.depth -= 1;
                return Ok(value);
            }
            b'{' => {
                self.enter()?;
                self.pos += 1;
                self.skip_ws();
                let handed = self.pos;
                let result = v.visit_map(Entries { de: &mut *self, first: true });
                let value = self.outcome(start, handed, result)?;
                self.eat(b'}')?;
                self.depth -= 1;
                return Ok(value);
            }
            b'-' | b'0'..=b'9' => return self.visit_number(v, Width::Plain),
            _ => return Err(self.syntax("expected a value")),
        };
        self.outcome(start, self.pos, result)
    }

    fn deserialize_i128<V: Visitor<'de>>(self, v: V) -> Result<V::Value, Error> {
        self.number_or_any(v, Width::Wide)
    }

    fn deserialize_u128<V: Visitor<'de>>(self, v: V) -> Result<V::Value, Error> {
        self.number_or_any(v, Width::Wide)
    }

    fn deserialize_f32<V: Visitor<'de>>(self, v: V) -> Result<V::Value, Error> {
        self.number_or_any(v, Width::Narrow)
    }

    fn deserialize_option<V: Visitor<'de>>(self, v: V) -> Result<V::Value, Error> {
        let null = self.peek() == Some(b'n');
        let start = self.pos;
        if null {
            self.literal("null")?;
            let result = v.visit_none();
            self.outcome(start, self.pos, result)
        } else {
            let result = v.visit_some(&mut *self);
            self.outcome(start, start, result)
        }
    }

    fn deserialize_newtype_struct<V: Visitor<'de>>(self, _: &'static str, v: V) -> Result<V::Value, Error> {
        self.skip_ws();
        let start = self.pos;
        let result = v.visit_newtype_struct(&mut *self);
        self.outcome(start, start, result)
    }

    fn deserialize_enum<V: Visitor<'de>>(
        self,
        _: &'static str,
        _: &'static [&'static str],
        v: V,
    ) -> Result<V::Value, Error> {
        let next = self.peek();
        let start = self.pos;
        match next {
            Some(b'"') => {
                let name = self.string()?;
                let handed = self.pos;
                let result = v.visit_enum(Enum { de: &mut *self, name, start, unit: true });
                self.outcome(start, handed, result)
            }
            Some(b'{') => {
                self.enter()?;
                self.pos += 1;
                self.skip_ws();
                let name_start = self.pos;
                let name = self.string()?;
                self.eat(b':')?;
                self.skip_ws();
                let handed = self.pos;
                let result = v.visit_enum(Enum { de: &mut *self, name, start: name_start, unit: false });
                let value = self.outcome(start, handed, result)?;
                self.eat(b'}')?;
                self.depth -= 1;
                Ok(value)
            }
            // Neither form: whatever is there is refused as not an enum.
            _ => de::Deserializer::deserialize_any(self, Refuse(&v)),
        }
    }
}

/// Expects what the visitor it stands for expects, and takes nothing.
struct Refuse<'a, V>(&'a V);

impl<'de, V: Visitor<'de>> Visitor<'de> for Refuse<'_, V> {
    type Value = V::Value;
    fn expecting(&self, f: &mut std::fmt::Formatter<'_>) -> std::fmt::Result {
        self.0.expecting(f)
    }
}

struct Elements<'a, 'de> {
    de: &'a mut Deserializer<'de>,
    first: bool,
}

impl<'de> SeqAccess<'de> for Elements<'_, 'de> {
    type Error = Error;
    fn next_element_seed<T: DeserializeSeed<'de>>(&mut self, seed: T) -> Result<Option<T::Value>, Error> {
        if self.de.peek() == Some(b']') {
            return Ok(None);
        }
        if !std::mem::take(&mut self.first) {
            self.de.eat(b',')?;
        }
        self.de.skip_ws();
        let start = self.de.pos;
        let result = seed.deserialize(&mut *self.de);
        self.de.outcome(start, start, result).map(Some)
    }
}

struct Entries<'a, 'de> {
    de: &'a mut Deserializer<'de>,
    first: bool,
}

impl<'de> MapAccess<'de> for Entries<'_, 'de> {
    type Error = Error;
    fn next_key_seed<K: DeserializeSeed<'de>>(&mut self, seed: K) -> Result<Option<K::Value>, Error> {
        if self.de.peek() == Some(b'}') {
            return Ok(None);
        }
        if !std::mem::take(&mut self.first) {
            self.de.eat(b',')?;
        }
        self.de.skip_ws();
        let start = self.de.pos;
        let key = self.de.string()?;
        self.de.eat(b':')?;
        self.de.skip_ws();
        let handed = self.de.pos;
        let result = seed.deserialize(Key(key));
        self.de.outcome(start, handed, result).map(Some)
    }
    fn next_value_seed<V: DeserializeSeed<'de>>(&mut self, seed: V) -> Result<V::Value, Error> {
        self.de.skip_ws();
        let start = self.de.pos;
        let result = seed.deserialize(&mut *self.de);
        self.de.outcome(start, start, result)
    }
}

/// An object key: text, which also reads as an integer or a boolean when
/// the structure asks for one.
struct Key<'de>(Cow<'de, str>);

macro_rules! parsed_key {
    ($($method:ident => $visit:ident,)*) => {$(
        fn $method<V: Visitor<'de>>(self, v: V) -> Result<V::Value, Error> {
            match self.0.parse() {
                Ok(n) => v.$visit(n),
                Err(_) => Err(Error::invalid_type(Unexpected::Str(&self.0), &v)),
            }
        }
    )*};
}

impl<'de> de::Deserializer<'de> for Key<'de> {
    type Error = Error;
    fn deserialize_any<V: Visitor<'de>>(self, v: V) -> Result<V::Value, Error> {
        visit_string(self.0, v)
    }
    parsed_key! {
        deserialize_bool => visit_bool, deserialize_i8 => visit_i8, deserialize_i16 => visit_i16,
        deserialize_i32 => visit_i32, deserialize_i64 => visit_i64, deserialize_u8 => visit_u8,
        deserialize_u16 => visit_u16, deserialize_u32 => visit_u32, deserialize_u64 => visit_u64,
        deserialize_i128 => visit_i128, deserialize_u128 => visit_u128,
    }
    fn deserialize_option<V: Visitor<'de>>(self, v: V) -> Result<V::Value, Error> {
        v.visit_some(self)
    }
    fn deserialize_newtype_struct<V: Visitor<'de>>(self, _: &'static str, v: V) -> Result<V::Value, Error> {
        v.visit_newtype_struct(self)
    }
    fn deserialize_enum<V: Visitor<'de>>(self, _: &'static str, _: &'static [&'static str], v: V) -> Result<V::Value, Error> {
        v.visit_enum(self)
    }
}

/// The only variant a key can name is a unit variant.
struct Unit;
impl<'de> VariantAccess<'de> for Unit {
    type Error = Error;
    fn unit_variant(self) -> Result<(), Error> {
        Ok(())
    }
    fn newtype_variant_seed<T: DeserializeSeed<'de>>(self, _: T) -> Result<T::Value, Error> {
        Err(Error::invalid_type(Unexpected::UnitVariant, &"newtype variant"))
    }
    fn tuple_variant<V: Visitor<'de>>(self, _: usize, _: V) -> Result<V::Value, Error> {
        Err(Error::invalid_type(Unexpected::UnitVariant, &"tuple variant"))
    }
    fn struct_variant<V: Visitor<'de>>(self, _: &'static [&'static str], _: V) -> Result<V::Value, Error> {
        Err(Error::invalid_type(Unexpected::UnitVariant, &"struct variant"))
    }
}
impl<'de> EnumAccess<'de> for Key<'de> {
    type Error = Error;
    type Variant = Unit;
    fn variant_seed<V: DeserializeSeed<'de>>(self, seed: V) -> Result<(V::Value, Unit), Error> {
        Ok((seed.deserialize(self)?, Unit))
    }
}

/// An enum: its variant's name, which starts at `start`, and for anything
/// but a string the content that follows the name in a one-key object.
struct Enum<'a, 'de> {
    de: &'a mut Deserializer<'de>,
    name: Cow<'de, str>,
    start: usize,
    unit: bool,
}

impl Enum<'_, '_> {
    fn not_unit(self, expected: &str) -> Error {
        self.de.place(self.start, Error::invalid_type(Unexpected::UnitVariant, &expected))
    }
}

impl<'a, 'de> EnumAccess<'de> for Enum<'a, 'de> {
    type Error = Error;
    type Variant = Self;
    fn variant_seed<V: DeserializeSeed<'de>>(mut self, seed: V) -> Result<(V::Value, Self), Error> {
        let name = std::mem::take(&mut self.name);
        let handed = self.de.pos;
        let result = seed.deserialize(Key(name));
        Ok((self.de.outcome(self.start, handed, result)?, self))
    }
}

impl<'a, 'de> VariantAccess<'de> for Enum<'a, 'de> {
    type Error = Error;
    fn unit_variant(self) -> Result<(), Error> {
        if self.unit {
            Ok(())
        } else {
            <()>::deserialize(self.de)
        }
    }
    fn newtype_variant_seed<T: DeserializeSeed<'de>>(self, seed: T) -> Result<T::Value, Error> {
        if self.unit {
            return Err(self.not_unit("newtype variant"));
        }
        seed.deserialize(self.de)
    }
    fn tuple_variant<V: Visitor<'de>>(self, _: usize, v: V) -> Result<V::Value, Error> {
        if self.unit {
            return Err(self.not_unit("tuple variant"));
        }
        de::Deserializer::deserialize_any(self.de, v)
    }
    fn struct_variant<V: Visitor<'de>>(self, _: &'static [&'static str], v: V) -> Result<V::Value, Error> {
        if self.unit {
            return Err(self.not_unit("struct variant"));
        }
        de::Deserializer::deserialize_any(self.de, v)
    }
}
