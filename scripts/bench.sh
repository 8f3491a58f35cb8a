#!/usr/bin/env bash
# The frame budget on the busiest board, in one table: builds the frame
# benchmark and the data folder, finds the busiest board, then runs each
# device and window size in a process of its own (Mesa's software
# rasteriser for OpenGL, off screen). Set BUILD_DIR for another build
# folder, BENCH_NO_BUILD=1 to skip the build, BENCH_JSON=FILE to keep the
# raw figures.
#
# BENCH_BEFORE=REV also builds the game and its frame benchmark as they were
# at git revision REV, in BUILD_DIR/before, and runs them beside this tree's
# on the same data, each run right after the other: the table then gives
# both, measured in one run on one machine. A figure the older benchmark did
# not measure shows as "-".
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
data="$build/bench-data"
before=${BENCH_BEFORE:-}

if [ "${BENCH_NO_BUILD:-0}" != 1 ]; then
  cmake --build "$build" -j"$(nproc)" --target bench_frame floebound-data
  if [ -n "$before" ]; then
    # The old sources in BUILD_DIR/before, built in its "build" folder: the
    # same layout as this tree's, so a compiler cache finds its objects.
    old="$build/before"
    revision=$(git rev-parse "$before^{commit}")
    if [ "$(cat "$old/.revision" 2>/dev/null)" != "$revision" ]; then
      rm -rf "$old" && mkdir -p "$old"
      git archive "$revision" | tar -x -C "$old"
      echo "$revision" >"$old/.revision"
    fi
    cmake -S "$old" -B "$old/build" -DCMAKE_BUILD_TYPE="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")" \
      -DCMAKE_CXX_COMPILER_LAUNCHER="$(sed -n 's/^CMAKE_CXX_COMPILER_LAUNCHER:[A-Z]*=//p' "$build/CMakeCache.txt")" \
      -DCMAKE_C_COMPILER_LAUNCHER="$(sed -n 's/^CMAKE_C_COMPILER_LAUNCHER:[A-Z]*=//p' "$build/CMakeCache.txt")" >/dev/null
    cmake --build "$old/build" -j"$(nproc)" --target bench_frame
  fi
fi
if [ ! -f "$data/ObjectsInfo/ObjectsInfo.txt" ]; then
  "$build/tools/floebound-data" build "$data" >/dev/null
fi

export FLOEBOUND_BENCH_DATA=$(cd "$data" && pwd)
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe
bench="$build/bench/frame/bench_frame"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$bench" --benchmark_filter='^BusiestBoard/' --benchmark_format=json >"$out/busiest.json" 2>/dev/null
export FLOEBOUND_BENCH_BOARD=$(python3 -c '
import json, sys
c = json.load(open(sys.argv[1]))["benchmarks"][0]
print("%d/%d" % (c["difficulty"], c["board"]))' "$out/busiest.json")

runs=(recording/640x480 recording/1280x1024 opengl/640x480 opengl/1280x1024)
columns=()
for run in "${runs[@]}"; do
  if [ -n "$before" ]; then
    "$build/before/build/bench/frame/bench_frame" --benchmark_filter="^Frames/$run/" --benchmark_format=json \
      >"$out/before-${run//\//-}.json" 2>/dev/null
    columns+=("before-$run")
  fi
  "$bench" --benchmark_filter="^Frames/$run/" --benchmark_format=json >"$out/${run//\//-}.json" 2>/dev/null
  columns+=("$run")
done

echo "Load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
python3 - "$out" "${columns[@]}" <<'PY'
import json, os, sys
folder, runs = sys.argv[1], sys.argv[2:]
def load(name):
    return json.load(open(os.path.join(folder, name + ".json")))["benchmarks"][0]
b = load("busiest")
print("Busiest board: set %d, board %d (%d floes, %d mines, %d items, %d enemies, %d scenery objects)"
      % (b["difficulty"], b["board"], b["floes"], b["mines"], b["items"], b["enemies"], b["scenery"]))
rows = [
    ("frame CPU, game thread (ms)", "frame_ms", "%.2f"),
    ("  game update (ms)", "update_ms", "%.2f"),
    ("  scene submission (ms)", "submit_ms", "%.2f"),
    ("  graphics layer (ms)", "layer_ms", "%.2f"),
    ("    of it in OpenGL's draw calls (ms)", "mesa_draw_ms", "%.2f"),
    ("  present, CPU (ms)", "present_cpu_ms", "%.2f"),
    ("wall time in present, raster wait included (ms)", "present_ms", "%.2f"),
    ("share of the 42 ms interval (%)", "budget_pct", "%.1f"),
    ("frame CPU, all threads (ms)", "all_threads_ms", "%.2f"),
    ("  other threads (ms)", "other_threads_ms", "%.2f"),
    ("frames per second that CPU allows", "fps_cpu", "%.0f"),
    ("draws per frame", "draws", "%.0f"),
    ("graphics layer per draw (us)", "us_per_draw", "%.2f"),
    ("  our own, OpenGL's draw calls left out (us)", "our_us_per_draw", "%.2f"),
    ("live particle effects", "particles", "%.1f"),
    ("level load, first (ms)", "first_load_ms", "%.1f"),
    ("level load, first, CPU (ms)", "first_load_cpu_ms", "%.1f"),
    ("level load, again, median (ms)", "load_ms", "%.1f"),
    ("level load, again, CPU (ms)", "load_cpu_ms", "%.1f"),
    ("start-up to first frame (ms)", "startup_ms", "%.0f"),
    ("peak memory (MB)", "peak_mb", "%.0f"),
]
cells = {}
for run in runs:
    try:
        cells[run] = load(run.replace("/", "-"))
    except (OSError, ValueError, IndexError, KeyError):
        cells[run] = {}
names = [r.replace("opengl", "llvmpipe").replace("before-", "before: ") for r in runs]
print("| figure | " + " | ".join(names) + " |")
print("|---|" + "---:|" * len(runs))
for label, key, form in rows:
    values = [(form % cells[r][key]) if key in cells[r] else "-" for r in runs]
    print("| " + label + " | " + " | ".join(values) + " |")
if os.environ.get("BENCH_JSON"):
    json.dump({r: cells[r] for r in runs} | {"busiest": b}, open(os.environ["BENCH_JSON"], "w"), indent=1)
PY
