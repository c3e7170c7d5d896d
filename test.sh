#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest, as in `./test.sh -L physics`.
# PRESET=asan or PRESET=tsan chooses a sanitizer build.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing_packages
build "${PRESET:-release}"
run_tests "${PRESET:-release}" "$@"
