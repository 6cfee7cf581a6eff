#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it. Without a display it runs the headless demo.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
BUILD=build/release
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRANNOK_BENCH=OFF >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)" --target brannok
exec "$BUILD/brannok" "$@"
