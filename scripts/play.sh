#!/usr/bin/env bash
# Builds the game (release) and starts it in this terminal. Extra arguments go to county-town.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target county-town
exec build/release/app/county-town "$@"
