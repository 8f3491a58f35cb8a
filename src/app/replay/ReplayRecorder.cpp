/*
 * Records a run of the game into a Replay. The constructor notes the starting state. As an input
 * hook, the recorder turns each key and window message into an item, and AfterFrame adds a frame
 * item with the state check. Finish adds the save files left at the end. Every step between items
 * is measured on a LatchingClock that BeforePump latches, so all items after one look at the
 * window system share one time. RecordGame installs the clock and hook around RunGame and removes
 * them before the replay is written; for autoplay it uses a temporary save folder that is deleted
 * afterwards.
 */
#include "app/replay/ReplayRecorder.h"
#include "app/Application.h"
#include "app/AutoplayInput.h"
#include "app/CommandLine.h"
#include "app/Headless.h"
#include "app/replay/ReplayState.h"
#include "state/SaveFile.h"
#include "platform/GameRandom.h"
#include "platform/Log.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

namespace {

// Where a run of the autoplayer's clock starts; the same every time, so that
// recording the same boards again gives the same file.
constexpr DWORD kAutoplayClockStart = 100000;

// Named under the system temp directory with a random_device number; create_directories throws if
// the folder cannot be made.
std::filesystem::path MakeScratchFolder()
{
    std::random_device entropy;
    auto folder = std::filesystem::temp_directory_path() / ("floebound-record-" + std::to_string(entropy()));
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

// last_ starts at the same clock reading as start.clock, so the first step is measured from the
// recorded start.
ReplayRecorder::ReplayRecorder(LatchingClock& clock, const char* commandLine, const std::string& saveFolder)
    : clock_(clock), last_(clock.Milliseconds())
{
    const CommandLine numbers = ParseCommandLine(commandLine);
    ReplayStart& start = replay_.start;
    start.fullScreen = numbers.fullScreen;
    start.firstLevel = numbers.firstLevel;
    start.clock = clock.Milliseconds();
    start.randomState = GameRandState();
    start.boards = PrintBoardSets();
    start.saves = ReadSaveFiles(saveFolder);
    // -1 when there is no first save file or it names no valid current user.
    start.difficulty = CurrentDifficultyIn(start.saves[0]);
    // Set here so that a run ending before its first frame still has an end check.
    replay_.end.last = CurrentFrameCheck();
}

void ReplayRecorder::BeforePump()
{
    // The modes are listed once the device exists, before the first look.
    if (replay_.start.displayModes.empty())
        replay_.start.displayModes = CurrentDisplayModes();
    clock_.Latch();
    pumping_ = true;
}

void ReplayRecorder::Add(ReplayItem item)
{
    // Only the first non-frame item after a look is preceded by a Pump item carrying the clock's
    // step; later items of the same look add none. Example: last_ 1000, look latched at 1016, then
    // a key: Pump step 16, the key, and the frame after it gets step 0.
    if (item.kind != ReplayItemKind::Frame && pumping_) {
        ReplayItem pump;
        pump.kind = ReplayItemKind::Pump;
        pump.step = clock_.Milliseconds() - last_;
        last_ = clock_.Milliseconds();
        replay_.items.push_back(pump);
    }
    // A look that brought nothing leaves no Pump item; its frame carries the step instead, 16 in
    // the example above.
    if (item.kind == ReplayItemKind::Frame) {
        item.step = clock_.Milliseconds() - last_;
        last_ = clock_.Milliseconds();
    }
    pumping_ = false;
    replay_.items.push_back(item);
}

bool ReplayRecorder::Message(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    ReplayItem item;
    item.kind = ReplayItemKind::Message;
    item.code = message;
    item.a = static_cast<std::uint32_t>(wParam);
    item.b = static_cast<std::uint32_t>(lParam);
    Add(item);
    return true;
}

bool ReplayRecorder::Key(int virtualKey, bool down)
{
    ReplayItem item;
    item.kind = ReplayItemKind::Key;
    item.code = static_cast<std::uint32_t>(virtualKey);
    item.a = down ? 1 : 0;
    Add(item);
    return true;
}

void ReplayRecorder::AfterFrame()
{
    ReplayItem item;
    item.kind = ReplayItemKind::Frame;
    item.check = CurrentFrameCheck();
    Add(item);
    ++replay_.end.frames;
    replay_.end.last = item.check;
}

const Replay& ReplayRecorder::Finish(const std::string& saveFolder)
{
    replay_.end.saves = ReadSaveFiles(saveFolder);
    return replay_;
}

int RecordGame(const std::string& path, const std::string& commandLine, const RecordOptions& options)
{
    const bool autoplay = options.autoplayDifficulty >= 0;
    RunOptions run;
    run.logos = false;
    std::unique_ptr<AutoplayWindowSystem> autoplayer;
    std::unique_ptr<HeadlessPlatform> headless;
    VirtualClock autoplayClock(kAutoplayClockStart);
    std::filesystem::path scratch;
    if (autoplay) {
        // Nothing of the player's: a private save folder, no window, a clock
        // that runs as fast as the frames are made.
        scratch = MakeScratchFolder();
        run.saveFolder = scratch.string();
        run.exitScreen = false;
        autoplayer = std::make_unique<AutoplayWindowSystem>(options.autoplayDifficulty);
        headless = std::make_unique<HeadlessPlatform>(autoplayer.get());
    } else {
        ChooseSaveFolder();
    }
    // The trailing "/" matters because ReadSaveFiles joins folder and file name directly.
    const std::string saveFolder = autoplay ? run.saveFolder + "/" : SaveFolder();

    LatchingClock clock(autoplay ? static_cast<IClock&>(autoplayClock) : SystemClock());
    SetClock(&clock);
    ReplayRecorder recorder(clock, commandLine.c_str(), saveFolder);
    // The hook and clock are undone right after RunGame, since recorder and clock live only in
    // this function.
    SetInputHook(&recorder);
    run.afterFrame = [&recorder, autoplay] {
        recorder.AfterFrame();
        if (autoplay)
            ForgetRecordedFrames();
    };
    const int result = RunGame(commandLine.c_str(), run);
    SetInputHook(nullptr);
    SetClock(nullptr);

    const Replay& replay = recorder.Finish(saveFolder);
    std::string error;
    const bool written = WriteReplayFile(path, replay, error);
    // The scratch folder is removed whether or not the file was written, and errors removing it
    // are ignored.
    if (!scratch.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
    }
    if (!written) {
        Log(LogLevel::Error, "replay", "%s", error.c_str());
        return kExitFailure;
    }
    std::printf("recorded %u frames into %s\n", replay.end.frames, path.c_str());
    return result;
}
