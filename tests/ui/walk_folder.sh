# Sourced by the walks and the screenshot scripts: skips (77) without
# xvfb-run and xdotool, then makes a private folder with the data folder the
# content builder writes and a copy of the game, removed on exit, and enters it.
# Usage: walk_folder GAME DATABUILDER
walk_folder() {
  local tool
  for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "no $tool: skipped" >&2; exit 77; }
  done
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' EXIT
  "$2" build "$dir" >/dev/null
  cp "$1" "$dir/floebound"
  cd "$dir"
}
