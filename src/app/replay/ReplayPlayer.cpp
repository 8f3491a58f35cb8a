/*
 * Plays a Replay back through the real game. RunReplay checks the board collections and writes the
 * recorded save files into a new temporary folder. It installs a clock that reports only recorded
 * times, a hook that holds back live input, the recorded display modes and the recorded random
 * state. It then runs the game with ReplayLoop as its main loop. ReplayLoop delivers each recorded
 * look, key and message, and runs one frame for each Frame item, comparing that frame's
 * FrameCheck. Afterwards the hooks are removed, the frame count and the final save files are
 * compared, and the folder is deleted.
 */
#include "app/replay/ReplayPlayer.h"
#include "app/Application.h"
#include "app/Headless.h"
#include "app/replay/ReplayState.h"
#include "state/GameState.h"
#include "platform/Clock.h"
#include "platform/GameRandom.h"
#include "platform/Input.h"
#include "platform/InputHook.h"
#include "platform/Messages.h"
#include "platform/Window.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "gfx/RenderGlobals.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <thread>

namespace {

// The recorded times, set before each look and frame; sleeping does not
// move it, as it did not move the recording's.
class ReplayClock final : public IClock {
public:
    // Returns whatever ReplayLoop last set, so time moves only by recorded steps.
    DWORD Milliseconds() override { return now; }
    void Sleep(DWORD) override {}
    DWORD now = 0;
};

// Live input is held back: the recording's input is all the game gets.
// Closing the window still ends a replay that is being watched.
class LiveInputGate final : public IInputHook {
public:
    bool Message(HWND, UINT message, WPARAM, LPARAM) override
    {
        // Once set, closed stays set. Deliver reads it after each batch of messages.
        closed = closed || message == WM_CLOSE;
        return message == WM_CLOSE;
    }
    bool Key(int, bool) override { return false; }
    bool closed = false;
};

class ReplayLoop {
public:
    ReplayLoop(const Replay& replay, ReplayMode mode, ReplayClock& clock, LiveInputGate& gate, ReplayResult& result)
        : replay_(replay), mode_(mode), clock_(clock), gate_(gate), result_(result)
    {
    }

    // Runs as the game's main loop. Before each Pump or Frame item, the waiting messages are
    // delivered and only then is the clock moved by the item's step, so messages posted after a
    // look are handled at the next one. Key items set the polled table directly, and Message items
    // are posted to the game window.
    void operator()(HWND window, MSG* message)
    {
        frameClock.lastFrameTick = timeGetTime();
        const auto paceFrom = std::chrono::steady_clock::now();
        std::uint64_t recordedMs = 0;
        for (const ReplayItem& item : replay_.items) {
            if (item.kind == ReplayItemKind::Pump || item.kind == ReplayItemKind::Frame) {
                if (!Deliver(message))
                    return Stop("the game ended after frame " + std::to_string(result_.frames) +
                                ", but the recording goes on");
                // For example, steps of 16 and 17 put clock_.now 33 ms past the recorded start,
                // and recordedMs at 33.
                clock_.now += item.step;
                recordedMs += item.step;
            }
            switch (item.kind) {
            case ReplayItemKind::Pump: break;
            case ReplayItemKind::Key: SetKeyDown(static_cast<int>(item.code), item.a != 0); break;
            case ReplayItemKind::Message:
                PostMessage(GetGameWindow(), item.code, item.a, static_cast<LPARAM>(item.b));
                break;
            case ReplayItemKind::Frame:
                // A game that has quit, or whose rendering failed fatally, while Frame items
                // remain counts as a mismatch and not as a finish.
                if (gameFlow.gameState == GS_QUIT || (renderDisplay.renderStatus & RS_FATAL))
                    return Stop("the game ended after frame " + std::to_string(result_.frames) +
                                ", but the recording goes on");
                // A watched replay waits until real time since paceFrom reaches the recorded time,
                // so it plays at recorded speed. Headless playback does not wait.
                if (mode_ == ReplayMode::Windowed)
                    std::this_thread::sleep_until(paceFrom + std::chrono::milliseconds(recordedMs));
                if (!Frame(window, item.check))
                    return;
                break;
            }
        }
        // Delivers any messages left after the last item.
        Deliver(message);
    }

private:
    // Hands the game the messages waiting, as the main loop does; false
    // when one of them ended it.
    bool Deliver(MSG* message)
    {
        while (PeekMessage(message, true)) {
            if (message->message == WM_QUIT)
                return false;
            TranslateMessage(message);
            DispatchMessage(message);
        }
        // A WM_CLOSE seen by the gate during dispatch stops the replay even when no WM_QUIT
        // follows.
        return !gate_.closed;
    }

    // Times RunFrame alone, leaving out message delivery and the pacing sleep, for
    // DescribeTiming's percentiles.
    bool Frame(HWND window, const FrameCheck& recorded)
    {
        const auto begin = std::chrono::steady_clock::now();
        RunFrame(window);
        const auto end = std::chrono::steady_clock::now();
        result_.frameMs.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
        ++result_.frames;
        if (mode_ == ReplayMode::Headless)
            ForgetRecordedFrames();
        // result_.frames has already been incremented, so the message counts frames from 1.
        const std::string difference = DescribeDifference(recorded, CurrentFrameCheck());
        if (difference.empty())
            return true;
        Stop("the replay no longer matches at frame " + std::to_string(result_.frames) + ": " + difference);
        return false;
    }

    void Stop(const std::string& problem)
    {
        // When the window was closed, that is reported instead of the given problem.
        result_.problem = gate_.closed ? "the window was closed at frame " + std::to_string(result_.frames) : problem;
    }

    const Replay& replay_;
    ReplayMode mode_;
    ReplayClock& clock_;
    LiveInputGate& gate_;
    ReplayResult& result_;
};

// A suffix from random_device keeps replays from sharing a folder. Without an error_code,
// create_directories throws on failure.
std::filesystem::path MakeSaveFolder()
{
    std::random_device entropy;
    auto folder = std::filesystem::temp_directory_path() / ("floebound-replay-" + std::to_string(entropy()));
    std::filesystem::create_directories(folder);
    return folder;
}

// Nearest-rank percentile: rank = ceil(fraction × n), clamped to 1..n and counted from 1. For
// example, with n = 10, 0.95 gives rank 10, the largest value, and 0.50 gives rank 5. The input
// must already be sorted.
double Percentile(std::vector<double> sorted, double fraction)
{
    if (sorted.empty())
        return 0;
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace

ReplayResult RunReplay(const Replay& replay, ReplayMode mode)
{
    ReplayResult result;
    // Stops before anything is written when the installed board collections differ from the
    // recorded prints.
    const std::string changed = DescribeBoardChanges(replay.start.boards, PrintBoardSets());
    if (!changed.empty()) {
        result.problem = "the board collections are not those the replay was recorded with: " + changed;
        return result;
    }
    std::error_code error;
    const std::filesystem::path folder = MakeSaveFolder();
    const std::string saveFolder = folder.string() + "/";
    // On failure the partly written folder is removed, and error absorbs any failure of that
    // removal.
    if (!WriteSaveFiles(saveFolder, replay.start.saves)) {
        result.problem = "cannot write the recorded save files into " + folder.string();
        std::filesystem::remove_all(folder, error);
        return result;
    }

    std::unique_ptr<HeadlessPlatform> headless;
    if (mode == ReplayMode::Headless)
        headless = std::make_unique<HeadlessPlatform>();
    std::vector<D3DDISPLAYMODE> modes;
    for (const DisplayModeRecord& mode : replay.start.displayModes)
        modes.push_back({mode.width, mode.height, mode.refreshRate, static_cast<D3DFORMAT>(mode.format)});
    // An empty recorded list leaves the adapter's modes as they are.
    if (!modes.empty())
        SetAdapterModes(&modes, &modes[0]);
    ReplayClock clock;
    clock.now = replay.start.clock;
    SetClock(&clock);
    // Set before RunGame so that the first random draw matches the recording.
    SetGameRandState(replay.start.randomState);
    LiveInputGate gate;
    SetInputHook(&gate);

    RunOptions run;
    run.logos = false;
    run.exitScreen = false;
    run.saveFolder = saveFolder;
    // ReplayLoop keeps references to clock, gate and result, all locals that outlive RunGame.
    run.mainLoop = ReplayLoop(replay, mode, clock, gate, result);
    // Always in a window: the display mode is the recorded one.
    const std::string commandLine = "0 " + std::to_string(replay.start.firstLevel);
    const auto begin = std::chrono::steady_clock::now();
    result.exitCode = RunGame(commandLine.c_str(), run);
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

    // Every hook installed above is removed, and the headless platform destroyed, whatever the
    // outcome.
    SetInputHook(nullptr);
    SetClock(nullptr);
    SetAdapterModes(nullptr);
    headless.reset();

    // Checked only when nothing stopped the loop; the first problem found is the one kept.
    if (result.problem.empty() && result.frames != replay.end.frames)
        result.problem = "the game ran " + std::to_string(result.frames) + " frames, the recording " +
                         std::to_string(replay.end.frames);
    if (result.problem.empty()) {
        // Save files are compared only after every frame matched. They are read from the temporary
        // folder before it is removed.
        const std::string saves = DescribeSaveChanges(replay.end.saves, ReadSaveFiles(saveFolder));
        if (!saves.empty())
            result.problem = "the save files differ at the end: " + saves;
    }
    result.matched = result.problem.empty();
    std::filesystem::remove_all(folder, error);
    return result;
}

std::string DescribeTiming(const ReplayResult& result)
{
    std::vector<double> sorted = result.frameMs;
    std::sort(sorted.begin(), sorted.end());
    char text[256];
    std::snprintf(text, sizeof text, "frames %u\nwall time %.3f s\nframe time ms p50 %.3f p95 %.3f p99 %.3f max %.3f\n",
                  result.frames, result.wallSeconds, Percentile(sorted, 0.50), Percentile(sorted, 0.95),
                  Percentile(sorted, 0.99), sorted.empty() ? 0.0 : sorted.back());
    return text;
}

// Returns kExitFailure when the file cannot be read or the replay does not match, and the game's
// own exit code otherwise. Timing is printed even for a replay that failed.
int PlayReplayFile(const std::string& path, ReplayMode mode, bool timing)
{
    Replay replay;
    std::string error;
    if (!ReadReplayFile(path, replay, error)) {
        std::fprintf(stderr, "floebound: %s\n", error.c_str());
        return kExitFailure;
    }
    const ReplayResult result = RunReplay(replay, mode);
    if (timing)
        std::fputs(DescribeTiming(result).c_str(), stdout);
    if (!result.matched) {
        std::fprintf(stderr, "floebound: %s: %s\n", path.c_str(), result.problem.c_str());
        return kExitFailure;
    }
    const FrameCheck& last = replay.end.last;
    std::printf("replay matched: %u frames, board %d, score %d, lives %d, save files identical\n", result.frames,
                last.levelNumber, last.score, last.livesCarried);
    return result.exitCode;
}
