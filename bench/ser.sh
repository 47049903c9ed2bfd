#!/usr/bin/env bash
# Cost of the Serialize derive (or, with BENCH_DERIVE=Deserialize, of the
# Deserialize derive), inside the plug-in and inside the compiler.
#
# Generates a crate of N varied derives (bench/ser_gen.sh, or the
# struct-heavy bench/de_gen.sh; BENCH_GEN=de_enum_gen.sh for the enum-heavy
# one; default 3000) and measures:
#  (a) the plug-in alone: bench/derive_time.cpp, linked against the optimised
#      core, runs every derive of the crate through the bridge decoder, the
#      core and the encoder, and through the whole `extern "C"` entry;
#  (b) the compiler: nightly `-Z time-passes`, the `expand_crate` line, for
#      the crate with `vakto_derive::Serialize` against the same crate with
#      `ser_fixed::Serialize` (bench/ser_fixed), which returns a precomputed
#      expansion of the same size without looking at its input. Rounds
#      alternate between the two; medians are reported.
# The proc macros build in the dev profile, as a user's crate builds them
# (the C++ core is always optimised); BENCH_OPT=3 builds them optimised.
# bench/bridge.sh measures the bridge alone against a Rust echo.
#
# usage: bench/ser.sh [derives] [rounds]
set -euo pipefail

N=${1:-3000}
ROUNDS=${2:-3}
TRAIT=${BENCH_DERIVE:-Serialize}
case $TRAIT in
Serialize) GEN=ser_gen.sh ;;
Deserialize) GEN=de_gen.sh ;;
*) echo "BENCH_DERIVE is Serialize or Deserialize" >&2; exit 2 ;;
esac
# Another crate generator, such as the enum-heavy de_enum_gen.sh.
GEN=${BENCH_GEN:-$GEN}
HERE=$(cd "$(dirname "$0")" && pwd)
REPO=$(dirname "$HERE")
WORK=${BENCH_DIR:-${TMPDIR:-/tmp}/vakto-bench-$TRAIT-${GEN%.sh}}
TOOLCHAIN=${BENCH_TOOLCHAIN:-nightly}
BUILD=${BENCH_BUILD:-$REPO/build-bench}
export CARGO_TARGET_DIR="$WORK/target"
if [[ -n "${BENCH_OPT:-}" ]]; then
  export CARGO_PROFILE_DEV_BUILD_OVERRIDE_OPT_LEVEL=$BENCH_OPT
fi
CRATE=$WORK/crate
mkdir -p "$CRATE/src"

# (a) The plug-in alone.
cmake -S "$REPO" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$BUILD" vakto_core vakto-expand >/dev/null
"${CXX:-g++}" -std=c++20 -O2 -I "$REPO/vakto_derive/src" -I "$REPO/vakto_derive/platform" \
  "$HERE/derive_time.cpp" "$BUILD/libvakto_core.a" -o "$WORK/derive_time"
"$HERE/$GEN" "$N" "vakto_derive::$TRAIT" > "$WORK/derives.rs"
rm -rf "$WORK/ser_fixed"
cp -r "$HERE/ser_fixed" "$WORK/ser_fixed"
echo "== plug-in, $N $TRAIT derives"
"$WORK/derive_time" "$WORK/derives.rs" 5 --fixed "$WORK/ser_fixed/fixed.rs" --derive "$TRAIT"
start=$(date +%s.%N)
"$BUILD/vakto-expand" "$WORK/derives.rs" > /dev/null
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" -v n="$N" 'BEGIN { printf "vakto-expand over the file: %.3f s, %.1f us per derive (lexing, splitting and printing included)\n", e - s, (e - s) / n * 1e6 }'

# (b) The compiler.
cat > "$CRATE/Cargo.toml" <<TOML
[package]
name = "ser_bench"
version = "0.0.0"
edition = "2021"
publish = false

[dependencies]
vakto = { path = "$REPO/vakto" }
vakto_derive = { path = "$REPO/vakto_derive" }
ser_fixed = { path = "$WORK/ser_fixed" }

[workspace]
TOML

expand_time() {  # $1: derive path; prints seconds of expand_crate
  "$HERE/$GEN" "$N" "$1" > "$CRATE/src/lib.rs"
  local out
  out=$(cd "$CRATE" && cargo "+$TOOLCHAIN" rustc -q --lib -- -Z time-passes 2>&1) || true
  awk '$NF == "expand_crate" && !done { sub(";", "", $2); print $2; done = 1 }' <<< "$out" | grep . ||
    { echo "no expand_crate time for $1:" >&2; echo "$out" | tail -20 >&2; exit 1; }
}

median() { sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# Build the macros and dependencies once, outside the timings; the real
# crate must also compile clean, which checks the generated code.
"$HERE/$GEN" "$N" "vakto_derive::$TRAIT" > "$CRATE/src/lib.rs"
(cd "$CRATE" && cargo "+$TOOLCHAIN" build -q --lib)

declare -A times
derives=("ser_fixed::$TRAIT" "vakto_derive::$TRAIT")
for ((r = 0; r < ROUNDS; r++)); do
  for d in "${derives[@]}"; do
    times[$d]+="$(expand_time "$d") "
  done
done

echo "== compiler, $N $TRAIT derives, expand_crate"
declare -A med
for d in "${derives[@]}"; do
  med[$d]=$(tr ' ' '\n' <<< "${times[$d]}" | grep . | median)
  printf '%-26s median %8.3f s   (runs: %s)\n' "$d" "${med[$d]}" "${times[$d]}"
done
awk -v real="${med[vakto_derive::$TRAIT]}" -v fixed="${med[ser_fixed::$TRAIT]}" -v n="$N" 'BEGIN {
  printf "ratio vakto_derive/fixed %.2f; %.1f us per derive over the fixed output (proc macros at opt-level %s)\n",
    real / fixed, (real - fixed) / n * 1e6, ENVIRON["BENCH_OPT"] == "" ? 0 : ENVIRON["BENCH_OPT"] }'
