//! The standard types beyond the basic ones: how each is written in both
//! test formats, that it reads back, and the errors of malformed input.

#![deny(warnings)]

use std::cell::{Cell, RefCell};
use std::cmp::Reverse;
use std::collections::{BTreeMap, BTreeSet, HashSet, VecDeque};
use std::fmt::Debug;
use std::net::{IpAddr, Ipv4Addr, Ipv6Addr, SocketAddr, SocketAddrV4, SocketAddrV6};
use std::num::{NonZeroI128, NonZeroI32, NonZeroU16, NonZeroU8, NonZeroUsize, Wrapping};
use std::path::{Path, PathBuf};
use std::rc::Rc;
use std::sync::Arc;
use std::time::Duration;

use vakto::de::{DeserializeOwned, IgnoredAny};
use vakto::private::ser::{serialize_tagged_newtype, ContentSerializer};
use vakto::{Serialize, Serializer};
use vakto_test::token::{
    assert_de_tokens, assert_de_tokens_error, assert_ser_tokens, assert_ser_tokens_error, assert_tokens,
    from_compact_tokens, from_tokens, to_compact_tokens,
};
use vakto_test::{json, Error, Token};

/// `value` is written as `tokens` and as `text`, and reads back from both.
#[track_caller]
fn both<T>(value: T, tokens: &'static [Token], text: &str)
where
    T: Serialize + DeserializeOwned + PartialEq + Debug,
{
    assert_tokens(&value, tokens);
    assert_eq!(json::to_string(&value).unwrap(), text);
    assert_eq!(json::from_str::<T>(text).unwrap(), value);
}

/// Reading a `T` fails with `message` from `tokens` and from `text`, where
/// the JSON format adds the offset.
#[track_caller]
fn refused<T: DeserializeOwned + Debug>(tokens: &'static [Token], text: &str, message: &str) {
    assert_de_tokens_error::<T>(tokens, message);
    let found = json::from_str::<T>(text).unwrap_err().0;
    assert_eq!(json::without_offset(&found), Some(message), "from {}", text);
}

#[track_caller]
fn json_refused<T: DeserializeOwned + Debug>(text: &str, message: &str) {
    assert_eq!(json::from_str::<T>(text).unwrap_err(), Error(message.to_owned()), "from {}", text);
}

#[test]
fn wide_integers_round_trip() {
    both(i128::MIN, &[Token::I128(i128::MIN)], "-170141183460469231731687303715884105728");
    both(i128::MAX, &[Token::I128(i128::MAX)], "170141183460469231731687303715884105727");
    both(u128::MAX, &[Token::U128(u128::MAX)], "340282366920938463463374607431768211455");
    both(-3i128, &[Token::I128(-3)], "-3");
    both(0u128, &[Token::U128(0)], "0");
    // Narrower input reads into the wide types, and wide input into narrow ones when it fits.
    assert_de_tokens(&7i128, &[Token::U8(7)]);
    assert_de_tokens(&7u128, &[Token::I64(7)]);
    assert_de_tokens(&200u8, &[Token::U128(200)]);
    assert_de_tokens(&-2i8, &[Token::I128(-2)]);
    // As JSON object keys.
    let map = BTreeMap::from([(u128::MAX, true)]);
    let text = r#"{"340282366920938463463374607431768211455":true}"#;
    assert_eq!(json::to_string(&map).unwrap(), text);
    assert_eq!(json::from_str::<BTreeMap<u128, bool>>(text).unwrap(), map);
    // A value nobody reads is skipped whatever its width.
    assert_de_tokens(&IgnoredAny, &[Token::U128(u128::MAX)]);
}

#[test]
fn integers_out_of_range_are_invalid_values() {
    refused::<u8>(&[Token::U16(300)], "300", "invalid value: integer `300`, expected u8");
    refused::<i8>(&[Token::I32(-129)], "-129", "invalid value: integer `-129`, expected i8");
    refused::<u128>(&[Token::I8(-1)], "-1", "invalid value: integer `-1`, expected u128");
    assert_de_tokens_error::<u64>(
        &[Token::U128(1 << 70)],
        "invalid value: integer `1180591620717411303424`, expected u64",
    );
    assert_de_tokens_error::<i128>(
        &[Token::U128(u128::MAX)],
        "invalid value: integer `340282366920938463463374607431768211455`, expected i128",
    );
    // JSON reads integers beyond 64 bits whole only for the wide types.
    json_refused::<i128>(
        "340282366920938463463374607431768211455",
        "invalid value: integer `340282366920938463463374607431768211455`, expected i128 at offset 0",
    );
    json_refused::<u128>(
        "-170141183460469231731687303715884105728",
        "invalid value: integer `-170141183460469231731687303715884105728`, expected u128 at offset 0",
    );
    json_refused::<u64>("1180591620717411303424", "invalid type: floating point `1.1805916207174113e21`, expected u64 at offset 0");
    json_refused::<i128>("1.5", "invalid type: floating point `1.5`, expected i128 at offset 0");
    // A visitor for something else refuses a wide integer as a type.
    assert_de_tokens_error::<String>(
        &[Token::I128(i128::MIN)],
        "invalid type: integer `-170141183460469231731687303715884105728`, expected a string",
    );
}

/// A format without 128-bit integers, and one that refuses all integers,
/// each say so.
#[test]
fn wide_integers_where_unsupported() {
    let buffered = 1u128.serialize(ContentSerializer::<Error>::new());
    assert_eq!(buffered.unwrap_err(), Error("u128 is not supported".into()));
    let buffered = 1i128.serialize(ContentSerializer::<Error>::new());
    assert_eq!(buffered.unwrap_err(), Error("i128 is not supported".into()));

    struct Tagged;
    impl Serialize for Tagged {
        fn serialize<S: Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
            serialize_tagged_newtype(s, "E", "V", "type", "V", &5i128)
        }
    }
    assert_ser_tokens_error(&Tagged, "cannot serialize tagged newtype variant E::V containing an integer");
}

#[test]
fn tuples_up_to_sixteen() {
    type Twelve = (u8, i8, u16, i16, u32, i32, u64, i64, bool, String, Option<u8>, (u128,));
    let value: Twelve = (1, -1, 2, -2, 3, -3, 4, -4, true, "s".into(), None, (9,));
    both(
        value,
        &[
            Token::Tuple { len: 12 },
            Token::U8(1),
            Token::I8(-1),
            Token::U16(2),
            Token::I16(-2),
            Token::U32(3),
            Token::I32(-3),
            Token::U64(4),
            Token::I64(-4),
            Token::Bool(true),
            Token::Str("s"),
            Token::None,
            Token::Tuple { len: 1 },
            Token::U128(9),
            Token::TupleEnd,
            Token::TupleEnd,
        ],
        r#"[1,-1,2,-2,3,-3,4,-4,true,"s",null,[9]]"#,
    );

    // Beyond twelve, tuples have no `PartialEq`: compare their elements.
    type Sixteen = (u8, u8, u8, u8, u8, u8, u8, u8, u8, u8, u8, u8, u8, u8, u8, u8);
    let value: Sixteen = (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    let elements = |(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p): Sixteen| {
        [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p]
    };
    let mut tokens = vec![Token::Tuple { len: 16 }];
    tokens.extend((0..16).map(Token::U8));
    tokens.push(Token::TupleEnd);
    assert_ser_tokens(&value, &tokens);
    assert_eq!(elements(from_tokens(&tokens).unwrap()), elements(value));
    let text = "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]";
    assert_eq!(json::to_string(&value).unwrap(), text);
    assert_eq!(elements(json::from_str(text).unwrap()), elements(value));
}

#[test]
fn tuples_of_the_wrong_length() {
    type Three = (u8, u8, u8);
    refused::<Three>(
        &[Token::Tuple { len: 2 }, Token::U8(1), Token::U8(2), Token::TupleEnd],
        "[1,2]",
        "invalid length 2, expected a tuple of size 3",
    );
    refused::<Three>(&[Token::Seq { len: Some(0) }, Token::SeqEnd], "[]", "invalid length 0, expected a tuple of size 3");
    // Elements beyond the last are left for the format to refuse.
    assert_de_tokens_error::<Three>(
        &[Token::Tuple { len: 4 }, Token::U8(1), Token::U8(2), Token::U8(3), Token::U8(4), Token::TupleEnd],
        "expected TupleEnd but found U8(4)",
    );
    json_refused::<Three>("[1,2,3,4]", "expected `]` at offset 6");
}

#[test]
fn sets_and_deques_are_sequences() {
    both(
        BTreeSet::from([3u8, 1, 2]),
        &[Token::Seq { len: Some(3) }, Token::U8(1), Token::U8(2), Token::U8(3), Token::SeqEnd],
        "[1,2,3]",
    );
    both(BTreeSet::<u8>::new(), &[Token::Seq { len: Some(0) }, Token::SeqEnd], "[]");
    both(HashSet::from(["a".to_owned()]), &[Token::Seq { len: Some(1) }, Token::Str("a"), Token::SeqEnd], r#"["a"]"#);
    both(
        VecDeque::from([2i8, -1]),
        &[Token::Seq { len: Some(2) }, Token::I8(2), Token::I8(-1), Token::SeqEnd],
        "[2,-1]",
    );
    // Repeated elements of a set collapse; the order of a deque is kept.
    assert_de_tokens(&HashSet::from([7u8]), &[Token::Seq { len: None }, Token::U8(7), Token::U8(7), Token::SeqEnd]);
    assert_eq!(json::from_str::<VecDeque<u8>>("[3,1,2]").unwrap(), VecDeque::from([3, 1, 2]));
    refused::<BTreeSet<u8>>(&[Token::U8(1)], "1", "invalid type: integer `1`, expected a sequence");
}

#[test]
fn pointers_cells_and_wrappers_are_their_content() {
    both(Rc::new(5u8), &[Token::U8(5)], "5");
    both(Arc::new("a".to_owned()), &[Token::Str("a")], r#""a""#);
    both(Rc::<str>::from("rc"), &[Token::Str("rc")], r#""rc""#);
    both(Arc::<str>::from("arc"), &[Token::Str("arc")], r#""arc""#);
    both(Box::<str>::from("box"), &[Token::Str("box")], r#""box""#);
    both(
        Box::<[u16]>::from([1, 2]),
        &[Token::Seq { len: Some(2) }, Token::U16(1), Token::U16(2), Token::SeqEnd],
        "[1,2]",
    );
    both(Cell::new(-4i32), &[Token::I32(-4)], "-4");
    both(RefCell::new(vec![true]), &[Token::Seq { len: Some(1) }, Token::Bool(true), Token::SeqEnd], "[true]");
    both(Wrapping(u32::MAX), &[Token::U32(u32::MAX)], "4294967295");
    both(Reverse('r'), &[Token::Char('r')], r#""r""#);
    // The content's own checks apply.
    refused::<Wrapping<u8>>(&[Token::U16(256)], "256", "invalid value: integer `256`, expected u8");
}

#[test]
fn a_cell_borrowed_for_writing_is_a_serializer_error() {
    let cell = RefCell::new(1u8);
    let _writer = cell.borrow_mut();
    assert_ser_tokens_error(&cell, "already mutably borrowed");
    assert_eq!(json::to_string(&cell).unwrap_err(), Error("already mutably borrowed".into()));
}

#[test]
fn nonzero_integers() {
    both(NonZeroU8::new(5).unwrap(), &[Token::U8(5)], "5");
    both(NonZeroI32::new(-7).unwrap(), &[Token::I32(-7)], "-7");
    both(NonZeroUsize::new(usize::MAX).unwrap(), &[Token::U64(u64::MAX)], "18446744073709551615");
    both(NonZeroI128::new(i128::MIN).unwrap(), &[Token::I128(i128::MIN)], "-170141183460469231731687303715884105728");
    refused::<NonZeroU8>(&[Token::U8(0)], "0", "invalid value: integer `0`, expected a nonzero u8");
    refused::<NonZeroI32>(&[Token::I64(0)], "0", "invalid value: integer `0`, expected a nonzero i32");
    refused::<NonZeroI128>(&[Token::I128(0)], "0", "invalid value: integer `0`, expected a nonzero i128");
    refused::<NonZeroU16>(&[Token::U32(70000)], "70000", "invalid value: integer `70000`, expected u16");
}

#[test]
fn durations_are_structs_of_seconds_and_nanoseconds() {
    both(
        Duration::new(1, 5),
        &[
            Token::Struct { name: "Duration", len: 2 },
            Token::Str("secs"),
            Token::U64(1),
            Token::Str("nanos"),
            Token::U32(5),
            Token::StructEnd,
        ],
        r#"{"secs":1,"nanos":5}"#,
    );
    let max = r#"{"secs":18446744073709551615,"nanos":999999999}"#;
    assert_eq!(json::to_string(&Duration::MAX).unwrap(), max);
    assert_eq!(json::from_str::<Duration>(max).unwrap(), Duration::MAX);
    // Fields in any order, or the two values in a sequence.
    assert_eq!(json::from_str::<Duration>(r#"{"nanos":2,"secs":3}"#).unwrap(), Duration::new(3, 2));
    assert_de_tokens(&Duration::new(2, 3), &[Token::Seq { len: Some(2) }, Token::U64(2), Token::U32(3), Token::SeqEnd]);
    assert_eq!(json::from_str::<Duration>("[2,3]").unwrap(), Duration::new(2, 3));
}

#[test]
fn malformed_durations() {
    for (text, message) in [
        (
            r#"{"secs":18446744073709551615,"nanos":1000000000}"#,
            "invalid value: integer `1000000000`, expected nanoseconds below 1000000000 at offset 47",
        ),
        (r#"{"secs":0,"nanos":4294967295}"#, "invalid value: integer `4294967295`, expected nanoseconds below 1000000000 at offset 28"),
        (r#"{"secs":1,"nanos":4294967296}"#, "invalid value: integer `4294967296`, expected u32 at offset 18"),
        (r#"{"secs":-1,"nanos":0}"#, "invalid value: integer `-1`, expected u64 at offset 8"),
        (r#"{"secs":1}"#, "missing field `nanos` at offset 9"),
        (r#"{"nanos":1}"#, "missing field `secs` at offset 10"),
        (r#"{"secs":1,"secs":2,"nanos":0}"#, "duplicate field `secs` at offset 18"),
        (r#"{"secs":1,"nano":2}"#, "unknown field `nano`, expected one of `secs`, `nanos` at offset 10"),
        ("[1]", "invalid length 1, expected struct Duration at offset 2"),
        ("[]", "invalid length 0, expected struct Duration at offset 0"),
        ("[1,1000000000]", "invalid value: integer `1000000000`, expected nanoseconds below 1000000000 at offset 13"),
        ("1", "invalid type: integer `1`, expected struct Duration at offset 0"),
    ] {
        json_refused::<Duration>(text, message);
    }
    assert_de_tokens_error::<Duration>(
        &[Token::Struct { name: "Duration", len: 2 }, Token::Str("secs"), Token::U64(1), Token::Str("nanos"), Token::U32(1_000_000_000), Token::StructEnd],
        "invalid value: integer `1000000000`, expected nanoseconds below 1000000000",
    );
}

#[test]
fn results_are_enums_of_ok_and_err() {
    both(Ok::<u8, String>(5), &[Token::NewtypeVariant { name: "Result", variant: "Ok" }, Token::U8(5)], r#"{"Ok":5}"#);
    both(
        Err::<u8, String>("bad".into()),
        &[Token::NewtypeVariant { name: "Result", variant: "Err" }, Token::Str("bad")],
        r#"{"Err":"bad"}"#,
    );
    type R = Result<u8, String>;
    refused::<R>(
        &[Token::NewtypeVariant { name: "Result", variant: "Maybe" }, Token::U8(1)],
        r#"{"Maybe":1}"#,
        "unknown variant `Maybe`, expected one of `Ok`, `Err`",
    );
    refused::<R>(
        &[Token::UnitVariant { name: "Result", variant: "Ok" }],
        r#""Ok""#,
        "invalid type: unit variant, expected newtype variant",
    );
    refused::<R>(
        &[Token::NewtypeVariant { name: "Result", variant: "Err" }, Token::U8(1)],
        r#"{"Err":1}"#,
        "invalid type: integer `1`, expected a string",
    );
}

#[test]
fn paths_are_strings() {
    both(PathBuf::from("/tmp/a b/c.txt"), &[Token::Str("/tmp/a b/c.txt")], r#""/tmp/a b/c.txt""#);
    both(PathBuf::new(), &[Token::Str("")], r#""""#);
    assert_ser_tokens(Path::new("rel/x"), &[Token::Str("rel/x")]);
    assert_de_tokens(&PathBuf::from("b"), &[Token::Bytes(b"b")]);
    assert_de_tokens(&PathBuf::from("owned"), &[Token::String("owned")]);
    assert_de_tokens_error::<PathBuf>(&[Token::Bytes(b"\xff")], "invalid value: byte array, expected a path string");
    refused::<PathBuf>(&[Token::U8(1)], "1", "invalid type: integer `1`, expected a path string");
}

#[cfg(unix)]
#[test]
fn a_path_that_is_not_utf8_is_a_serializer_error() {
    use std::os::unix::ffi::OsStrExt;
    let path = Path::new(std::ffi::OsStr::from_bytes(b"a\xffb"));
    assert_ser_tokens_error(path, "path contains invalid UTF-8 characters");
    assert_eq!(json::to_string(path).unwrap_err(), Error("path contains invalid UTF-8 characters".into()));
}

fn v6(text: &str) -> Ipv6Addr {
    text.parse().unwrap()
}

#[test]
fn addresses_are_text_for_people() {
    both(Ipv4Addr::new(127, 0, 0, 1), &[Token::Str("127.0.0.1")], r#""127.0.0.1""#);
    both(v6("2001:db8::1"), &[Token::Str("2001:db8::1")], r#""2001:db8::1""#);
    both(IpAddr::V4(Ipv4Addr::new(10, 0, 0, 255)), &[Token::Str("10.0.0.255")], r#""10.0.0.255""#);
    both(IpAddr::V6(Ipv6Addr::LOCALHOST), &[Token::Str("::1")], r#""::1""#);
    both(SocketAddrV4::new(Ipv4Addr::new(1, 2, 3, 4), 80), &[Token::Str("1.2.3.4:80")], r#""1.2.3.4:80""#);
    both(SocketAddrV6::new(v6("fe80::1"), 8080, 0, 0), &[Token::Str("[fe80::1]:8080")], r#""[fe80::1]:8080""#);
    both(SocketAddr::from(([0, 0, 0, 0], 0)), &[Token::Str("0.0.0.0:0")], r#""0.0.0.0:0""#);
    both(SocketAddr::new(IpAddr::V6(Ipv6Addr::UNSPECIFIED), 65535), &[Token::Str("[::]:65535")], r#""[::]:65535""#);
}

#[test]
fn malformed_address_text() {
    refused::<Ipv4Addr>(&[Token::Str("1.2.3")], r#""1.2.3""#, r#"invalid value: string "1.2.3", expected an IPv4 address"#);
    refused::<Ipv4Addr>(&[Token::Str("::1")], r#""::1""#, r#"invalid value: string "::1", expected an IPv4 address"#);
    refused::<Ipv6Addr>(&[Token::Str("1::2::3")], r#""1::2::3""#, r#"invalid value: string "1::2::3", expected an IPv6 address"#);
    refused::<IpAddr>(&[Token::Str("localhost")], r#""localhost""#, r#"invalid value: string "localhost", expected an IP address"#);
    refused::<SocketAddrV4>(
        &[Token::Str("1.2.3.4:65536")],
        r#""1.2.3.4:65536""#,
        r#"invalid value: string "1.2.3.4:65536", expected an IPv4 socket address"#,
    );
    refused::<SocketAddrV6>(&[Token::Str("::1:80")], r#""::1:80""#, r#"invalid value: string "::1:80", expected an IPv6 socket address"#);
    refused::<SocketAddr>(&[Token::Str("1.2.3.4")], r#""1.2.3.4""#, r#"invalid value: string "1.2.3.4", expected a socket address"#);
    refused::<Ipv4Addr>(&[Token::U32(1)], "1", "invalid type: integer `1`, expected an IPv4 address");
}

/// `value` is written as `tokens` by a format that is not human-readable,
/// and reads back from them.
#[track_caller]
fn compact<T>(value: T, tokens: &[&[Token]])
where
    T: Serialize + DeserializeOwned + PartialEq + Debug,
{
    let tokens = tokens.concat();
    assert_eq!(to_compact_tokens(&value).unwrap(), tokens);
    assert_eq!(from_compact_tokens::<T>(&tokens).unwrap(), value);
}

#[test]
fn addresses_are_their_parts_for_machines() {
    let ip4 = Ipv4Addr::new(192, 168, 0, 9);
    let v4: &[Token] = &[Token::Tuple { len: 4 }, Token::U8(192), Token::U8(168), Token::U8(0), Token::U8(9), Token::TupleEnd];
    let mut v6 = vec![Token::Tuple { len: 16 }];
    v6.extend([Token::U8(0); 15]);
    v6.extend([Token::U8(1), Token::TupleEnd]);
    let v6 = v6.as_slice();
    let pair = &[Token::Tuple { len: 2 }][..];
    let (port80, port443) = (&[Token::U16(80), Token::TupleEnd][..], &[Token::U16(443), Token::TupleEnd][..]);
    let variant = |name, variant| [Token::NewtypeVariant { name, variant }];

    compact(ip4, &[v4]);
    compact(Ipv6Addr::LOCALHOST, &[v6]);
    compact(IpAddr::V4(ip4), &[&variant("IpAddr", "V4"), v4]);
    compact(IpAddr::V6(Ipv6Addr::LOCALHOST), &[&variant("IpAddr", "V6"), v6]);
    compact(SocketAddrV4::new(ip4, 80), &[pair, v4, port80]);
    compact(SocketAddrV6::new(Ipv6Addr::LOCALHOST, 443, 0, 0), &[pair, v6, port443]);
    compact(SocketAddr::from((ip4, 80)), &[&variant("SocketAddr", "V4"), pair, v4, port80]);
    compact(SocketAddr::from((Ipv6Addr::LOCALHOST, 443)), &[&variant("SocketAddr", "V6"), pair, v6, port443]);

    let short = [Token::Tuple { len: 3 }, Token::U8(1), Token::U8(2), Token::U8(3), Token::TupleEnd];
    assert_eq!(
        from_compact_tokens::<Ipv4Addr>(&short).unwrap_err(),
        Error("invalid length 3, expected an array of length 4".into())
    );
    let unknown = [Token::NewtypeVariant { name: "IpAddr", variant: "V5" }, Token::U8(1)];
    assert_eq!(
        from_compact_tokens::<IpAddr>(&unknown).unwrap_err(),
        Error("unknown variant `V5`, expected one of `V4`, `V6`".into())
    );
    // Text is not what a compact format holds.
    assert_eq!(
        from_compact_tokens::<Ipv4Addr>(&[Token::Str("1.2.3.4")]).unwrap_err(),
        Error(r#"invalid type: string "1.2.3.4", expected an array of length 4"#.into())
    );
}
