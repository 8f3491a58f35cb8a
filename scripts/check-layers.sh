#!/usr/bin/env bash
# Holds the game's libraries to one direction, bottom up:
#   platform → resources → audio, render/device → scene → render
#   → app/state → game → ui → app
# A source file may include only its own layer and the layers it builds on,
# each subsystem's CMakeLists may link only those, and SDL and GL headers
# stay inside platform/. Prints every breach and fails on any.
set -euo pipefail
cd "$(dirname "$0")/.."

# What each layer may use, itself included (mirrors the DEPS in CMake).
declare -A allowed=(
  [platform]="platform"
  [resources]="resources platform"
  [audio]="audio resources platform"
  [render_device]="render_device resources platform"
  [scene]="scene render_device resources platform"
  [render]="render scene render_device resources platform"
  [state]="state render_device resources platform"
  [game]="game state render scene audio render_device resources platform"
  [ui]="ui game state render scene audio render_device resources platform"
  [app]="app ui game state render scene audio render_device resources platform"
)

# The layer a path (from the project root) belongs to, or nothing.
layer_of() {
  case "$1" in
    platform/*) echo platform ;;
    resources/*) echo resources ;;
    audio/*) echo audio ;;
    render/device/*) echo render_device ;;
    render/*) echo render ;;
    scene/*) echo scene ;;
    app/state/*) echo state ;;
    game/*) echo game ;;
    ui/*) echo ui ;;
    app/*) echo app ;;
  esac
}

may_use() { [[ " ${allowed[$1]} " == *" $2 "* ]]; }

failures=0
breach() {
  echo "check-layers: $*" >&2
  failures=$((failures + 1))
}

# Includes, by the project-relative path in quotes.
while IFS= read -r file; do
  from=$(layer_of "$file")
  [ -n "$from" ] || continue
  while IFS=: read -r line text; do
    target=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' <<<"$text")
    to=$(layer_of "$target")
    [ -n "$to" ] || continue
    may_use "$from" "$to" || breach "$file:$line: $from includes $target ($to)"
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find platform resources audio render scene app game ui -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) | sort)

# System headers of the window and the graphics driver: the platform's alone
# (and its tests'); the programs beside the game reach them through it too.
while IFS= read -r hit; do
  breach "$hit: SDL or GL above the platform"
done < <(grep -rnE '#[[:space:]]*include[[:space:]]*[<"](SDL|GL/|EGL/|epoxy/)' \
           resources audio render scene app game ui bench tools fuzz uninstall || true)

# Link dependencies in each layer's CMakeLists.
for cmake in platform resources audio render/device scene render app/state game ui app; do
  file="$cmake/CMakeLists.txt"
  [ -f "$file" ] || continue
  from=$(layer_of "$cmake/x")
  for dep in $(grep -v '^[[:space:]]*#' "$file" | grep -oE 'floebound_[a-z_]+' | sort -u); do
    name=${dep#floebound_}
    [ "$name" = "$from" ] && continue
    [ "$name" = subsystem ] && continue
    may_use "$from" "$name" || breach "$file: $from links $dep"
  done
done

if [ "$failures" -ne 0 ]; then
  echo "check-layers: $failures breach(es); see the README's Architecture section" >&2
  exit 1
fi
echo "check-layers: every include and link goes down the layers"
