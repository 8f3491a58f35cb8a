#!/usr/bin/env bash
# Takes the pictures of boards in play for docs/play/ from the real game
# under Xvfb, on a fresh data folder: for each board a new medium game is
# started at it, the autoplayer steers (FLOEBOUND_AUTOPLAY=1) and the game's
# own F12 saves a frame a few seconds into play.
# Needs a build of the game and the content builder (scripts/run.sh).
# Usage: play-screenshots.sh [OUTDIR [BOARD...]] (default docs/play, boards 1 12 24 36)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs/play}")
shift || true
boards=("$@")
[ ${#boards[@]} -gt 0 ] || boards=(1 12 24 36)
. tests/ui/walk_folder.sh
walk_folder build/apps/floebound/floebound build/tools/floebound-data

cat > shoot.sh <<'SHOOT'
set -u
board=$1
log=game.log
key() { for k in "$@"; do xdotool key --delay 80 "$k"; sleep 0.4; done; }
# Waits until the game logs game-flow state $1.
wait_state() {
  for i in $(seq 1 $(($2 * 5))); do grep -q "autoplay: state $1\$" "$log" && return 0; sleep 0.2; done
  echo "board $board: no state $1" >&2; return 1
}
rm -rf screenshots gu.gam hs.ils
FLOEBOUND_AUTOPLAY=1 ./floebound 0 "$board" 2> "$log" & pid=$!
xdotool search --sync --name Floebound >/dev/null
for i in $(seq 1 30); do
  grep -q "state 11$" "$log" && break
  xdotool keydown Escape; sleep 0.2; xdotool keyup Escape; sleep 0.2
done
wait_state 11 10
key Up Return Down Return Return Return Return   # the name "AZ"
wait_state 1 5
key Return Return                                # new game, medium
wait_state 8 20
sleep 5
xdotool key F12
for i in $(seq 1 50); do ls screenshots/*.png >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.5
cp "$(ls -t screenshots/*.png | head -1)" "$OUT/board-$board.png"
kill -TERM "$pid"; wait "$pid" || true
SHOOT
mkdir -p "$out"
for board in "${boards[@]}"; do
  OUT="$out" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" bash shoot.sh "$board" \
    || echo "board $board: no picture" >&2
done
ls "$out"
