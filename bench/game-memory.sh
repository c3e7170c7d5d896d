#!/usr/bin/env bash
# Plays the installed game (dist/, as ./run.sh leaves it) for SECONDS with held keys on a display of its own, on
# Mesa's software renderer, and prints its peak resident size. Usage: bench/game-memory.sh [SECONDS]
set -euo pipefail
seconds=${1:-60}
game=$(realpath "$(dirname "$0")/../dist/bin/vantorel")

if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s '-screen 0 1280x720x24' "$0" "$@"
fi

cd "$(dirname "$game")"
LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null "$game" -windowed -level foundry >/dev/null 2>&1 &
pid=$!
window=$(timeout 120 xdotool search --sync --name '^Vantorel$' | head -1)
sleep 2
xdotool windowfocus "$window" key Escape

# Mostly onwards, with a run, a jump, a climb, a use and a throw now and then.
keys=(Right Right Right shift+Right space Up Left e Right f Right Down)
for ((i = 0; SECONDS < seconds; ++i)); do
    key=${keys[i % ${#keys[@]}]}
    xdotool windowfocus "$window" keydown "$key" sleep 1.5 keyup "$key"
done

peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
kill -TERM "$pid"
wait "$pid"
echo "peak resident size: $((peak / 1024)) MiB"
