#!/usr/bin/env bash
# Installs what is missing, builds Quietra (Release) and starts it with the given pictures.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
BUILD=build/release
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUIETRA_BUILD_TESTS=OFF -DQUIETRA_BUILD_BENCH=OFF
cmake --build "$BUILD" --target Quietra
exec "$BUILD/app/Quietra" "$@"
