#pragma once
// Every screen of the game, the minimap, the mouse cursor and the two
// full-screen splashes: one static object each, laid out for the current
// screen size and driven by the game-flow state machine.
#include "render/pictures/FullScreenSplash.h"
#include "ui/Cursor.h"
#include "ui/DificultyLevel.h"
#include "ui/EnterUserName.h"
#include "ui/GameMenu.h"
#include "ui/HighScoresScreen.h"
#include "ui/MainMenu.h"
#include "ui/Map.h"
#include "ui/Options.h"
#include "ui/UsersList.h"

extern CGGameMenu gameMenu;
extern CGDificultyLevel difficultyScreen;
extern CGHighScores highScoresScreen;
// Opened from the main menu and from the in-game menu.
extern CGOptions mainOptions;
extern CGOptions gameOptions;
extern CGUsersList usersList;
extern CGEnterUserName enterUserName;
extern CGMap minimap;
extern CGCursor mouseCursor;
// "B1.JPG" (else "B2.JPG") behind the menus and intros; "C1.JPG" (else
// "C2.JPG") after the last board.
extern CGFullScreenSplash cutSceneSplash;
extern CGFullScreenSplash finalSplash;

// The cut-scene splash (B1, else B2) and the final splash (C1, else C2).
void EnsureCutSceneSplash();
void DrawCutSceneSplash();
void ReleaseCutSceneSplash();
void ReleaseFinalSplash();
