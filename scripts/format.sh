#!/usr/bin/env bash
# Lays out every tracked C and C++ source by .clang-format, with the
# clang-format that Debian 12 ships (version 14: another version may lay out
# the same file differently). With --check nothing is changed: it lists the
# files that are not laid out and fails if there are any.
# Set CLANG_FORMAT to use another binary.
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *)
    echo "usage: $0 [--check]" >&2
    exit 2
    ;;
esac

format=${CLANG_FORMAT:-clang-format-14}
if ! command -v "$format" >/dev/null; then
  echo "format: $format not found (Debian: apt-get install clang-format-14)" >&2
  exit 2
fi

mapfile -t files < <(git ls-files -- '*.c' '*.cpp' '*.h')
if [ ${#files[@]} -eq 0 ]; then
  echo "format: no sources found" >&2
  exit 2
fi

if [ "$check" = 0 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P"$(nproc)" -n 50 "$format" -i --style=file
  echo "format: laid out ${#files[@]} files"
  exit 0
fi

# One file at a time, so that parallel runs cannot mix their output: its
# name when clang-format would change it; a file or a setting clang-format
# cannot read stops the check (xargs stops on status 255).
needs_layout() {
  local replacements
  if ! replacements=$("$format" --style=file --output-replacements-xml "$1"); then
    echo "format: $format failed on $1" >&2
    exit 255
  fi
  if grep -q '<replacement ' <<<"$replacements"; then echo "$1"; fi
}
export -f needs_layout
export format

if ! unformatted=$(printf '%s\0' "${files[@]}" | xargs -0 -P"$(nproc)" -n 1 bash -c 'needs_layout "$1"' _); then
  exit 2
fi
unformatted=$(sort <<<"$unformatted" | sed '/^$/d')
if [ -n "$unformatted" ]; then
  echo "$unformatted"
  echo "format: $(wc -l <<<"$unformatted") file(s) not laid out; run scripts/format.sh" >&2
  exit 1
fi
echo "format: all ${#files[@]} files laid out"
