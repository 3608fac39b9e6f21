#!/usr/bin/env bash
# Starts the program (installed or in a build tree) on a virtual display with the
# simulated camera and the given Language setting, in a home of its own; succeeds once
# its window is on the screen, it loaded the translation from its data folder and found
# every image. Optionally leaves a screenshot.
# usage: start_program.sh PROGRAM BRAND LANGUAGE_INDEX LANGUAGE_FILE [SCREENSHOT.png]
set -uo pipefail
program=$1 brand=$2 language=$3 file=$4 shot=${5:-}
here=$(cd "$(dirname "$0")" && pwd)

home=$(mktemp -d)
mkdir -p "$home/config/${brand}2" "$home/runtime"
chmod 700 "$home/runtime"
printf '[BASIC_INFO]\nLanguage=%s\n' "$language" > "$home/config/${brand}2/PLEXO.ini"

export HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime
export KESTRIX_DEBUG=1 PLEXO_PLATFORM=sim PLEXO_SIM=heron
unset QT_QPA_PLATFORM
export PROGRAM=$program BRAND=$brand SHOT=$shot LOG=$home/program.log
# A display of its own, at a random high number: the display's abstract socket is
# shared with other sandboxes whose lock files this one cannot see, so a low or a
# probed number may still belong to another server. Taken once Xvfb answers.
xvfb=
trap '[ -n "$xvfb" ] && { kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; }; rm -rf "$home"' EXIT
for _ in $(seq 1 10); do
    number=$(( (RANDOM % 9000) + 1000 ))
    Xvfb ":$number" -screen 0 1280x800x24 -nolisten tcp > "$home/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 1 100); do
        kill -0 $xvfb 2>/dev/null || break
        xwininfo -root -display ":$number" >/dev/null 2>&1 && break 2
        sleep 0.1
    done
    kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null
    xvfb=
done
[ -n "$xvfb" ] || { cat "$home/xvfb.log"; echo "FAIL: no virtual display started"; exit 1; }
export DISPLAY=:$number
# Start, wait for the window, look, end the program.
bash "$here/start-program-display.sh"
status=$?
echo "--- program output"
cat "$home/program.log"
[ $status -eq 0 ] || exit $status

bin=$(cd "$(dirname "$program")" && pwd)
data=$bin
[ -d "$bin/../share/$brand" ] && data=$(cd "$bin/../share/$brand" && pwd)
expected="translation $data/lang/$file.qm"
if [ -n "$file" ] && ! grep -qF "$expected" "$home/program.log"; then
    echo "FAIL: the program did not load $expected"
    exit 1
fi
if grep -q "Missing image\|Unreadable image" "$home/program.log"; then
    echo "FAIL: images missing from the installed tree"
    exit 1
fi
echo "PASS: $program started in language $language"
