/*
 * Starts, ends and resets levels over the shared level counters. StartLevel enters play and copies
 * level, score and lives into the current profile. EndLevel frees the hero and the scripted moves,
 * and EvaluateLevelEnd passes a finished scripted board on to SkipScriptedBoard.
 */
#include "game/Level.h"
#include "app/state/GameState.h"
#include "app/state/Profiles.h"
#include "game/Board.h"
#include "game/HeroControl.h"
#include "game/Heroe.h"
#include "game/WarningSound.h"
#include "render/particles/FreeEffects.h"

std::int32_t timeBonusAllowed = 1;
std::int32_t timeBonus = 0;
std::int32_t tallyAfterTime = 0;
std::int32_t tallyAfterEnemies = 0;
std::int32_t tallyAfterDiamonds = 0;

void StartLevel(std::int32_t boardNumber)
{
    SetGameState(GS_PLAYING);
    board.levelElapsed = 0;
    levelEndTime = 0;
    if (theHero && theHero->HasBody())
        PlaceCameraAtStart(theHero->PositionX(), theHero->PositionZ());
    inLevel = 1;
    levelNumber = boardNumber;
    // Board 1 starts a run: the score is zeroed and the profile's checkpoint fields are set to -1.
    if (boardNumber == 1)
        score = 0;
    killedEnemies = 0;
    largeDiamonds = 0;
    livesAtLevelStart = livesCarried;
    if (UserProfile* profile = CurrentProfile()) {
        profile->level = boardNumber;
        profile->score = score;
        profile->lives = livesCarried;
        if (boardNumber == 1) {
            profile->checkpointLevel = -1;
            profile->checkpointScore = -1;
            profile->checkpointLives = -1;
        }
    }
}

void EndLevel()
{
    delete theHero;
    // Nulled after the delete, so a second EndLevel, such as the one ResetLevelState makes,
    // deletes nothing twice.
    theHero = nullptr;
    board.scriptedMoves.clear();
    board.isScripted = 0;
    DeleteFreeDynamics();
    inLevel = 0;
    StopWarningSound();
}

void EvaluateLevelEnd()
{
    if (levelEndTime <= 0)
        return;
    // A scripted board that has played all its moves leads to the next board.
    if (board.isScripted && board.scriptedMoves.empty())
        SkipScriptedBoard();
}

void SkipScriptedBoard()
{
    livesCarried = livesAtLevelStart;
    // Past kLastLevel it wraps: level 36 goes to firstLevel, while level 12 goes to 13.
    levelNumber = levelNumber + 1 > kLastLevel ? firstLevel : levelNumber + 1;
    SetGameState(GS_LEVEL_INTRO);
}

void ResetLevelState()
{
    EndLevel();
    levelNumber = 1;
    firstLevel = 1;
    score = 0;
    livesCarried = 3;
    livesAtLevelStart = 3;
    gameClock = 0;
    board.levelElapsed = 0;
    levelEndTime = 0;
}
