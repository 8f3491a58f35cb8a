/*
 * Sets the level number, score and lives a game starts from, then moves the flow to the level
 * intro and clears the extra-life timer after that state change.
 */
#include "game/GameStart.h"
#include "state/GameState.h"
#include "state/Profiles.h"
#include "game/Level.h"

void ContinueGame()
{
    const UserProfile* profile = CurrentProfile();
    // A saved level beyond the first wins over a checkpoint; with neither, the game starts on the
    // first board with 90 lives.
    if (profile && profile->level > 1) {
        levelCounters.levelNumber = profile->level;
        levelCounters.score = profile->score;
        levelCounters.livesCarried = profile->lives;
    } else if (profile && profile->checkpointLevel > 1) {
        levelCounters.levelNumber = profile->checkpointLevel;
        levelCounters.score = profile->checkpointScore;
        levelCounters.livesCarried = profile->checkpointLives;
    } else {
        levelCounters.levelNumber = levelCounters.firstLevel;
        levelCounters.score = 0;
        levelCounters.livesCarried = 90;
    }
    SetGameState(GS_LEVEL_INTRO);
    levelCounters.extraLifeTime = 0;
}

void NewGame()
{
    // NewGame ends any level in play first, and it starts with 3 lives.
    EndLevel();
    levelCounters.levelNumber = levelCounters.firstLevel;
    levelCounters.score = 0;
    levelCounters.livesCarried = 3;
    SetGameState(GS_LEVEL_INTRO);
    levelCounters.extraLifeTime = 0;
}
