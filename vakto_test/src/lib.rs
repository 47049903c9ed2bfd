//! Test data formats for exercising generated code: [`token`], which records
//! the exact sequence of serializer calls and replays one to a
//! `Deserialize`, and [`json`], a small self-describing text format that
//! lends strings without escapes straight from its input.

pub mod json;
pub mod token;

pub use token::{
    assert_de_tokens, assert_de_tokens_error, assert_ser_tokens, assert_ser_tokens_error,
    assert_tokens, Token,
};

use std::fmt;

/// The error of both formats: a message, compared by tests as text.
#[derive(Clone, Debug, PartialEq, Eq)]
pub struct Error(pub String);

impl fmt::Display for Error {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str(&self.0)
    }
}

impl std::error::Error for Error {}

impl vakto::ser::Error for Error {
    fn custom<T: fmt::Display>(msg: T) -> Self {
        Error(msg.to_string())
    }
}

impl vakto::de::Error for Error {
    fn custom<T: fmt::Display>(msg: T) -> Self {
        Error(msg.to_string())
    }
}
