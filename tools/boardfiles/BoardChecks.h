#pragma once
// What the board tools know about a board beyond reading and writing it:
// the faults an author should hear about, the map as a grid, and whole
// collections.
#include "game/BoardFile.h"

#include <string>
#include <vector>

// One line per fault: a key missing or unreadable, move codes or map
// letters missing, letters outside the table, no hero start on a floe, no
// delivery cell the hero can reach, a fish quota the board cannot meet.
std::vector<std::string> CheckBoard(const BoardDescription& board);

// The map as 12 lines, the top line the last row (the far side of the
// field), with row and column numbers.
std::string MapGrid(const BoardDescription& board);

// Every record of a collection. False, with the records before it, when a
// record is cut short or malformed.
bool ReadCollection(const std::string& bytes, std::vector<BoardDescription>& boards, std::string& error);
