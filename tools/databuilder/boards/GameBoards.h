#pragma once
// The game's 36 boards of each difficulty, made from the board plans: the
// map of the scene's designer with what lies on it, the header from the
// plan, the water and fog of the scene, a time limit that fits the map.
#include "game/BoardFile.h"

#include <string>
#include <vector>

BoardDescription GameBoard(int number, int difficulty);
std::vector<BoardDescription> GameBoards(int difficulty);

enum class BoardSet {
    Shipped,
    // For test walks that must lose a game quickly: every played (not
    // scripted) board after the second has a time limit of a few seconds.
    // Never shipped.
    QuickLoss,
};

// "Board/<difficulty>/Board<N>.txt" and "Board/<difficulty>/Boards.bd" for
// the three difficulties under `folder`. False with a reason.
bool WriteBoardFolders(const std::string& folder, std::string& error, BoardSet set = BoardSet::Shipped);
