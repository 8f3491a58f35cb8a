#include "app/StateScreens.h"
#include "ui/Hud.h"
#include "ui/LevelScreens.h"
#include "app/PlayingFrame.h"
#include "state/GameState.h"
#include "state/LevelCounters.h"
#include "game/Board.h"
#include "game/Level.h"
#include "game/WarningSound.h"
#include "gfx/DetailLevel.h"
#include "ui/Screens.h"

#include <iterator>

namespace {

// Play itself: the arrows are polled by the hero's steering, not taken
// from the key messages.
class PlayingScreen final : public CGScreen {
public:
    void ListParts(CGScreenParts&) override {}
    void Update() override { UpdatePlaying(); }
    void Cancel() override
    {
        StopWarningSound();
        // The menu key skips a demonstration board.
        if (board.isScripted)
            SkipScriptedBoard();
        else
            SetGameState(GS_GAME_MENU);
    }
    void Letter(char letter) override
    {
        if (letter == 'M' && !board.isScripted)
            gameFlow.minimapVisible = !gameFlow.minimapVisible;
    }
};

class LevelEndScreen final : public CGScreen {
public:
    void ListParts(CGScreenParts&) override {}
    void Update() override { UpdateLevelEnd(); }
    void Space() override { LevelEndSpace(); }
};

class LevelIntroScreen final : public CGScreen {
public:
    void ListParts(CGScreenParts&) override {}
    void Update() override { UpdateLevelIntro(); }
};

PlayingScreen playingScreen;
LevelEndScreen levelEndScreen;
LevelIntroScreen levelIntroScreen;

// The level stands still under the in-game menus; the menu ground dims it
// when the detail level allows.
void DrawFrozenLevel()
{
    DrawPlayScene();
    SetScoreDisplay(levelCounters.score);
    if (detailLevel > 0)
        DrawMenuGround();
}

void DrawSplashAndGround()
{
    DrawCutSceneSplash();
    DrawMenuGround();
}

constexpr ClockRule RUNS = ClockRule::RUNS;
constexpr ClockRule FROZEN = ClockRule::FROZEN;

// Indexed by state number. Play keeps its clock here; the play frame stops
// it itself while the game is paused.
const StateScreen stateScreens[] = {
    /* GS_START */ {},
    /* GS_MAIN_MENU */ {&mainMenu, 1, RUNS, nullptr},
    /* GS_DIFFICULTY */ {&difficultyScreen, 1, RUNS, nullptr},
    /* GS_HIGH_SCORES */ {&highScoresScreen, 0, FROZEN, nullptr},
    /* GS_OPTIONS */ {&mainOptions, 1, RUNS, nullptr},
    /* GS_USERS */ {&usersList, 1, RUNS, nullptr},
    /* GS_GAME_MENU */ {&gameMenu, 1, FROZEN, &DrawFrozenLevel},
    // The in-game menu is not drawn under its options: its text would show
    // between the option panels.
    /* GS_GAME_OPTIONS */ {&gameOptions, 1, FROZEN, &DrawFrozenLevel},
    /* GS_PLAYING */ {&playingScreen, 0, RUNS, nullptr},
    /* GS_LEVEL_END */ {&levelEndScreen, 0, RUNS, nullptr},
    /* GS_LEVEL_INTRO */ {&levelIntroScreen, 0, RUNS, nullptr},
    /* GS_ENTER_NAME */ {&enterUserName, 1, FROZEN, &DrawSplashAndGround},
    /* GS_QUIT */ {},
};
static_assert(std::size(stateScreens) == GS_QUIT + 1);

} // namespace

const StateScreen& ScreenOfState(std::int32_t state)
{
    static const StateScreen none;
    if (state < 0 || state >= static_cast<std::int32_t>(std::size(stateScreens)))
        return none;
    return stateScreens[state];
}
