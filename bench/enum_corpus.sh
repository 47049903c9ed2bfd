#!/usr/bin/env bash
# Writes a crate root of N varied Deserialize derives to stdout, enum-heavy:
# each of the four representations with unit, newtype, tuple and struct
# variants, skipped variants, `other`, variant and field deserialize_with,
# generic and borrowing enums, a flattened struct variant, and a struct now
# and then.
#
# Its type names differ from those of bench/corpus.sh, so that one table of
# precomputed expansions serves both.
#
# usage: bench/enum_corpus.sh N DERIVE_PREFIX    (e.g. vakto_derive)
set -euo pipefail
N=${1:?number of derives}
P=${2:?derive prefix}
D=$P::Deserialize

cat <<RS
#![allow(dead_code, non_camel_case_types)]
use std::borrow::Cow;
use std::collections::BTreeMap;

#[derive($D)]
pub struct EInner { pub a: u8, pub b: String }

pub fn from_hex<'de, D: vakto::Deserializer<'de>>(d: D) -> Result<u32, D::Error> {
    let s: String = vakto::Deserialize::deserialize(d)?;
    u32::from_str_radix(&s, 16).map_err(vakto::de::Error::custom)
}

pub fn pair<'de, D: vakto::Deserializer<'de>>(d: D) -> Result<(u8, u16), D::Error> {
    vakto::Deserialize::deserialize(d)
}
RS

for ((i = 0; i < N; i++)); do
  case $((i % 10)) in
  0) cat <<RS
/// Item $i.
#[derive($D)]
#[vakto(rename_all = "snake_case")]
pub enum ECommand$i {
    Start,
    Stop(u32),
    Move(i32, i32),
    Configure { speed: u32, #[vakto(default)] label: String },
    #[vakto(skip_deserializing)]
    Internal,
    #[vakto(deserialize_with = "pair")]
    Pair(u8, u16),
}
RS
  ;;
  1) cat <<RS
#[derive($D)]
#[vakto(tag = "type", rename_all = "kebab-case")]
pub enum EEvent$i {
    Started,
    Payload(EInner),
    Moved { from: u32, to: u32, #[vakto(alias = "note")] comment: Option<String> },
    Retried(#[vakto(skip_deserializing)] u32),
    #[vakto(other)]
    Unknown,
}
RS
  ;;
  2) cat <<RS
#[derive($D)]
#[vakto(tag = "t", content = "c")]
pub enum EMessage$i<T> {
    Ping,
    Data(T),
    Pair(u8, String),
    Header { id: u64, #[vakto(deserialize_with = "from_hex")] mask: u32 },
    Maybe(Option<T>),
}
RS
  ;;
  3) cat <<RS
#[derive($D)]
#[vakto(untagged)]
pub enum EValue$i<'a> {
    Null,
    Flag(bool),
    Number(i64),
    Text(&'a str),
    Owned(#[vakto(borrow)] Cow<'a, str>),
    List(Vec<u32>),
    Object { key: String, value: u32 },
}
RS
  ;;
  4) cat <<RS
#[derive($D)]
#[vakto(tag = "kind", content = "data", deny_unknown_fields, rename = "Shape")]
pub enum EShape$i {
    Empty,
    Circle(f64),
    Rect { w: u32, h: u32 },
    #[vakto(rename = "poly", alias = "polygon")]
    Polygon(Vec<(i32, i32)>),
}
RS
  ;;
  5) cat <<RS
#[derive($D)]
pub enum ERecord$i<T> {
    Plain { id: u32, value: T },
    Extended {
        id: u32,
        #[vakto(flatten)]
        rest: BTreeMap<String, T>,
    },
    Tuple(T, T),
}
RS
  ;;
  6) cat <<RS
#[derive($D)]
#[vakto(tag = "op")]
pub enum EPatch$i<'a> {
    Add { path: &'a str, value: u32 },
    Remove { path: &'a str },
    Replace { path: &'a str, #[vakto(borrow)] from: Cow<'a, str>, to: u32 },
}
RS
  ;;
  7) cat <<RS
#[derive($D)]
#[vakto(untagged)]
pub enum EEither$i<L, R> {
    Left(L),
    Right(R),
    Both(L, R),
}
RS
  ;;
  8) cat <<RS
#[derive($D)]
#[vakto(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum ELevel$i {
    Trace,
    Debug,
    Info,
    Warn,
    Error,
    #[vakto(other)]
    Unknown,
}
RS
  ;;
  9) cat <<RS
#[derive($D)]
pub struct EEnvelope$i<T> {
    pub id: u64,
    pub payload: T,
    #[vakto(default)]
    pub attempts: u32,
}
RS
  ;;
  esac
done
