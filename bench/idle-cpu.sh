#!/bin/bash
# Processor time of the program while nothing changes: it opens a document of
# 10,000 segments and 100 solids under a virtual display, waits for it to
# settle, then measures its CPU time over SECONDS untouched and, when xdotool
# is installed, over SECONDS more with the mouse moving over the view without
# a button held.
#
#   bench/idle-cpu.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=$(realpath "${1:?usage: bench/idle-cpu.sh BUILD_DIR [SECONDS]}")
seconds=${2:-60}
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

"$build/bench/FrameBench" --write-document "$work/large.qrx"

# utime + stime of the process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

report() {  # label ticks-before ticks-after seconds
    awk -v label="$1" -v t="$(( $3 - $2 ))" -v hz="$(getconf CLK_TCK)" -v s="$4" \
        'BEGIN { printf "%s: %.2f s of CPU in %d s = %.2f%% of a core\n", label, t / hz, s, 100 * t / hz / s }'
}

export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$0" "$1" & echo $! > "$2/pid"; wait' "$build/quorix" "$work/large.qrx" "$work" &
for _ in $(seq 100); do [ -s "$work/pid" ] && break; sleep 0.1; done
pid=$(cat "$work/pid")
sleep 15  # start-up and the first frames

before=$(cpu_ticks "$pid")
sleep "$seconds"
report "untouched" "$before" "$(cpu_ticks "$pid")" "$seconds"

if command -v xdotool > /dev/null; then
    display=$(tr '\0' '\n' < "/proc/$pid/environ" | sed -n 's/^DISPLAY=//p')
    export XAUTHORITY=$(tr '\0' '\n' < "/proc/$pid/environ" | sed -n 's/^XAUTHORITY=//p')
    before=$(cpu_ticks "$pid")
    end=$((SECONDS + seconds))
    x=400
    while [ $SECONDS -lt $end ]; do
        DISPLAY=$display xdotool mousemove "$x" 500
        x=$(( x >= 800 ? 400 : x + 4 ))
        sleep 0.01
    done
    report "mouse moving, no button" "$before" "$(cpu_ticks "$pid")" "$seconds"
fi
