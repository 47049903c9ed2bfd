#!/usr/bin/env bash
# The main job: builds the example crate, whose types use the derive, and
# prints the messages it serializes as JSON.
set -euo pipefail
cd "$(dirname "$0")/.."
export PATH="$HOME/.cargo/bin:$PATH"
command -v cargo >/dev/null || { echo "cargo not found: install Rust (stable) into ~/.cargo/bin" >&2; exit 1; }
# The plug-in compiles its C++ core in its build script.
command -v "${CXX:-g++}" >/dev/null || bash scripts/setup.sh
cargo run -q -p showcase
echo "expansion of examples/shapes.rs: cmake -S . -B build/release -G Ninja && ninja -C build/release vakto-expand && build/release/vakto-expand examples/shapes.rs"
