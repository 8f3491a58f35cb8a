#!/usr/bin/env bash
# Takes the README's pictures from the real game under Xvfb, on a fresh data
# folder: the main menu, the options, the difficulty choice and play, each
# saved by the game's own F12. They go to docs/screenshots/.
# Needs a build of the game and the content builder (scripts/run.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$PWD/docs/screenshots
. tests/ui/walk_folder.sh
walk_folder build/apps/floebound/floebound build/tools/floebound-data

cat > shoot.sh <<'SHOOT'
set -u
key() { for k in "$@"; do xdotool key --delay 80 "$k"; sleep 0.5; done; }
# F12 saves the frame after the key; the newest file is that picture.
shot() { sleep 1; xdotool key F12; sleep 1; cp "$(ls -t screenshots/*.png | head -1)" "$OUT/$1.png"; }
./floebound 0 1 2> game.err & pid=$!
window=$(xdotool search --sync --name Floebound | head -1)
for i in $(seq 1 12); do xdotool keydown Escape; sleep 0.3; xdotool keyup Escape; sleep 0.3; done
key Up Return Down Return Return Return Return   # the name "AZ"
shot main-menu
key Down Down Down Return                        # options
shot options
key Escape Up Up Up Return                       # back, new game
shot difficulty
key Return                                       # easy: the level intro, then play
sleep 6
key Right; sleep 0.3
shot play
kill -TERM "$pid"
wait "$pid" || true
SHOOT
mkdir -p "$out"
OUT="$out" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" bash shoot.sh
ls "$out"
