#!/usr/bin/env bash
# Installs the game with `cmake --install` into a temporary prefix, starts the
# installed program from an unrelated folder under Xvfb (it finds its data
# beside itself), lets it end on SIGTERM as on closing the window, then
# removes the installation with the uninstall step.
# Usage: installed_game.sh BINARY_DIR SOURCE_DIR
set -euo pipefail
binary=$1
source=$2
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$binary" --prefix "$prefix" >/dev/null

for file in bin/floebound share/applications/floebound.desktop share/icons/hicolor/scalable/apps/floebound.svg \
            share/man/man6/floebound.6 share/floebound/Textures/TEXTURES.ff share/floebound/ObjectsInfo/ObjectsInfo.txt; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/floebound.desktop"
fi

mkdir -p "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
cat > run.sh <<'RUN'
set -u
"$GAME" 0 1 2> game.err & pid=$!
window=$(timeout 60 xdotool search --sync --name Floebound | head -1)
[ -n "$window" ] || { echo "no game window"; kill "$pid"; exit 1; }
sleep 2
kill -TERM "$pid"
wait "$pid"
echo "exit $?" > game.exit
RUN
GAME="$prefix/bin/floebound" HOME="$work/home" XDG_DATA_HOME= SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1024x768x24" bash run.sh
[ "$(cat game.exit)" = "exit 0" ] || { echo "the installed game ended with $(cat game.exit)"; cat game.err; exit 1; }
# Nothing of the game lands in the folder it was started from.
[ ! -e gmstp.il2 ] || { echo "the setup was saved in the starting folder"; exit 1; }
setup=$(find "$prefix/share/floebound" "$work/home/.local/share/floebound" -name gmstp.il2 2>/dev/null | head -1 || true)
[ -n "$setup" ] || { echo "the setup was not saved"; cat game.err; exit 1; }

cmake -DMANIFEST="$binary/install_manifest.txt" -DDATA=share/floebound -P "$source/dist/Uninstall.cmake" >/dev/null
left=$(find "$prefix" -type f | head -5)
[ -z "$left" ] || { echo "left after uninstalling: $left"; exit 1; }
echo "installed, played and uninstalled"
