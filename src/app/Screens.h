#pragma once
// Every flat picture of the game for the current screen size: the HUD's and
// the screens'. Laid out at start-up and after a display-mode change,
// suspended around a lost device, released at shutdown.

void LoadScreens();
// LoadScreens that keeps the level in progress.
void ReloadScreens();
void UnloadScreens();
// Ends any level first.
void ReleaseScreens();
void SuspendScreens();
// False at the first picture that cannot be restored.
bool ResumeScreens();
