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

run_suite build none ""
run_suite build-asan address ""
run_suite build-tsan thread "threads"
exit $status
