#!/usr/bin/env bash
# Sets everything up, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installe-dependances.sh
# Its own build folder, options set every time: the test build never shares or stales it.
cmake -S . -B build-jeu -DCMAKE_BUILD_TYPE=Release -DVALMORETTE_SANITIZE=OFF -DVALMORETTE_TESTS=OFF \
  -DVALMORETTE_BENCH=OFF >/dev/null
cmake --build build-jeu -j"$(nproc)"
exec build-jeu/valmorette "$@"
