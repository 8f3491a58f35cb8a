/*
 * Keeps a 12 × 12 grid of map letters indexed [column][row] and draws floes on it with shapes. The
 * constructor lays the fixed home (delivery cells on row 10, floes on row 9, columns 4 to 7, the
 * hero at (6, 9)), and Set refuses writes to those eight cells, so no shape or Water changes them.
 * StepsFromHome, a breadth-first search from the delivery cells, underlies pruning, cut tests and
 * distance ordering.
 */
#include "tools/databuilder/boards/MapSketch.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace {

constexpr int kSteps[][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

} // namespace

MapSketch::MapSketch()
{
    for (auto& column : cells_)
        column.fill('0');
    for (int column = 4; column <= 7; ++column) {
        cells_[column][10] = 'I';
        cells_[column][9] = '1';
    }
    cells_[kHeroStart.column][kHeroStart.row] = 'H';
}

bool MapSketch::IsHome(int column, int row) { return (row == 9 || row == 10) && column >= 4 && column <= 7; }

// Off the grid reads as water, so neighbour probes need no bounds check.
char MapSketch::At(int column, int row) const { return Inside(column, row) ? cells_[column][row] : '0'; }

void MapSketch::Set(int column, int row, char letter)
{
    if (Inside(column, row) && !IsHome(column, row))
        cells_[column][row] = letter;
}

bool MapSketch::Walkable(int column, int row) const
{
    const char letter = At(column, row);
    return letter != '0' && letter != 'D';
}

// Only water becomes floe, so shapes never overwrite letters placed earlier.
void MapSketch::Floe(int column, int row)
{
    if (At(column, row) == '0')
        Set(column, row, '1');
}

void MapSketch::Water(int column, int row) { Set(column, row, '0'); }

void MapSketch::Rect(int column0, int row0, int column1, int row1)
{
    for (int c = std::min(column0, column1); c <= std::max(column0, column1); ++c)
        for (int r = std::min(row0, row1); r <= std::max(row0, row1); ++r)
            Floe(c, r);
}

void MapSketch::Ellipse(float centreColumn, float centreRow, float radiusColumns, float radiusRows)
{
    for (int c = 0; c < kSize; ++c) {
        for (int r = 0; r < kSize; ++r) {
            const float dc = (static_cast<float>(c) - centreColumn) / radiusColumns;
            const float dr = (static_cast<float>(r) - centreRow) / radiusRows;
            if (dc * dc + dr * dr <= 1.0f)
                Floe(c, r);
        }
    }
}

// With rowFirst, from (2, 2) to (5, 8): corner (5, 2), side 1; the first Rect fills columns 2–5 of
// rows 2–3, the second columns 5–6 of rows 2–8.
void MapSketch::Path(MapCell from, MapCell to, bool rowFirst)
{
    // Two floes wide, so that an enemy on it can be walked round.
    const MapCell corner = rowFirst ? MapCell{to.column, from.row} : MapCell{from.column, to.row};
    const int side = from.column < 6 ? 1 : -1;
    Rect(from.column, from.row, corner.column, corner.row + 1);
    Rect(corner.column, corner.row, to.column + side, to.row);
}

std::array<std::array<int, MapSketch::kSize>, MapSketch::kSize> MapSketch::StepsFromHome() const
{
    std::array<std::array<int, kSize>, kSize> steps;
    for (auto& column : steps)
        column.fill(kUnreached);
    std::deque<MapCell> open;
    // Every 'I' cell seeds the queue at 0, so each count is the distance to the nearest delivery
    // cell; row 9 home floes get 1.
    for (int c = 0; c < kSize; ++c)
        for (int r = 0; r < kSize; ++r)
            if (At(c, r) == 'I') {
                steps[c][r] = 0;
                open.push_back({c, r});
            }
    while (!open.empty()) {
        const MapCell cell = open.front();
        open.pop_front();
        for (const auto& step : kSteps) {
            const int c = cell.column + step[0], r = cell.row + step[1];
            // Columns 4 to 7 of row 11 are never entered.
            if (!Walkable(c, r) || steps[c][r] != kUnreached || (r == 11 && c >= 4 && c <= 7))
                continue;
            // Walkable is tested first and is false off the grid, so steps is indexed only inside
            // it; the first-in first-out queue makes the first visit the shortest.
            steps[c][r] = steps[cell.column][cell.row] + 1;
            open.push_back({c, r});
        }
    }
    return steps;
}

void MapSketch::DropUnreachable()
{
    const auto steps = StepsFromHome();
    for (int c = 0; c < kSize; ++c)
        for (int r = 0; r < kSize; ++r)
            if (Walkable(c, r) && steps[c][r] == kUnreached)
                Water(c, r);
}

bool MapSketch::RemovableWithoutCut(int column, int row) const
{
    if (IsHome(column, row) || !Walkable(column, row))
        return false;
    // Cleared directly since the cell is not home; one full search per call.
    MapSketch without = *this;
    without.cells_[column][row] = '0';
    const auto steps = without.StepsFromHome();
    for (int c = 0; c < kSize; ++c)
        for (int r = 0; r < kSize; ++r)
            if (without.Walkable(c, r) && steps[c][r] == kUnreached)
                return false;
    return true;
}

std::vector<MapCell> MapSketch::PlainByDistance() const
{
    const auto steps = StepsFromHome();
    std::vector<MapCell> cells;
    for (int r = 0; r < kSize; ++r)
        for (int c = 0; c < kSize; ++c)
            if (Plain(c, r) && steps[c][r] != kUnreached)
                cells.push_back({c, r});
    // Cells are gathered row by row, so equal distances stay in row-major order.
    std::stable_sort(cells.begin(), cells.end(), [&](const MapCell& a, const MapCell& b) {
        return steps[a.column][a.row] > steps[b.column][b.row];
    });
    return cells;
}

std::vector<std::string> MapSketch::Lines() const
{
    std::vector<std::string> lines;
    for (int r = 0; r < kSize; ++r) {
        std::string line;
        for (int c = 0; c < kSize; ++c)
            line += cells_[c][r];
        lines.push_back(line);
    }
    return lines;
}
