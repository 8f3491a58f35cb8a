/*
 * Runs the level-end screen as a step machine kept in tallyStep and tallyStepTime: EnterLevelEnd
 * resets it, UpdateLevelEnd runs each frame, and LevelEndSpace reacts to Space. Each frame draws
 * the frozen board, or the final picture once the last board is won, then the current step of the
 * tally. That step counts levelCounters.score up toward the stage targets in levelTally. A won
 * board before the last starts counting at once, while game over and the last board wait for
 * Space. The tally ends in Leave, which either opens the next board's intro or calls EndGame.
 */
#include "ui/LevelScreens.h"
#include "ui/Hud.h"
#include "ui/HudPictures.h"
#include "state/GameState.h"
#include "state/HighScores.h"
#include "state/Profiles.h"
#include "audio/Music.h"
#include "game/Heroe.h"
#include "game/Level.h"
#include "game/WarningSound.h"
#include "gfx/RenderGlobals.h"
#include "ui/Screens.h"

#include <algorithm>
#include <limits>

std::int32_t tallyStep = TALLY_WAIT;
std::uint64_t tallyStepTime = 0;

namespace {

// Each stage of the tally stands this long once counted.
constexpr std::uint64_t kStepPause = 1000;
// Points counted up per second and difficulty step.
constexpr std::int64_t kCountUpPerSecond = 200;

bool LastLevel() { return levelCounters.levelNumber + 1 > kLastLevel; }
bool Won() { return theHero && theHero->lives > 0; }

// StepHasStood measures from the start time taken here, not from the moment a stage's target was
// reached.
void NextStep()
{
    ++tallyStep;
    tallyStepTime = frameClock.lastFrameTick;
}

bool StepHasStood() { return frameClock.lastFrameTick - tallyStepTime > kStepPause; }

void DrawPrompt()
{
    if (PromptBlinkShows(frameClock.lastFrameTick))
        hud.promptPicture.Draw(hudTextures.score);
}

// The frozen board, or after the last board the final picture.
void DrawBehind(bool lastLevelWon)
{
    // frameTime is zeroed only while the scene draws and is then restored, because CountUp reads
    // it later in the same frame.
    const std::int64_t savedFrameTime = frameClock.frameTime;
    frameClock.frameTime = 0;
    if (lastLevelWon) {
        if (!finalSplash.HasTexture())
            finalSplash.Load("C1.JPG", "C2.JPG");
        finalSplash.Draw();
    } else {
        DrawPlayScene();
    }
    frameClock.frameTime = savedFrameTime;
}

void DrawFigures(int stages)
{
    // With stages 1 only the time bonus is drawn; with 3 all three figures are drawn.
    const std::int32_t figures[kTallyStages] = {levelTally.timeBonus, levelCounters.killedEnemies,
                                                levelCounters.largeDiamonds};
    for (int k = 0; k < stages && k < kTallyStages; ++k) {
        hud.tallyFigures[k].DrawLeft(figures[k]);
        hud.tallyLabels[k].Draw(hudTextures.score);
    }
}

void CountUp()
{
    // At difficulty 1 and a frameTime of 20, the score gains 2·20·200/1000 = 8. The sum is clamped
    // to the int32 maximum before it is narrowed.
    const std::int64_t factor = CurrentDifficulty() + 1;
    const std::int64_t counted = static_cast<std::int64_t>(levelCounters.score) +
                                 factor * frameClock.frameTime * kCountUpPerSecond / 1000;
    levelCounters.score = static_cast<std::int32_t>(
        std::min<std::int64_t>(counted, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t StageTarget(std::int32_t step)
{
    switch (step) {
    case TALLY_TIME: return levelTally.tallyAfterTime;
    case TALLY_ENEMIES: return levelTally.tallyAfterEnemies;
    default: return levelTally.tallyAfterDiamonds;
    }
}

void ShowScore() { hud.tallyDisplay.DrawPadded(levelCounters.score); }

// Game over, or the last board won: the score may earn a place, the
// profile starts afresh, and the menus take over.
void EndGame(bool lastLevelWon)
{
    UserProfile* profile = CurrentProfile();
    bool entered = false;
    // Without a current profile, the entry is made with kNoName as its name.
    if (HighScoreRank(levelCounters.score) < kHighScoresShown) {
        static const std::int32_t kNoName[kNameLength] = {};
        AddHighScore(profile ? profile->nameCodes : kNoName, levelCounters.score);
        entered = true;
    }
    EndLevel();
    if (profile) {
        profile->difficulty = 1;
        profile->level = 1;
        profile->score = 0;
        profile->lives = 3;
        // The checkpoint is cleared to -1 only when the last board was won.
        if (lastLevelWon) {
            profile->checkpointLevel = -1;
            profile->checkpointScore = -1;
            profile->checkpointLives = -1;
        }
    }
    musicThread.Stop();
    if (lastLevelWon)
        ReleaseFinalSplash();
    SetGameState(entered ? GS_HIGH_SCORES : GS_MAIN_MENU);
}

void Leave(bool won, bool lastLevel)
{
    if (won && !lastLevel) {
        ++levelCounters.levelNumber;
        SetGameState(GS_LEVEL_INTRO);
        return;
    }
    EndGame(won && lastLevel);
}

} // namespace

void EnterLevelEnd()
{
    StopWarningSound();
    tallyStep = TALLY_WAIT;
    tallyStepTime = frameClock.lastFrameTick;
}

void UpdateLevelEnd()
{
    const bool won = Won();
    const bool lastLevel = LastLevel();
    DrawBehind(won && lastLevel);

    // Only a won board before the last goes straight to the score; every other case waits here for
    // Space.
    if (tallyStep == TALLY_WAIT) {
        if (won && !lastLevel) {
            tallyStep = TALLY_SCORE;
        } else {
            // Space starts the tally.
            if (!won) {
                DrawMenuGround();
                hud.gameOverCaption.Draw(GameOverCaptionTexture());
            }
            DrawPrompt();
            return;
        }
    }

    DrawMenuGround();
    if (tallyStep == TALLY_SCORE) {
        ShowScore();
        DrawPrompt();
        if (StepHasStood())
            NextStep();
        return;
    }

    CountUp();
    if (tallyStep <= TALLY_DIAMONDS) {
        DrawFigures(tallyStep);
        const std::int32_t target = StageTarget(tallyStep);
        // The score is clamped to the stage's target. The step advances on the first such frame
        // that comes more than kStepPause after the step began.
        if (levelCounters.score >= target) {
            levelCounters.score = target;
            if (StepHasStood())
                NextStep();
        }
        ShowScore();
        DrawPrompt();
        return;
    }

    DrawFigures(kTallyStages);
    // Until the final total is reached, this frame draws neither the score nor the prompt.
    if (levelCounters.score < levelTally.tallyAfterDiamonds)
        return;
    levelCounters.score = levelTally.tallyAfterDiamonds;
    ShowScore();
    if (tallyStep == TALLY_SETTLE) {
        tallyStep = TALLY_DONE;
        if (won)
            levelCounters.livesCarried = theHero->lives;
    }
    DrawPrompt();
    // Only Space sets TALLY_LEAVE, so the screen is left on the update that follows the key press.
    if (tallyStep == TALLY_LEAVE)
        Leave(won, lastLevel);
}

void LevelEndSpace()
{
    switch (tallyStep) {
    case TALLY_WAIT: tallyStep = TALLY_SCORE; break;
    case TALLY_SCORE:
    case TALLY_TIME:
    case TALLY_ENEMIES:
    case TALLY_DIAMONDS:
        // The count-up is skipped.
        tallyStep = TALLY_DIAMONDS;
        levelCounters.score = levelTally.tallyAfterDiamonds;
        break;
    case TALLY_DONE: tallyStep = TALLY_LEAVE; break;
    default: break;
    }
}
