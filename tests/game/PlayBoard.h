#pragma once
// Small hand-made boards in play for the floe and hero tests: a board made
// of a few letters on open water, started as level 1, and helpers to reach
// its floes and run it until something happens.
#include "GameplayTest.h"

#include <functional>
#include <string>
#include <vector>

class CGPlatformObject;
class CGEnemy;
class CGHeroe;

// One map letter at a cell.
struct Letter {
    int column, row;
    char letter;
};

class PlayBoardTest : public GameplayTest {
protected:
    // A map of open water with these letters.
    static std::vector<std::string> MapWith(const std::vector<Letter>& letters);
    // Starts level 1 on the small board of `letters` (ending a level that
    // runs); `tweak` may change its header first. The hero stands on the
    // 'H' cell.
    void Start(const std::vector<Letter>& letters, const std::function<void(BoardDescription&)>& tweak = {});

    static CGPlatformObject* Floe(int column, int row);
    static CGHeroe& Hero();
    // A type-1 or type-2 enemy placed on a cell during play.
    static CGEnemy& AddEnemy(int type, int column, int row);

    // Runs frames until `done` holds, at most `limit` frames; false when it
    // never did.
    bool RunUntil(const std::function<bool()>& done, int limit, int milliseconds = 40);
    // Runs until the hero is no longer jumping, bumping or being pushed;
    // false when that takes over two seconds.
    bool FinishMove();
    // Gives the hero a move and finishes it.
    bool Jump(int direction);
};
