#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
./scripts/check-layers.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
# A short pass of every fuzz target over its corpus (about 20 s each).
./scripts/fuzz.sh 20
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 600
