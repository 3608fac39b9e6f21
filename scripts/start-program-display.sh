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
# The picture is taken once the windows have been painted whole: what is not the
# empty screen is as wide as the widest window and stays so for two looks.
if [ -n "$SHOT" ]; then
    last=
    for _ in $(seq 1 60); do
        sleep 1
        widest=$(xwininfo -root -tree | grep "(\"$BRAND\" " | grep -o ' [0-9]*x[0-9]*+' \
                 | cut -dx -f1 | sort -n | tail -1)
        import -window root "$SHOT"
        box=$(convert "$SHOT" -bordercolor black -border 1 -trim -format '%w %h %O' info: 2>/dev/null)
        [ "${box%% *}" -ge 0 ] 2>/dev/null && [ "${box%% *}" -ge $(( ${widest:-1} * 9 / 10 )) ] || { last=; continue; }
        [ "$box" = "$last" ] && break
        last=$box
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
