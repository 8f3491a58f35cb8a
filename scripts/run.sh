#!/usr/bin/env bash
# Installs what is needed, builds the game and its data folder, and starts
# the game in a window. Arguments replace the default command line "0 1"
# (windowed, first board 1). Only the game and the content builder are
# built; scripts/test.sh builds the tests and benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target floebound floebound-data

gamedir=$(./scripts/make-play-folder.sh)
cd "$gamedir"
if [ $# -eq 0 ]; then set -- 0 1; fi
exec ./floebound "$@"
