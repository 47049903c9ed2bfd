#!/usr/bin/env bash
# Cost of the C++ bridge per derive, against the same output built in Rust.
#
# Generates a crate of N structs (default 2000), each with one derive, and
# compiles it with nightly `-Z time-passes`, interleaving three derives:
# `Nothing` (returns nothing), `RustEcho` (rebuilds the input in Rust) and
# the plug-in's hidden `__VaktoEcho` (the input through the C++ core and
# back). Prints the median `expand_crate` time of each and the per-derive
# cost over `Nothing`. The proc macros are built in the dev profile, as a
# user's crate builds them; BENCH_OPT=3 builds them optimised instead.
#
# usage: bench/bridge.sh [structs] [rounds]
set -euo pipefail

N=${1:-2000}
ROUNDS=${2:-5}
HERE=$(cd "$(dirname "$0")" && pwd)
REPO=$(dirname "$HERE")
WORK=${BENCH_DIR:-${TMPDIR:-/tmp}/vakto-bridge-bench}
TOOLCHAIN=${BENCH_TOOLCHAIN:-nightly}
export CARGO_TARGET_DIR="$WORK/target"
if [[ -n "${BENCH_OPT:-}" ]]; then
  export CARGO_PROFILE_DEV_BUILD_OVERRIDE_OPT_LEVEL=$BENCH_OPT
fi

mkdir -p "$WORK/src"
cat > "$WORK/Cargo.toml" <<TOML
[package]
name = "bridge_bench"
version = "0.0.0"
edition = "2021"
publish = false

[dependencies]
vakto_derive = { path = "$REPO/vakto_derive", features = ["echo"] }
rust_echo = { path = "$HERE/rust_echo" }

[workspace]
TOML

generate() {  # $1: derive path
  {
    echo '#![allow(dead_code)]'
    for ((i = 0; i < N; i++)); do
      cat <<RS
/// Item $i of the benchmark.
#[derive($1)]
pub struct S$i<'a, T: Clone + 'a> {
    pub id: u64,
    name: &'a str,
    r#type: Option<Vec<T>>,
    pair: (i32, [u8; 4]),
    neg: [i64; 1],
}
RS
    done
    echo 'pub const NEG: i64 = -1;'
  } > "$WORK/src/lib.rs"
}

expand_time() {  # $1: derive path; prints seconds of expand_crate
  generate "$1"
  local out
  out=$(cargo "+$TOOLCHAIN" rustc -q --lib -- -Z time-passes 2>&1)
  awk '$NF == "expand_crate" && !done { sub(";", "", $2); print $2; done = 1 }' <<< "$out" | grep . ||
    { echo "no expand_crate time for $1:" >&2; echo "$out" | tail -20 >&2; exit 1; }
}

median() { sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

cd "$WORK"
# Build the macros and the dependency graph once, outside the timings.
generate rust_echo::Nothing
cargo "+$TOOLCHAIN" build -q --lib

declare -A times
derives=(rust_echo::Nothing rust_echo::RustEcho vakto_derive::__VaktoEcho)
for ((r = 0; r < ROUNDS; r++)); do
  for d in "${derives[@]}"; do
    t=$(expand_time "$d")
    times[$d]+="$t "
  done
done

declare -A med
for d in "${derives[@]}"; do
  med[$d]=$(tr ' ' '\n' <<< "${times[$d]}" | grep . | median)
  printf '%-28s expand_crate median %8.3f s   (runs: %s)\n' "$d" "${med[$d]}" "${times[$d]}"
done
base=${med[rust_echo::Nothing]}
rust=$(awk -v a="${med[rust_echo::RustEcho]}" -v b="$base" -v n="$N" 'BEGIN { printf "%.1f", (a - b) / n * 1e6 }')
cxx=$(awk -v a="${med[vakto_derive::__VaktoEcho]}" -v b="$base" -v n="$N" 'BEGIN { printf "%.1f", (a - b) / n * 1e6 }')
ratio=$(awk -v a="$cxx" -v b="$rust" 'BEGIN { printf "%.2f", (b > 0) ? a / b : 0 }')
echo "per derive over Nothing: Rust echo $rust us, C++ echo $cxx us, ratio C++/Rust $ratio (N=$N, proc macros at opt-level ${BENCH_OPT:-0})"
