#!/usr/bin/env bash
# Walks a whole game of the real program under Xvfb with injected keys:
# name entry, the main menu's demonstration (30 s untouched, ended by a
# key), a new game whose first board is won, the tally with Space, the
# in-game menu and its options with a change of display mode during play,
# a board lost, game over, the new high score entered and shown, quit.
# Each step's screenshot (the game's own, F12) is compared with a golden
# picture by floebound-imagecompare; the save files are checked at the end.
#
# Test-only switch: FLOEBOUND_AUTOPLAY=1 lets the game's autoplayer steer
# the hero in real play (a board cannot be won by timed key presses) and
# makes the game log each game-flow state ("state N"), which the walk waits
# for. The board to lose comes from a data folder whose boards after the
# second have a time limit of a few seconds (floebound-data boards --quick-loss).
#
# Usage: game_walk.sh GAME DATABUILDER IMAGECOMPARE GOLDEN_DIR [SHOTS_DIR]
# FLOEBOUND_UPDATE_GOLDEN=1 rewrites the golden pictures from this run.
set -euo pipefail
game=$1
databuilder=$2
imagecompare=$3
golden=$4
shots=${5:-}
. "$(dirname "$0")/walk_folder.sh"
walk_folder "$game" "$databuilder"
"$databuilder" boards . --quick-loss >/dev/null
mkdir -p shots

cat > walk.sh <<'WALK'
set -u
log=game.log
fail() { echo "walk: $*"; tail -20 "$log"; kill "$pid" 2>/dev/null; exit 1; }
key() { for k in "$@"; do xdotool key --delay 80 "$k"; sleep 0.4; done; }
# The number of "state N" lines so far, to wait for the next one after it.
mark() { grep -c "autoplay: state " "$log" || true; }
# wait_state N SECONDS [MARK]: until state N is entered after MARK.
wait_state() {
  local want=$1 limit=$2 from=${3:-0} i
  for i in $(seq 1 $((limit * 5))); do
    if grep "autoplay: state " "$log" | tail -n +$((from + 1)) | grep -q "state $want\$"; then return 0; fi
    kill -0 "$pid" 2>/dev/null || fail "the game ended waiting for state $want"
    sleep 0.2
  done
  fail "no state $want within $limit s"
}
# shot NAME: the game's screenshot of its next frame, kept as shots/NAME.png.
shot() {
  local before after i
  before=$(ls screenshots 2>/dev/null | wc -l)
  xdotool key F12
  for i in $(seq 1 50); do
    after=$(ls screenshots 2>/dev/null | wc -l)
    [ "$after" -gt "$before" ] && break
    sleep 0.1
  done
  [ "$after" -gt "$before" ] || fail "no screenshot for $1"
  mv "screenshots/$(ls -t screenshots | head -1)" "shots/$1.png"
}
# space_until N MARK: Space once a second until state N is entered after MARK.
space_until() {
  local i
  for i in $(seq 1 20); do
    grep "autoplay: state " "$log" | tail -n +$(($2 + 1)) | grep -q "state $1\$" && return 0
    key space; sleep 0.6
  done
  wait_state "$1" 5 "$2"
}
saves() { for f in gu.gam hs.ils gmstp.il2; do if [ -f $f ]; then md5sum < $f; else echo "no $f"; fi; done; }

FLOEBOUND_AUTOPLAY=1 ./floebound 0 1 2> "$log" & pid=$!
window=$(xdotool search --sync --name Floebound | head -1)
xdotool windowactivate "$window" 2>/dev/null || true
# Escape skips the logos; on the name entry it does nothing.
for i in $(seq 1 30); do
  grep -q "state 11$" "$log" && break
  xdotool keydown Escape; sleep 0.2; xdotool keyup Escape; sleep 0.2
done
wait_state 11 10
sleep 1; shot 01_name_entry
key Up Return Down Return Return Return Return          # "AZ"
wait_state 1 5
sleep 1; shot 02_main_menu

# 30 s untouched: the demonstration; a key gives the menu back, nothing saved.
before=$(saves); m=$(mark)
wait_state 10 40 "$m"
wait_state 8 10 "$m"
sleep 3; shot 03_demonstration
m=$(mark); key x
wait_state 1 5 "$m"
sleep 1; shot 04_menu_after_demonstration
[ "$(saves)" = "$before" ] || fail "the demonstration changed the save files"

# New game, medium: the autoplayer plays the first board.
m=$(mark); key Return Return
wait_state 8 10 "$m"
sleep 3; shot 05_playing
m=$(mark); key Escape
wait_state 6 5 "$m"
sleep 0.5; shot 06_game_menu
m=$(mark); key Down Return                               # options
wait_state 7 5 "$m"
sleep 0.5; shot 07_game_options
m=$(mark); key Right Down Down Down Down Return          # the next display mode, OK
wait_state 6 5 "$m"
sleep 2; shot 08_game_menu_new_mode
m=$(mark); key Escape                                    # resume
wait_state 8 5 "$m"
m=$(mark)
wait_state 9 240 "$m"
sleep 1.5; shot 09_board_won
space_until 10 "$m"                                      # the tally: skipped, then left

# The scripted board is skipped with Escape; the next one is lost.
wait_state 8 10 "$m"
m=$(mark); key Escape
wait_state 10 5 "$m"
wait_state 8 10 "$m"
sleep 4; shot 10_board_lost
m=$(mark)
wait_state 9 90 "$m"
sleep 2.5; shot 11_game_over
space_until 3 "$m"                                       # the tally, then the new high score
sleep 1; shot 12_high_scores
m=$(mark); key Return
wait_state 1 5 "$m"
key Up Return                                            # quit
sleep 2; key space                                       # ends the exit picture
for i in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$pid" 2>/dev/null; then kill "$pid"; echo "the game did not end"; exit 1; fi
wait "$pid"
WALK
walked=0
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" bash walk.sh || walked=$?
[ -z "$shots" ] || cp shots/*.png "$shots/" 2>/dev/null || true
[ "$walked" -eq 0 ] || exit "$walked"

# Each step against its golden picture. In play the camera follows the hero,
# the water ripples and fish lie at random, so about a third of a play
# picture differs from run to run: those catch a wrong or empty screen only.
status=0
[ "${FLOEBOUND_UPDATE_GOLDEN:-}" != 1 ] || mkdir -p "$golden"
for picture in shots/*.png; do
  name=$(basename "$picture" .png)
  case "$name" in
    03_*|05_*|10_*) allowed=55 ;;
    06_*|07_*|08_*|09_*|11_*) allowed=15 ;;
    *) allowed=3 ;;
  esac
  "$imagecompare" "$picture" "$golden/$name.png" 24 "$allowed" || status=1
done

# "gu.gam": eight records of 13 int32 (name codes, difficulty twice, level,
# score, lives, checkpoint), then the current user. After game over the
# profile starts again from the first board.
read -r -a values <<< "$(od -An -v -t d4 gu.gam | tr -s ' \n' ' ')"
# "hs.ils": eight records of the name codes and the score, best first.
read -r -a scores <<< "$(od -An -v -t d4 hs.ils | tr -s ' \n' ' ')"
expect() { # actual, value, what
  if [ "$1" != "$2" ]; then echo "$3: $1, expected $2"; status=1; fi
}
expect "${values[0]}" 1 "profile 0, letter 1"
expect "${values[1]}" 26 "profile 0, letter 2"
expect "${values[5]}" 1 "profile 0, difficulty"
expect "${values[7]}" 1 "profile 0, level"
expect "${values[8]}" 0 "profile 0, score"
expect "${values[9]}" 3 "profile 0, lives"
expect "${values[104]}" 0 "current user"
expect "${#scores[@]}" 48 "high-score values"
expect "${scores[0]} ${scores[1]} ${scores[2]}" "1 26 0" "best score's name"
[ "${scores[5]}" -gt 0 ] || { echo "best score: ${scores[5]}"; status=1; }
expect "${scores[11]}" 0 "second score"
[ "$status" -eq 0 ] && echo "walk passed"
exit "$status"
