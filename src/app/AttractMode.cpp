#include "app/AttractMode.h"
#include "state/GameState.h"
#include "state/HighScores.h"
#include "state/LevelCounters.h"
#include "state/Profiles.h"
#include "audio/Music.h"
#include "audio/Sound.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/Level.h"
#include "gfx/RenderGlobals.h"

#include <optional>
#include <vector>

namespace {

// Boards 1 to this many take turns; a scripted one among them plays its
// own moves.
constexpr std::int32_t kDemoBoards = 6;
// A demonstration that loses its lives one by one to the clock would run
// for minutes.
constexpr std::uint64_t kLongestDemo = 120000;

// What a game changes that the player's own game must find untouched.
struct KeptState {
    UserProfile profiles[kProfileCount];
    std::int32_t currentUser = -1;
    std::vector<HighScoreEntry> highScores;
    LevelCounters counters;
    std::int32_t minimapVisible = 1;
};

struct Demo {
    KeptState kept;
    AutoPlayer player;
    std::uint64_t startedAt = 0;
    bool played = false; // its board has been in play
};

std::optional<Demo> demo;
// When the main menu was last touched or entered; unset outside it.
std::optional<std::uint64_t> idleSince;
std::int32_t nextBoard = 1;

KeptState Keep()
{
    KeptState kept;
    std::copy(std::begin(profiles), std::end(profiles), kept.profiles);
    kept.currentUser = profileState.currentUser;
    kept.highScores = highScores;
    kept.counters = levelCounters;
    kept.minimapVisible = gameFlow.minimapVisible;
    return kept;
}

void PutBack(const KeptState& kept)
{
    std::copy(std::begin(kept.profiles), std::end(kept.profiles), profiles);
    profileState.currentUser = kept.currentUser;
    highScores = kept.highScores;
    levelCounters = kept.counters;
    gameFlow.minimapVisible = kept.minimapVisible;
}

// Each switch stops the piece playing, so that the one of the new state
// starts.
void SwitchMusic()
{
    if (soundEnabled)
        musicThread.Stop();
}

void StartDemo()
{
    demo.emplace();
    demo->kept = Keep();
    demo->startedAt = frameClock.lastFrameTick;
    idleSince.reset();
    EndLevel();
    levelCounters.levelNumber = nextBoard;
    nextBoard = nextBoard % kDemoBoards + 1;
    levelCounters.score = 0;
    levelCounters.livesCarried = 3;
    levelCounters.extraLifeTime = 0;
    gameFlow.minimapVisible = 1;
    SwitchMusic();
    SetGameState(GS_LEVEL_INTRO);
}

bool DemoOver()
{
    if (frameClock.lastFrameTick - demo->startedAt > kLongestDemo)
        return true;
    if (gameFlow.gameState == GS_PLAYING) {
        demo->played = true;
        return false;
    }
    // A scripted board leads to the next intro; a won or lost game to the tally.
    return !(gameFlow.gameState == GS_LEVEL_INTRO && !demo->played);
}

} // namespace

void UpdateAttractMode()
{
    if (demo) {
        if (DemoOver()) {
            StopAttractMode();
            return;
        }
        HoldArrowKey(gameFlow.gameState == GS_PLAYING ? demo->player.NextKey() : 0);
        return;
    }
    if (gameFlow.gameState != GS_MAIN_MENU) {
        idleSince.reset();
        return;
    }
    if (!idleSince)
        idleSince = frameClock.lastFrameTick;
    if (frameClock.lastFrameTick - *idleSince >= kIdleBeforeDemo)
        StartDemo();
}

bool AttractModeTakesInput(UserInput input)
{
    if (!demo) {
        if (idleSince)
            idleSince = frameClock.lastFrameTick;
        return false;
    }
    if (input == UserInput::MouseMove)
        return false;
    StopAttractMode();
    return true;
}

bool AttractModeRunning() { return demo.has_value(); }

void StopAttractMode()
{
    if (!demo)
        return;
    HoldArrowKey(0);
    EndLevel();
    PutBack(demo->kept);
    demo.reset();
    SwitchMusic();
    SetGameState(GS_MAIN_MENU);
    idleSince = frameClock.lastFrameTick;
}

void ResetAttractMode()
{
    demo.reset();
    idleSince.reset();
    nextBoard = 1;
}
