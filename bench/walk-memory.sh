#!/usr/bin/env bash
# Walks the installed game RUNS times as its walk test does, by xdotool under an X server of the test's own, from the
# intro through the foundry and its pause, map and browsers back to the title and out, and prints each walk's peak
# resident size and their median. The installation is dist/, as ./run.sh leaves it, or the folder that
# VANTOREL_INSTALLED names; the walk is that of the test-game in the build folder VANTOREL_BUILD (build/release by
# default). Usage: bench/walk-memory.sh [RUNS]
set -euo pipefail
runs=${1:-3}
source=$(realpath "$(dirname "$0")/..")
installed=$(realpath "${VANTOREL_INSTALLED:-$source/dist}")
build=$(realpath "${VANTOREL_BUILD:-$source/build/release}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# An installation whose program is the installed one under GNU time, which adds its peak in KiB as it ends.
mkdir "$work/bin"
ln -s "$installed/data" "$work/data"
cat >"$work/bin/vantorel" <<EOF
#!/bin/sh
exec /usr/bin/time -f %M -a -o "$work/peaks" "$installed/bin/vantorel" "\$@"
EOF
chmod +x "$work/bin/vantorel"

for ((run = 1; run <= runs; ++run)); do
    if ! VANTOREL_INSTALLED=$work "$build/bin/test-game" --gtest_filter='Walk.*' >"$work/walk.log" 2>&1; then
        cat "$work/walk.log"
        exit 1
    fi
    echo "walk $run: peak resident size $(($(tail -1 "$work/peaks") / 1024)) MiB"
done
sort -n "$work/peaks" | awk '{ peak[NR] = $1 } END { printf "median peak resident size: %d MiB\n", peak[int((NR + 1) / 2)] / 1024 }'
