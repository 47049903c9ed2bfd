#!/usr/bin/env bash
# What the derive costs a user: expansion time per derive against a floor and
# a syn-based peer, and the cold build against the same peer.
#
# Expansion: two corpora of N derives of the same types (bench/corpus.sh),
# one deriving Serialize and one Deserialize, and an enum-heavy Deserialize
# corpus (bench/enum_corpus.sh), each compiled with nightly
# `-Z time-passes -Z no-analysis` (the `expand_crate` line) through four
# derives:
#   nothing  floor::Nothing, returns nothing: subtracted from the others;
#   floor    floor::{Serialize,Deserialize}: the plug-in's expansion of the
#            same type, precomputed with vakto-expand when this script runs,
#            through one `TokenStream::from_str` (bench/floor);
#   syn      syn_peer::*: parses `DeriveInput`, reads every vakto attribute
#            and returns the same precomputed text (bench/syn_peer, over
#            Debian's syn 1, quote and proc-macro2);
#   vakto    vakto_derive;
#   before   with BENCH_BEFORE set: vakto_derive of that checkout, renamed
#            `vakto_derive_before`, so that a change is judged in one run.
# All builds run once per round, interleaved; each figure is the
# median over rounds of the paired difference to `nothing` in the same
# round, in µs per derive, and each ratio the median of the paired ratios.
# The proc macros build in the dev profile (opt-level 0), as a user's crate
# builds them. Every variant of both corpora is type-checked once first, so
# the precomputed text is known to be right.
#
# Cold build: a tiny crate (12 types of each corpus) depending on `vakto` and
# `vakto_derive`, against the same crate depending on `vakto` and syn_peer
# (both built without incremental compilation, as registry dependencies are),
# built with `cargo build --offline` (stable, dev profile) in a fresh target
# directory per build, `-j 2` pinned to 2 cores and `-j 8` pinned to 8 with
# taskset, A and B alternating, which one first alternating by round; with
# BENCH_BEFORE, a third crate C on the checkout named there.
#
# Installs the Debian packages of syn, quote and proc-macro2 if missing. On
# a shared machine figures drift: compare runs of one call, not across calls.
#
# usage: bench/cost.sh [derives=2000] [rounds=19] [cold-rounds=15]
#   BENCH_DIR (work directory), BENCH_BUILD (CMake build of the core),
#   BENCH_CPUS_2 / BENCH_CPUS_8 (taskset lists, default 0,1 and 0-7),
#   BENCH_BEFORE (a checkout of this repository to compare against),
#   BENCH_PARTS ("expansion cold" by default; either alone runs only that)
set -euo pipefail

N=${1:-2000}
ROUNDS=${2:-19}
COLD_ROUNDS=${3:-15}
HERE=$(cd "$(dirname "$0")" && pwd)
REPO=$(dirname "$HERE")
WORK=${BENCH_DIR:-${TMPDIR:-/tmp}/vakto-cost-bench}
BUILD=${BENCH_BUILD:-$REPO/build-bench}
CPUS_2=${BENCH_CPUS_2:-0,1}
CPUS_8=${BENCH_CPUS_8:-0-7}
REGISTRY=/usr/share/cargo/registry
BEFORE=${BENCH_BEFORE:-}
PARTS=${BENCH_PARTS:-expansion cold}
# Debian's proc-macro2 turns on unstable features that today's nightly no
# longer has when it sees a nightly compiler, unless they are not allowed.
NIGHTLY_FLAGS=-Zallow-features=

missing=()
for p in librust-syn-dev librust-quote-dev librust-proc-macro2-dev; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=$([[ $EUID -eq 0 ]] || echo sudo)
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

echo "== $(date -u '+%F %T') UTC, $(nproc) cores, load:$(uptime | sed 's/.*load average://')"
mkdir -p "$WORK"

# The derive of the other checkout under a name of its own, beside this one.
if [[ -n $BEFORE ]]; then
  echo "== before: $BEFORE ($(git -C "$BEFORE" log -1 --format='%h %s' | cut -c1-70))"
  rm -rf "$WORK/before" && mkdir -p "$WORK/before"
  cp -r "$BEFORE/vakto_derive" "$WORK/before/vakto_derive"
  sed -i 's/^name = "vakto_derive"/name = "vakto_derive_before"/' "$WORK/before/vakto_derive/Cargo.toml"
fi

# The expansion tool, and the warm-loop timer over the core as the plug-in
# builds it (its bundles and optimisation levels, from its build script).
cmake -S "$REPO" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$BUILD" -j 6 vakto-expand >/dev/null
(cd "$REPO" && CARGO_TARGET_DIR=$WORK/core-target cargo +stable build -q -p vakto_derive)
core_archive=$(ls -t "$WORK"/core-target/debug/build/vakto_derive-*/out/libvakto_core.a | head -1)
"${CXX:-g++}" -std=c++20 -O2 -I "$REPO/vakto_derive/src" -I "$REPO/vakto_derive/platform" \
  "$HERE/derive_time.cpp" "$REPO/vakto_derive/platform/tokens/str_ostream.cpp" "$core_archive" -o "$WORK/derive_time"

# A crate whose crates.io dependencies resolve offline to Debian's sources.
offline_crate() {  # $1: directory
  mkdir -p "$1/src" "$1/.cargo"
  cat > "$1/.cargo/config.toml" <<TOML
[source.crates-io]
replace-with = "debian"

[source.debian]
directory = "$REGISTRY"
TOML
}

# Appends the expansions of a corpus to TEXT, prints "name offset length".
# vakto-expand prints the items in file order, each under a `// Trait` line.
table_entries() {  # $1: corpus, $2: its vakto-expand output, $3: TEXT
  LC_ALL=C awk -v text="$3" -v base="$(stat -c %s "$3")" '
    function flush() { if (k) { printf "%s", body >> text; print names[k], base, length(body); base += length(body) } }
    FNR == NR { if (match($0, /^pub (struct|enum) [A-Za-z_][A-Za-z0-9_]*/)) { split(substr($0, RSTART, RLENGTH), w, " "); names[++n] = w[3] } next }
    /^\/\/ (Serialize|Deserialize)$/ { flush(); k++; body = ""; next }
    { body = body $0 "\n" }
    END { flush(); if (k != n) { print "table: " n " types but " k " expansions in " FILENAME > "/dev/stderr"; exit 1 } }
  ' "$1" "$2"
}

# Copies the derive crate bench/$1 to $2 with the precomputed expansions of
# the Serialize corpus $3 and the Deserialize corpora $4 (and $5).
precomputed_crate() {
  local dir=$2/$1
  rm -rf "$dir"
  cp -r "$HERE/$1" "$dir"
  rm -rf "$dir/target" "$dir/Cargo.lock"
  : > "$dir/expansions.txt"
  {
    echo "// Written by bench/cost.sh: (type name, offset, length) in expansions.txt, sorted by name."
    echo 'const TEXT: &str = include_str!(concat!(env!("CARGO_MANIFEST_DIR"), "/expansions.txt"));'
    local trait corpus corpora
    for trait in SERIALIZE DESERIALIZE; do
      corpora=$([[ $trait == SERIALIZE ]] && echo "$3" || echo "$4 ${5:-}")
      echo "static $trait: &[(&str, usize, usize)] = &["
      for corpus in $corpora; do
        "$BUILD/vakto-expand" "$corpus" > "$corpus.expanded"
        table_entries "$corpus" "$corpus.expanded" "$dir/expansions.txt"
      done | LC_ALL=C sort -k1,1 | awk '{ printf "    (\"%s\", %s, %s),\n", $1, $2, $3 }'
      echo "];"
    done
    cat <<'RS'
fn expansion(table: &[(&str, usize, usize)], name: &str) -> &'static str {
    match table.binary_search_by(|e| e.0.cmp(name)) {
        Ok(i) => &TEXT[table[i].1..table[i].1 + table[i].2],
        Err(_) => panic!("no precomputed expansion of {}", name),
    }
}
RS
  } > "$dir/table.rs"
}

median() { sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
spread() { sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.2f..%.2f", lo, hi }'; }

paired() {  # $1: awk expression over arrays a, b, c (seconds of the round); prints one value per round
  awk -v n="$((N + 1))" -v a="$2" -v b="$3" -v c="${4:-}" 'BEGIN {
    k = split(a, A, " "); split(b, B, " "); split(c, C, " ")
    for (i = 1; i <= k; i++) print '"$1"' }'
}

# ---- expansion ----
if [[ " $PARTS " == *" expansion "* ]]; then
EX=$WORK/expand
offline_crate "$EX/crate"
"$HERE/corpus.sh" "$N" ser vakto_derive > "$EX/ser.rs"
"$HERE/corpus.sh" "$N" de vakto_derive > "$EX/de.rs"
"$HERE/enum_corpus.sh" "$N" vakto_derive > "$EX/enums.rs"
precomputed_crate floor "$EX" "$EX/ser.rs" "$EX/de.rs" "$EX/enums.rs"
precomputed_crate syn_peer "$EX" "$EX/ser.rs" "$EX/de.rs" "$EX/enums.rs"
before_dep=
[[ -n $BEFORE ]] && before_dep="vakto_derive_before = { path = \"$WORK/before/vakto_derive\" }"
cat > "$EX/crate/Cargo.toml" <<TOML
[package]
name = "expand_bench"
version = "0.0.0"
edition = "2021"
publish = false

[dependencies]
vakto = { path = "$REPO/vakto" }
vakto_derive = { path = "$REPO/vakto_derive" }
floor = { path = "$EX/floor" }
syn_peer = { path = "$EX/syn_peer" }
$before_dep

[workspace]
TOML

MODES=(ser de enums)
trait_of() { [[ $1 == ser ]] && echo Serialize || echo Deserialize; }
title_of() { case $1 in ser) echo Serialize ;; de) echo Deserialize ;; enums) echo "Deserialize, enum-heavy" ;; esac; }

for mode in "${MODES[@]}"; do
  echo "== the plug-in alone, $(title_of "$mode") corpus, warm loop outside the compiler"
  "$WORK/derive_time" "$EX/$mode.rs" 5 --derive "$(trait_of "$mode")"
done

corpus() {  # $1: ser|de|enums, $2: derive prefix
  if [[ $1 == enums ]]; then "$HERE/enum_corpus.sh" "$N" "$2"; else "$HERE/corpus.sh" "$N" "$1" "$2"; fi
}

variant_source() {  # $1: ser|de|enums, $2: nothing|floor|syn|vakto
  case $2 in
  nothing) corpus "$1" floor | sed -E 's/floor::(Serialize|Deserialize)/floor::Nothing/' ;;
  floor) corpus "$1" floor ;;
  syn) corpus "$1" syn_peer ;;
  vakto) corpus "$1" vakto_derive ;;
  before) corpus "$1" vakto_derive_before ;;
  esac > "$EX/crate/src/lib.rs"
}

expand_time() {  # $1: ser|de|enums, $2: variant; prints seconds of expand_crate
  variant_source "$1" "$2"
  local out
  out=$(cd "$EX/crate" && RUSTFLAGS=$NIGHTLY_FLAGS CARGO_TARGET_DIR=$EX/target cargo +nightly rustc -q --offline --lib -- -Z time-passes -Z no-analysis 2>&1) || true
  awk '$NF == "expand_crate" && !done { sub(";", "", $2); print $2; done = 1 }' <<< "$out" | grep . ||
    { echo "no expand_crate time for $1 $2:" >&2; echo "$out" | tail -20 >&2; exit 1; }
}

# Builds the macros and dependencies outside the timings, and checks that
# every variant that returns code returns code that compiles.
for mode in "${MODES[@]}"; do
  for v in floor syn vakto ${BEFORE:+before}; do
    variant_source "$mode" "$v"
    (cd "$EX/crate" && RUSTFLAGS=$NIGHTLY_FLAGS CARGO_TARGET_DIR=$EX/target cargo +nightly check -q --offline --lib) ||
      { echo "the $mode corpus does not compile through $v" >&2; exit 1; }
  done
done

declare -A t
variants=(nothing floor syn vakto ${BEFORE:+before})
for ((r = 0; r < ROUNDS; r++)); do
  for mode in "${MODES[@]}"; do
    for v in "${variants[@]}"; do
      t[$mode.$v]+="$(expand_time "$mode" "$v") "
    done
  done
  printf '\r   expansion round %d/%d' $((r + 1)) "$ROUNDS" >&2
done
echo >&2

ratio_line() {  # $1: mode, $2: variant, $3: its base; prints their median paired ratio over nothing
  local ratios
  ratios=$(paired '(B[i] - C[i] > 0) ? (A[i] - C[i]) / (B[i] - C[i]) : 0' "${t[$1.$2]}" "${t[$1.$3]}" "${t[$1.nothing]}")
  printf '  %-11s %.2f   (paired ratios %s)\n' "$2/$3" "$(median <<< "$ratios")" "$(spread <<< "$ratios")"
}
for mode in "${MODES[@]}"; do
  trait=$(trait_of "$mode")
  z=${t[$mode.nothing]}
  echo "== expansion, $(title_of "$mode") corpus: $((N + 1)) derives, $ROUNDS rounds, µs per derive over nothing (median of paired differences; nothing: median $(tr ' ' '\n' <<< "$z" | grep . | median) s)"
  for v in floor syn vakto ${BEFORE:+before}; do
    us=$(paired '(A[i] - B[i]) / n * 1e6' "${t[$mode.$v]}" "$z" | median)
    printf '  %-6s %8.1f µs   (expand_crate s: %s)\n' "$v" "$us" "${t[$mode.$v]}"
  done
  for base in floor syn; do ratio_line "$mode" vakto "$base"; done
  if [[ -n $BEFORE ]]; then
    for base in floor syn; do ratio_line "$mode" before "$base"; done
    ratio_line "$mode" vakto before
  fi
  if ! grep -q '[^[:space:]]' <(grep -v '^// ' "$EX/$mode.rs.expanded"); then
    echo "  note: vakto_derive generates no $trait code yet; these figures are of empty outputs"
  fi
done

fi

# ---- cold build ----
[[ " $PARTS " == *" cold "* ]] || exit 0
CO=$WORK/cold
mkdir -p "$CO"
"$HERE/corpus.sh" 12 ser vakto_derive > "$CO/ser.rs"
"$HERE/corpus.sh" 12 de vakto_derive > "$CO/de.rs"
precomputed_crate syn_peer "$CO" "$CO/ser.rs" "$CO/de.rs"
sides=(a b ${BEFORE:+c})
for side in "${sides[@]}"; do
  offline_crate "$CO/$side"
  case $side in
  a) prefix=vakto_derive dep="vakto_derive = { path = \"$REPO/vakto_derive\" }" ;;
  b) prefix=syn_peer dep="syn_peer = { path = \"$CO/syn_peer\" }" ;;
  c) prefix=vakto_derive_before dep="vakto_derive_before = { path = \"$WORK/before/vakto_derive\" }" ;;
  esac
  cat > "$CO/$side/Cargo.toml" <<TOML
[package]
name = "cold_$side"
version = "0.0.0"
edition = "2021"
publish = false

[dependencies]
vakto = { path = "$REPO/vakto" }
$dep

# As from a registry: cargo compiles path dependencies incrementally, a
# user's registry dependencies never.
[profile.dev.package.vakto]
incremental = false
[profile.dev.package.$prefix]
incremental = false

[workspace]
TOML
  echo 'pub mod ser; pub mod de;' > "$CO/$side/src/lib.rs"
  "$HERE/corpus.sh" 12 ser "$prefix" > "$CO/$side/src/ser.rs"
  "$HERE/corpus.sh" 12 de "$prefix" > "$CO/$side/src/de.rs"
done

cold_time() {  # $1: a|b|c, $2: jobs, $3: cpus; prints wall seconds of a clean build
  rm -rf "$CO/target-$1"
  local start end
  start=$(date +%s.%N)
  (cd "$CO/$1" && CARGO_TARGET_DIR=$CO/target-$1 taskset -c "$3" cargo +stable build -q --offline -j "$2") >&2 ||
    { echo "cold build of $1 failed" >&2; exit 1; }
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", e - s }'
}

# One untimed build each, which also writes the lock files.
for side in "${sides[@]}"; do cold_time "$side" 8 "$CPUS_8" >/dev/null; done
declare -A c
for ((r = 0; r < COLD_ROUNDS; r++)); do
  order=("${sides[@]}")
  ((r % 2)) && order=($(printf '%s\n' "${sides[@]}" | tac))
  for jobs in 2 8; do
    cpus=$([[ $jobs == 2 ]] && echo "$CPUS_2" || echo "$CPUS_8")
    for side in "${order[@]}"; do
      c[$side.$jobs]+="$(cold_time "$side" "$jobs" "$cpus") "
    done
  done
  printf '\r   cold build round %d/%d' $((r + 1)) "$COLD_ROUNDS" >&2
done
echo >&2
echo "== cold build, $COLD_ROUNDS rounds, wall seconds (median), A = vakto + vakto_derive, B = vakto + syn_peer${BEFORE:+, C = vakto + the derive before}"
for jobs in 2 8; do
  cpus=$([[ $jobs == 2 ]] && echo "$CPUS_2" || echo "$CPUS_8")
  ratios=$(paired 'A[i] / B[i]' "${c[a.$jobs]}" "${c[b.$jobs]}")
  printf '  -j %s on cpus %-5s A %6.2f s   B %6.2f s   A/B %.2f (paired ratios %s)\n' "$jobs" "$cpus" \
    "$(tr ' ' '\n' <<< "${c[a.$jobs]}" | grep . | median)" "$(tr ' ' '\n' <<< "${c[b.$jobs]}" | grep . | median)" \
    "$(median <<< "$ratios")" "$(spread <<< "$ratios")"
  echo "     A: ${c[a.$jobs]}"
  echo "     B: ${c[b.$jobs]}"
  if [[ -n $BEFORE ]]; then
    ratios=$(paired 'A[i] / B[i]' "${c[c.$jobs]}" "${c[b.$jobs]}")
    printf '     C %6.2f s   C/B %.2f (paired ratios %s)' "$(tr ' ' '\n' <<< "${c[c.$jobs]}" | grep . | median)" \
      "$(median <<< "$ratios")" "$(spread <<< "$ratios")"
    ratios=$(paired 'A[i] / B[i]' "${c[a.$jobs]}" "${c[c.$jobs]}")
    printf '   A/C %.2f (paired ratios %s)\n' "$(median <<< "$ratios")" "$(spread <<< "$ratios")"
    echo "     C: ${c[c.$jobs]}"
  fi
done
echo "== done $(date -u '+%T') UTC, load:$(uptime | sed 's/.*load average://')"
