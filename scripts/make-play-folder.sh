#!/usr/bin/env bash
# Makes the playable folder build/play from what is built: the data folder
# drawn by the content builder and the game program beside it. It is a
# folder of its own, where no build output lands, so it can also be handed
# to the demo installer as it is.
set -euo pipefail
cd "$(dirname "$0")/.."

gamedir=build/play
mkdir -p "$gamedir"
build/tools/floebound-data build "$gamedir" >&2
cp build/apps/floebound/floebound "$gamedir/"
echo "$gamedir"
