#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang and runs each for FUZZ_SECONDS (default 60).
# A crash leaves its input under build/fuzz/crashes/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
for p in clang libclang-rt-14-dev; do
  dpkg -s "$p" >/dev/null 2>&1 || { SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"; DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "$p"; }
done
seconds="${FUZZ_SECONDS:-60}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p build/fuzz/crashes
status=0
for target in build/fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  # fuzz/<target>.options: extra libFuzzer flags of one target, one line.
  extra=()
  [ -f "fuzz/$name.options" ] && read -r -a extra < "fuzz/$name.options"
  echo "== $name ($seconds s)"
  if ! "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -artifact_prefix="build/fuzz/crashes/$name-" \
       ${extra[@]+"${extra[@]}"} "$corpus" fuzz/seeds >"build/fuzz/$name.log" 2>&1; then
    echo "$name found a crash:"; tail -n 30 "build/fuzz/$name.log"; status=1
  fi
done
exit $status
