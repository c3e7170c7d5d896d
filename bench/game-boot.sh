#!/usr/bin/env bash
# Starts the installed game (dist/, as ./run.sh leaves it, or the folder that VANTOREL_INSTALLED names) RUNS times on
# a display of its own, on Mesa's software renderer, and prints the median time from the program's start to the title
# taking input. The intro is skipped as soon as it listens; the title takes input from the moment the screen manager
# logs it active ("Activating form 'titlescreen.dulo'"), with its prompt focused. Usage: bench/game-boot.sh [RUNS]
set -euo pipefail
runs=${1:-5}
installed=$(realpath "${VANTOREL_INSTALLED:-$(dirname "$0")/../dist}")

# A server of its own, on the first free number, which it prints once it is ready.
if [[ -z ${DISPLAY:-} ]]; then
    number=$(mktemp)
    Xvfb -displayfd 3 -noreset -screen 0 1280x720x24 3>"$number" 2>/dev/null &
    server=$!
    trap 'kill "$server"; rm -f "$number"' EXIT
    until [[ -s $number ]]; do sleep 0.05; done
    export DISPLAY=:$(cat "$number")
fi

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# One start: the milliseconds to the title, with Escape tapped at the intro until it gives way.
boot_once() {
    local log=$installed/log/aggregate.log start pid window='' elapsed
    mkdir -p "$installed/log"
    rm -f "$log"
    start=$(now_ms)
    LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null "$installed/bin/vantorel" -windowed -enablelog >"$installed/log/boot.out" 2>&1 &
    pid=$!
    until grep -qs "Activating form 'titlescreen.dulo'" "$log"; do
        ((elapsed = $(now_ms) - start)) || true
        if ((elapsed > 60000)) || ! kill -0 "$pid" 2>/dev/null; then
            echo "no title after ${elapsed} ms:" >&2
            tail -5 "$installed/log/boot.out" >&2
            return 1
        fi
        [[ -n $window ]] || window=$(xdotool search --name '^Vantorel$' 2>/dev/null | head -1 || true)
        [[ -z $window ]] || xdotool windowfocus "$window" key Escape 2>/dev/null || true
        sleep 0.01
    done
    echo $(($(now_ms) - start))
    kill -TERM "$pid"
    wait "$pid" || true
}

cd "$installed/bin"
times=()
for ((run = 0; run < runs; ++run)); do
    times+=("$(boot_once)")
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "game/boot: ${times[*]} ms; median $(sed -n "$(((runs + 1) / 2))p" <<<"$sorted") ms (load $(cut -d' ' -f1-3 /proc/loadavg))"
