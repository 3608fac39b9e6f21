#!/usr/bin/env bash
# Runs under xvfb-run for start-program.sh: the program's window must appear while
# the program keeps running.
set -uo pipefail
"$PROGRAM" > "$LOG" 2>&1 &
pid=$!
shown=0
# Bounded wait for the window manager-less display to list the brand's window.
for _ in $(seq 1 600); do
    if ! kill -0 $pid 2>/dev/null; then
        wait $pid
        echo "FAIL: $PROGRAM ended with status $? before showing a window"
        exit 1
    fi
    if xwininfo -root -tree 2>/dev/null | grep -q "\"$BRAND\""; then
        shown=1
        break
    fi
    sleep 0.1
done
if [ $shown -eq 0 ]; then
    kill $pid; wait $pid
    echo "FAIL: no window titled $BRAND appeared"
    exit 1
fi
# The picture is taken once the windows have been painted whole: the box around
# what is not the empty screen stays the same for two looks a second apart.
if [ -n "$SHOT" ]; then
    sleep 2
    last=
    for _ in $(seq 1 30); do
        import -window root "$SHOT"
        box=$(convert "$SHOT" -bordercolor black -border 1 -trim -format '%wx%h%O' info:)
        [ "$box" = "$last" ] && break
        last=$box
        sleep 1
    done
fi
if ! kill -0 $pid 2>/dev/null; then
    wait $pid
    echo "FAIL: $PROGRAM ended with status $? after showing its window"
    exit 1
fi
kill $pid
wait $pid 2>/dev/null
exit 0
