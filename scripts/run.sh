#!/usr/bin/env bash
# Installs what is needed, builds the game and its data folder, and starts
# the game in a window. Arguments replace the default command line "0 1"
# (windowed, first board 1).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"

gamedir=build/game
mkdir -p "$gamedir"
if [ -x build/tools/floebound-data ]; then
  build/tools/floebound-data build "$gamedir"
fi
cp build/app/floebound "$gamedir/"
cd "$gamedir"
if [ $# -eq 0 ]; then set -- 0 1; fi
exec ./floebound "$@"
