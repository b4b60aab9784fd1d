#!/usr/bin/env bash
# Builds the release preset and runs every benchmark in bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
for b in build/release/bench/bench_*; do
  [ -x "$b" ] && "$b"
done
