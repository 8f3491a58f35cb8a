#pragma once
// Reading board files from disk for the tools.
#include "game/BoardFile.h"

#include <filesystem>
#include <map>
#include <string>

// A text board as the game reads it; false when it cannot be opened.
bool ReadTextBoardFile(const std::filesystem::path& path, BoardDescription& board);

// The "Board%d.txt" files of a folder by their number.
std::map<int, std::filesystem::path> TextBoardsIn(const std::filesystem::path& folder);
