#!/usr/bin/env bash
# Sets everything up, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installe-dependances.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVALMORETTE_TESTS=OFF -DVALMORETTE_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"
# Until the game-choice screen exists, a plain start deals the classic Solitaire.
if [ $# -eq 0 ]; then
  set -- --niveau "build/bin/Tous les jeux/Solitaire.qdr"
fi
exec build/valmorette "$@"
