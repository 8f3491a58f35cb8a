#pragma once
// Writers of the two board forms the game reads, mirroring its readers:
// reading the output back gives the same BoardDescription. Each returns
// false, with a reason in `error`, for a board its form cannot hold.
#include "game/BoardFile.h"

#include <string>

// "Board%d.txt": the header keys one per line, the move codes on one line,
// then the 12 map lines.
bool FormatTextBoard(const BoardDescription& board, std::string& text, std::string& error);

// One record of "Boards.bd"; records are simply written one after another.
bool EncodeBinaryBoard(const BoardDescription& board, std::string& bytes, std::string& error);
