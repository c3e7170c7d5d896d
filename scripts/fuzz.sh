#!/usr/bin/env bash
# scripts/fuzz.sh SECONDS [NAME...]: runs each fuzz target of tests/fuzz for SECONDS, or only those named (a program's
# name without "fuzz-", such as credits or font), and fails on any report (a memory fault, undefined behaviour, a leak,
# an input that takes over 10 s, an allocation over 512 MiB). Each target starts from the files of the built content
# that it reads, from fixtures of its own and from the inputs kept in tests/fuzz/corpus/NAME; what it finds new is kept
# in build/fuzz/corpus for the next run (delete a target's folder there to start it afresh), and a failing input is
# left in build/fuzz/reports with the log.
#
# FUZZ_JOBS=4 runs that many at once. FUZZ_BUILD=folder uses a fuzz build made elsewhere, without building it; else only
# the named targets are built.
# FUZZ_KEEP=1 replaces, for each target that passed, tests/fuzz/corpus/NAME with the fewest of its inputs under 8 KB that
# reach code that its seeds do not; CI's short runs start from those, where a long run got to.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [NAME...]}
shift
source scripts/setup.sh

fuzz_build=${FUZZ_BUILD:-build/fuzz}
content=${FUZZ_CONTENT:-build/release/data}
if [[ -z ${FUZZ_BUILD:-} ]]; then
    install_missing_packages
    if (($# > 0)); then build fuzz --target "${@/#/fuzz-}"; else build fuzz; fi
fi
[[ -d $content ]] || build release --target content
export ASAN_OPTIONS=intercept_tls_get_addr=0
export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer || true)}
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0

# fuzz_one PROGRAM: 0 when it ran its time without a report.
fuzz_one() {
    local program=$1 name=${1##*/fuzz-}
    local corpus=$fuzz_build/corpus/$name seeds=$fuzz_build/seeds/$name reports=$fuzz_build/reports/$name
    local inputs=("$corpus" "$seeds")
    [[ -d tests/fuzz/corpus/$name ]] && inputs+=("tests/fuzz/corpus/$name")
    rm -rf "$seeds" "$reports"
    mkdir -p "$corpus" "$reports"
    if ! VANTOREL_FUZZ_SEEDS=$seeds VANTOREL_FUZZ_CONTENT=$content "$program" >"$reports/seeds.log" 2>&1; then
        printf '%-22s FAILED to make its seeds; see %s\n' "$name" "$reports/seeds.log"
        return 1
    fi
    if "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512 \
        -artifact_prefix="$reports/" -print_final_stats=1 "${inputs[@]}" >"$reports/fuzz.log" 2>&1; then
        printf '%-22s %s\n' "$name" "$(grep -m1 -oE 'stat::number_of_executed_units: *[0-9]+' "$reports/fuzz.log" |
            grep -oE '[0-9]+$') runs, no report"
        [[ -z ${FUZZ_KEEP:-} ]] || keep_inputs "$program"
        return 0
    fi
    printf '%-22s FAILED; the input and the log are in %s\n' "$name" "$reports"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$reports/fuzz.log" | head -5
    return 1
}

# keep_inputs PROGRAM: what FUZZ_KEEP does.
keep_inputs() {
    local program=$1 name=${1##*/fuzz-}
    local kept=tests/fuzz/corpus/$name work=$fuzz_build/keep/$name
    rm -rf "$work"
    mkdir -p "$work/small" "$work/merged" "$kept"
    for inputs in "$fuzz_build/corpus/$name" "$kept"; do
        find "$inputs" -type f -size -8192c -exec cp -n -t "$work/small" {} +
    done
    cp -r "$fuzz_build/seeds/$name/." "$work/merged"
    "$program" -merge=1 -use_counters=0 "$work/merged" "$work/small" >"$work/merge.log" 2>&1
    rm -f "$work/merged"/fixture-* "$work/merged"/content-* "$kept"/*
    find "$work/merged" -type f -exec cp -t "$kept" {} +
    printf '%-22s %d inputs kept in %s\n' "$name" "$(find "$kept" -type f | wc -l)" "$kept"
}

programs=("$fuzz_build"/bin/fuzz-*)
[[ -x ${programs[0]} ]] || { echo "No fuzz targets in $fuzz_build/bin" >&2; exit 1; }
if (($# > 0)); then
    programs=()
    for name in "$@"; do
        [[ -x $fuzz_build/bin/fuzz-$name ]] || { echo "No fuzz target $name in $fuzz_build/bin" >&2; exit 1; }
        programs+=("$fuzz_build/bin/fuzz-$name")
    done
fi
failures=0
running=0
for program in "${programs[@]}"; do
    if ((running >= ${FUZZ_JOBS:-1})); then
        wait -n || failures=$((failures + 1))
        running=$((running - 1))
    fi
    fuzz_one "$program" &
    running=$((running + 1))
done
while ((running > 0)); do
    wait -n || failures=$((failures + 1))
    running=$((running - 1))
done
((failures == 0)) || { echo "$failures of ${#programs[@]} fuzz targets reported a fault" >&2; exit 1; }
echo "All ${#programs[@]} fuzz targets ran ${seconds} s each without a report"
