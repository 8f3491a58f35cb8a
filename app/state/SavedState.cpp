/*
 * Resets the profiles, high scores, display setup and save-file tracking to their defaults.
 */
#include "app/state/SavedState.h"
#include "app/state/DisplaySetup.h"
#include "app/state/HighScores.h"
#include "app/state/Profiles.h"
#include "app/state/SaveFile.h"

void ResetSavedState()
{
    profileState = ProfileState{};
    highScores = {};
    displaySetup = DisplaySetup{};
    ResetSaveFiles();
}
