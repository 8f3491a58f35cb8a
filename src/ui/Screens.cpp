/*
 * Defines the static screen objects and the cut-scene splash helpers, which load the splash when
 * it is first drawn after a release.
 */
#include "ui/Screens.h"

CGGameMenu gameMenu;
CGDificultyLevel difficultyScreen;
CGHighScores highScoresScreen;
CGOptions mainOptions;
CGOptions gameOptions;
CGUsersList usersList;
CGEnterUserName enterUserName;
CGMap minimap;
CGCursor mouseCursor;
CGFullScreenSplash cutSceneSplash;
CGFullScreenSplash finalSplash;

void EnsureCutSceneSplash()
{
    // The load runs only while no texture is held, so drawing every frame does not reload it.
    if (!cutSceneSplash.HasTexture())
        cutSceneSplash.Load("B1.JPG", "B2.JPG");
}

void DrawCutSceneSplash()
{
    EnsureCutSceneSplash();
    cutSceneSplash.Draw();
}

void ReleaseCutSceneSplash() { cutSceneSplash.Release(); }
void ReleaseFinalSplash() { finalSplash.Release(); }
