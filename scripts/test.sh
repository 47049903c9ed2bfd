#!/usr/bin/env bash
# Every test: C++ unit tests (plain and under sanitizers), cargo tests
# (runtime, end to end, bridge round trip, compile-fail cases), a short fuzz run.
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

if [ -f fuzz/fuzz_derive.cpp ]; then
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAKTO_FUZZ=ON >/dev/null
  ninja -C build/fuzz vakto_fuzz
  mkdir -p build/fuzz/corpus
  build/fuzz/vakto_fuzz -max_total_time="${VAKTO_FUZZ_SECONDS:-30}" -rss_limit_mb=4096 \
    build/fuzz/corpus fuzz/seeds 2>&1 | tail -3
fi
echo "all tests passed"
