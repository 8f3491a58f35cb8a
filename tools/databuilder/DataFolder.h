#pragma once
// The game's data folder: the archives, the object definitions, the board
// folders, laid out the way the game opens them from its working folder.
#include "tools/databuilder/draw/Font.h"

#include <string>

// Writes the whole folder under `folder` (made when missing). Every file is
// replaced whole; the same sources give the same bytes. False with a reason.
bool BuildDataFolder(const std::string& folder, const Font& font, std::string& error);

// Writes "ObjectsInfo/ObjectsInfo.txt" under `folder` (whose ObjectsInfo
// folder must exist) and removes a binary cache left by an earlier run,
// which the game would otherwise read instead of the new text.
bool WriteObjectsInfo(const std::string& folder, std::string& error);
