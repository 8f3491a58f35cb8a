#!/usr/bin/env bash
# Walks the menus of the game under Xvfb with injected keys and clicks: name
# entry, main menu, options and back, users with a new profile, high scores
# (by a click) and back, quit. Then checks that the game ended by itself and
# what the walk left in the profile file.
# Usage: menu_walk.sh GAME DATABUILDER [SHOTS_DIR]
set -euo pipefail
game=$1
databuilder=$2
shots=${3:-}
. "$(dirname "$0")/walk_folder.sh"
walk_folder "$game" "$databuilder"

cat > walk.sh <<'WALK'
set -u
shot() { if [ -n "$SHOTS" ] && command -v import >/dev/null; then import -window root "$SHOTS/$1.png"; fi; }
key() { for k in "$@"; do xdotool key --delay 80 "$k"; sleep 0.5; done; }
./floebound 0 1 & pid=$!
window=$(xdotool search --sync --name Floebound | head -1)
xdotool windowactivate "$window" 2>/dev/null || true
# Escape skips the logos; on the name entry it does nothing.
for i in $(seq 1 12); do xdotool keydown Escape; sleep 0.3; xdotool keyup Escape; sleep 0.3; done
sleep 1; shot 01_name_entry
key Up Return Down Return Return Return Return          # "AZ"
sleep 1; shot 02_main_menu
key Down Down Down Return                                # options
sleep 1; shot 03_options
key Escape Up Up Return                                  # cancel, users
sleep 1; shot 04_users
key Down Return Up Up Return Return Return Return Return # "B" in slot 1
sleep 1; shot 05_users_new_profile
key Escape                                               # back to the menu
# A click on the high-scores entry (640 x 480: its centre is at 464, 353).
xdotool mousemove --window "$window" 464 353; sleep 0.5; xdotool click 1; sleep 1
shot 06_high_scores
key Return Down Down                                     # back, to quit
key Return
sleep 2; shot 07_exit
key space                                                # ends the exit picture
for i in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$pid" 2>/dev/null; then kill "$pid"; echo "the game did not end"; exit 1; fi
wait "$pid"
WALK
SHOTS="$shots" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1280x1024x24" bash walk.sh

# "gu.gam": eight records of 13 int32 (name codes, difficulty twice, level,
# score, lives, checkpoint), then the current user.
[ -f gu.gam ] || { echo "no gu.gam written"; exit 1; }
read -r -a values <<< "$(od -An -v -t d4 gu.gam | tr -s ' \n' ' ')"
expect() { # index, value, what
  if [ "${values[$1]}" != "$2" ]; then echo "$3: ${values[$1]}, expected $2"; exit 1; fi
}
expect 0 1 "profile 0, letter 1"
expect 1 26 "profile 0, letter 2"
expect 2 0 "profile 0, letter 3"
expect 13 2 "profile 1, letter 1"
expect 14 0 "profile 1, letter 2"
expect 104 0 "current user"
echo "walk passed"
