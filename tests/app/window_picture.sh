#!/usr/bin/env bash
# The game's picture on a bare Xvfb (no window manager) through Alt+Enter
# and a resized window, read from the X server's own screen: in full screen
# the window covers the screen and the 640 x 480 picture is scaled to the
# screen's height with black bars above and below, back in a window it fills
# the window again, and a window made wider shows it in the middle with black
# bars at the sides. A second run starts straight in full screen.
# Usage: window_picture.sh GAME DATABUILDER [SHOTS_DIR] (the screens are kept there)
set -euo pipefail
game=$1
databuilder=$2
shots=${3:-}
for tool in xvfb-run xdotool python3; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
here=$(cd "$(dirname "$0")" && pwd)

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$databuilder" build "$dir/data" >/dev/null
cp "$game" "$dir/data/floebound"
mkdir "$dir/screen"
cd "$dir/data"

cat > look.sh <<'LOOK'
set -u
pid=
lit() { python3 "$PICTURE" "$FRAMEBUFFER/Xvfb_screen0" lit "$@"; }
keep() { [ -z "$SHOTS" ] || python3 "$PICTURE" "$FRAMEBUFFER/Xvfb_screen0" png "$SHOTS/$1.png"; }
fail() { echo "$1"; [ -z "$pid" ] || kill "$pid" 2>/dev/null; exit 1; }
# Lit share of a rectangle, at least / at most a percentage.
expect_lit() { local got; got=$(lit "$2" "$3" "$4" "$5"); [ "$got" -ge "$6" ] || fail "$1: $got% lit, expected at least $6%"; }
expect_dark() { local got; got=$(lit "$2" "$3" "$4" "$5"); [ "$got" -le 0 ] || fail "$1: $got% lit, expected black"; }
geometry() { eval "$(xdotool getwindowgeometry --shell "$window")"; }

# Starts the game (its first number: full screen or not) and skips the
# logos with Escape; the name entry over its picture follows.
start() {
  ./floebound "$1" 1 2> game.err & pid=$!
  window=$(timeout 60 xdotool search --sync --name Floebound | head -1)
  [ -n "$window" ] || fail "no game window"
  for i in $(seq 1 12); do xdotool keydown Escape; sleep 0.3; xdotool keyup Escape; sleep 0.3; done
  sleep 1
}

stop() {
  kill -TERM "$pid"
  wait "$pid" || true
  pid=
}

alt_enter() { xdotool key alt+Return; sleep 2; }

# The window covers the 1280 x 1024 screen; the picture is 1280 x 960 from row 32.
expect_full_screen() {
  geometry
  keep "$1"
  [ "$X" = 0 ] && [ "$Y" = 0 ] && [ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 1024 ] ||
    fail "$1: full-screen window of ${WIDTH}x$HEIGHT at $X,$Y, expected 1280x1024 at 0,0"
  expect_dark "$1: the bar above" 0 0 1280 31
  expect_dark "$1: the bar below" 0 993 1280 1024
  expect_lit "$1: the full-screen picture" 0 33 1280 992 30
  expect_lit "$1: the picture's top rows" 0 33 1280 73 5
  expect_lit "$1: the picture's bottom rows" 0 952 1280 992 5
  expect_lit "$1: the picture's left edge" 0 33 40 992 5
  expect_lit "$1: the picture's right edge" 1240 33 1280 992 5
}

# A 640 x 480 window showing the picture, black around it.
expect_window() {
  geometry
  keep "$1"
  [ "$WIDTH" = 640 ] && [ "$HEIGHT" = 480 ] || fail "$1: window of ${WIDTH}x$HEIGHT, expected 640x480"
  expect_lit "$1: the window" "$X" "$Y" $((X + 640)) $((Y + 480)) 30
  expect_dark "$1: beside the window" 0 0 $((X - 1)) 1024
  expect_dark "$1: above the window" 0 0 1280 $((Y - 1))
}

start 0
expect_window 01_window
alt_enter
expect_full_screen 02_full_screen
alt_enter
expect_window 03_window_again

xdotool windowsize "$window" 1000 480; sleep 2
geometry
keep 04_wide_window
[ "$WIDTH" = 1000 ] || fail "window of ${WIDTH}x$HEIGHT, expected 1000 wide"
# The picture is 640 wide in the middle: 180 black columns on either side.
expect_dark "the bar on the left" "$X" "$Y" $((X + 175)) $((Y + 480))
expect_dark "the bar on the right" $((X + 825)) "$Y" $((X + 1000)) $((Y + 480))
expect_lit "the picture in the middle" $((X + 185)) "$Y" $((X + 815)) $((Y + 480)) 30
stop

start 1
expect_full_screen 05_started_full_screen
alt_enter
expect_window 06_window_from_full_screen
stop
LOOK
PICTURE="$here/screen_picture.py" FRAMEBUFFER="$dir/screen" SHOTS="$shots" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1280x1024x24 -br -fbdir $dir/screen" bash look.sh
echo "full screen covered the screen with the picture in its aspect, started so and through Alt+Enter, and a resized window kept it too"
