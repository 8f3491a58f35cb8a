/*
 * Runs a level from its start to its tally. StartLevel loads the board and lets the hero and the
 * wife in, RestartLevel brings in a new hero after a lost life, and EndLevel tears everything
 * down. EvaluateLevelEnd decides what follows once the hero's end time is set. The shared
 * levelCounters carry score, lives and kills between these calls, and levelTally holds the
 * level-end score in three stages.
 */
#include "game/Level.h"
#include "state/GameState.h"
#include "state/Profiles.h"
#include "game/Board.h"
#include "game/BoardLoader.h"
#include "game/HeroControl.h"
#include "game/Heroe.h"
#include "game/LevelRuntime.h"
#include "game/WarningSound.h"
#include "game/Wife.h"
#include "render/BackgroundObjects.h"
#include "render/particles/FreeEffects.h"

#include <algorithm>
#include <limits>

// Reset by ResetLevelState; each StartLevel sets timeBonusAllowed again.
LevelTally levelTally;

namespace {

// Game over waits this long after the hero's end before the tally.
constexpr std::int64_t kGameOverDelay = 1500;

// Clamps to the int32 range, so a huge tally saturates instead of wrapping.
std::int32_t Saturated(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The hero on the start cell with a fresh load and the lives carried.
void EnterHero()
{
    int column = 0, row = 0;
    GetHeroStartCell(column, row);
    theHero->Enter(column, row);
    // One load at a time, as when no bonus is running.
    theHero->capacity = 1;
    // Lives come from levelCounters, which EvaluateLevelEnd updates before a restart.
    theHero->lives = levelCounters.livesCarried;
}

void StartWifeAtHerPlace()
{
    // The wife is created on demand and restarted at her place each time the hero enters.
    if (!theWife)
        theWife = new CGWife;
    theWife->StartWife();
}

void PlaceCameraBehindHero()
{
    // Skipped while the hero has no body.
    if (theHero && theHero->HasBody())
        PlaceCameraAtStart(theHero->PositionX(), theHero->PositionZ());
}

void StoreProgress(std::int32_t boardNumber)
{
    UserProfile* profile = CurrentProfile();
    // Without a profile, nothing is stored.
    if (!profile)
        return;
    profile->level = boardNumber;
    profile->score = levelCounters.score;
    profile->lives = levelCounters.livesCarried;
    // A checkpoint board also becomes the point to resume from.
    if (board.isCheckpoint) {
        profile->checkpointLevel = boardNumber;
        profile->checkpointScore = levelCounters.score;
        profile->checkpointLives = levelCounters.livesCarried;
    }
    // Board 1 sets the checkpoint to -1 after the step above, so a fresh run has none even if
    // board 1 is a checkpoint.
    if (boardNumber == 1) {
        profile->checkpointLevel = -1;
        profile->checkpointScore = -1;
        profile->checkpointLives = -1;
    }
}

// The enemy and diamond stages of the tally, after the time stage.
void TallyEnemiesAndDiamonds(std::int64_t factor)
{
    // Each stage adds to the one before. With factor 2, 3 kills add 1500 and 2 large diamonds add
    // another 1200.
    levelTally.tallyAfterEnemies = Saturated(levelTally.tallyAfterTime + levelCounters.killedEnemies * factor * 250);
    levelTally.tallyAfterDiamonds = Saturated(levelTally.tallyAfterEnemies +
                                              levelCounters.largeDiamonds * factor * 300);
}

// Percent of the level time left, times the difficulty factor and 5; only
// for a hero who completed the level without a time-out restart.
std::int32_t TimeBonus(std::int64_t factor)
{
    // No bonus after a time-out restart, when the hero did not complete the level, or on a board
    // without a time limit; the last case also avoids a division by zero.
    if (!levelTally.timeBonusAllowed || theHero->state != HS_COMPLETE || board.levelTimeout <= 0)
        return 0;
    // Integer percent: a timeout of 120000 and 90000 elapsed give 25, and with factor 2 the bonus
    // is 25 * 2 * 5 = 250.
    const std::int64_t percentLeft = (static_cast<std::int64_t>(board.levelTimeout) - board.levelElapsed) * 100 /
                                     board.levelTimeout;
    // An elapsed time past the timeout gives a negative percent, which is clamped to 0.
    return Saturated(std::max<std::int64_t>(0, percentLeft * factor * 5));
}

} // namespace

int CurrentDifficulty()
{
    const UserProfile* profile = CurrentProfile();
    return profile ? profile->difficulty : 1;
}

void StartLevel(std::int32_t boardNumber)
{
    SetGameState(GS_PLAYING);
    // The board is loaded first; StartHero then puts the hero on its start cell.
    LoadBoard(boardNumber);
    if (!theHero)
        theHero = new CGHeroe;
    if (!theWife)
        theWife = new CGWife;
    StartHero();
    PlaceCameraBehindHero();
    gameFlow.inLevel = 1;
    levelCounters.levelNumber = boardNumber;
    // The score only starts from zero on board 1; later boards keep the running score.
    if (boardNumber == 1)
        levelCounters.score = 0;
    levelCounters.killedEnemies = 0;
    levelCounters.largeDiamonds = 0;
    // Set again at each level start; RestartLevel clears it after a time-out.
    levelTally.timeBonusAllowed = 1;
    // Saved for SkipScriptedBoard, which restores it.
    levelCounters.livesAtLevelStart = levelCounters.livesCarried;
    // Stored last, with the level number and counters just set.
    StoreProgress(boardNumber);
}

void StartHero()
{
    SetGameState(GS_PLAYING);
    board.levelElapsed = 0;
    if (!theHero)
        theHero = new CGHeroe;
    EnterHero();
    StartWifeAtHerPlace();
    levelCounters.levelEndTime = 0;
}

void RestartLevel()
{
    StopWarningSound();
    int fish = 0, marlins = 0;
    if (theHero) {
        // A time-out restarts the level clock and loses the time bonus; other deaths keep the
        // elapsed time.
        if (theHero->state == HS_TIME_OVER) {
            board.levelElapsed = 0;
            levelTally.timeBonusAllowed = 0;
        }
        // Read before the hero is deleted below.
        fish = theHero->fishCarried;
        marlins = theHero->marlinsCarried;
    }
    // What the dead hero carried goes back onto the board.
    PlaceRandomFish(fish, marlins);
    // A new hero object replaces the old one, so nothing of the old hero's state carries over.
    delete theHero;
    theHero = new CGHeroe;
    EnterHero();
    StartWifeAtHerPlace();
    PlaceCameraBehindHero();
    SetGameState(GS_PLAYING);
    levelCounters.levelEndTime = 0;
    gameFlow.inLevel = 1;
}

void EndLevel()
{
    delete theHero;
    theHero = nullptr;
    delete theWife;
    theWife = nullptr;
    ClearBoard();
    ClearBackgroundObjects();
    board.scriptedMoves.clear();
    board.isScripted = 0;
    DeleteFreeDynamics();
    gameFlow.inLevel = 0;
    StopWarningSound();
}

void EvaluateLevelEnd()
{
    // Stays zero until UpdatePlayWorld notes the hero's end.
    if (levelCounters.levelEndTime <= 0)
        return;
    // A scripted board that has played all its moves leads to the next board.
    if (board.isScripted && board.scriptedMoves.empty()) {
        SkipScriptedBoard();
        return;
    }
    if (!theHero)
        return;
    const std::int64_t factor = CurrentDifficulty() + 1;
    // Game over: the tally runs without a time bonus and is recomputed on each call until 1500 ms
    // after the end, when the state changes.
    if (theHero->lives <= 0) {
        levelTally.timeBonus = 0;
        levelTally.tallyAfterTime = levelCounters.score;
        TallyEnemiesAndDiamonds(factor);
        if (levelCounters.gameClock - levelCounters.levelEndTime > kGameOverDelay)
            SetGameState(GS_LEVEL_END);
        return;
    }
    // On a board with a fish quota, a hero with lives left but fewer fish delivered than the quota
    // plays the level again with the lives he has.
    if (!board.noFishQuota && board.fishDelivered < board.fishesToTake) {
        levelCounters.livesCarried = theHero->lives;
        SetGameState(GS_PLAYING);
        RestartLevel();
        return;
    }
    levelTally.timeBonus = TimeBonus(factor);
    // Added in 64 bits, then saturated to int32.
    levelTally.tallyAfterTime = Saturated(static_cast<std::int64_t>(levelCounters.score) + levelTally.timeBonus);
    TallyEnemiesAndDiamonds(factor);
    SetGameState(GS_LEVEL_END);
}

void SkipScriptedBoard()
{
    // The scripted board costs no lives.
    levelCounters.livesCarried = levelCounters.livesAtLevelStart;
    // Past kLastLevel the run wraps to firstLevel; from 36 it goes to firstLevel, and from 12 it
    // goes to 13.
    levelCounters.levelNumber = levelCounters.levelNumber + 1 > kLastLevel ? levelCounters.firstLevel
                                                                           : levelCounters.levelNumber + 1;
    SetGameState(GS_LEVEL_INTRO);
}

void ResetLevelState()
{
    // Objects are deleted before the counters are reset.
    EndLevel();
    ResetBoard();
    levelCounters = LevelCounters{};
    levelTally = LevelTally{};
}
