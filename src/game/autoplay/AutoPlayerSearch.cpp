/*
 * Searches forward in time from the hero's cell, one hero step per layer. Each layer holds the
 * cells he can be on after k steps, reached by waiting or by one move into a cell he can stand on
 * through the landing and the next crouch. The first layer to reach a cell fixes that cell's step
 * count and first move in the ReachPlan. StepsToDelivery is a separate breadth-first search
 * outwards from every delivery cell over the floes there are now, with no timing.
 */
#include "game/autoplay/AutoPlayerSearch.h"

#include <deque>
#include <vector>

namespace {

// A decision is taken on the frame after a landing.
constexpr long long kDecisionLag = 50;

// The cells reachable after k steps, each with the first move of one way to it; firstMove means
// something only where reached is set.
struct Layer {
    bool reached[BOARD_SIZE][BOARD_SIZE] = {};
    int firstMove[BOARD_SIZE][BOARD_SIZE] = {};
};

} // namespace

ReachPlan SearchReach(const AutoPlayerMap& map, const SearchStart& start)
{
    ReachPlan plan;
    for (int c = 0; c < BOARD_SIZE; ++c)
        for (int r = 0; r < BOARD_SIZE; ++r) {
            plan.steps[c][r] = kNoWay;
            plan.firstMove[c][r] = kWaitMove;
        }
    if (!IsInsideBoard(start.column, start.row))
        return plan;

    // One layer on the clock is a jump plus the lag before the next decision: with the default 660
    // ms that is 710 ms.
    const long long step = start.moveDuration + kDecisionLag;
    // He stands on a floe from landing until he leaves it at the end of the
    // next jump's crouch.
    const long long stay = kDecisionLag + start.moveDuration * 2 / 5;
    Layer current;
    current.reached[start.column][start.row] = true;
    plan.steps[start.column][start.row] = 0;

    for (int k = 0; k < start.horizon; ++k) {
        // Layer k starts k steps from now, e.g. 1420 ms ahead for k = 2 with 710 ms steps; k == 0
        // is passed as `soon`, so only the first move weighs enemies that may still decide to jump
        // there.
        const long long at = map.Now() + k * step;
        const long long next = at + step;
        Layer following;
        bool any = false;
        for (int c = 0; c < BOARD_SIZE; ++c) {
            for (int r = 0; r < BOARD_SIZE; ++r) {
                if (!current.reached[c][r])
                    continue;
                // The first move of this way, carried to every cell reached from here; on layer 0
                // the move just taken is the first instead.
                const int first = current.firstMove[c][r];
                // Waiting where he stands, never on a mine.
                if (!map.Cell(c, r).mine && map.CanStand(c, r, at, next + stay, k == 0) && !following.reached[c][r]) {
                    following.reached[c][r] = true;
                    following.firstMove[c][r] = k == 0 ? kWaitMove : first;
                    any = true;
                }
                // A move needs the target free to land on at the next layer's start and through
                // the crouch after; the first source scanned in column-row order claims a cell for
                // the layer.
                for (int direction = MOVE_LEFT; direction <= MOVE_UP; ++direction) {
                    int nc = c, nr = r;
                    StepCell(direction, nc, nr);
                    if (!IsInsideBoard(nc, nr) || EntersClosedCells(c, r, direction) || following.reached[nc][nr])
                        continue;
                    if (!map.CanStand(nc, nr, next, next + stay, k == 0))
                        continue;
                    following.reached[nc][nr] = true;
                    following.firstMove[nc][nr] = k == 0 ? direction : first;
                    any = true;
                    // Only the earliest layer records a cell, and waiting never records, so the
                    // start stays at 0.
                    if (plan.steps[nc][nr] == kNoWay) {
                        plan.steps[nc][nr] = k + 1;
                        plan.firstMove[nc][nr] = following.firstMove[nc][nr];
                    }
                }
            }
        }
        // No cell survives this step, so no later layer can hold any.
        if (!any)
            break;
        current = following;
    }
    return plan;
}

// Seeded with every delivery cell at 0, and FIFO order gives each cell its fewest moves; a
// delivery cell needs no floe, but every cell walked back to must have one now.
void StepsToDelivery(const AutoPlayerMap& map, int steps[BOARD_SIZE][BOARD_SIZE])
{
    std::deque<std::pair<int, int>> open;
    for (int c = 0; c < BOARD_SIZE; ++c)
        for (int r = 0; r < BOARD_SIZE; ++r) {
            steps[c][r] = kNoWay;
            if (map.Cell(c, r).delivery) {
                steps[c][r] = 0;
                open.emplace_back(c, r);
            }
        }
    while (!open.empty()) {
        const auto [c, r] = open.front();
        open.pop_front();
        for (int direction = MOVE_LEFT; direction <= MOVE_UP; ++direction) {
            int nc = c, nr = r;
            StepCell(direction, nc, nr);
            // Walked backwards: the move is from (nc, nr) to (c, r).
            if (!IsInsideBoard(nc, nr) || steps[nc][nr] != kNoWay || !map.Cell(nc, nr).floe ||
                EntersClosedCells(nc, nr, OppositeDirection(direction)))
                continue;
            steps[nc][nr] = steps[c][r] + 1;
            open.emplace_back(nc, nr);
        }
    }
}
