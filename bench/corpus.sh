#!/usr/bin/env bash
# Writes a crate root of N varied derives of one trait to stdout: plain and
# generic structs, tuple and newtype structs, enums in each of the four
# representations, flattening, skipping, renaming and custom functions.
# Every type, the support type included, derives DERIVE_PREFIX::Serialize
# (ser) or DERIVE_PREFIX::Deserialize (de).
#
# The two corpora hold the same types. `de` swaps each serializing
# attribute for its deserializing counterpart, and the two borrowed fields
# that no deserializer can produce, `&'a U` and `&'static str`, for
# `Cow<'a, U>` and `String`.
#
# usage: bench/corpus.sh N ser|de DERIVE_PREFIX    (e.g. vakto_derive)
set -euo pipefail
N=${1:?number of derives}
MODE=${2:?ser or de}
P=${3:?derive prefix}

case $MODE in
ser) T=Serialize ;;
de) T=Deserialize ;;
*) echo "corpus.sh: mode is ser or de, not $MODE" >&2; exit 2 ;;
esac
D=$P::$T

cat <<RS
#![allow(dead_code, non_camel_case_types)]
use std::collections::BTreeMap;
use std::marker::PhantomData;

#[derive($D)]
pub struct Inner { pub a: u8, pub b: String }

pub trait Assoc { type Out; }

pub fn is_zero(n: &u32) -> bool { *n == 0 }

pub fn as_hex<S: vakto::Serializer>(v: &u32, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_str(&format!("{:x}", v))
}

pub fn from_hex<'de, D: vakto::Deserializer<'de>>(d: D) -> Result<u32, D::Error> {
    <u32 as vakto::Deserialize<'de>>::deserialize(d)
}
RS

for ((i = 0; i < N; i++)); do
  case $((i % 12)) in
  0) cat <<RS
/// Item $i.
#[derive($D)]
#[vakto(rename_all = "camelCase")]
pub struct Account$i {
    pub account_id: u64,
    #[vakto(rename = "name")]
    pub display_name: String,
    #[vakto(skip_serializing_if = "Option::is_none")]
    pub email: Option<String>,
    #[vakto(skip_serializing)]
    pub cache: Vec<u8>,
    pub created_at: i64,
}
RS
  ;;
  1) cat <<RS
#[derive($D)]
pub struct Page$i<'a, T, U: Clone + 'a> {
    pub items: Vec<Option<T>>,
    pub cursor: &'a U,
    pub index: BTreeMap<String, Vec<(T, u32)>>,
    pub marker: PhantomData<fn() -> U>,
}
RS
  ;;
  2) cat <<RS
#[derive($D)]
pub struct Triple$i<T>(pub u8, pub String, #[vakto(skip_serializing_if = "Option::is_none")] pub Option<T>);
RS
  ;;
  3) cat <<RS
#[derive($D)]
#[vakto(rename = "Id")]
pub struct Id$i(pub u64);
RS
  ;;
  4) cat <<RS
#[derive($D)]
pub enum Shape$i {
    Empty,
    Circle(f64),
    Point(i32, i32),
    Rect { w: u32, h: u32, #[vakto(skip_serializing_if = "is_zero")] depth: u32 },
    #[vakto(rename = "poly")]
    Polygon(Vec<(i32, i32)>),
}
RS
  ;;
  5) cat <<RS
#[derive($D)]
#[vakto(tag = "type", rename_all = "snake_case")]
pub enum Event$i {
    Started,
    Payload(Inner),
    Moved { from: u32, to: u32, #[vakto(serialize_with = "as_hex")] by: u32 },
    #[vakto(skip_serializing)]
    Internal,
}
RS
  ;;
  6) cat <<RS
#[derive($D)]
#[vakto(tag = "t", content = "c")]
pub enum Message$i<'a, T> {
    Ping,
    Text(&'a str),
    Pair(T, T),
    Data { body: Vec<T>, #[vakto(flatten)] extra: BTreeMap<String, T> },
}
RS
  ;;
  7) cat <<RS
#[derive($D)]
#[vakto(untagged)]
pub enum Value$i<T: Assoc> {
    Nothing,
    Scalar(T::Out),
    List(Vec<T::Out>, u8),
    Object { key: String, value: T::Out },
}
RS
  ;;
  8) cat <<RS
#[derive($D)]
#[vakto(tag = "kind")]
pub struct Record$i<T> {
    pub id: u32,
    #[vakto(flatten)]
    pub inner: Inner,
    #[vakto(flatten)]
    pub rest: BTreeMap<String, T>,
    #[vakto(serialize_with = "as_hex", skip_serializing_if = "is_zero")]
    pub flags: u32,
}
RS
  ;;
  9) cat <<RS
#[derive($D)]
pub enum Command$i<T> {
    Run { #[vakto(flatten)] args: Inner, verbose: bool },
    #[vakto(skip_serializing)]
    Hidden(T),
    #[vakto(serialize_with = "as_hex")]
    Code(u32),
    Stop,
}
RS
  ;;
  10) cat <<RS
#[derive($D)]
#[vakto(transparent)]
pub struct Wrapper$i<T> {
    pub value: T,
    #[vakto(skip)]
    pub marker: PhantomData<T>,
}
RS
  ;;
  11) cat <<RS
#[derive($D)]
#[vakto(bound = "T: vakto::Serialize + Clone")]
pub struct Metrics$i<T, const N: usize> {
    pub name: &'static str,
    pub samples: [T; N],
    pub min: Option<T>,
    pub max: Option<T>,
    pub count: usize,
    pub sum: f64,
    pub labels: Vec<(String, String)>,
    #[vakto(skip_serializing_if = "is_zero")]
    pub errors: u32,
}
RS
  ;;
  esac
done | if [[ $MODE == de ]]; then
  sed -e 's/skip_serializing_if = "[^"]*"/default/g' \
      -e 's/serialize_with = "as_hex"/deserialize_with = "from_hex"/g' \
      -e 's/skip_serializing\b/skip_deserializing/g' \
      -e "s/&'a U/std::borrow::Cow<'a, U>/; s/&'static str/String/" \
      -e "s/T: vakto::Serialize + Clone/T: vakto::Deserialize<'de> + Clone/"
else
  cat
fi
