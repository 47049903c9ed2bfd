// Values are string literals; what fails to read is reported at the literal.
use vakto_derive::{Deserialize, Serialize};

#[derive(Serialize)]
#[vakto]
struct BarePath;

#[derive(Serialize)]
#[vakto = "x"]
struct NameValue;

#[derive(Serialize)]
#[vakto()]
#[vakto(rename = 1)]
struct EmptyListThenNotString;

#[derive(Serialize)]
#[vakto(rename = )]
struct Unreadable;

// A malformed list stops at the bad item: the later bad value is not read.
#[derive(Serialize)]
#[vakto(rename(serialize = "a", other = "b", deserialize = 1))]
struct MalformedRename;

#[derive(Serialize)]
#[vakto(rename_all("camelCase"))]
struct MalformedRenameAll;

#[derive(Serialize)]
#[vakto(bound(serialize))]
struct MalformedBound;

// A value that failed does not count: the later one is taken without a duplicate.
#[derive(Serialize)]
#[vakto(rename(serialize = "s", deserialize = 2, deserialize = "d"))]
struct RenameListNotString;

#[derive(Serialize)]
#[vakto(rename(serialize = "a", serialize = "b", deserialize = "c", deserialize = "d"))]
struct RenameListTwice;

#[derive(Serialize)]
#[vakto(remote = "a::")]
struct RemoteBad;

#[derive(Serialize)]
#[vakto(crate = "my\ncrate")]
struct CrateBad;

#[derive(Deserialize)]
#[vakto(default = "a b")]
struct DefaultBad {
    x: u8,
}

#[derive(Deserialize)]
#[vakto(from = "Vec<[u8>")]
struct FromBad;

#[derive(Serialize)]
#[vakto(into = "it's")]
struct IntoBad;

#[derive(Serialize)]
#[vakto(rename_all = "snake\tcase")]
struct UnknownRule;

// Where predicates that do not parse get the parser's own text, at the literal.
#[derive(Serialize)]
#[vakto(bound = "T: : A")]
struct BoundBad<T>(T);

#[derive(Serialize)]
#[vakto(bound(deserialize = "", serialize = "T: A<("))]
struct BoundListBad<T>(T);

#[derive(Deserialize)]
struct Borrows<'a> {
    #[vakto(borrow = "")]
    a: &'a str,
    #[vakto(borrow = "'a +")]
    b: &'a str,
    #[vakto(borrow = "'a + 'a")]
    c: &'a str,
    #[vakto(borrow = 5)]
    d: &'a str,
    #[vakto(with = 1.5)]
    e: u8,
    #[vakto(deserialize_with = "x y")]
    f: u8,
    #[vakto(rename(deserialize = 'c'))]
    g: u8,
}

// A suffix on a string would be dropped from its value.
#[derive(Serialize)]
#[vakto(rename = "x"suffix)]
struct SuffixedRename;

#[derive(Serialize)]
#[vakto(rename(serialize = r"x"s))]
struct SuffixedRawRename;
