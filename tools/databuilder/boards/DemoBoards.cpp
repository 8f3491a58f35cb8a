#include "tools/databuilder/boards/DemoBoards.h"
#include "game/Board.h"

#include <algorithm>
#include <array>
#include <deque>

namespace {

// The map letter of each bonus a demonstration shows.
char BonusLetter(int bonus)
{
    switch (bonus) {
    case BONUS_ADD_LIFE: return 'A';
    case BONUS_MORE_FISHES: return 'O';
    case BONUS_FASTER_MOVING: return 'T';
    case BONUS_VIKING_HELMET: return 'V';
    case BONUS_FREEZE: return 'R';
    default: return 'S';
    }
}

struct Step {
    int dColumn, dRow, move;
};
constexpr Step kMoves[] = {{-1, 0, MOVE_LEFT}, {1, 0, MOVE_RIGHT}, {0, -1, MOVE_DOWN}, {0, 1, MOVE_UP}};

// The shortest way over plain floes (and the target), as move codes; empty
// when there is none.
std::vector<int> WayBetween(const MapSketch& map, MapCell from, MapCell to)
{
    constexpr int kSize = MapSketch::kSize;
    std::array<std::array<int, kSize>, kSize> came;
    for (auto& column : came)
        column.fill(-1);
    std::deque<MapCell> open{from};
    came[from.column][from.row] = 0;
    while (!open.empty() && !(open.front() == to)) {
        const MapCell cell = open.front();
        open.pop_front();
        for (const Step& step : kMoves) {
            const MapCell next{cell.column + step.dColumn, cell.row + step.dRow};
            const char letter = map.At(next.column, next.row);
            const bool passable = letter == '1' || letter == 'H' || next == to;
            if (!map.Inside(next.column, next.row) || !passable || came[next.column][next.row] != -1)
                continue;
            came[next.column][next.row] = step.move;
            open.push_back(next);
        }
    }
    std::vector<int> moves;
    if (came[to.column][to.row] == -1)
        return moves;
    for (MapCell at = to; !(at == from);) {
        const int move = came[at.column][at.row];
        moves.push_back(move);
        const Step& step = kMoves[move - 1];
        at = {at.column - step.dColumn, at.row - step.dRow};
    }
    std::reverse(moves.begin(), moves.end());
    return moves;
}

// The first plain floe at `steps` from home (or the nearest count below),
// away from `avoid`.
MapCell FloeAt(const MapSketch& map, int steps, const std::vector<MapCell>& avoid)
{
    const auto fromHome = map.StepsFromHome();
    for (int wanted = steps; wanted > 1; --wanted)
        for (int r = 0; r < MapSketch::kSize; ++r)
            for (int c = 0; c < MapSketch::kSize; ++c)
                if (map.Plain(c, r) && fromHome[c][r] == wanted &&
                    std::none_of(avoid.begin(), avoid.end(),
                                 [&](const MapCell& a) { return std::abs(a.column - c) + std::abs(a.row - r) < 2; }))
                    return {c, r};
    return {-1, -1};
}

} // namespace

DemoScript DesignDemo(const BoardPlan& plan, MapSketch map)
{
    DemoScript demo;
    const MapCell bonus = FloeAt(map, 3, {kHeroStart});
    const MapCell fish = FloeAt(map, 5, {kHeroStart, bonus});
    if (bonus.column < 0 || fish.column < 0)
        return demo;
    map.Set(bonus.column, bonus.row, BonusLetter(plan.demoBonus));
    std::vector<MapCell> stops = {bonus};
    // The helmet is shown beating an enemy standing on the way; the snow
    // storm freezes one beside the way.
    if (plan.demoBonus == BONUS_VIKING_HELMET || plan.demoBonus == BONUS_FREEZE) {
        const MapCell enemy = FloeAt(map, 4, {kHeroStart, bonus, fish});
        if (enemy.column >= 0) {
            map.Set(enemy.column, enemy.row, 'E');
            demo.enemies = 1;
            if (plan.demoBonus == BONUS_VIKING_HELMET)
                stops.push_back(enemy);
        }
    }
    map.Set(fish.column, fish.row, 'F');
    stops.push_back(fish);
    demo.fish = 1;
    // Double load: a second fish, both carried home at once.
    if (plan.demoBonus == BONUS_MORE_FISHES) {
        const MapCell second = FloeAt(map, 4, {kHeroStart, bonus, fish});
        if (second.column >= 0) {
            map.Set(second.column, second.row, 'F');
            stops.push_back(second);
            demo.fish = 2;
        }
    }
    stops.push_back({kHeroStart.column, 10});

    // The way runs over plain floes; what the hero took (or beat) on the
    // way leaves a plain floe behind.
    MapSketch walked = map;
    MapCell at = kHeroStart;
    for (const MapCell& stop : stops) {
        const std::vector<int> way = WayBetween(walked, at, stop);
        if (way.empty())
            return {};
        demo.moves.insert(demo.moves.end(), way.begin(), way.end());
        if (walked.At(stop.column, stop.row) != 'I')
            walked.Set(stop.column, stop.row, '1');
        at = stop;
    }
    demo.map = map;
    return demo;
}
