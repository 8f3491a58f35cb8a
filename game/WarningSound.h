#pragma once
// The looping warning of a level whose time is running out. The level, the
// hero and the menu key stop it; the HUD keeps it playing.

void StopWarningSound();
