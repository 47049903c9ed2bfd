use std::cell::{Cell, RefCell};
use std::cmp::Reverse;
use std::collections::{BTreeSet, HashSet, VecDeque};
use std::hash::BuildHasher;
use std::net::{IpAddr, Ipv4Addr, Ipv6Addr, SocketAddr, SocketAddrV4, SocketAddrV6};
use std::num::{
    NonZeroI128, NonZeroI16, NonZeroI32, NonZeroI64, NonZeroI8, NonZeroIsize, NonZeroU128,
    NonZeroU16, NonZeroU32, NonZeroU64, NonZeroU8, NonZeroUsize, Wrapping,
};
use std::path::{Path, PathBuf};
use std::rc::Rc;
use std::sync::Arc;
use std::time::Duration;

use crate::ser::{Error, Serialize, SerializeSeq, SerializeStruct, Serializer};

fn serialize_items<S, I>(s: S, len: usize, items: I) -> Result<S::Ok, S::Error>
where
    S: Serializer,
    I: IntoIterator,
    I::Item: Serialize,
{
    let mut seq = s.serialize_seq(Some(len))?;
    for item in items {
        seq.serialize_element(&item)?;
    }
    seq.end()
}

impl<T: Serialize, H: BuildHasher> Serialize for HashSet<T, H> {
    fn serialize<S: Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
        serialize_items(s, self.len(), self)
    }
}

impl<T: Serialize> Serialize for BTreeSet<T> {
    fn serialize<S: Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
        serialize_items(s, self.len(), self)
    }
}

impl<T: Serialize> Serialize for VecDeque<T> {
    fn serialize<S: Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
        serialize_items(s, self.len(), self)
    }
}

impl<T: ?Sized + Serialize> Serialize for Rc<T> {
    fn serialize<S: Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
        (**self).serialize(s)
    }
}

impl<T: ?Sized + Serialize> Serialize for Arc<T> {
    fn serialize<S: Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
        (**self).serialize(s)
    }
}

impl<T: Serialize> Serialize for Wrapping<T> {
    fn serialize<S: Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
        self.0.serialize(s)
    }
}

impl<T: Serialize> Serialize for Reverse<T> {
    fn serialize<S: Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
        self.0.serialize(s)
    }
}

impl<T: Serialize + Copy> Serialize for Cell<T> {
    fn serialize<S: Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
        self.get().serialize(s)
    }
}

/// A cell that is being written to cannot be read: that is the
/// serializer's error, not a panic.
impl<T: ?Sized + Serialize> Serialize for RefCell<T> {
    fn serialize<S: Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
        match self.try_borrow() {
            Ok(value) => value.serialize(s),
            Err(_) => Err(S::Error::custom("already mutably borrowed")),
        }
    }
}

macro_rules! nonzero {
    ($($ty:ident)*) => {$(
        impl Serialize for $ty {
            fn serialize<S: Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
                self.get().serialize(s)
            }
        }
    )*};
}

nonzero! {
    NonZeroI8 NonZeroI16 NonZeroI32 NonZeroI64 NonZeroI128 NonZeroIsize
    NonZeroU8 NonZeroU16 NonZeroU32 NonZeroU64 NonZeroU128 NonZeroUsize
}

impl Serialize for Duration {
    fn serialize<S: Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
        let mut state = s.serialize_struct("Duration", 2)?;
        state.serialize_field("secs", &self.as_secs())?;
        state.serialize_field("nanos", &self.subsec_nanos())?;
        state.end()
    }
}

impl<T: Serialize, E: Serialize> Serialize for Result<T, E> {
    fn serialize<S: Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
        match self {
            Ok(v) => s.serialize_newtype_variant("Result", 0, "Ok", v),
            Err(e) => s.serialize_newtype_variant("Result", 1, "Err", e),
        }
    }
}

impl Serialize for Path {
    fn serialize<S: Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
        match self.to_str() {
            Some(text) => s.serialize_str(text),
            None => Err(S::Error::custom("path contains invalid UTF-8 characters")),
        }
    }
}

impl Serialize for PathBuf {
    fn serialize<S: Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
        self.as_path().serialize(s)
    }
}

/// Addresses: their text for people, their parts for machines.
macro_rules! address {
    ($($ty:ident |$s:ident, $a:ident| $compact:expr,)*) => {$(
        impl Serialize for $ty {
            fn serialize<S: Serializer>(&self, $s: S) -> Result<S::Ok, S::Error> {
                if $s.is_human_readable() {
                    $s.serialize_str(&self.to_string())
                } else {
                    let $a = self;
                    $compact
                }
            }
        }
    )*};
}

address! {
    Ipv4Addr |s, a| a.octets().serialize(s),
    Ipv6Addr |s, a| a.octets().serialize(s),
    SocketAddrV4 |s, a| (a.ip(), a.port()).serialize(s),
    SocketAddrV6 |s, a| (a.ip(), a.port()).serialize(s),
    IpAddr |s, a| match a {
        IpAddr::V4(v) => s.serialize_newtype_variant("IpAddr", 0, "V4", v),
        IpAddr::V6(v) => s.serialize_newtype_variant("IpAddr", 1, "V6", v),
    },
    SocketAddr |s, a| match a {
        SocketAddr::V4(v) => s.serialize_newtype_variant("SocketAddr", 0, "V4", v),
        SocketAddr::V6(v) => s.serialize_newtype_variant("SocketAddr", 1, "V6", v),
    },
}
