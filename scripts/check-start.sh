#!/usr/bin/env bash
# Starts the installed game from outside its folder, waits for its window and closes it. Run it under xvfb-run.
set -euo pipefail
game=$(realpath "$(dirname "$0")/../dist/bin/vantorel")

cd /
"$game" -windowed &
timeout 120 xdotool search --sync --name '^Vantorel$' >/dev/null
sleep 2
kill -TERM $!
wait $!
