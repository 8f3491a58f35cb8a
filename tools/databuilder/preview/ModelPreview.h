#pragma once
// Pictures of the 3D content drawn by the game's own renderer (OpenGL, off
// screen): for every model of the object definitions a turntable sheet (four
// turns), and for every animation slot the gameplay plays on it a strip of
// key frames, each labelled with its frame number.
#include "tools/databuilder/draw/Font.h"

#include <string>
#include <vector>

// Reads the data folder `dataFolder` as the game does (it becomes the
// working folder while drawing) and writes "NAME.png" and "NAME_SLOT.png"
// into `outFolder`, NAME being the definition's. Models that cannot be made
// are listed in `error` after all the others were drawn; false then. With
// `only`, just the definitions named there are drawn.
bool WriteModelPreviews(const std::string& dataFolder, const std::string& outFolder, const Font& font,
                        std::string& error, const std::vector<std::string>& only = {});
