#pragma once
// The autoplayer's search: from the hero's cell, move by move in time, the
// earliest moment each cell can be reached safely (landing and standing on
// it, or waiting where he stands) and the first move of the way there.
#include "game/autoplay/AutoPlayerMap.h"

constexpr int kWaitMove = 0;
constexpr int kNoWay = -1;

struct ReachPlan {
    // Moves (or waits) of one hero step each until the cell is first
    // reached; kNoWay when it cannot be within the horizon.
    int steps[BOARD_SIZE][BOARD_SIZE];
    // The first move towards it: a direction 1..4, or kWaitMove.
    int firstMove[BOARD_SIZE][BOARD_SIZE];
};

struct SearchStart {
    int column = 0, row = 0;
    int moveDuration = 660; // ms of one jump
    int horizon = 48;       // steps looked ahead
};

ReachPlan SearchReach(const AutoPlayerMap& map, const SearchStart& start);

// Steps from each cell to the nearest delivery cell over the floes there
// are now, ignoring time (kNoWay where none is reachable).
void StepsToDelivery(const AutoPlayerMap& map, int steps[BOARD_SIZE][BOARD_SIZE]);
