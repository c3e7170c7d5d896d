#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest, as in `./test.sh -L physics`.
# PRESET=asan or PRESET=tsan chooses a sanitizer build.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing_packages
# What the libraries we call keep for the life of the process is not ours to free.
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
build "${PRESET:-release}"
ctest --preset "${PRESET:-release}" --parallel "$(nproc)" "$@"
