#!/usr/bin/env bash
# Builds and runs the whole test suite. PRESET=asan runs it under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
preset="${PRESET:-dev}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
