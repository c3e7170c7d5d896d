#!/usr/bin/env bash
# Starts the installed game from outside its folder 10 times in a row, on a virtual display of its own that resets
# whenever its last client leaves, as X servers do unless told otherwise. Each start must reach the title.
set -euo pipefail
if [[ "${1:-}" != --on-display ]]; then
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24' "$0" --on-display
fi

game=$(realpath "$(dirname "$0")/../dist/bin/vantorel")
title="Activating form 'titlescreen.dulo'"
starts=10
output=$(mktemp)
trap 'rm -f "$output"' EXIT

# True once the game has logged that its title shows; false if it ends first, or takes longer than any machine needs.
reaches_title() {
    local deadline=$((SECONDS + 120))
    until grep -qF "$title" "$output"; do
        if ! kill -0 "$1" 2>/dev/null || ((SECONDS > deadline)); then
            return 1
        fi
        sleep 0.1
    done
}

cd /
for start in $(seq "$starts"); do
    # Emptied here, not by the game's redirection, which may come after the first look at it.
    : >"$output"
    "$game" -enablelog -windowed >>"$output" 2>&1 &
    if ! reaches_title $!; then
        kill -TERM $! 2>/dev/null || true
        wait $! || true
        echo "Start $start of $starts did not reach the title. It said:" >&2
        tail -n 20 "$output" >&2
        exit 1
    fi
    kill -TERM $!
    wait $!
    # The server resets once the game has left; the next start comes a moment later, as a player's would.
    sleep 1
done
echo "The installed game reached its title $starts times in a row."
