use std::cell::{Cell, RefCell};
use std::cmp::Reverse;
use std::collections::{BTreeSet, HashSet, VecDeque};
use std::fmt;
use std::hash::{BuildHasher, Hash};
use std::marker::PhantomData;
use std::net::{IpAddr, Ipv4Addr, Ipv6Addr, SocketAddr, SocketAddrV4, SocketAddrV6};
use std::num::{
    NonZeroI128, NonZeroI16, NonZeroI32, NonZeroI64, NonZeroI8, NonZeroIsize, NonZeroU128,
    NonZeroU16, NonZeroU32, NonZeroU64, NonZeroU8, NonZeroUsize, Wrapping,
};
use std::path::PathBuf;
use std::rc::Rc;
use std::str::FromStr;
use std::sync::Arc;
use std::time::Duration;

use crate::de::{
    Deserialize, DeserializeSeed, Deserializer, EnumAccess, Error, MapAccess, SeqAccess,
    Unexpected, VariantAccess, Visitor,
};

/// Collections read from a sequence, element by element.
struct ExtendVisitor<C>(PhantomData<C>);

impl<'de, C> Visitor<'de> for ExtendVisitor<C>
where
    C: Default + IntoIterator + Extend<C::Item>,
    C::Item: Deserialize<'de>,
{
    type Value = C;
    fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str("a sequence")
    }
    fn visit_seq<A: SeqAccess<'de>>(self, mut seq: A) -> Result<C, A::Error> {
        let mut out = C::default();
        while let Some(item) = seq.next_element()? {
            out.extend(Some(item));
        }
        Ok(out)
    }
}

impl<'de, T, H> Deserialize<'de> for HashSet<T, H>
where
    T: Deserialize<'de> + Eq + Hash,
    H: BuildHasher + Default,
{
    fn deserialize<D: Deserializer<'de>>(d: D) -> Result<Self, D::Error> {
        d.deserialize_seq(ExtendVisitor(PhantomData))
    }
}

impl<'de, T: Deserialize<'de> + Ord> Deserialize<'de> for BTreeSet<T> {
    fn deserialize<D: Deserializer<'de>>(d: D) -> Result<Self, D::Error> {
        d.deserialize_seq(ExtendVisitor(PhantomData))
    }
}

impl<'de, T: Deserialize<'de>> Deserialize<'de> for VecDeque<T> {
    fn deserialize<D: Deserializer<'de>>(d: D) -> Result<Self, D::Error> {
        d.deserialize_seq(ExtendVisitor(PhantomData))
    }
}

/// Types read as another and converted.
macro_rules! from_inner {
    ($([$($generics:tt)*] $ty:ty => $inner:ty, $convert:expr;)*) => {$(
        impl<'de, $($generics)*> Deserialize<'de> for $ty {
            fn deserialize<D: Deserializer<'de>>(d: D) -> Result<Self, D::Error> {
                <$inner>::deserialize(d).map($convert)
            }
        }
    )*};
}

from_inner! {
    [] Box<str> => String, String::into_boxed_str;
    [T: Deserialize<'de>] Box<[T]> => Vec<T>, Vec::into_boxed_slice;
    [T: Deserialize<'de>] Rc<T> => T, Rc::new;
    [T: Deserialize<'de>] Arc<T> => T, Arc::new;
    [] Rc<str> => String, Rc::from;
    [] Arc<str> => String, Arc::from;
    [T: Deserialize<'de>] Cell<T> => T, Cell::new;
    [T: Deserialize<'de>] RefCell<T> => T, RefCell::new;
    [T: Deserialize<'de>] Wrapping<T> => T, Wrapping;
    [T: Deserialize<'de>] Reverse<T> => T, Reverse;
}

macro_rules! nonzero {
    ($($ty:ident($prim:ident) $unexp:ident,)*) => {$(
        impl<'de> Deserialize<'de> for $ty {
            fn deserialize<D: Deserializer<'de>>(d: D) -> Result<Self, D::Error> {
                let v = $prim::deserialize(d)?;
                $ty::new(v).ok_or_else(|| {
                    Error::invalid_value(Unexpected::$unexp(0), &concat!("a nonzero ", stringify!($prim)))
                })
            }
        }
    )*};
}

nonzero! {
    NonZeroI8(i8) Signed, NonZeroI16(i16) Signed, NonZeroI32(i32) Signed,
    NonZeroI64(i64) Signed, NonZeroI128(i128) Signed, NonZeroIsize(isize) Signed,
    NonZeroU8(u8) Unsigned, NonZeroU16(u16) Unsigned, NonZeroU32(u32) Unsigned,
    NonZeroU64(u64) Unsigned, NonZeroU128(u128) Unsigned, NonZeroUsize(usize) Unsigned,
}

/// The identifier of a field or variant among `names`, as its index.
struct Names {
    names: &'static [&'static str],
    variants: bool,
}

impl Names {
    fn unknown<E: Error>(&self, name: &str) -> E {
        if self.variants {
            E::unknown_variant(name, self.names)
        } else {
            E::unknown_field(name, self.names)
        }
    }
}

impl<'de> DeserializeSeed<'de> for Names {
    type Value = usize;
    fn deserialize<D: Deserializer<'de>>(self, d: D) -> Result<usize, D::Error> {
        d.deserialize_identifier(self)
    }
}

impl<'de> Visitor<'de> for Names {
    type Value = usize;
    fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str(if self.variants { "variant identifier" } else { "field identifier" })
    }
    fn visit_u64<E: Error>(self, v: u64) -> Result<usize, E> {
        match usize::try_from(v) {
            Ok(i) if i < self.names.len() => Ok(i),
            _ => {
                let what = if self.variants { "variant" } else { "field" };
                let expected = format!("{} index 0 <= i < {}", what, self.names.len());
                Err(E::invalid_value(Unexpected::Unsigned(v), &expected.as_str()))
            }
        }
    }
    fn visit_str<E: Error>(self, v: &str) -> Result<usize, E> {
        self.names.iter().position(|name| *name == v).ok_or_else(|| self.unknown(v))
    }
    fn visit_bytes<E: Error>(self, v: &[u8]) -> Result<usize, E> {
        match self.names.iter().position(|name| name.as_bytes() == v) {
            Some(i) => Ok(i),
            None => Err(self.unknown(&String::from_utf8_lossy(v))),
        }
    }
}

const DURATION_FIELDS: &[&str] = &["secs", "nanos"];

/// `Duration::new` would carry excess nanoseconds into the seconds and
/// panic when they overflow; the written form never has any, so they are
/// refused.
fn duration<E: Error>(secs: u64, nanos: u32) -> Result<Duration, E> {
    const NANOS_PER_SEC: u32 = 1_000_000_000;
    if nanos >= NANOS_PER_SEC {
        return Err(E::invalid_value(Unexpected::Unsigned(nanos.into()), &"nanoseconds below 1000000000"));
    }
    Ok(Duration::new(secs, nanos))
}

struct DurationVisitor;

impl<'de> Visitor<'de> for DurationVisitor {
    type Value = Duration;
    fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str("struct Duration")
    }
    fn visit_seq<A: SeqAccess<'de>>(self, mut seq: A) -> Result<Duration, A::Error> {
        let secs = seq.next_element()?.ok_or_else(|| Error::invalid_length(0, &self))?;
        let nanos = seq.next_element()?.ok_or_else(|| Error::invalid_length(1, &self))?;
        duration(secs, nanos)
    }
    fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<Duration, A::Error> {
        let mut found: (Option<u64>, Option<u32>) = (None, None);
        while let Some(i) = map.next_key_seed(Names { names: DURATION_FIELDS, variants: false })? {
            let duplicate = match i {
                0 => found.0.replace(map.next_value()?).is_some(),
                _ => found.1.replace(map.next_value()?).is_some(),
            };
            if duplicate {
                return Err(Error::duplicate_field(DURATION_FIELDS[i]));
            }
        }
        match found {
            (Some(secs), Some(nanos)) => duration(secs, nanos),
            (None, _) => Err(Error::missing_field("secs")),
            (_, None) => Err(Error::missing_field("nanos")),
        }
    }
}

impl<'de> Deserialize<'de> for Duration {
    fn deserialize<D: Deserializer<'de>>(d: D) -> Result<Self, D::Error> {
        d.deserialize_struct("Duration", DURATION_FIELDS, DurationVisitor)
    }
}

/// An enum of two newtype variants, converted to `T` by `first` or `second`.
struct EitherVisitor<A, B, T> {
    name: &'static str,
    variants: &'static [&'static str; 2],
    first: fn(A) -> T,
    second: fn(B) -> T,
}

impl<'de, A: Deserialize<'de>, B: Deserialize<'de>, T> Visitor<'de> for EitherVisitor<A, B, T> {
    type Value = T;
    fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "enum {}", self.name)
    }
    fn visit_enum<E: EnumAccess<'de>>(self, data: E) -> Result<T, E::Error> {
        let (i, variant) = data.variant_seed(Names { names: self.variants, variants: true })?;
        match i {
            0 => variant.newtype_variant().map(self.first),
            _ => variant.newtype_variant().map(self.second),
        }
    }
}

fn deserialize_either<'de, D, A, B, T>(
    d: D,
    name: &'static str,
    variants: &'static [&'static str; 2],
    first: fn(A) -> T,
    second: fn(B) -> T,
) -> Result<T, D::Error>
where
    D: Deserializer<'de>,
    A: Deserialize<'de>,
    B: Deserialize<'de>,
{
    d.deserialize_enum(name, variants, EitherVisitor { name, variants, first, second })
}

impl<'de, T: Deserialize<'de>, E: Deserialize<'de>> Deserialize<'de> for Result<T, E> {
    fn deserialize<D: Deserializer<'de>>(d: D) -> Result<Self, D::Error> {
        deserialize_either(d, "Result", &["Ok", "Err"], Ok, Err)
    }
}

struct PathVisitor;

impl<'de> Visitor<'de> for PathVisitor {
    type Value = PathBuf;
    fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str("a path string")
    }
    fn visit_str<E: Error>(self, v: &str) -> Result<PathBuf, E> {
        Ok(v.into())
    }
    fn visit_string<E: Error>(self, v: String) -> Result<PathBuf, E> {
        Ok(v.into())
    }
    fn visit_bytes<E: Error>(self, v: &[u8]) -> Result<PathBuf, E> {
        std::str::from_utf8(v).map(PathBuf::from).map_err(|_| E::invalid_value(Unexpected::Bytes(v), &self))
    }
}

impl<'de> Deserialize<'de> for PathBuf {
    fn deserialize<D: Deserializer<'de>>(d: D) -> Result<Self, D::Error> {
        d.deserialize_string(PathVisitor)
    }
}

/// Text that `T` parses; `expecting` names what it should have been.
struct ParseVisitor<T> {
    expecting: &'static str,
    marker: PhantomData<T>,
}

impl<'de, T: FromStr> Visitor<'de> for ParseVisitor<T> {
    type Value = T;
    fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str(self.expecting)
    }
    fn visit_str<E: Error>(self, v: &str) -> Result<T, E> {
        v.parse().map_err(|_| E::invalid_value(Unexpected::Str(v), &self))
    }
}

/// Addresses: their text for people, their parts for machines.
macro_rules! address {
    ($($ty:ident $expecting:literal |$d:ident| $compact:expr,)*) => {$(
        impl<'de> Deserialize<'de> for $ty {
            fn deserialize<D: Deserializer<'de>>($d: D) -> Result<Self, D::Error> {
                if $d.is_human_readable() {
                    $d.deserialize_str(ParseVisitor { expecting: $expecting, marker: PhantomData })
                } else {
                    $compact
                }
            }
        }
    )*};
}

address! {
    Ipv4Addr "an IPv4 address" |d| <[u8; 4]>::deserialize(d).map(Ipv4Addr::from),
    Ipv6Addr "an IPv6 address" |d| <[u8; 16]>::deserialize(d).map(Ipv6Addr::from),
    SocketAddrV4 "an IPv4 socket address" |d| {
        <(Ipv4Addr, u16)>::deserialize(d).map(|(ip, port)| SocketAddrV4::new(ip, port))
    },
    SocketAddrV6 "an IPv6 socket address" |d| {
        <(Ipv6Addr, u16)>::deserialize(d).map(|(ip, port)| SocketAddrV6::new(ip, port, 0, 0))
    },
    IpAddr "an IP address" |d| deserialize_either(d, "IpAddr", &["V4", "V6"], IpAddr::V4, IpAddr::V6),
    SocketAddr "a socket address" |d| {
        deserialize_either(d, "SocketAddr", &["V4", "V6"], SocketAddr::V4, SocketAddr::V6)
    },
}
