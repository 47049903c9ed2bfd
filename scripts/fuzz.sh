#!/usr/bin/env bash
# Short runs of both fuzz targets (the derives on token streams, the
# plug-in's entry on raw bytes), seeded with realistic derive inputs: the
# seed tool's own definitions and every golden input item. Each corpus
# persists in build/fuzz; a finding leaves its input there and fails.
# VAKTO_FUZZ_SECONDS (default 30) is the time of both runs together.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${VAKTO_FUZZ_SECONDS:-30}"
first=$(( seconds / 2 > 0 ? seconds / 2 : 1 ))  # 0 would mean no limit
second=$(( seconds - first > 0 ? seconds - first : 1 ))

cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAKTO_FUZZ=ON >/dev/null
ninja -C build/fuzz vakto_fuzz vakto_fuzz_bridge vakto_fuzz_seeds
seeds=build/fuzz/seeds
rm -rf "$seeds"
mkdir -p "$seeds/derive" "$seeds/bridge" build/fuzz/corpus build/fuzz/corpus_bridge
build/fuzz/vakto_fuzz_seeds "$seeds/derive" "$seeds/bridge" $(ls tests/golden/*/*.rs | grep -v '\.expanded\.rs$')

# run TARGET SECONDS MAX_LEN DIR...: the first DIR is the corpus it grows.
# The length limit lets the largest seeds in (the bridge's are the encoded
# form, about half again as long); an input taking over 10 s is a finding.
run() {
  local target=$1 time=$2 max_len=$3
  shift 3
  local log=build/fuzz/$target.log
  if ! "build/fuzz/$target" -max_total_time="$time" -max_len="$max_len" -timeout=10 -rss_limit_mb=4096 \
      -artifact_prefix="build/fuzz/$target-" "$@" >"$log" 2>&1; then
    tail -40 "$log"
    echo "fuzz target $target failed; log in $log" >&2
    return 1
  fi
  tail -1 "$log"
}
run vakto_fuzz "$first" 16384 build/fuzz/corpus fuzz/seeds "$seeds/derive"
run vakto_fuzz_bridge "$second" 32768 build/fuzz/corpus_bridge "$seeds/bridge"
