#include "tools/databuilder/boards/BoardFeatures.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kSteps[][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

int WalkableNeighbours(const MapSketch& map, int column, int row)
{
    int count = 0;
    for (const auto& step : kSteps)
        count += map.Walkable(column + step[0], row + step[1]) ? 1 : 0;
    return count;
}

bool NextToLetter(const MapSketch& map, int column, int row, char letter)
{
    for (const auto& step : kSteps)
        if (map.At(column + step[0], row + step[1]) == letter)
            return true;
    return false;
}

// Away from the shelf by the wife, where the hero comes and goes.
bool AwayFromHome(int row) { return row <= 7; }

// Every `stride`-th of the far cells that `fits`, at most `count`.
template <typename Fits>
std::vector<MapCell> Pick(const std::vector<MapCell>& far, int count, int stride, Fits fits)
{
    std::vector<MapCell> picked;
    for (std::size_t i = 0; i < far.size() && static_cast<int>(picked.size()) < count;
         i += static_cast<std::size_t>(stride))
        if (fits(far[i]))
            picked.push_back(far[i]);
    return picked;
}

void PlaceMines(MapSketch& map, const BoardPlan& plan)
{
    // Most mines are bare; some carry a bait the hero must be quick to take,
    // never a fish: one lost with its mine could leave the quota short.
    const char baits[] = {'B', 'C', 'B', 'L', 'B', plan.number > 8 ? 'b' : 'C', 'B', 'C'};
    int placed = 0;
    MapSketch withoutMines = map;
    for (const MapCell& cell : map.PlainByDistance()) {
        if (placed >= plan.mines)
            break;
        // A mine never cuts the only way back from anywhere: it is gone
        // once stepped on.
        if (!AwayFromHome(cell.row) || NextToLetter(map, cell.column, cell.row, 'B') ||
            !withoutMines.RemovableWithoutCut(cell.column, cell.row) || (cell.column + cell.row + plan.number) % 3 != 0)
            continue;
        map.Set(cell.column, cell.row, baits[placed % 8]);
        withoutMines.Water(cell.column, cell.row);
        ++placed;
    }
}

void PlaceEnemies(MapSketch& map, const BoardPlan& plan)
{
    // Half of each kind sit where the board puts them, in the open; the
    // rest are scattered by the game.
    const char letters[] = {'E', 'e'};
    for (int type = 0; type < 2; ++type) {
        const int lettered = plan.enemies[type] / 2;
        const auto cells = Pick(map.PlainByDistance(), lettered, 3, [&](const MapCell& c) {
            return AwayFromHome(c.row) && WalkableNeighbours(map, c.column, c.row) >= 3 &&
                   map.RemovableWithoutCut(c.column, c.row) && !NextToLetter(map, c.column, c.row, 'E') &&
                   !NextToLetter(map, c.column, c.row, 'e') && map.Plain(c.column, c.row);
        });
        for (const MapCell& cell : cells)
            map.Set(cell.column, cell.row, letters[type]);
    }
}

// A drifting floe needs open water along its line to drift in: '2' along
// the row, '3' along the column, next to the ice so the hero can board it.
void PlaceDriftingFloes(MapSketch& map, const BoardPlan& plan)
{
    int placed = 0;
    for (int row = 1; row <= 7 && placed < plan.drifting; ++row) {
        for (int column = 1; column <= 10 && placed < plan.drifting; ++column) {
            if (map.At(column, row) != '0' || (column * 5 + row * 3 + plan.number) % 4 != 0)
                continue;
            const bool rowOpen = map.At(column - 1, row) == '0' && map.At(column + 1, row) == '0';
            const bool columnOpen = map.At(column, row - 1) == '0' && map.At(column, row + 1) == '0';
            const bool boardable = WalkableNeighbours(map, column, row) > 0;
            if (!boardable || NextToLetter(map, column, row, '2') || NextToLetter(map, column, row, '3'))
                continue;
            if (rowOpen)
                map.Set(column, row, '2');
            else if (columnOpen)
                map.Set(column, row, '3');
            else
                continue;
            ++placed;
        }
    }
}

} // namespace

void PlaceFeatures(MapSketch& map, const BoardPlan& plan)
{
    const std::vector<MapCell> far = map.PlainByDistance();
    if (plan.marlins > 0 && !far.empty())
        map.Set(far.front().column, far.front().row, 'M');
    // A few fish lie at the far reaches by design; the game scatters the rest.
    const int designedFish = std::min(plan.quota - 5 * plan.marlins, 1 + plan.reach / 2);
    for (const MapCell& cell : Pick(far, designedFish, 4, [&](const MapCell& c) { return map.Plain(c.column, c.row); }))
        map.Set(cell.column, cell.row, 'F');
    PlaceMines(map, plan);
    PlaceEnemies(map, plan);
    PlaceDriftingFloes(map, plan);
}

int MapFishValue(const MapSketch& map)
{
    int value = 0;
    for (int c = 0; c < MapSketch::kSize; ++c)
        for (int r = 0; r < MapSketch::kSize; ++r)
            value += map.At(c, r) == 'M' ? 5 : (map.At(c, r) == 'F' || map.At(c, r) == 'Q') ? 1 : 0;
    return value;
}
