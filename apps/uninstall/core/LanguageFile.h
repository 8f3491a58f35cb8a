#pragma once
// The language chosen at installation, kept in "par.lv" in the game folder.
#include <string>

// The first four bytes of "par.lv" as a little-endian number. English when
// the file is missing, shorter than four bytes or names no language slot.
int ReadLanguageNumber(const std::string& gameFolder);
