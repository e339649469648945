#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of the default test command).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target velku_bench
exec build/release/bench/velku_bench "$@"
