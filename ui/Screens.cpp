/*
 * Defines the single instance of each screen that ScreenSet handles as a set.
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
