#!/usr/bin/env bash
# Runs the README's demo-install command word for word from a tree laid out
# like a checkout after scripts/run.sh: build/ holds what the build folder
# holds at its first three levels (CMake's own folders and files among them,
# linked, not copied) and the playable folder made by
# scripts/make-play-folder.sh. Then checks what was installed.
# Usage: readme_install.sh SOURCE_DIR BINARY_DIR
set -euo pipefail
shopt -s nullglob
source=$1
binary=$2

work=$(mktemp -d "$PWD/readme-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
root=$work/root
mkdir -p "$root/build" "$work/home"
ln -s "$source/tools" "$root/tools"
ln -s "$source/scripts" "$root/scripts"
# Hard links of the build folder's first three levels (the programs are in
# build/apps/<name>/): files are linked, folders made anew.
link_level() {
  local from=$1 to=$2 depth=$3 entry
  for entry in "$from"/*; do
    if [ -d "$entry" ]; then
      mkdir "$to/$(basename "$entry")"
      if [ "$depth" -gt 1 ]; then link_level "$entry" "$to/$(basename "$entry")" $((depth - 1)); fi
    else
      ln "$entry" "$to/"
    fi
  done
}
link_level "$binary" "$root/build" 3

(cd "$root" && ./scripts/make-play-folder.sh >/dev/null)

# The indented lines after the section's heading, continuation lines joined.
command=$(awk '/^## Installing the demo edition/ { inside = 1; next }
               inside && /^    / { print; found = 1; next }
               inside && found { exit }' "$source/README.md" | sed 's/^    //' | sed -e ':a' -e '/\\$/N; s/\\\n//; ta')
[ -n "$command" ] || { echo "no install command in the README"; exit 1; }
echo "running: $command"

(cd "$root" && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" bash -c "$command")

installed=$work/home/FloeboundDemo
for file in floebound Uninstall.exe Uninstall.manifest par.lv ObjectsInfo/ObjectsInfo.txt Textures/TEXTURES.ff; do
  [ -f "$installed/$file" ] || { echo "not installed: $file"; exit 1; }
done
echo "installed in $installed"
