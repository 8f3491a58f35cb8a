#include "game/GameStart.h"
#include "state/GameState.h"
#include "state/Profiles.h"
#include "game/Level.h"

void ContinueGame()
{
    const UserProfile* profile = CurrentProfile();
    if (profile && profile->level > 1) {
        levelNumber = profile->level;
        score = profile->score;
        livesCarried = profile->lives;
    } else if (profile && profile->checkpointLevel > 1) {
        levelNumber = profile->checkpointLevel;
        score = profile->checkpointScore;
        livesCarried = profile->checkpointLives;
    } else {
        levelNumber = firstLevel;
        score = 0;
        livesCarried = 90;
    }
    SetGameState(GS_LEVEL_INTRO);
    extraLifeTime = 0;
}

void NewGame()
{
    EndLevel();
    levelNumber = firstLevel;
    score = 0;
    livesCarried = 3;
    SetGameState(GS_LEVEL_INTRO);
    extraLifeTime = 0;
}
