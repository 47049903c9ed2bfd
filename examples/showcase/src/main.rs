//! An order-tracking service's messages, written as JSON.

#![deny(warnings)]

use std::collections::BTreeMap;

use vakto_derive::Serialize;
use vakto_test::json;

/// Who placed the order.
#[derive(Serialize)]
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
    tags: Vec<&'static str>,
}

/// Audit data shared by every record.
#[derive(Serialize)]
struct Audit {
    created_at: &'static str,
    revision: u32,
}

#[derive(Serialize)]
#[vakto(rename_all = "snake_case")]
enum Status {
    Pending,
    Shipped,
    Delivered,
}

#[derive(Serialize)]
struct Line {
    sku: &'static str,
    quantity: u16,
    unit_price_cents: u64,
}

#[derive(Serialize)]
#[vakto(rename_all = "camelCase")]
struct Order {
    order_id: String,
    customer: Customer,
    status: Status,
    lines: Vec<Line>,
    /// The audit fields sit beside the order's own, not in an object of their own.
    #[vakto(flatten)]
    audit: Audit,
    #[vakto(skip_serializing_if = "BTreeMap::is_empty")]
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

fn main() {
    let order = Order {
        order_id: "ORD-1042".to_owned(),
        customer: Customer {
            customer_id: 7,
            display_name: "Ada L.".to_owned(),
            email_address: "ada@example.org".to_owned(),
            phone: None,
            tags: vec!["priority"],
        },
        status: Status::Shipped,
        lines: vec![
            Line { sku: "KB-01", quantity: 1, unit_price_cents: 8900 },
            Line { sku: "CAB-USB-C", quantity: 2, unit_price_cents: 1250 },
        ],
        audit: Audit { created_at: "2024-03-01T09:30:00Z", revision: 3 },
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
}
