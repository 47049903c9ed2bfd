//! The lower bound of a syn-based derive: it parses the whole input into a
//! `DeriveInput`, reads every `vakto` attribute of the container, its
//! variants and its fields down to the string values, and returns the
//! plug-in's expansion of the same type, precomputed by bench/cost.sh into
//! `table.rs` beside this manifest, through one `TokenStream::from_str`.
//! A real derive would also parse the values into paths and bounds, build
//! a model and generate its output: all of that is left out.

extern crate proc_macro;
extern crate proc_macro2;
#[macro_use]
extern crate quote;
extern crate syn;

use proc_macro::TokenStream;
use syn::{Attribute, Data, DeriveInput, Fields, Lit, Meta, NestedMeta};

include!(concat!(env!("CARGO_MANIFEST_DIR"), "/table.rs"));

#[proc_macro_derive(Serialize, attributes(vakto))]
pub fn derive_serialize(input: TokenStream) -> TokenStream {
    derive(SERIALIZE, input)
}

#[proc_macro_derive(Deserialize, attributes(vakto))]
pub fn derive_deserialize(input: TokenStream) -> TokenStream {
    derive(DESERIALIZE, input)
}

fn derive(table: &[(&str, usize, usize)], input: TokenStream) -> TokenStream {
    let input = match syn::parse::<DeriveInput>(input) {
        Ok(input) => input,
        Err(e) => return e.to_compile_error().into(),
    };
    let mut settings = Vec::new();
    let mut errors = Vec::new();
    read_all(&input, &mut settings, &mut errors);
    if !errors.is_empty() {
        let errors = errors.iter().map(syn::Error::to_compile_error);
        return quote!(#(#errors)*).into();
    }
    std::hint::black_box(&settings);
    expansion(table, &input.ident.to_string()).parse().expect("precomputed expansion is valid Rust")
}

// (key, string value) of every setting, nested ones under "outer.inner".
type Settings = Vec<(String, Option<String>)>;

fn read_all(input: &DeriveInput, out: &mut Settings, errors: &mut Vec<syn::Error>) {
    read_attrs(&input.attrs, out, errors);
    match input.data {
        Data::Struct(ref s) => read_fields(&s.fields, out, errors),
        Data::Enum(ref e) => {
            for v in &e.variants {
                read_attrs(&v.attrs, out, errors);
                read_fields(&v.fields, out, errors);
            }
        }
        Data::Union(ref u) => {
            for f in &u.fields.named {
                read_attrs(&f.attrs, out, errors);
            }
        }
    }
}

fn read_fields(fields: &Fields, out: &mut Settings, errors: &mut Vec<syn::Error>) {
    for f in fields {
        read_attrs(&f.attrs, out, errors);
    }
}

fn read_attrs(attrs: &[Attribute], out: &mut Settings, errors: &mut Vec<syn::Error>) {
    for attr in attrs.iter().filter(|a| a.path.is_ident("vakto")) {
        match attr.parse_meta() {
            Ok(Meta::List(list)) => read_nested(list.nested.iter(), "", out, errors),
            Ok(other) => errors.push(syn::Error::new_spanned(other, "expected #[vakto(...)]")),
            Err(e) => errors.push(e),
        }
    }
}

fn read_nested<'a, I: Iterator<Item = &'a NestedMeta>>(items: I, prefix: &str, out: &mut Settings, errors: &mut Vec<syn::Error>) {
    for item in items {
        let meta = match *item {
            NestedMeta::Meta(ref meta) => meta,
            NestedMeta::Lit(ref lit) => {
                errors.push(syn::Error::new_spanned(lit, "expected a setting"));
                continue;
            }
        };
        let key = format!("{}{}", prefix, meta.path().segments.iter().map(|s| s.ident.to_string()).collect::<Vec<_>>().join("::"));
        match *meta {
            Meta::Path(_) => out.push((key, None)),
            Meta::NameValue(ref nv) => match nv.lit {
                Lit::Str(ref s) => out.push((key, Some(s.value()))),
                ref lit => errors.push(syn::Error::new_spanned(lit, "expected a string")),
            },
            Meta::List(ref list) => read_nested(list.nested.iter(), &format!("{}.", key), out, errors),
        }
    }
}
