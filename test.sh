#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, then
# the AddressSanitizer/UndefinedBehaviorSanitizer and ThreadSanitizer builds.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

jobs=$(nproc)
status=0

# $1 build dir, $2 sanitizer (none|address|thread), $3 ctest label filter (empty = all)
run_suite() {
  local dir=$1 sanitize=$2 labels=$3
  echo "=== build $dir (sanitizer: $sanitize)"
  local type=RelWithDebInfo
  [ "$sanitize" != none ] && type=Debug
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=$type -DKESTRIX_SANITIZE="$sanitize" >/dev/null
  cmake --build "$dir" -j "$jobs"
  echo "=== test $dir"
  local filter=()
  [ -n "$labels" ] && filter=(-L "$labels")
  (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" "${filter[@]}") || status=1
}

# Parsers of outside input meet arbitrary bytes: each libFuzzer target of fuzz/ runs for
# a few seconds from a copy of its seed corpus (built with clang, in its own build dir).
run_fuzz() {
  local dir=build-fuzz
  echo "=== build $dir (clang, libFuzzer)"
  CC=clang CXX=clang++ cmake -S fuzz -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null || return 1
  cmake --build "$dir" -j "$jobs" || return 1
  local exe module name work args
  for exe in "$dir"/*/fuzz-*; do
    [ -x "$exe" ] || continue
    module=$(basename "$(dirname "$exe")")
    name=$(basename "$exe")
    work=$(mktemp -d)
    [ -d "fuzz/$module/$name.corpus" ] && cp "fuzz/$module/$name.corpus"/* "$work"/
    args=(-max_total_time=20 -timeout=10 -print_final_stats=0)
    [ -f "fuzz/$module/$name.dict" ] && args+=("-dict=fuzz/$module/$name.dict")
    echo "=== fuzz $name"
    "$exe" "${args[@]}" "$work" 2>"$work.log" || { tail -40 "$work.log"; rm -rf "$work" "$work.log"; return 1; }
    tail -1 "$work.log"
    rm -rf "$work" "$work.log"
  done
}

run_suite build none ""
run_suite build-asan address ""
run_suite build-tsan thread "threads"
run_fuzz || status=1
exit $status
