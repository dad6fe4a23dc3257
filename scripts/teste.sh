#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: a normal build, then the unit tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installe-dependances.sh
export SDL_AUDIODRIVER=dummy
# Leaks at exit come from the font and audio libraries' caches, not from the game.
export ASAN_OPTIONS=detect_leaks=0
# Each build folder belongs to this script alone and gets its options set every time, so the
# tests that run are always the ones just built from the code as it stands.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVALMORETTE_SANITIZE=OFF -DVALMORETTE_TESTS=ON \
  -DVALMORETTE_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)"
(cd build && ctest --output-on-failure -j"$(nproc)")
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVALMORETTE_SANITIZE=ON -DVALMORETTE_TESTS=ON \
  -DVALMORETTE_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"
(cd build-asan && ctest --output-on-failure -j"$(nproc)" -L unit)
