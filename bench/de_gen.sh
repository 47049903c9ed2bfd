#!/usr/bin/env bash
# Writes a crate root of N varied Deserialize derives to stdout, struct-heavy:
# plain, generic and borrowing structs, tuple and newtype structs, defaults,
# aliases, unknown-field refusal, flattening, deserialize_with, transparent
# and from containers, and an enum of each representation now and then.
#
# usage: bench/de_gen.sh N DERIVE_PATH
set -euo pipefail
N=${1:?number of derives}
D=${2:?derive path}

cat <<RS
#![allow(dead_code, non_camel_case_types)]
use std::borrow::Cow;
use std::collections::BTreeMap;
use std::marker::PhantomData;

// Support types derive through the real plug-in in every variant of the crate.
#[derive(vakto_derive::Deserialize)]
pub struct Inner { pub a: u8, pub b: String }

pub fn answer() -> u32 { 42 }

pub fn from_hex<'de, D: vakto::Deserializer<'de>>(d: D) -> Result<u32, D::Error> {
    let s: String = vakto::Deserialize::deserialize(d)?;
    u32::from_str_radix(&s, 16).map_err(vakto::de::Error::custom)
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
    #[vakto(rename = "name", alias = "displayName")]
    pub display_name: String,
    pub email: Option<String>,
    #[vakto(skip_deserializing)]
    pub cache: Vec<u8>,
    pub created_at: i64,
}
RS
  ;;
  1) cat <<RS
#[derive($D)]
pub struct Page$i<'a, T, U> {
    pub items: Vec<Option<T>>,
    pub cursor: &'a str,
    #[vakto(borrow)]
    pub title: Cow<'a, str>,
    pub index: BTreeMap<String, Vec<(T, u32)>>,
    pub marker: PhantomData<fn() -> U>,
}
RS
  ;;
  2) cat <<RS
#[derive($D)]
pub struct Triple$i<T>(pub u8, pub String, #[vakto(default)] pub Option<T>);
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
#[vakto(deny_unknown_fields)]
pub struct Settings$i {
    pub verbose: bool,
    #[vakto(default = "answer")]
    pub retries: u32,
    #[vakto(deserialize_with = "from_hex")]
    pub mask: u32,
    pub tags: Vec<String>,
}
RS
  ;;
  5) cat <<RS
#[derive($D)]
#[vakto(tag = "type", rename_all = "snake_case")]
pub enum Event$i {
    Started,
    Payload(Inner),
    Moved { from: u32, to: u32 },
}
RS
  ;;
  6) cat <<RS
#[derive($D)]
#[vakto(default)]
pub struct Limits$i {
    pub min: i32,
    pub max: i32,
    #[vakto(alias = "step_size")]
    pub step: i32,
    pub name: String,
}
impl Default for Limits$i {
    fn default() -> Self { Limits$i { min: 0, max: 10, step: 1, name: String::new() } }
}
RS
  ;;
  7) cat <<RS
#[derive($D)]
pub struct Point$i<T> {
    pub x: T,
    pub y: T,
    #[vakto(default)]
    pub z: T,
}
RS
  ;;
  8) cat <<RS
#[derive($D)]
pub struct Record$i<T> {
    pub id: u32,
    #[vakto(flatten)]
    pub inner: Inner,
    #[vakto(flatten)]
    pub rest: BTreeMap<String, T>,
}
RS
  ;;
  9) cat <<RS
#[derive($D)]
pub enum Command$i<T> {
    Run { args: Vec<String>, verbose: bool },
    Hidden(T),
    Code(u32, u32),
    Stop,
}
RS
  ;;
  10) cat <<RS
#[derive($D)]
#[vakto(transparent)]
pub struct Wrapper$i<T> {
    pub value: T,
    pub marker: PhantomData<T>,
}
RS
  ;;
  11) cat <<RS
#[derive($D)]
#[vakto(bound = "T: vakto::Deserialize<'de>")]
pub struct Metrics$i<T> {
    pub name: String,
    pub samples: Vec<T>,
    pub min: Option<T>,
    pub max: Option<T>,
    pub count: usize,
    pub sum: f64,
    pub labels: Vec<(String, String)>,
    #[vakto(default)]
    pub errors: u32,
}
RS
  ;;
  esac
done
