#!/usr/bin/env bash
# Holds the game's libraries to one direction, bottom up (src/README.md):
#   platform → resources → audio, gfx → scene → render → game → ui → app
# with state, the game-flow state and save files, a side branch on the
# platform that game, ui and app build on. A file's layer is the first folder
# of its path under src/, and so is an include's. A source file may include
# only its own layer and the layers it builds on, each layer's CMakeLists may
# link only those, and SDL and GL headers stay inside src/platform. Prints
# every breach and fails on any.
set -euo pipefail
cd "$(dirname "$0")/.."

# What each layer may use, itself included (mirrors the DEPS in CMake).
declare -A allowed=(
  [platform]="platform"
  [resources]="resources platform"
  [audio]="audio resources platform"
  [gfx]="gfx resources platform"
  [scene]="scene gfx resources platform"
  [render]="render scene gfx resources platform"
  [state]="state platform"
  [game]="game state render scene audio gfx resources platform"
  [ui]="ui game state render scene audio gfx resources platform"
  [app]="app ui game state render scene audio gfx resources platform"
)

# The layer named by the first folder of a path, or nothing.
layer_of() {
  local first=${1%%/*}
  [ "$first" != "$1" ] && [ -n "${allowed[$first]+set}" ] && echo "$first"
  return 0
}

may_use() { [[ " ${allowed[$1]} " == *" $2 "* ]]; }

failures=0
breach() {
  echo "check-layers: $*" >&2
  failures=$((failures + 1))
}

# Every folder under src/ is a layer the table knows.
for dir in src/*/; do
  name=$(basename "$dir")
  [ -n "${allowed[$name]+set}" ] || breach "src/$name: a folder that is no known layer"
done

# Includes, by their path under src/ in quotes.
while IFS= read -r file; do
  from=$(layer_of "${file#src/}")
  while IFS=: read -r line text; do
    target=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' <<<"$text")
    to=$(layer_of "$target")
    [ -n "$to" ] || continue
    may_use "$from" "$to" || breach "$file:$line: $from includes $target ($to)"
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find src -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) | sort)

# System headers of the window and the graphics driver: the platform's alone
# (and its tests'); the programs beside the game reach them through it too.
while IFS= read -r hit; do
  breach "$hit: SDL or GL above the platform"
done < <(grep -rnE '#[[:space:]]*include[[:space:]]*[<"](SDL|GL/|GLES2/|EGL/|epoxy/)' \
           --exclude-dir=platform src apps bench tools fuzz || true)

# Link dependencies in each layer's CMakeLists.
for file in src/*/CMakeLists.txt; do
  from=$(layer_of "${file#src/}")
  for dep in $(grep -v '^[[:space:]]*#' "$file" | grep -oE 'floebound_[a-z_]+' | sort -u); do
    name=${dep#floebound_}
    [ "$name" = "$from" ] && continue
    [ "$name" = subsystem ] && continue
    may_use "$from" "$name" || breach "$file: $from links $dep"
  done
done

if [ "$failures" -ne 0 ]; then
  echo "check-layers: $failures breach(es); see src/README.md" >&2
  exit 1
fi
echo "check-layers: every include and link goes down the layers"
