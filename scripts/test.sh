#!/usr/bin/env bash
# Every test: C++ unit tests (plain and under sanitizers), cargo tests
# (runtime, end to end, bridge round trip, compile-fail cases), the golden
# inputs built as crates, the build script's compiler choices, short fuzz runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export PATH="$HOME/.cargo/bin:$PATH"

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build/release
build/release/vakto_tests --gtest_brief=1

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVAKTO_SANITIZE=ON >/dev/null
ninja -C build/sanitize vakto_tests
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 build/sanitize/vakto_tests --gtest_brief=1

cargo test --workspace --frozen
bash scripts/golden_crates.sh
bash scripts/test_build.sh

bash scripts/fuzz.sh
echo "all tests passed"
