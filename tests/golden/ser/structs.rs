struct P {
    x: i32,
    #[vakto(skip_serializing)]
    y: i32,
    #[vakto(skip_serializing_if = "is_zero")]
    z: i32,
}
// ---
struct AllSkipped {
    #[vakto(skip_serializing)]
    a: u8,
}
// ---
#[vakto(tag = "type")]
struct Tagged {
    #[vakto(skip_serializing)]
    a: u8,
}
// ---
struct T(i32, #[vakto(skip_serializing)] i32, String);
// ---
struct Flat {
    a: u8,
    #[vakto(skip_serializing_if = "is_zero")]
    z: i32,
    #[vakto(flatten)]
    extra: Map,
}
// ---
#[repr(packed)]
struct Packed {
    a: u32,
    b: u8,
}
// ---
#[repr(packed)]
#[vakto(remote = "Other")]
struct PackedRemote {
    field: u32,
}
// ---
#[vakto(remote = "Other")]
struct Getter {
    #[vakto(getter = "Other::get_x")]
    x: i32,
}
// ---
struct N(#[vakto(skip_serializing)] i32);
// ---
#[vakto(transparent)]
#[repr(packed)]
struct TransparentPacked {
    field: u32,
}
// ---
#[vakto(transparent, remote = "Other")]
struct TransparentRemote {
    #[vakto(serialize_with = "ser_field")]
    field: u32,
}
// ---
#[derive(Clone)]
#[vakto(into = "U")]
struct Into;
// ---
#[vakto(rename = "Q")]
struct Renamed;
