#!/usr/bin/env bash
# Samples game/frame with perf (Debian's linux-perf) RUNS times and prints the main thread's CPU time per frame in
# user space, split into the GL driver's share (Mesa, its compiled shaders, libGL and what they call) and the rest:
# our own code, with the C and C++ libraries it calls. Usage: bench/frame-profile.sh [RUNS], after building
# vantorel-bench in build/release.
set -euo pipefail
runs=${1:-5}
rate=1000
bench=$(realpath "$(dirname "$0")/../build/release/bin/vantorel-bench")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# A sample's first frame outside the C and C++ runtimes says whose it is. The 60 settling frames and the 60 timed
# ones lie between the first and the last sample in TestGame's Step or Render; the first fifth is skipped.
# shellcheck disable=SC2016 # an awk program
split_samples='
function whose(dso) {
    if (dso ~ /^\((inlined|\[unknown\]|.*\/(libc|libm|libstdc\+\+|libgcc_s|ld-linux)[^\/]*)\)$/) return ""
    if (dso ~ /(swrast_dri|libGL|libEGL|libglapi|libLLVM|libgbm|libdrm|libxcb|libX11|libxshmfence|perf-[0-9]+\.map)/)
        return "driver"
    return "ours"
}
function finish() {
    if (main) {
        at[++n] = time
        kind[n] = owner == "" ? "ours" : owner
        if (marked) marks[++m] = time
    }
    main = 0
}
/^[^\t]/ {
    finish()
    split($1, ids, "/")
    if (!program) program = ids[1]
    main = ids[1] == program && ids[2] == program
    time = $2 + 0
    owner = ""
    marked = 0
    next
}
main && NF >= 3 {
    if ($2 ~ /^_ZN8TestGame(6RenderEv|4StepE)/) marked = 1
    if (owner == "") owner = whose($NF)
}
END {
    finish()
    if (!m) {
        print "no frame was sampled" > "/dev/stderr"
        exit 1
    }
    from = marks[1] + (marks[m] - marks[1]) / 5
    taken = 120 * 4 / 5
    for (i = 1; i <= n; i++)
        if (at[i] >= from && at[i] <= marks[m])
            count[kind[i]]++
    printf "%.2f %.2f ", count["driver"] * 1000 / rate / taken, count["ours"] * 1000 / rate / taken
}'

# Google Benchmark names the run game/frame/iterations:60/real_time; game/frame/hud must not match.
profile() {
    ALSOFT_DRIVERS=null perf record -q -e cpu-clock:u -F $rate --call-graph dwarf,4096 -o "$data/perf.data" -- \
        "$bench" --benchmark_filter='^game/frame(/iterations:[0-9]+)?(/real_time)?$' >"$data/bench.txt" 2>/dev/null
    perf script -i "$data/perf.data" -F pid,tid,time,ip,sym,dso --no-demangle 2>/dev/null |
        awk -v rate=$rate "$split_samples"
    grep -o 'main_thread_ms=[0-9.]*' "$data/bench.txt" | cut -d= -f2
}

echo "the main thread's ms a frame: in the driver, outside it (both in user space), and in all (the kernel's included)"
for ((run = 0; run < runs; ++run)); do
    profile
done | tee "$data/runs.txt"
echo "median outside the driver: $(sort -n -k2 "$data/runs.txt" | sed -n "$(((runs + 1) / 2))p" | cut -d' ' -f2) ms"
