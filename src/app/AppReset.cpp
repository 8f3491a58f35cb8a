/*
 * Resets game state, screens, the attract mode and any pending screenshot, in that order.
 */
#include "app/AppReset.h"
#include "app/AttractMode.h"
#include "app/Screenshots.h"
#include "game/GameReset.h"
#include "ui/ScreenSet.h"

void ResetAppState()
{
    ResetGameState();
    ResetScreenSet();
    ResetAttractMode();
    ForgetScreenshotRequest();
}
