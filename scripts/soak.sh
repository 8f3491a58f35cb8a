#!/usr/bin/env bash
# Plays the game's boards with the headless autoplayer for MINUTES (60
# unless told) under AddressSanitizer and UndefinedBehaviorSanitizer with
# leak checking, in the sanitizer build of scripts/fuzz.sh (build-fuzz/),
# and samples the resident memory every minute. Fails on any sanitizer
# report, a leak, or memory that grows more than SOAK_GROWTH_KB (8192 unless
# set) from the first minute to the end. The log is build-fuzz/logs/soak.log.
#   scripts/soak.sh [MINUTES]
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=${1:-60}
growthLimit=${SOAK_GROWTH_KB:-8192}
build="$PWD/build-fuzz"
log="$build/logs/soak.log"

# The boards come from the content builder's data folder.
if [ ! -d build/play/Board ] && [ ! -d "$build/data/Board" ]; then
  cmake -S . -B build >/dev/null
  cmake --build build --target floebound-data >/dev/null
  build/tools/floebound-data build "$build/data" >/dev/null
fi
data=$([ -d "$build/data/Board" ] && echo "$build/data" || echo "$PWD/build/play")

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DFLOEBOUND_FUZZ=ON -DFLOEBOUND_TESTS=OFF -DFLOEBOUND_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target soak
mkdir -p "$(dirname "$log")"

# A small quarantine, so that freed memory held back for use-after-free
# checks does not read as growth.
status=0
ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  "$build/tools/soak/soak" "$minutes" "$data" >"$log" 2>&1 || status=$?
cat "$log"
if [ "$status" -ne 0 ]; then
  echo "soak: FAILED (exit $status), see $log"
  exit 1
fi
first=$(sed -n 's/^minute 1: rss \([0-9]*\) kB.*/\1/p' "$log")
last=$(sed -n 's/^end: rss \([0-9]*\) kB.*/\1/p' "$log")
first=${first:-$(sed -n 's/^minute 0: rss \([0-9]*\) kB.*/\1/p' "$log")}
if [ $((last - first)) -gt "$growthLimit" ]; then
  echo "soak: memory grew from $first kB to $last kB"
  exit 1
fi
echo "soak: $minutes minutes, rss $first kB after the first minute, $last kB at the end, no sanitizer report"
