/*
 * Drives the whole game inside the benchmark process through its global state. The constructor
 * enters the data folder, writes the display setup, installs the virtual clock and graphics
 * backend, starts the game and creates profile 0; the destructor ends the level, shuts the game
 * down and returns to the previous folder. Play runs the same seeded board in three passes, each
 * through PlayFrames with the autoplayer and 43 ms clock steps: one timing the world update alone,
 * one the whole frame, and one through a TimedDevice that splits the device's time.
 */
#include "bench/frame/GameStage.h"
#include "bench/frame/Clocks.h"
#include "bench/frame/TimedDevice.h"

#include "app/Application.h"
#include "state/GameState.h"
#include "state/Profiles.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/Board.h"
#include "game/BoardLoader.h"
#include "game/HeroControl.h"
#include "game/Level.h"
#include "game/LevelRuntime.h"
#include "game/PlacementSeed.h"
#include "game/Platform.h"
#include "platform/GameRandom.h"
#include "platform/Window.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "platform/graphics/recording/GraphicsRecorder.h"
#include "render/BackgroundObjects.h"
#include "gfx/DrawLists.h"
#include "gfx/RenderGlobals.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

constexpr int kFrameMs = 43;
constexpr int kSetsOfBoards = 3;
constexpr int kBoardsPerSet = 36;

// The display setup the game reads at start: the mode, the highest detail.
bool WriteSetup(int modeIndex)
{
    const std::int32_t setup[4] = {modeIndex, 2, 0, 0};
    // Written to the current folder, which is the data folder by this point.
    FILE* file = std::fopen("gmstp.il2", "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(setup, sizeof setup, 1, file) == 1;
    // Closing is checked too, since a buffered write can still fail there.
    return std::fclose(file) == 0 && written;
}

// The requested width and height must match one of these, and the index of the match is written to
// the setup.
const std::vector<D3DDISPLAYMODE> kModes = {{640, 480, 60, D3DFMT_X8R8G8B8}, {1280, 1024, 60, D3DFMT_X8R8G8B8}};

} // namespace

GameStage::GameStage(const std::string& dataFolder, StageDevice stageDevice, int width, int height)
{
    std::error_code failure;
    // The previous folder is saved for the destructor. With an error_code, a failure is reported
    // instead of thrown.
    previousFolder_ = std::filesystem::current_path(failure).string();
    std::filesystem::current_path(dataFolder, failure);
    if (failure) {
        error_ = "cannot enter the data folder \"" + dataFolder + "\"";
        return;
    }
    int modeIndex = -1;
    for (std::size_t i = 0; i < kModes.size(); ++i)
        if (int(kModes[i].Width) == width && int(kModes[i].Height) == height)
            modeIndex = int(i);
    // A size such as 800x600 matches no mode and stops the set-up here.
    if (modeIndex < 0 || !WriteSetup(modeIndex)) {
        error_ = "no such mode, or the setup cannot be written";
        return;
    }
    SetClock(&clock_);
    SetGraphicsBackend(stageDevice == StageDevice::Recording ? GraphicsBackend::Recording : GraphicsBackend::OpenGL);
    SetAdapterModes(&kModes, &kModes[std::size_t(modeIndex)]);
    GetGraphicsRecorder().SetKeeping(false);

    // Wall time, for start-up and level loads, which also wait for files.
    const std::int64_t start = SteadyNs();
    // Either failure leaves error_ set, and the destructor still shuts down whatever window was
    // created.
    if (!StartUp("0 1", RunOptions{}, &window_, &deviceCreated_) || !deviceCreated_) {
        error_ = "the game did not start";
        return;
    }
    LoadGame();
    // One frame is run before the timer stops, so start-up time includes it.
    RunFrame(window_);
    startUpMs_ = double(SteadyNs() - start) / 1e6;

    const std::int32_t name[kNameLength] = {2, 5, 14, 3, 8};
    // Profile 0 is the one whose difficulty FindBusiestBoard and LoadLevel set.
    CreateProfile(0, name);
    SelectProfile(0);
}

GameStage::~GameStage()
{
    HoldArrowKey(0);
    if (window_) {
        // A level still in progress is ended before shut-down.
        if (gameFlow.inLevel)
            EndLevel();
        MSG message{};
        ShutDown(false, false, &message);
        if (GetGameWindow())
            DestroyWindow(window_);
    }
    ResetGraphicsHooks();
    SetClock(nullptr);
    std::error_code ignored;
    std::filesystem::current_path(previousFolder_, ignored);
}

// Const only towards the stage: it changes profile 0's difficulty and loads and ends each board. A
// board with 10 floes, 5 items, 2 enemies, 1 mine and 4 scenery objects scores 10 + 5 + 6 + 2 + 4
// = 27; on a tie the first board found is kept.
BoardChoice GameStage::FindBusiestBoard() const
{
    BoardChoice best;
    // Below zero, so even an empty board with score 0 is taken first.
    best.score = -1;
    for (int difficulty = 0; difficulty < kSetsOfBoards; ++difficulty) {
        profiles[0].difficulty = difficulty;
        for (int number = 1; number <= kBoardsPerSet; ++number) {
            LoadBoard(number);
            BoardChoice choice{difficulty, number};
            choice.floes = int(board.platforms.size());
            choice.items = int(board.items.size());
            choice.enemies = int(board.enemies.size());
            for (const auto& platform : board.platforms)
                choice.mines += platform->kind == PLATFORM_MINE ? 1 : 0;
            choice.scenery = int(backgroundObjects.size());
            choice.score = choice.floes + choice.items + 3 * choice.enemies + 2 * choice.mines + choice.scenery;
            if (choice.score > best.score)
                best = choice;
            // Each board is ended before the next is loaded.
            EndLevel();
        }
    }
    return best;
}

LoadTimes GameStage::LoadLevel(const BoardChoice& choice, unsigned seed)
{
    profiles[0].difficulty = choice.difficulty;
    // Both random states come from the one seed, so the same seed loads the same level.
    SetGameRandState(seed);
    placementSeed = seed * 2654435761u;
    // Timing starts before EndLevel, so ending the previous level counts as part of the load.
    const std::int64_t start = SteadyNs();
    const std::int64_t cpuStart = ThreadCpuNs();
    EndLevel();
    levelCounters.livesCarried = 3;
    StartLevel(choice.number);
    return {double(SteadyNs() - start) / 1e6, double(ThreadCpuNs() - cpuStart) / 1e6};
}

void GameStage::RestartIfLeft(const BoardChoice& board, unsigned seed)
{
    // Only when play has stopped are the keys released and the board loaded again with the same
    // seed.
    if (gameFlow.gameState == GS_PLAYING)
        return;
    HoldArrowKey(0);
    LoadLevel(board, seed);
}

namespace {

constexpr unsigned kSeed = 29;

} // namespace

// The board from the same start, the autoplayer's keys and the virtual
// clock's step; `frame(first, counted)` plays one frame.
template <class Frame>
void GameStage::PlayFrames(const BoardChoice& board, int warmUp, int frames, Frame&& frame)
{
    // Each pass starts with a new AutoPlayer and the board loaded with seed 29.
    AutoPlayer player;
    LoadLevel(board, kSeed);
    for (int i = 0; i < warmUp + frames; ++i) {
        RestartIfLeft(board, kSeed);
        HoldArrowKey(player.NextKey());
        clock_.Advance(kFrameMs);
        // With 50 warm-up and 400 counted frames, i runs from 0 to 449; `first` is true only at
        // 50, and frames 50 to 449 are counted.
        frame(i == warmUp, i >= warmUp);
    }
    HoldArrowKey(0);
}

void GameStage::UpdateWorld(const BoardChoice& board, int warmUp, int frames, FrameSplit& split)
{
    PlayFrames(board, warmUp, frames, [&](bool, bool counted) {
        // The frame bookkeeping is done here instead of by RunFrame, so this pass runs only the
        // update steps and draws nothing.
        frameClock.frameTime = kFrameMs;
        frameClock.lastFrameTick = timeGetTime();
        ++frameClock.frameNumber;
        ClearFrameLists();
        // Starts after ClearFrameLists, so the update time leaves out the clearing.
        const std::int64_t start = ThreadCpuNs();
        levelCounters.gameClock += frameClock.frameTime;
        UpdateHeroControl();
        UpdatePlayWorld();
        EvaluateLevelEnd();
        if (counted)
            split.update += ThreadCpuNs() - start;
    });
}

void GameStage::WholeFrames(const BoardChoice& board, int warmUp, int frames, FrameSplit& split)
{
    PlayFrames(board, warmUp, frames, [&](bool, bool counted) {
        const std::int64_t start = ThreadCpuNs();
        // Process time also takes in the game's other threads.
        const std::int64_t processStart = ProcessCpuNs();
        RunFrame(window_);
        if (counted) {
            split.allThreads += ProcessCpuNs() - processStart;
            split.frame += ThreadCpuNs() - start;
            split.particles += std::int64_t(freeDynamics.size() + attachedDynamics.size());
        }
    });
}

void GameStage::TimedFrames(const BoardChoice& board, int warmUp, int frames, FrameSplit& split)
{
    // The device is wrapped only for this pass and restored once it ends.
    TimedDevice timed(device);
    device = &timed;
    PlayFrames(board, warmUp, frames, [&](bool first, bool) {
        // Reset at the first counted frame, so warm-up calls are left out.
        if (first)
            timed.ResetTimes();
        RunFrame(window_);
    });
    device = timed.Inner();
    const DeviceTimes& times = timed.Times();
    // A timed call holds about one clock reading of its own, and one more
    // for each OpenGL draw timed within it.
    const std::int64_t reading = ClockReadingNs();
    split.present = times.presentNs;
    split.presentCpu = times.presentCpuNs;
    split.mesa = std::max<std::int64_t>(0, times.mesaNs - times.mesaCalls * reading);
    // For example 1000 timed calls over 400 frames with 300 OpenGL draws and a 20 ns reading
    // remove (1000 − 400 + 300) × 20 = 18000 ns from the layer time.
    split.layer = std::max<std::int64_t>(0, times.layerNs - (times.calls - frames + times.mesaCalls) * reading);
    split.draws = times.draws;
    split.preempted = times.preempted;
}

FrameSplit GameStage::Play(const BoardChoice& board, int warmUp, int frames)
{
    FrameSplit split;
    split.frames = frames;
    // Each of the three passes reloads the board with the same seed, so all of them play the same
    // frames.
    UpdateWorld(board, warmUp, frames, split);
    WholeFrames(board, warmUp, frames, split);
    TimedFrames(board, warmUp, frames, split);
    return split;
}

double PeakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes.
    return double(usage.ru_maxrss) / 1024.0;
}
