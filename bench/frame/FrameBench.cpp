// The game's frame budget on its busiest board: one run per device and
// window size, each in a process of its own (the game's state is global):
//   FLOEBOUND_BENCH_DATA=<data folder> bench_frame --benchmark_filter=<name>
// FLOEBOUND_BENCH_BOARD="difficulty/number" names the board; without it the
// busiest is looked for first. scripts/bench.sh runs them all and prints
// one table.
#include "bench/frame/GameStage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWarmUpFrames = 50;
constexpr int kFrames = 400;
// Nine level loads give a median at sorted index 4.
constexpr int kLevelLoads = 9;
// Used only for budget_pct: a frame of 10.5 ms is 25% of it.
constexpr double kFrameIntervalMs = 42.0;

const char* DataFolder()
{
    const char* folder = std::getenv("FLOEBOUND_BENCH_DATA");
    return folder && *folder ? folder : nullptr;
}

bool ChosenBoard(BoardChoice& board)
{
    const char* chosen = std::getenv("FLOEBOUND_BENCH_BOARD");
    // Both numbers must parse: "1/7" picks difficulty 1, board 7, while "1" alone falls back to
    // the busiest-board search.
    return chosen && std::sscanf(chosen, "%d/%d", &board.difficulty, &board.number) == 2;
}

void SetBoardCounters(benchmark::State& state, const BoardChoice& board)
{
    state.counters["difficulty"] = board.difficulty;
    state.counters["board"] = board.number;
}

// Which board has most on it.
void BusiestBoard(benchmark::State& state)
{
    if (!DataFolder())
        return state.SkipWithError("FLOEBOUND_BENCH_DATA names no data folder");
    // The board search always runs on the recording device at 640x480, whatever run later uses the
    // board.
    GameStage stage(DataFolder(), StageDevice::Recording, 640, 480);
    if (!stage.Error().empty())
        return state.SkipWithError(stage.Error().c_str());
    BoardChoice board;
    // Registered with one iteration, so the search runs once.
    for (auto _ : state)
        board = stage.FindBusiestBoard();
    SetBoardCounters(state, board);
    state.counters["floes"] = board.floes;
    state.counters["items"] = board.items;
    state.counters["enemies"] = board.enemies;
    state.counters["mines"] = board.mines;
    state.counters["scenery"] = board.scenery;
}

// Start-up, level load and frames of play, split by part.
void Frames(benchmark::State& state, StageDevice device, int width, int height)
{
    if (!DataFolder())
        return state.SkipWithError("FLOEBOUND_BENCH_DATA names no data folder");
    GameStage stage(DataFolder(), device, width, height);
    if (!stage.Error().empty())
        return state.SkipWithError(stage.Error().c_str());
    BoardChoice board;
    if (!ChosenBoard(board))
        board = stage.FindBusiestBoard();

    LoadTimes firstLoad;
    std::vector<LoadTimes> loads(kLevelLoads);
    FrameSplit split;
    // Registered with one iteration, so the values left after the loop are that iteration's.
    for (auto _ : state) {
        // Seed 1 for the first load and seeds 2 to 10 for the nine later ones; the first load is
        // reported on its own.
        firstLoad = stage.LoadLevel(board, 1);
        for (int i = 0; i < kLevelLoads; ++i)
            loads[std::size_t(i)] = stage.LoadLevel(board, 2 + unsigned(i));
        split = stage.Play(board, kWarmUpFrames, kFrames);
        // Manual time: the thread CPU time of one whole frame, in seconds, averaged over the
        // counted frames.
        state.SetIterationTime(double(split.frame) / split.frames / 1e9);
    }
    // The median wall time: a load the scheduler held up does not count.
    std::sort(loads.begin(), loads.end(), [](const LoadTimes& a, const LoadTimes& b) { return a.wallMs < b.wallMs; });
    // Load CPU time is reported as the mean of the nine loads; load wall time as the median.
    double loadCpuMs = 0;
    for (const LoadTimes& load : loads)
        loadCpuMs += load.cpuMs / kLevelLoads;
    // For example 400 frames summing to 4e9 ns give 4e9 / (1e6 × 400) = 10 ms per frame.
    const double perFrame = 1e6 * split.frames; // ns summed over the frames to ms per frame
    const double frameMs = double(split.frame) / perFrame;
    const double updateMs = double(split.update) / perFrame;
    const double layerMs = double(split.layer) / perFrame;
    const double mesaMs = double(split.mesa) / perFrame;
    const double presentMs = double(split.present) / perFrame;
    const double presentCpuMs = double(split.presentCpu) / perFrame;
    const double allMs = double(split.allThreads) / perFrame;
    SetBoardCounters(state, board);
    state.counters["startup_ms"] = stage.StartUpMs();
    state.counters["first_load_ms"] = firstLoad.wallMs;
    state.counters["first_load_cpu_ms"] = firstLoad.cpuMs;
    state.counters["load_ms"] = loads[loads.size() / 2].wallMs;
    state.counters["load_cpu_ms"] = loadCpuMs;
    state.counters["frame_ms"] = frameMs;
    state.counters["all_threads_ms"] = allMs;
    // Process CPU time less the calling thread's, clamped at zero.
    state.counters["other_threads_ms"] = std::max(0.0, allMs - frameMs);
    state.counters["update_ms"] = updateMs;
    // What remains of the frame after update, layer and present CPU time. Update comes from a pass
    // that only updates the world and layer from the timed pass, so the difference spans separate
    // runs and is clamped at zero.
    state.counters["submit_ms"] = std::max(0.0, frameMs - updateMs - layerMs - presentCpuMs);
    state.counters["layer_ms"] = layerMs;
    state.counters["mesa_draw_ms"] = mesaMs;
    state.counters["present_ms"] = presentMs;
    state.counters["present_cpu_ms"] = presentCpuMs;
    state.counters["budget_pct"] = 100.0 * frameMs / kFrameIntervalMs;
    // Frames per second if all threads' CPU time were the only cost; 0 when none was measured.
    state.counters["fps_cpu"] = allMs > 0 ? 1000.0 / allMs : 0;
    state.counters["draws"] = double(split.draws) / split.frames;
    // Layer ns divided by draws, then by 1e3 to give µs per draw; 0 without draws.
    state.counters["us_per_draw"] = split.draws ? double(split.layer) / double(split.draws) / 1e3 : 0;
    // The same per-draw cost with the OpenGL draw time taken out.
    state.counters["our_us_per_draw"] = split.draws ? double(std::max<std::int64_t>(0, split.layer - split.mesa)) /
                                                          double(split.draws) / 1e3
                                                    : 0;
    state.counters["preempted_calls"] = double(split.preempted);
    state.counters["particles"] = double(split.particles) / split.frames;
    state.counters["peak_mb"] = PeakMemoryMb();
}

// Runs during static initialisation, so every run is registered before the benchmark library reads
// --benchmark_filter.
[[maybe_unused]] const int registered = [] {
    benchmark::RegisterBenchmark("BusiestBoard", BusiestBoard)->Iterations(1)->Unit(benchmark::kMillisecond);
    struct Run {
        const char* name;
        StageDevice device;
        int width, height;
    };
    // Two devices at two window sizes give four runs, each with manual time and one iteration.
    for (const Run& run : {Run{"Frames/recording/640x480", StageDevice::Recording, 640, 480},
                           Run{"Frames/recording/1280x1024", StageDevice::Recording, 1280, 1024},
                           Run{"Frames/opengl/640x480", StageDevice::OpenGL, 640, 480},
                           Run{"Frames/opengl/1280x1024", StageDevice::OpenGL, 1280, 1024}})
        benchmark::RegisterBenchmark(run.name, Frames, run.device, run.width, run.height)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return 0;
}();

} // namespace
