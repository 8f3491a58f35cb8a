#pragma once
// F12: the next frame, as drawn, saved as a PNG picture in the folder
// "screenshots" beside the save files.
#include <string>

void RequestScreenshot();
// Called once the frame is drawn and before it is presented: saves it when
// asked to. Returns the path written, or empty.
std::string TakeRequestedScreenshot();
