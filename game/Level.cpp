#include "game/Level.h"
#include "app/GameState.h"
#include "app/HeroControl.h"
#include "app/Hud.h"
#include "app/Profiles.h"
#include "game/Hero.h"
#include "render/particles/FreeEffects.h"

std::int32_t levelNumber = 1;
std::int32_t firstLevel = 1;
std::int32_t score = 0;
std::int32_t livesCarried = 3;
std::int32_t livesAtLevelStart = 3;
std::int32_t killedEnemies = 0;
std::int32_t largeDiamonds = 0;
std::int64_t gameClock = 0;
std::int32_t levelElapsed = 0;
std::int32_t levelEndTime = 0;
std::int32_t isScripted = 0;
std::deque<std::int32_t> scriptedMoves;

CGHeroe* theHero = nullptr;

void StartLevel(std::int32_t boardNumber)
{
    SetGameState(GS_PLAYING);
    levelElapsed = 0;
    levelEndTime = 0;
    if (theHero && theHero->HasBody())
        PlaceCameraAtStart(theHero->PositionX(), theHero->PositionZ());
    inLevel = 1;
    levelNumber = boardNumber;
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
    theHero = nullptr;
    scriptedMoves.clear();
    isScripted = 0;
    DeleteFreeDynamics();
    inLevel = 0;
    StopWarningSound();
}

void EvaluateLevelEnd()
{
    if (levelEndTime <= 0)
        return;
    // A scripted board that has played all its moves leads to the next board.
    if (isScripted && scriptedMoves.empty())
        SkipScriptedBoard();
}

void SkipScriptedBoard()
{
    livesCarried = livesAtLevelStart;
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
    levelElapsed = 0;
    levelEndTime = 0;
}
