#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source file; any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -f build/tidy/compile_commands.json ]] || cmake --preset tidy >/dev/null
git ls-files -z '*.cpp' |
    xargs -0 -P "$(nproc)" -n 4 clang-tidy-16 -p build/tidy --quiet --warnings-as-errors='*' 2> >(grep -vE '^[0-9]* *warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' >&2)
