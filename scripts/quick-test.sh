#!/usr/bin/env bash
# The inner loop: builds what changed, then runs each test program once in
# the folder CTest runs it in, instead of one process per case as CTest does
# (scripts/test.sh, which CI runs, keeps that). Arguments go to every test
# program, e.g. --gtest_filter='*Golden*'. Set BUILD_DIR for another build
# folder, QUICK_TEST_NO_BUILD=1 to skip the build.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}

if [ "${QUICK_TEST_NO_BUILD:-0}" != 1 ]; then
  cmake --build "$build" -j"$(nproc)"
fi

# Microseconds since the epoch, from bash itself.
now() { local t=${EPOCHREALTIME/[.,]/}; echo "$t"; }
seconds_since() { local d=$(($(now) - $1)); printf '%d.%d' $((d / 1000000)) $((d / 100000 % 10)); }

failed=()
started=$(now)
for suite in "$build"/tests/*/test_*; do
  [ -f "$suite" ] && [ -x "$suite" ] || continue
  name=$(basename "$suite")
  before=$(now)
  if (cd "$(dirname "$suite")" && "./$name" --gtest_brief=1 "$@"); then
    result=passed
  else
    result=FAILED
    failed+=("$name")
  fi
  echo "quick-test: $name $result in $(seconds_since "$before") s"
done
echo "quick-test: all suites in $(seconds_since "$started") s"

if [ ${#failed[@]} -ne 0 ]; then
  echo "quick-test: failed: ${failed[*]}" >&2
  exit 1
fi
