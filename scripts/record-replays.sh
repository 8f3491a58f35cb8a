#!/usr/bin/env bash
# Records the replays of tests/replays again: boards 1 to 3 of every
# difficulty, each played by the autoplayer from a new game on a freshly
# built data folder, then played back once to be sure it holds. Run it after
# the boards or anything else that changes play has changed.
# Usage: scripts/record-replays.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
game=$build/apps/floebound/floebound
databuilder=$build/tools/floebound-data
for program in "$game" "$databuilder"; do
  [ -x "$program" ] || { echo "record-replays: no $program; build the targets floebound and floebound-data" >&2; exit 1; }
done
out=$PWD/tests/replays
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$databuilder" build "$dir" >/dev/null
cd "$dir"
for difficulty in 0 1 2; do
  for board in 1 2 3; do
    file=$out/difficulty$difficulty-board$board.replay
    "$game" --record "$file" --autoplay "$difficulty" 0 "$board"
    "$game" --replay "$file" --headless
  done
done
