#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: a normal build with the whole-library checks,
# then the unit tests, a short monkey and each fuzz target briefly, under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installe-dependances.sh
export SDL_AUDIODRIVER=dummy
# Leaks are looked for; only the font and audio libraries' caches are let through, by name.
export LSAN_OPTIONS="suppressions=$PWD/tests/fuites.supp:print_suppressions=0"
# Each build folder belongs to this script alone and gets its options set every time, so the
# tests that run are always the ones just built from the code as it stands.
# No debugging information in the optimised build: it would add a third to its compile time, and
# the sanitizer build below reports faults with their lines.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DVALMORETTE_SANITIZE=OFF \
  -DVALMORETTE_TESTS=ON -DVALMORETTE_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)"
# The unit tests run once, under the sanitizers below, which check the same code more strictly;
# the optimised build runs the long whole-library checks: levels, package, stress bot, given deals.
(cd build && ctest --output-on-failure -j"$(nproc)" -LE unit)
# One clang build checks the unit tests, a short monkey and the fuzz targets under ASan+UBSan: libFuzzer
# needs clang, and one build of the libraries serves both. Optimised lightly: the checks stay the
# same, and the tests run several times faster than unoptimised. Line tables are all the
# sanitizers' reports need.
cmake -S . -B build-asan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-gline-tables-only -O1" \
  -DVALMORETTE_SANITIZE=ON -DVALMORETTE_FUZZ=ON -DVALMORETTE_FUZZ_SECONDES=15 -DVALMORETTE_TESTS=ON \
  -DVALMORETTE_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"
# The given-deals replay is left to the first stage: under the sanitizers it alone would take six
# minutes. Each fuzz target runs a quarter of a minute on a copy of its seeds.
(cd build-asan && ctest --output-on-failure -j"$(nproc)" -L 'unit|singe|fuzz')
