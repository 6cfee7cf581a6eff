#!/usr/bin/env bash
# Installs what is needed, builds the tests with AddressSanitizer and UBSan, runs them, checks the content
# and runs every fuzz target for a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh --test-peers
BUILD=build/sanitize
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRANNOK_SANITIZE=ON -DBRANNOK_WERROR=ON \
  -DBRANNOK_BENCH=OFF
cmake --build "$BUILD" --parallel "$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
"$BUILD/brannok" --check-content --content data
ctest --test-dir "$BUILD" --output-on-failure --parallel "$(nproc)" --timeout 900

# The fuzz targets, built with clang and libFuzzer, each run for a few seconds from its seed corpus.
FUZZ=build/fuzz
CC=clang-14 CXX=clang++-14 cmake -S . -B "$FUZZ" -G Ninja -DBRANNOK_FUZZ=ON -DBRANNOK_BENCH=OFF
cmake --build "$FUZZ" --target fuzz --parallel "$(nproc)"
ctest --test-dir "$FUZZ" -L fuzz --output-on-failure --parallel "$(nproc)" --timeout 300
