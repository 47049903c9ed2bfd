//! What the bridge is measured against: the same output as the C++ echo
//! derive (`const _: () = { <input> };`), every token rebuilt through the
//! `proc_macro` API as a derive that constructs its output would, and a
//! derive that returns nothing, to subtract the fixed cost of a derive.

extern crate proc_macro;

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

#[proc_macro_derive(RustEcho)]
pub fn rust_echo(input: TokenStream) -> TokenStream {
    let body = rebuild(input);
    let site = Span::call_site();
    let tokens: Vec<TokenTree> = vec![
        Ident::new("const", site).into(),
        Ident::new("_", site).into(),
        Punct::new(':', Spacing::Alone).into(),
        Group::new(Delimiter::Parenthesis, TokenStream::new()).into(),
        Punct::new('=', Spacing::Alone).into(),
        Group::new(Delimiter::Brace, body).into(),
        Punct::new(';', Spacing::Alone).into(),
    ];
    tokens.into_iter().collect()
}

#[proc_macro_derive(Nothing)]
pub fn nothing(_: TokenStream) -> TokenStream {
    TokenStream::new()
}

fn rebuild(input: TokenStream) -> TokenStream {
    input
        .into_iter()
        .map(|tree| -> TokenTree {
            match tree {
                TokenTree::Ident(i) => {
                    let text = i.to_string();
                    match text.strip_prefix("r#") {
                        Some(raw) => Ident::new_raw(raw, i.span()).into(),
                        None => Ident::new(&text, i.span()).into(),
                    }
                }
                TokenTree::Punct(p) => {
                    let mut q = Punct::new(p.as_char(), p.spacing());
                    q.set_span(p.span());
                    q.into()
                }
                TokenTree::Literal(l) => {
                    let mut m: Literal = l.to_string().parse().unwrap();
                    m.set_span(l.span());
                    m.into()
                }
                TokenTree::Group(g) => {
                    let mut h = Group::new(g.delimiter(), rebuild(g.stream()));
                    h.set_span(g.span());
                    h.into()
                }
            }
        })
        .collect()
}
