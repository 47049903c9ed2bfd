#!/usr/bin/env bash
# The main job: builds the expansion tool and shows what the derive makes of
# the example definitions.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build/release vakto-expand >/dev/null
build/release/vakto-expand examples/shapes.rs
