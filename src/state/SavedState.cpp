/*
 * Returns the kept state to its defaults; the high-score table is left empty until ReadHighScores
 * seeds it.
 */
#include "state/SavedState.h"
#include "state/DisplaySetup.h"
#include "state/HighScores.h"
#include "state/Profiles.h"
#include "state/SaveFile.h"

void ResetSavedState()
{
    profileState = ProfileState{};
    highScores = {};
    displaySetup = DisplaySetup{};
    ResetSaveFiles();
}
