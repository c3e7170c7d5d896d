#!/usr/bin/env bash
# Installs what is missing, builds the game into dist/ and starts it with the given options.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing_packages
install_game
cd dist/bin
exec ./vantorel "$@"
