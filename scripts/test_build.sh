#!/usr/bin/env bash
# The plug-in's build script with the compilers and variables that users
# set: a cross setup's host compiler, clang++ with libc++, compilers that
# are missing or are not one, and a compiler upgrade. Each case builds only
# vakto_derive, in a target directory of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
export PATH="$HOME/.cargo/bin:$PATH"
T=$PWD/target/test-build
rm -rf "$T"
mkdir -p "$T"
HOST=$(rustc -vV | sed -n 's/^host: //p')
HOST_U=${HOST//-/_}
OTHER=aarch64-unknown-linux-gnu
[[ $HOST == "$OTHER" ]] && OTHER=x86_64-unknown-linux-gnu
OTHER_U=${OTHER//-/_}
COMPILERS="a GCC-like C++20 compiler (g++, clang++)"
HOST_VARS="CXX_$HOST, HOST_CXX or CXX"

# Whatever the caller has set must not decide a case.
clean=()
for name in CXX CXXFLAGS AR; do
  for key in "${name}_$HOST" "${name}_$HOST_U" "HOST_$name" "TARGET_$name" "${name}_$OTHER" "${name}_$OTHER_U" "$name"; do
    clean+=(-u "$key")
  done
done

fails=0
bad() { echo "FAIL: $*" >&2; fails=$((fails + 1)); }

build() {  # $1: case (its target directory), then VAR=value and cargo's arguments; output in $T/$1.log
  local dir=$1 vars=() args=()
  shift
  for a; do
    if [[ $a == *=* ]]; then vars+=("$a"); else args+=("$a"); fi
  done
  env "${clean[@]}" "${vars[@]}" cargo build -q -p vakto_derive --frozen -j6 --target-dir "$T/$dir" "${args[@]}" > "$T/$dir.log" 2>&1
}

expect_error() {  # $1: case, $2: the message, then VAR=value ...
  local dir=$1 message=$2
  shift 2
  if build "$dir" "$@"; then
    bad "$dir: the build passed"
  elif ! grep -qF -- "error: $message" "$T/$dir.log"; then
    bad "$dir: no \"$message\" in:"
    tail -5 "$T/$dir.log" >&2
  elif grep -q 'panicked\|RUST_BACKTRACE' "$T/$dir.log"; then
    bad "$dir: a panic, not one error line:"
    cat "$T/$dir.log" >&2
  fi
}

# Each stops the build with one line that says what was tried and how to
# name another, before compiling anything; the host's variables come first.
expect_error missing "cannot run \`/nonexistent/c++\` (from CXX): No such file or directory (os error 2); set $HOST_VARS to $COMPILERS" \
  CXX=/nonexistent/c++
expect_error order-dash "cannot run \`/nonexistent/a\` (from CXX_$HOST)" \
  "CXX_$HOST=/nonexistent/a" "CXX_$HOST_U=/nonexistent/b" HOST_CXX=/nonexistent/c CXX=g++
expect_error order-underscore "cannot run \`/nonexistent/b\` (from CXX_$HOST_U)" \
  "CXX_$HOST_U=/nonexistent/b" HOST_CXX=/nonexistent/c CXX=g++
expect_error order-host "cannot run \`/nonexistent/c\` (from HOST_CXX)" HOST_CXX=/nonexistent/c CXX=g++
expect_error msvc "MSVC-style compilers such as \`cl\` (from CXX) are not supported; set $HOST_VARS to $COMPILERS" CXX=cl
expect_error no-version "the C++ compiler \`false\` (from CXX) failed on \`--version\` (exit status: 1): only GCC-like compilers are supported; set $HOST_VARS to $COMPILERS" \
  CXX=false
expect_error no-object "the C++ compiler \`true\` (from CXX) reported success but wrote no object" CXX=true
expect_error bad-flag "the C++ compiler \`g++\` (from CXX) failed on" CXX=g++ CXXFLAGS=-fno-such-flag
grep -q 'fno-such-flag' "$T/bad-flag.log" || bad "bad-flag: the compiler's diagnostics are not shown"

# No compiler on the path at all.
mkdir -p "$T/bare-bin"
for tool in cargo rustc; do ln -s "$(command -v $tool)" "$T/bare-bin/$tool"; done
for tool in cc ld as; do ln -s "$(command -v $tool)" "$T/bare-bin/$tool"; done
expect_error no-compiler "no C++ compiler found: tried \`c++\`, \`g++\` and \`clang++\`; install one, or set $HOST_VARS to $COMPILERS" \
  PATH="$T/bare-bin"

# A cross build: the target's tools and the generic variables name nothing
# that works, the host's (in each spelling) what does.
build cross --target "$OTHER" \
  CXX=/nonexistent/g++ CXXFLAGS=-fno-such-flag AR=/nonexistent/ar \
  "CXX_$OTHER=/nonexistent/target-g++" TARGET_CXX=/nonexistent/target-g++ "CXXFLAGS_$OTHER_U=-fno-such-flag" \
  "CXX_$HOST=g++" "CXXFLAGS_$HOST_U=-Wall" HOST_AR=ar ||
  { bad "cross: the build failed:"; tail -20 "$T/cross.log" >&2; }

# clang++ with libc++: the plug-in links libc++, and loads and runs in the
# compiler, a C++ exception of the core included.
if build libcxx CXX=clang++ CXXFLAGS=-stdlib=libc++; then
  plugin=$(ls "$T"/libcxx/debug/deps/libvakto_derive-*.so | head -1)
  needed=$(readelf -d "$plugin" | grep NEEDED || true)
  grep -q 'libc++\.so' <<< "$needed" || bad "libcxx: the plug-in does not link libc++: $needed"
  grep -q 'libstdc++' <<< "$needed" && bad "libcxx: the plug-in links libstdc++: $needed"
  fx=$T/libcxx-fixture
  mkdir -p "$fx/src"
  cat > "$fx/Cargo.toml" <<TOML
[package]
name = "libcxx_fixture"
version = "0.0.0"
edition = "2021"
publish = false

[dependencies]
vakto = { path = "$PWD/vakto" }
vakto_derive = { path = "$PWD/vakto_derive" }

[workspace]
TOML
  cat > "$fx/src/lib.rs" <<'RS'
#[derive(vakto_derive::Serialize, vakto_derive::Deserialize)]
#[vakto(rename_all = "camelCase")]
pub struct Point {
    pub x_pos: i32,
    pub label: Option<String>,
}
RS
  check_fixture() { (cd "$fx" && env "${clean[@]}" CXX=clang++ CXXFLAGS=-stdlib=libc++ cargo check -q --offline -j6 --target-dir "$T/libcxx") > "$T/libcxx-fixture.log" 2>&1; }
  check_fixture || { bad "libcxx: the fixture does not build:"; tail -20 "$T/libcxx-fixture.log" >&2; }
  cat >> "$fx/src/lib.rs" <<'RS'
#[derive(vakto_derive::Deserialize)]
#[vakto(default)]
pub struct Sized<const N: usize> {
    pub a: u8,
}
RS
  if check_fixture; then
    bad "libcxx: a derive the core refuses passed"
  elif ! grep -q 'Vakto does not support const generics yet' "$T/libcxx-fixture.log"; then
    bad "libcxx: the core's error did not reach the compiler:"
    tail -20 "$T/libcxx-fixture.log" >&2
  fi
else
  bad "libcxx: the build failed:"
  tail -20 "$T/libcxx.log" >&2
fi

# A compiler whose version changes: every object is rebuilt, though none
# is older than its sources. In between, builds that rerun the script for
# another reason reuse every object, and the archiver's failures are
# reported as the compiler's are.
cxx=$(command -v g++ || command -v c++)
cat > "$T/versioned-c++" <<SH
#!/bin/sh
for arg; do
  case \$arg in
  --version) cat "$T/version"; exit 0 ;;
  -c) echo "\$*" >> "$T/compiles" ;;
  esac
done
exec "$cxx" "\$@"
SH
chmod +x "$T/versioned-c++"
echo "versioned c++ 1.0" > "$T/version"
: > "$T/compiles"
compiles() { wc -l < "$T/compiles"; }
V="CXX=$T/versioned-c++"
if build upgrade "$V"; then
  first=$(compiles)
  ((first > 0)) || bad "upgrade: nothing was compiled"
  expect_error upgrade "cannot run \`/nonexistent/ar\` (from AR): No such file or directory (os error 2); set AR_$HOST, HOST_AR or AR to an archiver such as \`ar\`" \
    "$V" AR=/nonexistent/ar
  expect_error upgrade "the archiver \`false\` (from AR) failed (exit status: 1); set AR_$HOST, HOST_AR or AR to an archiver such as \`ar\`" \
    "$V" AR=false
  build upgrade "$V" HOST_AR=ar || bad "upgrade: the rebuild failed"
  (($(compiles) == first)) || bad "upgrade: objects compiled again with the same compiler: $((first)) then $(compiles)"
  echo "versioned c++ 2.0" > "$T/version"
  build upgrade "$V" "AR_$HOST=ar" || bad "upgrade: the build after the upgrade failed"
  (($(compiles) == 2 * first)) || bad "upgrade: after a new version, $(($(compiles) - first)) of $first objects compiled again"
else
  bad "upgrade: the build failed:"
  tail -20 "$T/upgrade.log" >&2
fi

if ((fails)); then
  echo "build script tests: $fails failed" >&2
  exit 1
fi
echo "build script tests passed"
