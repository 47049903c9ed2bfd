//! The JSON test format itself: floats keep their kind and their exact value
//! through the text, an enum read from a value of another kind says what it
//! found, and every reading error says where in the text it arose.

#![deny(warnings)]

use std::collections::BTreeMap;
use std::fmt;

use vakto::de::{self, Error as _, MapAccess, SeqAccess, Visitor};
use vakto::ser::{SerializeMap, SerializeSeq};
use vakto::{Deserialize, Deserializer, Serialize, Serializer};
use vakto_test::{json, Error};

/// What a reader that asks the input what it holds makes of a document.
#[derive(Debug, PartialEq)]
enum Value {
    Null,
    Bool(bool),
    Int(i64),
    UInt(u64),
    Float(f64),
    Str(String),
    Seq(Vec<Value>),
    Map(BTreeMap<String, Value>),
}

impl<'de> Deserialize<'de> for Value {
    fn deserialize<D: Deserializer<'de>>(d: D) -> Result<Self, D::Error> {
        struct V;
        impl<'de> Visitor<'de> for V {
            type Value = Value;
            fn expecting(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
                f.write_str("any value")
            }
            fn visit_unit<E: de::Error>(self) -> Result<Value, E> {
                Ok(Value::Null)
            }
            fn visit_bool<E: de::Error>(self, v: bool) -> Result<Value, E> {
                Ok(Value::Bool(v))
            }
            fn visit_i64<E: de::Error>(self, v: i64) -> Result<Value, E> {
                Ok(Value::Int(v))
            }
            fn visit_u64<E: de::Error>(self, v: u64) -> Result<Value, E> {
                Ok(Value::UInt(v))
            }
            fn visit_f64<E: de::Error>(self, v: f64) -> Result<Value, E> {
                Ok(Value::Float(v))
            }
            fn visit_str<E: de::Error>(self, v: &str) -> Result<Value, E> {
                Ok(Value::Str(v.to_owned()))
            }
            fn visit_seq<A: SeqAccess<'de>>(self, mut seq: A) -> Result<Value, A::Error> {
                let mut items = Vec::new();
                while let Some(item) = seq.next_element()? {
                    items.push(item);
                }
                Ok(Value::Seq(items))
            }
            fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<Value, A::Error> {
                let mut entries = BTreeMap::new();
                while let Some((k, v)) = map.next_entry()? {
                    entries.insert(k, v);
                }
                Ok(Value::Map(entries))
            }
        }
        d.deserialize_any(V)
    }
}

impl Serialize for Value {
    fn serialize<S: Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
        match self {
            Value::Null => s.serialize_unit(),
            Value::Bool(v) => s.serialize_bool(*v),
            Value::Int(v) => s.serialize_i64(*v),
            Value::UInt(v) => s.serialize_u64(*v),
            Value::Float(v) => s.serialize_f64(*v),
            Value::Str(v) => s.serialize_str(v),
            Value::Seq(items) => {
                let mut seq = s.serialize_seq(Some(items.len()))?;
                for item in items {
                    seq.serialize_element(item)?;
                }
                seq.end()
            }
            Value::Map(entries) => {
                let mut map = s.serialize_map(Some(entries.len()))?;
                for (k, v) in entries {
                    map.serialize_entry(k, v)?;
                }
                map.end()
            }
        }
    }
}

/// The number grammar of JSON, which has no `inf`, `NaN`, `1.` or `.5`.
fn is_json_number(text: &str) -> bool {
    fn digits(s: &str) -> (usize, &str) {
        let n = s.len() - s.trim_start_matches(|c: char| c.is_ascii_digit()).len();
        (n, &s[n..])
    }
    let s = text.strip_prefix('-').unwrap_or(text);
    let (n, mut s) = digits(s);
    if n == 0 || (n > 1 && text.trim_start_matches('-').starts_with('0')) {
        return false;
    }
    if let Some(rest) = s.strip_prefix('.') {
        let (n, rest) = digits(rest);
        if n == 0 {
            return false;
        }
        s = rest;
    }
    if let Some(rest) = s.strip_prefix(['e', 'E']) {
        let (n, rest) = digits(rest.strip_prefix(['+', '-']).unwrap_or(rest));
        if n == 0 {
            return false;
        }
        s = rest;
    }
    s.is_empty()
}

/// `text` is JSON, reads back as a float with exactly the bits of `value`,
/// and a value read through `deserialize_any` writes the same text again.
#[track_caller]
fn reads_back_as_float(text: &str, bits: u64) {
    assert!(is_json_number(text), "{} is no JSON number", text);
    let value = json::from_str::<Value>(text).unwrap();
    match value {
        Value::Float(x) => assert_eq!(x.to_bits(), bits, "{} read back as {:?}", text, x),
        other => panic!("{} read back as {:?}", text, other),
    }
    assert_eq!(json::to_string(&value).unwrap(), text);
}

#[test]
fn f64_is_written_shortest_and_reads_back_as_a_float() {
    let cases: [(f64, &str); 14] = [
        (100.0, "100.0"),
        (0.0, "0.0"),
        (-0.0, "-0.0"),
        (-3.0, "-3.0"),
        (0.1, "0.1"),
        (1.5, "1.5"),
        (1e15, "1000000000000000.0"),
        (1e16, "1e16"),
        (1e300, "1e300"),
        (-1e300, "-1e300"),
        (1.25e-7, "1.25e-7"),
        (f64::MAX, "1.7976931348623157e308"),
        (f64::MIN_POSITIVE, "2.2250738585072014e-308"),
        (5e-324, "5e-324"),
    ];
    for (value, text) in cases {
        assert_eq!(json::to_string(&value).unwrap(), text);
        assert_eq!(json::from_str::<f64>(text).unwrap().to_bits(), value.to_bits(), "{}", text);
        reads_back_as_float(text, value.to_bits());
    }
    // A document read into a value and written again is the same document.
    let doc = r#"{"prop1":0.0,"prop2":[100.0,-3.0,7,-7],"prop3":{"x":1e300}}"#;
    assert_eq!(json::to_string(&json::from_str::<Value>(doc).unwrap()).unwrap(), doc);
}

#[test]
fn f32_is_written_shortest_for_its_own_width() {
    let cases: [(f32, &str); 10] = [
        (0.1, "0.1"),
        (100.0, "100.0"),
        (-0.0, "-0.0"),
        (-3.0, "-3.0"),
        (16777216.0, "16777216.0"),
        (1e30, "1e30"),
        (f32::MAX, "3.4028235e38"),
        (f32::MIN_POSITIVE, "1.1754944e-38"),
        (1e-45, "1e-45"),
        // Read through `f64` and then narrowed, this one rounds twice and
        // lands on its neighbour.
        (7.038531e-26, "7.038531e-26"),
    ];
    for (value, text) in cases {
        assert_eq!(json::to_string(&value).unwrap(), text);
        assert_eq!(json::from_str::<f32>(text).unwrap().to_bits(), value.to_bits(), "{}", text);
        reads_back_as_float(text, text.parse::<f64>().unwrap().to_bits());
    }
    // In a structure, too: `[0.1,-0.0]`, not the digits of the wider value.
    assert_eq!(json::to_string(&(0.1f32, -0.0f32)).unwrap(), "[0.1,-0.0]");
    // Every width of exponent and mantissa, each value back bit for bit.
    for bits in (0..0x7f80_0000u32).step_by(65521) {
        for value in [f32::from_bits(bits), -f32::from_bits(bits)] {
            let text = json::to_string(&value).unwrap();
            assert!(is_json_number(&text), "{}", text);
            let back: Vec<f32> = json::from_str(&format!("[{}]", text)).unwrap();
            assert_eq!(back[0].to_bits(), value.to_bits(), "{}", text);
        }
    }
}

#[test]
fn non_finite_floats_have_no_json_form() {
    let cases: [(Result<String, Error>, &str); 5] = [
        (json::to_string(&f64::NAN), "floating point `NaN` has no JSON form"),
        (json::to_string(&f64::INFINITY), "floating point `inf` has no JSON form"),
        (json::to_string(&f64::NEG_INFINITY), "floating point `-inf` has no JSON form"),
        (json::to_string(&f32::NAN), "floating point `NaN` has no JSON form"),
        (json::to_string(&vec![1.0, f64::INFINITY]), "floating point `inf` has no JSON form"),
    ];
    for (result, message) in cases {
        assert_eq!(result, Err(Error(message.to_owned())));
    }
}

#[derive(vakto_derive::Deserialize, Debug, PartialEq)]
enum Effect {
    Allow,
    Deny(u8),
}

#[derive(vakto_derive::Deserialize, Debug, PartialEq)]
#[vakto(rename = "effect")]
enum Renamed {
    On,
}

#[derive(vakto_derive::Deserialize, Debug, PartialEq)]
struct Rule {
    name: String,
    effect: Effect,
}

#[test]
fn an_enum_from_another_kind_of_value_says_what_it_found() {
    let cases: [(&str, &str); 8] = [
        ("7", "invalid type: integer `7`, expected enum Effect at offset 0"),
        ("-2", "invalid type: integer `-2`, expected enum Effect at offset 0"),
        (" 1.5", "invalid type: floating point `1.5`, expected enum Effect at offset 1"),
        ("1e2", "invalid type: floating point `100.0`, expected enum Effect at offset 0"),
        ("true", "invalid type: boolean `true`, expected enum Effect at offset 0"),
        ("null", "invalid type: unit value, expected enum Effect at offset 0"),
        ("[1]", "invalid type: sequence, expected enum Effect at offset 0"),
        ("nope", "expected a value at offset 0"),
    ];
    for (text, message) in cases {
        assert_eq!(json::from_str::<Effect>(text).unwrap_err().0, message, "{}", text);
    }
    assert_eq!(json::from_str::<Effect>(r#"{"Deny":3}"#), Ok(Effect::Deny(3)));
    assert_eq!(json::from_str::<Effect>(r#""Allow""#), Ok(Effect::Allow));
    // The expectation names the type, whatever it is called in the text.
    assert_eq!(json::from_str::<Renamed>(r#""On""#), Ok(Renamed::On));
    assert_eq!(json::from_str::<Renamed>("0").unwrap_err().0, "invalid type: integer `0`, expected enum Renamed at offset 0");
    assert_eq!(
        json::from_str::<Rule>(r#"{"name":"r","effect":false}"#).unwrap_err().0,
        "invalid type: boolean `false`, expected enum Effect at offset 21"
    );
}

#[derive(vakto_derive::Deserialize, Debug, PartialEq)]
#[vakto(deny_unknown_fields)]
struct Item {
    id: u32,
    #[vakto(default)]
    tags: Vec<String>,
    #[vakto(default, deserialize_with = "even")]
    weight: u32,
    #[vakto(default, deserialize_with = "labelled")]
    label: String,
}

/// Refuses an odd number once it has read it.
fn even<'de, D: Deserializer<'de>>(d: D) -> Result<u32, D::Error> {
    let n = u32::deserialize(d)?;
    if n % 2 == 0 {
        Ok(n)
    } else {
        Err(D::Error::custom(format_args!("{} is odd", n)))
    }
}

/// Wraps the reader's own error in words of its own.
fn labelled<'de, D: Deserializer<'de>>(d: D) -> Result<String, D::Error> {
    String::deserialize(d).map_err(|e| D::Error::custom(format_args!("label: {}", e)))
}

#[derive(vakto_derive::Deserialize, Debug, PartialEq)]
struct Doc {
    name: String,
    items: Vec<Item>,
    counts: BTreeMap<u8, Effect>,
}

/// The offset of the `n`-th (from 0) occurrence of `what` in `text`.
fn offset_of(text: &str, what: &str, n: usize) -> usize {
    text.match_indices(what).nth(n).map(|(i, _)| i).expect("in the text")
}

#[test]
fn errors_deep_in_a_document_say_where() {
    let doc = |items: &str, counts: &str| {
        format!("{{\n  \"name\": \"d\",\n  \"items\": [\n    {{\"id\": 1}},\n    {}\n  ],\n  \"counts\": {}\n}}", items, counts)
    };
    let fine = doc(r#"{"id": 2, "tags": ["a"], "weight": 4, "label": "l"}"#, r#"{"1": "Allow"}"#);
    assert_eq!(json::from_str::<Doc>(&fine).unwrap().items[1].weight, 4);

    let cases: Vec<(String, &str, usize, &str)> = vec![
        // A value of the wrong type: where the value starts.
        (doc(r#"{"id": 2, "tags": ["a", 17]}"#, "{}"), "17", 0, "invalid type: integer `17`, expected a string"),
        (doc(r#"{"id": "2"}"#, "{}"), r#""2""#, 0, r#"invalid type: string "2", expected u32"#),
        (doc(r#"{"id": -2}"#, "{}"), "-2", 0, "invalid value: integer `-2`, expected u32"),
        (doc(r#"{"id": 2, "tags": {}}"#, "{}"), "{}", 0, "invalid type: map, expected a sequence"),
        // A key the structure refuses: where the key starts.
        (doc(r#"{"id": 2, "size": 1}"#, "{}"), r#""size""#, 0, "unknown field `size`, expected one of `id`, `tags`, `weight`, `label`"),
        (doc(r#"{"id": 2}"#, r#"{"x": "Allow"}"#), r#""x""#, 0, r#"invalid type: string "x", expected u8"#),
        (doc(r#"{"id": 2}"#, r#"{"1": "Block"}"#), r#""Block""#, 0, "unknown variant `Block`, expected one of `Allow`, `Deny`"),
        (doc(r#"{"id": 2}"#, r#"{"1": 1}"#), "1}", 1, "invalid type: integer `1`, expected enum Effect"),
        // Found missing at the end of an object: where the object ends.
        (doc(r#"{"tags": []}"#, "{}"), "}", 1, "missing field `id`"),
        (doc(r#"{"id": 2, "id": 3}"#, "{}"), "3", 0, "duplicate field `id`"),
        // Raised by the structure after reading the value: where reading stopped.
        (doc(r#"{"id": 2, "weight": 3}"#, "{}"), "}", 1, "3 is odd"),
        // An error the structure wraps keeps the one offset it was given.
        (doc(r#"{"id": 2, "label": 5}"#, "{}"), "5", 0, "label: invalid type: integer `5`, expected a string"),
        // Syntax, as before.
        (doc(r#"{"id": 2,}"#, "{}"), "}", 1, "expected `\"`"),
    ];
    for (text, marker, nth, message) in &cases {
        let expected = format!("{} at offset {}", message, offset_of(text, marker, *nth));
        assert_eq!(json::from_str::<Doc>(text).unwrap_err().0, expected, "{}", text);
    }
    // Driving the reader directly gives the same texts.
    let mut reader = json::Deserializer::new(r#"[{"id": 1, "tags": [true]}]"#);
    assert_eq!(
        Vec::<Item>::deserialize(&mut reader).unwrap_err().0,
        "invalid type: boolean `true`, expected a string at offset 20"
    );
    // Every message ends with its offset.
    assert_eq!(json::without_offset("missing field `id` at offset 12"), Some("missing field `id`"));
    assert_eq!(json::without_offset("missing field `id`"), None);
}
