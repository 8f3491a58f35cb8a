#pragma once
// Fixture of the HUD and level-end tests: a small board in play (the
// gameplay fixture), the game flow's entry actions installed, sound on a
// null output with a warning sound of a long tone, and frames run the way
// the main loop runs them.
#include "PlayBoard.h"

#include "platform/WindowSystem.h"
#include "platform/sound/NullSoundOutput.h"

#include <memory>

class HudPlayTest : public PlayBoardTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame of the current state, `milliseconds` after the last.
    void Frame(int milliseconds = 50);
    // Frames until `done` holds; false when it did not within `limit`.
    bool FramesUntil(const std::function<bool()>& done, int limit, int milliseconds = 50);

    // Whether the time-running-out warning is sounding.
    static bool WarningPlays();

    std::unique_ptr<NullSoundOutput> soundOutput;
    PlatformWindow soundWindow;
};
