#!/usr/bin/env bash
# Kills a saving game at random moments: COUNT times (200 unless told) the
# save loop (tools/savekill) is started on the same folder, killed with
# SIGKILL 20 to 320 ms later, and what it left checked: each of the three
# save files whole and either the one before the kill or a newer one, never
# torn, and the game reading back exactly that. Fails at the first fault.
#   scripts/savekill.sh [COUNT]
set -euo pipefail
cd "$(dirname "$0")/.."

count=${1:-200}
build=build
cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target savekill >/dev/null
tool="$build/tools/savekill/savekill"
# On the disk the build is on (not a memory file system), where renaming and
# flushing are what they are for the player.
folder=$(mktemp -d "$PWD/$build/savekill.XXXXXX")
trap 'rm -rf "$folder"' EXIT

midSave=0
for ((kill = 1; kill <= count; kill++)); do
  "$tool" write "$folder" &
  writer=$!
  sleep "0.$(printf '%03d' $((RANDOM % 300 + 20)))"
  kill -9 "$writer"
  wait "$writer" 2>/dev/null || true
  if ! result=$("$tool" check "$folder"); then
    echo "savekill: kill $kill left a fault ($result)"
    exit 1
  fi
  case "$result" in
    *"temporaries left by the kill 0") ;;
    *) midSave=$((midSave + 1)) ;;
  esac
done
echo "savekill: $count kills, $midSave of them in the middle of writing a file, nothing torn or lost; last $result"
