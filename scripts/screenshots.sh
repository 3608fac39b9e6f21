#!/usr/bin/env bash
# Screenshots for the user guide in README.md: the built program on the simulated
# camera under Xvfb, in English and in one language of each script (Latin, Cyrillic,
# Greek, Japanese, Korean, Arabic right-to-left). Run after a build; the pictures are committed.
# usage: scripts/screenshots.sh [BUILD_DIR] [OUT_DIR]    (build, doc/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-doc/screenshots}
brand=$(cat "$build/program-name")
program=$build/bin/$brand
[ -x "$program" ] || { echo "no program in $build: build it first" >&2; exit 1; }
mkdir -p "$out"

# name, Language index, translation file
shots=(
  "main:0:"
  "language-de:3:de"
  "language-ru:6:ru"
  "language-el:18:el"
  "language-ja:16:ja"
  "language-ko:17:ko"
  "language-ar:15:ar"
)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for shot in "${shots[@]}"; do
    IFS=: read -r name language file <<< "$shot"
    scripts/start-program.sh "$program" "$brand" "$language" "$file" "$scratch/$name.png" > "$scratch/log" \
        || { cat "$scratch/log"; exit 1; }
    # The windows only, without the empty screen around them.
    convert "$scratch/$name.png" -bordercolor black -border 1 -trim +repage -colors 256 "PNG8:$out/$name.png"
    echo "$out/$name.png"
done
