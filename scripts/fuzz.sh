#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each one for SECONDS
# (default 20) on its corpus: the seeds kept in fuzz/seeds/TARGET, pieces of
# the content builder's data folder when build/tools/floebound-data exists,
# and what earlier runs added (build-fuzz/corpus/TARGET). Any crash, leak,
# undefined behaviour, timeout or running out of memory fails the script;
# the input that did it is kept in build-fuzz/artifacts/TARGET/. With
# FUZZ_FIGURES set to a file, a table row (date, target, seconds, runs,
# coverage) is added to it for every clean run (docs/fuzz-runs.md).
#   scripts/fuzz.sh [SECONDS [TARGET...]]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
shift || true
# Absolute: some targets work in a folder of their own.
build="$PWD/build-fuzz"
seedFolder="$PWD/fuzz/seeds"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DFLOEBOUND_FUZZ=ON -DFLOEBOUND_TESTS=OFF -DFLOEBOUND_BENCHMARKS=OFF >/dev/null
# Only the targets asked for, when some are.
buildTargets=(fuzz_targets)
if [ $# -gt 0 ]; then
  buildTargets=("${@/#/fuzz_}")
fi
cmake --build "$build" -j"$(nproc)" --target "${buildTargets[@]}"

# Files of the data folder as seeds, each kind to the targets that read it.
# Large pictures and archives only slow the mutations down, so they stay out.
gather_seeds() {
  local data="$build/data" seeds="$build/seeds" fftool=build/tools/fftool/fftool
  rm -rf "$seeds"
  mkdir -p "$seeds"
  if [ -x build/tools/floebound-data ] && [ ! -d "$data" ]; then
    build/tools/floebound-data build "$data" >/dev/null
  fi
  [ -d "$data" ] || return 0
  seed() { mkdir -p "$seeds/$1" && cp "$2" "$seeds/$1/"; }
  local file
  while IFS= read -r -d '' file; do
    case "$file" in
      *.ff) seed folder_file "$file" ;;
      */ObjectsInfo.txt) seed definition_text "$file" ;;
      */ObjectsInfo.oi) seed definition_cache "$file" ;;
      */Boards.bd) seed board_binary "$file" ;;
      */Board*.txt) seed board_text "$file" ;;
      *.bm) seed background_scene "$file" ;;
      *.[bB][mM][pP] | *.[pP][nN][gG] | *.[jJ][pP][gG] | *.[dD][dD][sS]) seed texture "$file" ;;
    esac
  done < <(find "$data" -type f -size -512k -print0)
  [ -x "$fftool" ] || return 0
  local archive entries
  for archive in "$data"/Textures/*.ff "$data"/OBX/*.ff "$data"/Sound/*.ff; do
    [ -f "$archive" ] || continue
    entries="$build/entries/$(basename "$archive")"
    rm -rf "$entries"
    mkdir -p "$entries"
    "$fftool" extract "$archive" "$entries" >/dev/null
    while IFS= read -r -d '' file; do
      case "$file" in
        *.[dD][dD][xX]) seed compressed_texture "$file" ;;
        *.[bB][mM][pP] | *.[pP][nN][gG] | *.[jJ][pP][gG] | *.[dD][dD][sS]) seed texture "$file" ;;
        *.[oO][gG][gG]) seed ogg "$file" ;;
        *.[oO][bB][gG]) seed mesh_binary "$file" ;;
        *.[xX]) seed mesh_x "$file" ;;
        *.[tT][xX][tT]) seed mesh_text "$file" ;;
        */OBX.ff/*) seed effect_file "$file" ;;
      esac
    done < <(find "$entries" -type f -size -512k -print0)
  done
}
gather_seeds

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for program in "$build"/fuzz/fuzz_*; do
    targets+=("$(basename "$program" | sed 's/^fuzz_//')")
  done
fi

status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  artifacts="$build/artifacts/$target"
  log="$build/logs/$target.log"
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")" "$seedFolder/$target" "$build/seeds/$target"
  if ! LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
      "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$corpus" "$seedFolder/$target" "$build/seeds/$target" >"$log" 2>&1; then
    echo "fuzz: $target FAILED (the input is in $artifacts/):"
    tail -n 60 "$log"
    status=1
    continue
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1)
  echo "fuzz: $target ok, $runs runs, $coverage, corpus $(find "$corpus" -type f | wc -l) new inputs"
  if [ -n "${FUZZ_FIGURES:-}" ]; then
    echo "| $(date -u +%Y-%m-%d) | $target | $seconds | $runs | ${coverage:-} | none |" >>"$FUZZ_FIGURES"
  fi
done
exit $status
