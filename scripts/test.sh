#!/usr/bin/env bash
# Sets everything up, builds and runs the whole test suite: the optimised GCC build with every
# test (unit and end-to-end); then one clang build with the address and UB sanitizers and the
# libFuzzer harnesses, which runs every test again under the sanitizers and fuzzes each reader of
# outside bytes for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
for preset in ci fuzz; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
scripts/fuzz.sh 20
