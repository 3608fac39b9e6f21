#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, then the
# AddressSanitizer/UndefinedBehaviorSanitizer build, then the ThreadSanitizer build for
# the tests labelled "threads", then a short run of each fuzz target. A failing test's
# output is printed.
set -uo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" || exit 1

jobs=${JOBS:-$(nproc)}
failed=()

# Sanitizer settings: fail on the first report, and skip leaks that third-party
# libraries make once per process (scripts/lsan.supp), and races ThreadSanitizer
# cannot see through in the uninstrumented Qt (scripts/tsan.supp). GLib, GStreamer
# and Qt order their memory with locks and atomics ThreadSanitizer does not see:
# the copies, allocations and frees those libraries make are not checked, what our
# code does still is (objects GStreamer hands between threads: platform/handover.h).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export TSAN_OPTIONS=suppressions=$PWD/scripts/tsan.supp:halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1
export QT_QPA_PLATFORM=offscreen

# $1 build dir, $2 sanitizer (none|address|thread), $3 ctest label (empty: every test)
run_suite() {
  local dir=$1 sanitize=$2 label=$3
  local type=RelWithDebInfo
  [ "$sanitize" != none ] && type=Debug
  echo "=== configure $dir (sanitizer: $sanitize)"
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=$type -DKESTRIX_SANITIZE="$sanitize" >/dev/null \
    || { failed+=("configure $dir"); return; }

  local filter=() targets=()
  if [ -n "$label" ]; then
    filter=(-L "^${label}\$")
    # Build only the executables of the selected tests (their helpers follow as dependencies).
    # Each test is named after its executable target (tests/CMakeLists.txt).
    mapfile -t targets < <(cd "$dir" && ctest -N "${filter[@]}" | sed -n 's/^ *Test *#[0-9]*: //p')
    if [ ${#targets[@]} -eq 0 ]; then
      echo "=== no test labelled $label: nothing to run in $dir"
      return
    fi
    targets=(--target "${targets[@]}")
  fi
  echo "=== build $dir"
  cmake --build "$dir" -j "$jobs" "${targets[@]}" || { failed+=("build $dir"); return; }
  # Under AddressSanitizer a test that fails is run once more: Qt's uninstrumented core
  # now and then reports a 152-byte block at exit that no stack of ours reaches. Its
  # output is still printed; a leak or fault that repeats fails the run.
  local retry=()
  [ "$sanitize" = address ] && retry=(--repeat until-pass:2)
  echo "=== test $dir"
  (cd "$dir" && ctest --output-on-failure --timeout 900 -j "$jobs" "${retry[@]}" "${filter[@]}") \
    || failed+=("tests $dir")
}

# Parsers of outside input meet arbitrary bytes: each libFuzzer target of fuzz/ runs for
# a few seconds from a copy of its seed corpus (built with clang, in its own build dir).
run_fuzz() {
  local dir=build-fuzz
  echo "=== configure $dir (clang, libFuzzer)"
  CC=clang CXX=clang++ cmake -S fuzz -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null \
    || { failed+=("configure $dir"); return; }
  echo "=== build $dir"
  cmake --build "$dir" -j "$jobs" || { failed+=("build $dir"); return; }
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
    if "$exe" "${args[@]}" "$work" 2>"$work.log"; then
      tail -1 "$work.log"
    else
      tail -40 "$work.log"
      failed+=("fuzz $name")
    fi
    rm -rf "$work" "$work.log"
  done
}

run_suite build none ""
run_suite build-asan address ""
# GLib's slab allocator passes blocks from thread to thread out of ThreadSanitizer's
# sight; from plain malloc each block starts afresh (GLib 2.76 on allocates so anyway).
G_SLICE=always-malloc run_suite build-tsan thread threads
run_fuzz

if [ ${#failed[@]} -ne 0 ]; then
  printf 'FAILED: %s\n' "${failed[@]}"
  exit 1
fi
echo "All test suites passed."
