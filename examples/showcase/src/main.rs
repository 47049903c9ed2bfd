//! An order-tracking service's messages, written as JSON.

#![deny(warnings)]

use std::collections::BTreeMap;

use vakto_derive::{Deserialize, Serialize};
use vakto_test::json;

/// Who placed the order.
#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vakto(rename_all = "camelCase")]
struct Customer {
    customer_id: u64,
    display_name: String,
    #[vakto(rename = "email")]
    email_address: String,
    /// Not shown to the courier when the customer gave none.
    #[vakto(skip_serializing_if = "Option::is_none")]
    phone: Option<String>,
    #[vakto(skip_serializing_if = "Vec::is_empty")]
    #[vakto(default)]
    tags: Vec<String>,
}

/// Audit data shared by every record.
#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Audit {
    created_at: String,
    revision: u32,
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vakto(rename_all = "snake_case")]
enum Status {
    Pending,
    Shipped,
    Delivered,
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Line {
    sku: String,
    quantity: u16,
    unit_price_cents: u64,
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vakto(rename_all = "camelCase")]
struct Order {
    order_id: String,
    customer: Customer,
    status: Status,
    lines: Vec<Line>,
    /// The audit fields sit beside the order's own, not in an object of their own.
    #[vakto(flatten)]
    audit: Audit,
    #[vakto(skip_serializing_if = "BTreeMap::is_empty", default)]
    metadata: BTreeMap<String, String>,
}

/// Events on the tracking feed, told apart by their `type` field.
#[derive(Serialize)]
#[vakto(tag = "type", rename_all = "kebab-case")]
enum Event<'a> {
    OrderPlaced { order: &'a Order },
    LabelPrinted { carrier: &'static str, tracking_number: String },
    OutForDelivery { eta_minutes: u32 },
    Delivered,
}

/// How an order was paid: the method beside its details.
#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vakto(tag = "method", content = "details", rename_all = "snake_case")]
enum Payment {
    Card { last4: String, expiry: String },
    Voucher(String),
    Invoice,
}

/// A delivery address, as a form or as one free line.
#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vakto(untagged)]
enum Address {
    Structured { street: String, city: String },
    Line(String),
}

/// What the courier reports back, told apart by its `type` field.
#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vakto(tag = "type", rename_all = "kebab-case")]
enum Notice {
    Delayed { minutes: u32 },
    Failed { reason: String },
    Delivered,
}

/// Writes `value` as JSON, reads it back, and prints the text once the value
/// read equals the one written.
fn round_trip<T>(value: &T)
where
    T: vakto::Serialize + for<'de> vakto::Deserialize<'de> + PartialEq + std::fmt::Debug,
{
    let text = json::to_string(value).expect("serializes");
    let back: T = json::from_str(&text).unwrap_or_else(|e| panic!("cannot read back {text}: {e}"));
    assert_eq!(&back, value, "{text}");
    println!("read back equal: {text}");
}

fn main() {
    let order = Order {
        order_id: "ORD-1042".to_owned(),
        customer: Customer {
            customer_id: 7,
            display_name: "Ada L.".to_owned(),
            email_address: "ada@example.org".to_owned(),
            phone: None,
            tags: vec!["priority".to_owned()],
        },
        status: Status::Shipped,
        lines: vec![
            Line { sku: "KB-01".to_owned(), quantity: 1, unit_price_cents: 8900 },
            Line { sku: "CAB-USB-C".to_owned(), quantity: 2, unit_price_cents: 1250 },
        ],
        audit: Audit { created_at: "2024-03-01T09:30:00Z".to_owned(), revision: 3 },
        metadata: BTreeMap::from([("gift".to_owned(), "yes".to_owned())]),
    };
    let events = [
        Event::OrderPlaced { order: &order },
        Event::LabelPrinted { carrier: "Fastpost", tracking_number: "FP123456".to_owned() },
        Event::OutForDelivery { eta_minutes: 45 },
        Event::Delivered,
    ];
    for event in &events {
        match json::to_string(event) {
            Ok(text) => println!("{text}"),
            Err(e) => {
                eprintln!("cannot serialize: {e}");
                std::process::exit(1);
            }
        }
    }
    let status = [Status::Pending, Status::Delivered];
    println!("{}", json::to_string(&status).expect("statuses serialize"));

    // Read back as well: the order, and one value of each enum representation.
    round_trip(&order);
    round_trip(&Status::Delivered);
    round_trip(&Notice::Delayed { minutes: 20 });
    round_trip(&Notice::Delivered);
    round_trip(&Payment::Card { last4: "4242".to_owned(), expiry: "12/27".to_owned() });
    round_trip(&Payment::Invoice);
    round_trip(&Address::Structured { street: "1 Main St".to_owned(), city: "Springfield".to_owned() });
    round_trip(&Address::Line("PO Box 9".to_owned()));
}
