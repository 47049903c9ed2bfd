//! Derives that cost the compiler only their output: each returns the
//! plug-in's expansion of the same type, precomputed by bench/cost.sh into
//! `table.rs` beside this manifest, through one `TokenStream::from_str`, as
//! a derive must build its tokens afresh at every call. The only look at
//! the input is for the type's name. `Nothing` returns nothing, so that the
//! fixed cost of a derive can be subtracted.

extern crate proc_macro;

use proc_macro::{TokenStream, TokenTree};

include!(concat!(env!("CARGO_MANIFEST_DIR"), "/table.rs"));

#[proc_macro_derive(Nothing, attributes(vakto))]
pub fn nothing(_input: TokenStream) -> TokenStream {
    TokenStream::new()
}

#[proc_macro_derive(Serialize, attributes(vakto))]
pub fn derive_serialize(input: TokenStream) -> TokenStream {
    precomputed(SERIALIZE, &type_name(input))
}

#[proc_macro_derive(Deserialize, attributes(vakto))]
pub fn derive_deserialize(input: TokenStream) -> TokenStream {
    precomputed(DESERIALIZE, &type_name(input))
}

fn precomputed(table: &[(&str, usize, usize)], name: &str) -> TokenStream {
    expansion(table, name).parse().expect("precomputed expansion is valid Rust")
}

// The identifier after the first `struct`, `enum` or `union` at the top level.
fn type_name(input: TokenStream) -> String {
    let mut keyword = false;
    for tree in input {
        if let TokenTree::Ident(ident) = tree {
            let text = ident.to_string();
            if keyword {
                return text;
            }
            keyword = text == "struct" || text == "enum" || text == "union";
        }
    }
    panic!("no type name in the derive input")
}
