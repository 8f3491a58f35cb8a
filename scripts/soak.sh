#!/usr/bin/env bash
# Plays the game's boards with the headless autoplayer for MINUTES (60
# unless told) under AddressSanitizer and UndefinedBehaviorSanitizer with
# leak checking, in the sanitizer build of scripts/fuzz.sh (build-fuzz/),
# and samples the memory every minute: the resident memory (RSS), the heap
# the game holds (allocated and not freed) and its live graphics objects.
# Fails on any sanitizer report, a leak, a heap that grows more than
# SOAK_HEAP_GROWTH_KB (256 unless set) or graphics objects left over from
# the first minute to the end, or resident memory that grows more than
# SOAK_GROWTH_KB (8192 unless set) from the tenth minute (the sanitizer's
# allocator settles first; the first minute in shorter runs) to the end.
# The log is build-fuzz/logs/soak.log.
#   scripts/soak.sh [MINUTES]
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=${1:-60}
growthLimit=${SOAK_GROWTH_KB:-8192}
heapGrowthLimit=${SOAK_HEAP_GROWTH_KB:-256}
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

# AddressSanitizer keeps freed blocks back in a quarantine to catch use
# after free (256 MB unless told), and the pages that held them stay with
# the allocator's size classes: the resident memory grows long after the
# game's own heap has stopped. 4 MB (a couple of levels' worth of frees)
# keeps that to a few MB, settled by the tenth minute, and plays about
# twice as many levels per hour as 16 MB.
status=0
ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=4:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  "$build/tools/soak/soak" "$minutes" "$data" >"$log" 2>&1 || status=$?
cat "$log"
if [ "$status" -ne 0 ]; then
  echo "soak: FAILED (exit $status), see $log"
  exit 1
fi
# A figure of the log's line LABEL ("minute 1", "end"): rss, heap or objects.
figure() {
  sed -n "s/^$1: rss \([0-9]*\) kB, heap \([0-9]*\) kB, graphics objects \([0-9]*\),.*/\\$2/p" "$log"
}
# The first figures of the run, and of the resident memory after the
# allocator has settled.
from="minute 1"
[ -n "$(figure "$from" 1)" ] || from="minute 0"
settled="minute 10"
[ -n "$(figure "$settled" 1)" ] || settled=$from
rssFirst=$(figure "$settled" 1) rssLast=$(figure end 1)
heapFirst=$(figure "$from" 2) heapLast=$(figure end 2)
objectsFirst=$(figure "$from" 3) objectsLast=$(figure end 3)
failed=0
if [ $((rssLast - rssFirst)) -gt "$growthLimit" ]; then
  echo "soak: resident memory grew from $rssFirst kB at $settled to $rssLast kB"
  failed=1
fi
if [ $((heapLast - heapFirst)) -gt "$heapGrowthLimit" ]; then
  echo "soak: the heap in use grew from $heapFirst kB to $heapLast kB"
  failed=1
fi
if [ "$objectsLast" -ne "$objectsFirst" ]; then
  echo "soak: $objectsFirst graphics objects after the first minute, $objectsLast at the end"
  failed=1
fi
[ "$failed" -eq 0 ] || exit 1
echo "soak: $minutes minutes, rss $rssFirst kB at $settled and $rssLast kB at the end," \
  "heap $heapFirst kB and $heapLast kB, $objectsLast graphics objects, no sanitizer report"
