#pragma once
// Pictures of the background scenes as play shows them, through the game's
// own renderer: the sky, the scenery with its effects and the water of one
// board of every scene style, seen from the camera of play.
#include <string>

// Reads the data folder `dataFolder` as the game does and writes
// "SCENE_<board>.png" into `outFolder`; false with a reason on failure.
bool WriteScenePreviews(const std::string& dataFolder, const std::string& outFolder, std::string& error);
