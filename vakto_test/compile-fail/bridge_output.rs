// Output the core should never produce fails the macro as malformed rather
// than being read as something else. The bytes: 1 identifier, 5 literal,
// 6 group, 10 close, 11 text; a tag, then a u32 span id, then a u32
// length and the text; each invocation's trees are its span table.
vakto_derive::__vakto_output!();  // a derive that emits nothing
vakto_derive::__vakto_output!(1 11 0 0 0 1 0 0 0 120);  // one id past the last tree
vakto_derive::__vakto_output!(1 2 0 0 0 1 0 0 0 120 3 9 9 9 9 59);  // far past
vakto_derive::__vakto_output!(12 0 0 0 0);  // unknown tag
vakto_derive::__vakto_output!(10);  // close without a group
vakto_derive::__vakto_output!(6 0 0 0 0);  // group never closed
vakto_derive::__vakto_output!(11 9 0 0 0 97);  // text shorter than its length
vakto_derive::__vakto_output!(11 1 0 0 0 255);  // text not UTF-8
vakto_derive::__vakto_output!(5 0 0 0 0 1 0 0 0 97);  // `a` is no literal
vakto_derive::__vakto_output!(11 1 0 0 0 34);  // the compiler reports the lexer's error itself
vakto_derive::__vakto_output!(11 1 0 0 0 41);
