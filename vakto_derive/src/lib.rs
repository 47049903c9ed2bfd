//! `Serialize` and `Deserialize` derives for vakto.
//!
//! All decisions are made by the C++ core; this crate only moves tokens
//! across one `extern "C"` call and back. The byte format is described in
//! `platform/bridge/codec.h`: input records carry implicit span ids (the
//! n-th token tree is span n of the table kept here), output records carry
//! explicit ids into that table, 0 being the call site; runs of call-site
//! trees come as text, parsed with one `from_str` each, which costs far
//! less than building them token by token. The core allocates the output
//! and we hand it back to `vakto_derive_free`.
//!
//! This code runs at the user's optimisation level, often 0, so it avoids
//! allocating per token and never recurses over the input.

extern crate proc_macro;

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};
use std::fmt::Write;

#[repr(C)]
struct OutBuf {
    ptr: *const u8,
    len: usize,
    owner: *mut std::ffi::c_void,
}

extern "C" {
    fn vakto_derive_expand(entry: u32, input: *const u8, len: usize, out: *mut OutBuf) -> u32;
    fn vakto_derive_free(owner: *mut std::ffi::c_void);
}

const SERIALIZE: u32 = 0;
const DESERIALIZE: u32 = 1;
#[cfg(feature = "echo")]
const ECHO: u32 = 2;
#[cfg(feature = "echo")]
const ECHO_DERIVE: u32 = 3;
#[cfg(feature = "echo")]
const FAIL: u32 = 4;

const IDENT: u8 = 1;
const RAW_IDENT: u8 = 2;
const PUNCT: u8 = 3;
const JOINT: u8 = 4;
const LITERAL: u8 = 5;
const GROUP: u8 = 6;
const CLOSE: u8 = 10;
const TEXT: u8 = 11;

#[proc_macro_derive(Serialize, attributes(vakto))]
pub fn derive_serialize(input: TokenStream) -> TokenStream {
    expand(SERIALIZE, input)
}

#[proc_macro_derive(Deserialize, attributes(vakto))]
pub fn derive_deserialize(input: TokenStream) -> TokenStream {
    expand(DESERIALIZE, input)
}

/// The input back, after a trip through the core.
#[cfg(feature = "echo")]
#[doc(hidden)]
#[proc_macro]
pub fn __vakto_echo(input: TokenStream) -> TokenStream {
    expand(ECHO, input)
}

/// The derive input back inside `const _: () = { ... };`.
#[cfg(feature = "echo")]
#[doc(hidden)]
#[proc_macro_derive(__VaktoEcho)]
pub fn derive_vakto_echo(input: TokenStream) -> TokenStream {
    expand(ECHO_DERIVE, input)
}

/// The compiler's debug rendering of the input after a trip through the
/// core, as a string literal: kinds, texts, spacings, delimiters, spans.
#[cfg(feature = "echo")]
#[doc(hidden)]
#[proc_macro]
pub fn __vakto_echo_debug(input: TokenStream) -> TokenStream {
    TokenTree::Literal(Literal::string(&format!("{:?}", expand(ECHO, input)))).into()
}

/// The same rendering of the input itself, to compare with.
#[cfg(feature = "echo")]
#[doc(hidden)]
#[proc_macro]
pub fn __vakto_debug(input: TokenStream) -> TokenStream {
    TokenTree::Literal(Literal::string(&format!("{input:?}"))).into()
}

/// A failure of the core, as a derive's would be reported; the first
/// identifier picks what the core throws (`internal`, `std`, anything).
#[cfg(feature = "echo")]
#[doc(hidden)]
#[proc_macro]
pub fn __vakto_fail(input: TokenStream) -> TokenStream {
    expand(FAIL, input)
}

/// Reads its integer literals as the bytes of a successful derive's output,
/// with its own token trees as the span table (id n is the n-th literal):
/// output the core should never produce, made without the core.
#[cfg(feature = "echo")]
#[doc(hidden)]
#[proc_macro]
pub fn __vakto_output(input: TokenStream) -> TokenStream {
    let mut spans = vec![Span::call_site()];
    let mut bytes = Vec::new();
    for tree in input {
        spans.push(tree.span());
        match tree.to_string().parse::<u8>() {
            Ok(b) => bytes.push(b),
            Err(_) => panic!("__vakto_output: `{}` is not a byte value", tree),
        }
    }
    read_output(0, &bytes, &spans, true).unwrap_or_else(|message| panic!("{}", message))
}

/// Lets `write!` append text straight to the buffer.
struct Buf(Vec<u8>);

impl Write for Buf {
    fn write_str(&mut self, s: &str) -> std::fmt::Result {
        self.0.extend_from_slice(s.as_bytes());
        Ok(())
    }
}

impl Buf {
    /// A length-prefixed text; `display` writes it.
    fn text(&mut self, tag: u8, display: &dyn std::fmt::Display) -> usize {
        self.0.push(tag);
        let at = self.0.len();
        self.0.extend_from_slice(&[0; 4]);
        let _ = write!(self, "{display}");
        at
    }

    fn patch_len(&mut self, at: usize) {
        let n = (self.0.len() - at - 4) as u32;
        self.0[at..at + 4].copy_from_slice(&n.to_le_bytes());
    }
}

/// The core's output, handed back to it when dropped.
struct Output(OutBuf);

impl Output {
    fn bytes(&self) -> &[u8] {
        if self.0.ptr.is_null() {
            return &[];
        }
        // SAFETY: a non-null `ptr` points at `len` initialised bytes that the
        // core owns through `owner` and does not touch until
        // `vakto_derive_free`, which only `drop` calls; the slice borrows
        // `self`, so it cannot outlive that.
        unsafe { std::slice::from_raw_parts(self.0.ptr, self.0.len) }
    }
}

impl Drop for Output {
    fn drop(&mut self) {
        if !self.0.owner.is_null() {
            // SAFETY: `owner` came from `vakto_derive_expand` and is freed once:
            // this is the only place, and `Output` is dropped once.
            unsafe { vakto_derive_free(self.0.owner) };
        }
    }
}

fn expand(entry: u32, input: TokenStream) -> TokenStream {
    let mut buf = Buf(Vec::with_capacity(4096));
    let mut spans = Vec::with_capacity(512);
    spans.push(Span::call_site());
    flatten(input, &mut buf, &mut spans);

    let mut out = Output(OutBuf { ptr: std::ptr::null(), len: 0, owner: std::ptr::null_mut() });
    // SAFETY: `buf` is alive and unchanged during the call, which only reads
    // its `len` bytes; `out` is a valid, writable `OutBuf`. The core catches
    // every exception, so nothing unwinds into Rust.
    let status = unsafe { vakto_derive_expand(entry, buf.0.as_ptr(), buf.0.len(), &mut out.0) };
    drop(buf);
    let result = read_output(status, out.bytes(), &spans, entry == SERIALIZE || entry == DESERIALIZE);
    // Freed here, and on unwinding too if `rebuild` panics in `proc_macro`.
    drop(out);
    result.unwrap_or_else(|message| panic!("{}", message))
}

/// The tokens of the core's answer, or the message that fails the macro.
/// A derive always emits something, its impl or its errors: empty output
/// would leave the user with a missing trait far from the cause.
fn read_output(status: u32, bytes: &[u8], spans: &[Span], derive: bool) -> Result<TokenStream, String> {
    if status != 0 {
        return Err(match String::from_utf8_lossy(bytes) {
            m if m.is_empty() => "vakto_derive: the C++ core failed without a message".to_string(),
            m => m.into_owned(),
        });
    }
    if derive && bytes.is_empty() {
        return Err("vakto_derive: malformed output buffer: empty, but the derive succeeded".to_string());
    }
    rebuild(bytes, spans).map_err(|e| format!("vakto_derive: {e}"))
}

fn flatten(input: TokenStream, buf: &mut Buf, spans: &mut Vec<Span>) {
    let mut stack = vec![input.into_iter()];
    while let Some(iter) = stack.last_mut() {
        let Some(tree) = iter.next() else {
            stack.pop();
            if !stack.is_empty() {
                buf.0.push(CLOSE);
            }
            continue;
        };
        match tree {
            TokenTree::Ident(ident) => {
                spans.push(ident.span());
                let at = buf.text(IDENT, &ident);
                if buf.0[at + 4..].starts_with(b"r#") {
                    buf.0[at - 1] = RAW_IDENT;
                    buf.0.drain(at + 4..at + 6);
                }
                buf.patch_len(at);
            }
            TokenTree::Punct(punct) => {
                spans.push(punct.span());
                let tag = if punct.spacing() == Spacing::Joint { JOINT } else { PUNCT };
                buf.0.push(tag);
                buf.0.push(punct.as_char() as u8);
            }
            TokenTree::Literal(lit) => {
                spans.push(lit.span());
                let at = buf.text(LITERAL, &lit);
                buf.patch_len(at);
            }
            TokenTree::Group(group) => {
                spans.push(group.span());
                buf.0.push(GROUP + delimiter_code(group.delimiter()));
                stack.push(group.stream().into_iter());
            }
        }
    }
}

fn delimiter_code(d: Delimiter) -> u8 {
    match d {
        Delimiter::Parenthesis => 0,
        Delimiter::Brace => 1,
        Delimiter::Bracket => 2,
        Delimiter::None => 3,
    }
}

/// The little-endian `u32` at `at`, if the buffer holds one there.
fn read_u32(bytes: &[u8], at: usize) -> Option<usize> {
    let b = bytes.get(at..at + 4)?;
    Some(u32::from_le_bytes([b[0], b[1], b[2], b[3]]) as usize)
}

/// The length-prefixed UTF-8 text at `at`, and the position after it.
fn read_text(bytes: &[u8], at: usize) -> Result<(&str, usize), String> {
    let malformed = |at: usize| format!("malformed output buffer at byte {}", at);
    let len = read_u32(bytes, at).ok_or_else(|| malformed(at))?;
    let at = at + 4;
    if bytes.len() - at < len {
        return Err(malformed(at));
    }
    let text = std::str::from_utf8(&bytes[at..at + len]).map_err(|_| malformed(at))?;
    Ok((text, at + len))
}

/// Reads the core's output. An error names a malformed buffer; text the
/// compiler refuses (a bad identifier or literal) panics in `proc_macro`.
fn rebuild(bytes: &[u8], spans: &[Span]) -> Result<TokenStream, String> {
    // Each open group: its finished pieces, the trees not yet made into a
    // piece, delimiter and span. The outermost entry is the result.
    struct Open {
        pieces: Vec<TokenStream>,
        trees: Vec<TokenTree>,
        delim: Delimiter,
        span: Span,
    }
    impl Open {
        fn new(delim: Delimiter, span: Span) -> Open {
            Open { pieces: Vec::new(), trees: Vec::new(), delim, span }
        }
        fn flush(&mut self) {
            if !self.trees.is_empty() {
                let trees = std::mem::take(&mut self.trees);
                self.pieces.push(trees.into_iter().collect());
            }
        }
        fn finish(mut self) -> TokenStream {
            self.flush();
            if self.pieces.len() == 1 {
                self.pieces.pop().unwrap()
            } else {
                self.pieces.into_iter().collect()
            }
        }
    }
    let mut stack: Vec<Open> = Vec::with_capacity(16);
    stack.push(Open::new(Delimiter::None, Span::call_site()));
    let mut at = 0;
    let n = bytes.len();
    let malformed = |at: usize| format!("malformed output buffer at byte {at}");
    while at < n {
        let tag = bytes[at];
        at += 1;
        if tag == CLOSE {
            if stack.len() < 2 {
                return Err(malformed(at - 1));
            }
            let open = stack.pop().unwrap();
            let (delim, span) = (open.delim, open.span);
            let mut group = Group::new(delim, open.finish());
            group.set_span(span);
            stack.last_mut().unwrap().trees.push(TokenTree::Group(group));
            continue;
        }
        if tag == TEXT {
            let (text, next) = read_text(bytes, at)?;
            at = next;
            let parsed: TokenStream = match text.parse() {
                Ok(ts) => ts,
                Err(_) => return Err(format!("the core produced text that does not lex: `{text}`")),
            };
            let top = stack.last_mut().unwrap();
            top.flush();
            top.pieces.push(parsed);
            continue;
        }
        let id = read_u32(bytes, at).ok_or_else(|| malformed(at))?;
        let Some(&span) = spans.get(id) else {
            return Err(format!("{}: span id {id}, but the input has {} token trees", malformed(at - 1), spans.len() - 1));
        };
        at += 4;
        let tree = match tag {
            IDENT | RAW_IDENT | LITERAL => {
                let (text, next) = read_text(bytes, at)?;
                at = next;
                match tag {
                    IDENT => TokenTree::Ident(Ident::new(text, span)),
                    RAW_IDENT => TokenTree::Ident(Ident::new_raw(text, span)),
                    _ => {
                        let mut lit: Literal = match text.parse() {
                            Ok(lit) => lit,
                            Err(_) => return Err(format!("the core produced an invalid literal `{text}`")),
                        };
                        lit.set_span(span);
                        TokenTree::Literal(lit)
                    }
                }
            }
            PUNCT | JOINT => {
                if at >= n {
                    return Err(malformed(at));
                }
                let spacing = if tag == JOINT { Spacing::Joint } else { Spacing::Alone };
                let mut punct = Punct::new(bytes[at] as char, spacing);
                at += 1;
                punct.set_span(span);
                TokenTree::Punct(punct)
            }
            t if (GROUP..GROUP + 4).contains(&t) => {
                let delim = match t - GROUP {
                    0 => Delimiter::Parenthesis,
                    1 => Delimiter::Brace,
                    2 => Delimiter::Bracket,
                    _ => Delimiter::None,
                };
                stack.push(Open::new(delim, span));
                continue;
            }
            _ => return Err(malformed(at - 5)),
        };
        stack.last_mut().unwrap().trees.push(tree);
    }
    if stack.len() != 1 {
        return Err(malformed(n));
    }
    Ok(stack.pop().unwrap().finish())
}
