#!/usr/bin/env bash
# Sets everything up, builds the game and starts it in a window. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target velku-bakery velku_content
exec build/release/velku-bakery --assets build/release/app "$@"
