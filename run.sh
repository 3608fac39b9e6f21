#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program (on the simulated
# camera when no real one is attached).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target Kestrix plexoctl

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): a short demo on the simulated camera instead."
  out=$(mktemp -d "${TMPDIR:-/tmp}/kestrix-demo.XXXXXX")
  export PLEXO_PLATFORM=sim PLEXO_SIM="${PLEXO_SIM:-heron}"
  build/bin/plexoctl devices
  build/bin/plexoctl formats
  build/bin/plexoctl snapshot "$out/snapshot.jpg"
  build/bin/plexoctl record "$out/recording.avi" --seconds 3
  build/bin/plexoctl thumbnail "$out/recording.avi" "$out/thumbnail.png"
  echo "Files written:"
  ls -l "$out"
  exit 0
fi

exe=$(cat build/program-name)
if [ -z "${PLEXO_PLATFORM:-}" ] && ! ls /dev/video* >/dev/null 2>&1; then
  echo "No camera attached: starting on the simulated camera."
  export PLEXO_PLATFORM=sim PLEXO_SIM="${PLEXO_SIM:-heron}"
fi
exec "build/bin/$exe"
