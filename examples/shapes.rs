// Definitions to show the derive on: `vakto-expand examples/shapes.rs`.

/// A point on a map.
#[derive(Serialize, Deserialize)]
#[vakto(rename_all = "camelCase")]
pub struct Point {
    pub x_coord: f64,
    pub y_coord: f64,
    #[vakto(skip_serializing_if = "Option::is_none")]
    pub label: Option<String>,
}

#[derive(Serialize)]
#[vakto(tag = "type")]
pub enum Shape {
    Circle { center: Point, radius: f64 },
    Polygon { points: Vec<Point> },
}

#[derive(Serialize)]
pub struct Layer<'a, T> {
    pub name: &'a str,
    #[vakto(flatten)]
    pub style: T,
}
