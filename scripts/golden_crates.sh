#!/usr/bin/env bash
# Compiles what the golden expansions only show as text: every definition of
# tests/golden/{ser,de}/NAME.rs becomes a module of a crate of its own, with
# the derive of its directory on it and the items it names taken from
# tests/golden/support/{ser,de}/NAME.rs; beside them the crates of
# tests/compile (user items named like generated ones, and so on). All must
# build and pass clippy's default lints with every warning denied.
#
# A definition whose expansion in NAME.expanded.rs is a compile error is left
# out: the golden test already shows it refused. A support file gives items
# that only one definition needs as `macro_rules! for_IDENT`, IDENT being the
# name of the definition's type; its module expands it, so that the items
# stand beside the definition and see its private fields.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/target/golden_crates"
export PATH="$HOME/.cargo/bin:$PATH"

rm -rf "$out/crates"
mkdir -p "$out/crates"
members=()

manifest() {  # NAME [LIB_PATH]
  {
    printf '[package]\nname = "%s"\nversion = "0.0.0"\nedition = "2021"\npublish = false\n\n' "$1"
    [ -z "${2:-}" ] || printf '[lib]\npath = "%s"\n\n' "$2"
    printf '[dependencies]\nvakto = { path = "%s/vakto" }\nvakto_derive = { path = "%s/vakto_derive" }\n' "$root" "$root"
  }
}

for dir in ser de; do
  derive=Serialize
  [ "$dir" = de ] && derive=Deserialize
  for input in "$root"/tests/golden/"$dir"/*.rs; do
    case "$input" in *.expanded.rs) continue ;; esac
    name="$(basename "$input" .rs)"
    crate="golden_${dir}_${name}"
    support="$root/tests/golden/support/$dir/$name.rs"
    [ -f "$support" ] || { echo "golden_crates: $support missing" >&2; exit 1; }
    mkdir -p "$out/crates/$crate/src"
    manifest "$crate" >"$out/crates/$crate/Cargo.toml"
    # The lines whose definition expands to a compile error.
    refused="$(awk '/^\/\/ == line [0-9]+$/ { n = $4; next } n && /^compile_error!/ { print n } { n = 0 }' \
      "${input%.rs}.expanded.rs")"
    {
      printf '#![deny(warnings, unused_results)]\n\n'
      cat "$support"
      awk -v derive="$derive" -v refused=" $(echo $refused) " -v src="tests/golden/$dir/$name.rs" \
          -v support="$(grep -o 'macro_rules! for_[A-Za-z0-9_]*' "$support" | sed 's/.* //' | tr '\n' ' ')" '
        function flush(   i, n, def, ident, lines, text) {
          if (chunk ~ /^[ \t\n]*$/ || index(refused, " " start " ")) { chunk = ""; return }
          n = split(chunk, lines, "\n")
          def = 0
          for (i = 1; i <= n && !def; i++)
            if (match(lines[i], /^(pub(\([^)]*\))? )?(struct|enum|union) [A-Za-z_][A-Za-z0-9_]*/)) def = i
          if (!def) { print src ":" start ": no type definition found" > "/dev/stderr"; exit 1 }
          ident = substr(lines[def], RSTART, RLENGTH); sub(/.* /, "", ident)
          # Public, so that its impls count as used.
          if (lines[def] !~ /^pub/) lines[def] = "pub " lines[def]
          text = ""
          for (i = 1; i < n; i++) text = text lines[i] "\n"
          printf "\n// %s:%d\n#[allow(non_snake_case)]\npub mod frag_%s {\n", src, start, ident
          printf "    #[allow(unused_imports)]\n    use super::*;\n"
          if (index(" " support " ", " for_" ident " ")) printf "    for_%s!();\n", ident
          # For the definition only (fields never read, a packed layout that
          # is the golden input'"'"'s point): the derive does not copy it.
          printf "    #[derive(vakto_derive::%s)]\n    #[allow(dead_code, clippy::repr_packed_without_abi)]\n%s}\n", derive, text
          chunk = ""
        }
        BEGIN { start = 1 }
        /^\/\/ ---/ { flush(); start = NR + 1; next }
        { chunk = chunk $0 "\n" }
        END { flush() }
      ' "$input"
    } >"$out/crates/$crate/src/lib.rs"
    members+=("crates/$crate")
  done
done

for fixture in "$root"/tests/compile/*.rs; do
  crate="compile_$(basename "$fixture" .rs)"
  mkdir -p "$out/crates/$crate"
  manifest "$crate" "$fixture" >"$out/crates/$crate/Cargo.toml"
  members+=("crates/$crate")
done

# Thousands of fields: the announced length must not nest with their number.
wide="$out/crates/compile_wide"
mkdir -p "$wide/src"
manifest compile_wide >"$wide/Cargo.toml"
{
  printf '#![deny(warnings, unused_results)]\n\nfn is_odd(v: &u8) -> bool {\n    v %% 2 == 1\n}\n\n'
  printf '#[derive(vakto_derive::Serialize)]\npub struct Wide {\n'
  for i in $(seq 0 9999); do
    [ $((i % 2)) -eq 0 ] || printf '    #[vakto(skip_serializing_if = "is_odd")]\n'
    printf '    pub f%d: u8,\n' "$i"
  done
  printf '}\n\n#[derive(vakto_derive::Serialize)]\npub enum WideVariants {\n    Struct {\n'
  for i in $(seq 0 5999); do
    [ $((i % 2)) -eq 0 ] || printf '        #[vakto(skip_serializing_if = "is_odd")]\n'
    printf '        f%d: u8,\n' "$i"
  done
  printf '    },\n    Tuple(\n'
  for i in $(seq 0 5999); do printf '        u8,\n'; done
  printf '    ),\n}\n'
} >"$wide/src/lib.rs"
members+=("crates/compile_wide")

{
  printf '# Generated by scripts/golden_crates.sh.\n[workspace]\nresolver = "2"\nmembers = [\n'
  printf '    "%s",\n' "${members[@]}"
  printf ']\n'
} >"$out/Cargo.toml"

cd "$out"
cargo build --offline --workspace --keep-going
cargo clippy --offline --workspace --keep-going -- -D warnings
echo "golden crates: ${#members[@]} built, clippy clean"
