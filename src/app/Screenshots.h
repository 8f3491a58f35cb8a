#pragma once
// F12: the next frame, as drawn, saved as a PNG picture in the folder
// "screenshots" beside the save files.
#include "app/ScreenshotNotice.h"

#include <string>

// Laid out and released with the other screens.
extern CGScreenshotNotice screenshotNotice;

void RequestScreenshot();
// A request not yet carried out is dropped (tests).
void ForgetScreenshotRequest();
// Called last in a frame, before its EndScene: saves the frame as drawn so
// far when asked to, then draws the notice over it, so that the notice
// never shows in a screenshot. Returns the path written, or empty.
std::string FinishScreenshotFrame();
