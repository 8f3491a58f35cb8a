#pragma once
// Recording a run of the game into a replay: the files and values it starts
// from, every key and message the window system hands it, each frame's
// clock and check, and the files it ends with.
#include "app/replay/ReplayFile.h"
#include "platform/Clock.h"
#include "platform/InputHook.h"

#include <string>

// The game's clock while a run is recorded: it stands still between two
// looks at the window system, so that whatever follows one look (its
// messages, the frame) sees a single time, which a replay can set again.
class LatchingClock final : public IClock {
public:
    explicit LatchingClock(IClock& base) : base_(base), now_(base.Milliseconds()) {}
    DWORD Milliseconds() override { return now_; }
    void Sleep(DWORD milliseconds) override { base_.Sleep(milliseconds); }
    void Latch() { now_ = base_.Milliseconds(); }

private:
    IClock& base_;
    DWORD now_;
};

class ReplayRecorder final : public IInputHook {
public:
    // Notes the start: the save files in `saveFolder`, the board collections
    // of the working folder, the clock and the random generator.
    ReplayRecorder(LatchingClock& clock, const char* commandLine, const std::string& saveFolder);

    void BeforePump() override;
    bool Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    bool Key(int virtualKey, bool down) override;
    // After each frame of the main loop.
    void AfterFrame();

    // After the game ended: notes the save files it left in `saveFolder`.
    const Replay& Finish(const std::string& saveFolder);

private:
    void Add(ReplayItem item);

    LatchingClock& clock_;
    Replay replay_;
    DWORD last_;
    bool pumping_ = false; // a look at the window system brought nothing yet
};

// For replays made without a player: -1, or the difficulty (0..2) at which
// the autoplayer starts a new game and plays its first board, headless.
struct RecordOptions {
    int autoplayDifficulty = -1;
};

// Plays the game (command line "%d %d") while recording it into `path`.
// Returns the process's exit code.
int RecordGame(const std::string& path, const std::string& commandLine, const RecordOptions& options);
