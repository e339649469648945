#!/usr/bin/env bash
# Sets everything up, builds and runs the whole test suite: the optimised build with every
# test (unit and end-to-end), then the unit tests under the address and UB sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
for preset in ci asan; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
