// A failure inside the core fails the macro with the core's message and
// leaves the compiler running: the later invocations are still reported.
vakto_derive::__vakto_fail!(internal);
vakto_derive::__vakto_fail!(std);
vakto_derive::__vakto_fail!(other);
