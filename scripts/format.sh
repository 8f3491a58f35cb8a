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

# --dry-run names each file it would change in its warnings and still
# succeeds; a failure is a file or a setting it cannot read.
if ! output=$(printf '%s\0' "${files[@]}" | xargs -0 -P"$(nproc)" -n 50 "$format" --dry-run --style=file 2>&1); then
  echo "$output" >&2
  echo "format: $format failed" >&2
  exit 2
fi
unformatted=$(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: .*/\1/p' <<<"$output" | sort -u)
if [ -n "$unformatted" ]; then
  echo "$unformatted"
  echo "format: $(wc -l <<<"$unformatted") file(s) not laid out; run scripts/format.sh" >&2
  exit 1
fi
echo "format: all ${#files[@]} files laid out"
