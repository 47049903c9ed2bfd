//! `Serialize` and `Deserialize` for the standard types that fields of
//! real definitions hold, beyond the basic ones beside the traits.
//!
//! Addresses are text in human-readable formats and their parts
//! otherwise; wrappers that add nothing to the data (`Rc`, `Cell`,
//! `Wrapping`, ...) are written as their content.

mod de_std;
mod ser_std;
