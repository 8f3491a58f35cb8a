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

# Files of the data folder as seeds, each kind to the targets that read it,
# named after their path (the difficulty folders hold files of the same
# name). Large pictures and archives only slow the mutations down, so they
# stay out. The recorded replays, the game's paths of the data files and the
# manifest of the data folder installed join them.
gather_seeds() {
  local data="$build/data" seeds="$build/seeds" fftool=build/tools/fftool/fftool
  rm -rf "$seeds"
  mkdir -p "$seeds"
  # seed TARGET FILE
  seed() {
    local name=${2#"$build"/}
    mkdir -p "$seeds/$1" && cp "$2" "$seeds/$1/${name//\//_}"
  }
  local file
  for file in tests/replays/*.replay; do
    seed replay "$file"
  done
  if [ -x build/tools/floebound-data ] && [ ! -d "$data" ]; then
    build/tools/floebound-data build "$data" >/dev/null
  fi
  [ -d "$data" ] || return 0
  while IFS= read -r -d '' file; do
    case "$file" in
      *.ff) seed folder_file "$file" ;;
      */ObjectsInfo.txt) seed definition_text "$file" ;;
      */ObjectsInfo.oi) seed definition_cache "$file" ;;
      */Boards.bd) seed board_binary "$file" ;;
      */Board*.txt) seed board_text "$file" ;;
      *.bm) seed background_scene "$file" ;;
      *.[pP][aA][rR]) seed effect_file "$file" ;;
      *.[bB][mM][pP] | *.[pP][nN][gG] | *.[jJ][pP][gG] | *.[dD][dD][sS]) seed texture "$file" ;;
    esac
  done < <(find "$data" -type f -size -512k -print0)
  mkdir -p "$seeds/path"
  local count=0 path
  while IFS= read -r path; do
    printf '%s' "${path//\//\\}" >"$seeds/path/data$((count++))"
  done < <(find "$data" -type f -printf '%P\n')
  local installed="$build/installed"
  rm -rf "$installed"
  mkdir -p "$installed/home/Desktop"
  if HOME="$installed/home" XDG_CONFIG_HOME='' XDG_DATA_HOME='' tools/install/install-demo.sh \
      --program "$0" --uninstaller "$0" --data "$data" "$installed/game" >/dev/null; then
    seed install_manifest "$installed/game/Uninstall.manifest"
    seed language_file "$installed/game/par.lv"
  fi
  [ -x "$fftool" ] || return 0
  # The game's archives are too large to mutate well: small ones of a few of
  # its folders, packed the same way, stand in for them.
  local folder
  for folder in Particles Board/0 ObjectsInfo; do
    "$fftool" pack "$build/${folder//\//_}.ff" "$data/$folder" >/dev/null
    seed folder_file "$build/${folder//\//_}.ff"
  done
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
      esac
    done < <(find "$entries" -type f -size -512k -print0)
  done
  # The data stores no picture compressed today; the pictures compressed
  # with zlib make more "ddx" seeds (none without picture seeds).
  mkdir -p "$seeds/compressed_texture"
  compgen -G "$seeds/texture/*" >/dev/null || return 0
  perl -MCompress::Zlib -MFile::Basename -0777 -e '
    my $to = shift;
    for my $from (@ARGV) {
      open(my $in, "<:raw", $from) or die "$from: $!";
      open(my $out, ">:raw", "$to/" . basename($from) . ".ddx") or die "$to: $!";
      print $out compress(scalar <$in>);
    }' "$seeds/compressed_texture" "$seeds"/texture/*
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
  echo "fuzz: $target ok, $runs runs, $coverage, $(find "$build/seeds/$target" -type f | wc -l) seeds gathered," \
    "corpus $(find "$corpus" -type f | wc -l) new inputs"
  if [ -n "${FUZZ_FIGURES:-}" ]; then
    echo "| $(date -u +%Y-%m-%d) | $target | $seconds | $runs | ${coverage:-} | none |" >>"$FUZZ_FIGURES"
  fi
done
exit $status
