#!/usr/bin/env bash
# The game's picture under Xvfb through Alt+Enter and a resized window, read
# from the X server's own screen: in full screen the 640 x 480 picture is
# scaled to the screen's height with black bars above and below, back in a
# window it fills the window again, and a window made wider shows it in the
# middle with black bars at the sides. Full screen needs a window manager to
# make the window cover the screen; without one (a bare Xvfb) only the way
# back to the window is checked.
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
lit() { python3 "$PICTURE" "$FRAMEBUFFER/Xvfb_screen0" lit "$@"; }
keep() { [ -z "$SHOTS" ] || python3 "$PICTURE" "$FRAMEBUFFER/Xvfb_screen0" png "$SHOTS/$1.png"; }
fail() { echo "$1"; kill "$pid" 2>/dev/null; exit 1; }
# Lit share of a rectangle, at least / at most a percentage.
expect_lit() { local got; got=$(lit "$2" "$3" "$4" "$5"); [ "$got" -ge "$6" ] || fail "$1: $got% lit, expected at least $6%"; }
expect_dark() { local got; got=$(lit "$2" "$3" "$4" "$5"); [ "$got" -le 0 ] || fail "$1: $got% lit, expected black"; }
geometry() { eval "$(xdotool getwindowgeometry --shell "$window")"; }

./floebound 0 1 2> game.err & pid=$!
window=$(timeout 60 xdotool search --sync --name Floebound | head -1)
[ -n "$window" ] || fail "no game window"
# Escape skips the logos; the name entry over its picture follows.
for i in $(seq 1 12); do xdotool keydown Escape; sleep 0.3; xdotool keyup Escape; sleep 0.3; done
sleep 1
geometry
[ "$WIDTH" = 640 ] && [ "$HEIGHT" = 480 ] || fail "window of ${WIDTH}x$HEIGHT, expected 640x480"
keep 01_window
expect_lit "the window" "$X" "$Y" $((X + 640)) $((Y + 480)) 30
expect_dark "beside the window" 0 0 $((X - 1)) 1024

xdotool key alt+Return; sleep 2
geometry
keep 02_full_screen
if [ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 1024 ]; then
  # 1280 x 1024: the picture is 1280 x 960 from row 32.
  expect_dark "the bar above" 0 0 1280 31
  expect_dark "the bar below" 0 993 1280 1024
  expect_lit "the full-screen picture" 0 33 1280 992 30
  expect_lit "the picture's left edge" 0 33 40 992 5
  expect_lit "the picture's right edge" 1240 33 1280 992 5
else
  echo "no window manager made the window full screen: only the way back is checked"
fi

xdotool key alt+Return; sleep 2
geometry
keep 03_window_again
[ "$WIDTH" = 640 ] && [ "$HEIGHT" = 480 ] || fail "window of ${WIDTH}x$HEIGHT after full screen, expected 640x480"
expect_lit "the window after full screen" "$X" "$Y" $((X + 640)) $((Y + 480)) 30

xdotool windowsize "$window" 1000 480; sleep 2
geometry
keep 04_wide_window
[ "$WIDTH" = 1000 ] || fail "window of ${WIDTH}x$HEIGHT, expected 1000 wide"
# The picture is 640 wide in the middle: 180 black columns on either side.
expect_dark "the bar on the left" "$X" "$Y" $((X + 175)) $((Y + 480))
expect_dark "the bar on the right" $((X + 825)) "$Y" $((X + 1000)) $((Y + 480))
expect_lit "the picture in the middle" $((X + 185)) "$Y" $((X + 815)) $((Y + 480)) 30

kill -TERM "$pid"
wait "$pid" || true
LOOK
PICTURE="$here/screen_picture.py" FRAMEBUFFER="$dir/screen" SHOTS="$shots" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1280x1024x24 -br -fbdir $dir/screen" bash look.sh
echo "the picture kept its aspect through Alt+Enter and in a resized window"
