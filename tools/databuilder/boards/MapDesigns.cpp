#include "tools/databuilder/boards/MapDesigns.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

namespace {

// The same numbers on every machine (the standard distributions are not).
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}
    int Below(int n) { return n > 0 ? static_cast<int>(engine_() % static_cast<unsigned>(n)) : 0; }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    float Unit() { return static_cast<float>(engine_() % 10000u) / 10000.0f; }

private:
    std::mt19937 engine_;
};

// The home shelf: row 9 a little wider than the cells by the wife.
void HomeShelf(MapSketch& map, int halfWidth) { map.Rect(5 - halfWidth, 9, 6 + halfWidth, 9); }

// Dawn on open sea: one broad shelf in front of the wife, growing towards
// the camera board by board, and from the middle boards an outlying floe
// field joined by a causeway.
void DawnShelf(MapSketch& map, const BoardPlan& plan, Dice& dice)
{
    HomeShelf(map, 3);
    const float depth = 1.5f + 0.8f * static_cast<float>(plan.reach);
    map.Ellipse(5.5f, 8.6f - depth * 0.5f, 3.2f + 0.2f * static_cast<float>(plan.reach), depth * 0.5f + 0.6f);
    // A few open leads cut into the shelf.
    for (int i = 0; i < plan.reach; ++i)
        map.Water(dice.Between(3, 8), dice.Between(std::max(1, 8 - static_cast<int>(depth)), 7));
    if (plan.reach >= 2) {
        const int column = dice.Below(2) == 0 ? 2 : 9;
        map.Ellipse(static_cast<float>(column), 2.0f, 1.6f, 1.2f);
        map.Path({column, 2}, {5, 8 - static_cast<int>(depth)}, false);
    }
}

// Iceberg field: round floe fields scattered over the water, each joined
// to one before it by a narrow bridge, and one bridge more for a loop.
void IcebergField(MapSketch& map, const BoardPlan& plan, Dice& dice)
{
    HomeShelf(map, 2);
    std::vector<MapCell> centres = {{5, 8}};
    const int islands = 3 + plan.reach / 2;
    for (int tries = 0; static_cast<int>(centres.size()) <= islands && tries < 200; ++tries) {
        const MapCell c{dice.Between(1, 10), dice.Between(std::max(1, 6 - plan.reach), 6)};
        const bool apart = std::all_of(centres.begin(), centres.end(), [&](const MapCell& o) {
            return std::abs(o.column - c.column) + std::abs(o.row - c.row) >= 4;
        });
        if (apart)
            centres.push_back(c);
    }
    for (std::size_t i = 1; i < centres.size(); ++i) {
        const MapCell& c = centres[i];
        map.Ellipse(static_cast<float>(c.column), static_cast<float>(c.row), 1.4f + dice.Unit() * 0.6f,
                    1.1f + dice.Unit() * 0.5f);
        // Bridge to the nearest field already placed.
        const MapCell* nearest = &centres[0];
        for (std::size_t j = 0; j < i; ++j)
            if (std::abs(centres[j].column - c.column) + std::abs(centres[j].row - c.row) <
                std::abs(nearest->column - c.column) + std::abs(nearest->row - c.row))
                nearest = &centres[j];
        map.Path(c, *nearest, dice.Below(2) == 0);
    }
    if (centres.size() > 2)
        map.Path(centres[1], centres.back(), true);
}

// Igloo village: streets of floes along rows and columns with little
// squares where they cross, and open water between the blocks.
void IglooVillage(MapSketch& map, const BoardPlan& plan, Dice& dice)
{
    HomeShelf(map, 3);
    const int lowest = std::max(1, 6 - plan.reach);
    const int columns[] = {2, 5 + dice.Below(2), 9};
    for (int column : columns)
        map.Rect(column, lowest, std::min(10, column + 1), 9);
    for (int row = 8; row >= lowest; row -= 3)
        map.Rect(2, row, 9, row);
    // Squares at some crossings.
    for (int row = 8; row >= lowest; row -= 3)
        for (int column : columns)
            if (dice.Below(3) == 0)
                map.Rect(column, row, std::min(10, column + 1), std::max(0, row - 1));
    // A street or two broken by open leads (the crossings keep the town whole).
    for (int i = 0; i < 1 + plan.reach / 2; ++i) {
        const int column = columns[dice.Below(3)];
        const int row = dice.Between(lowest, 8);
        if (map.RemovableWithoutCut(column, row))
            map.Water(column, row);
    }
}

// Distant shore: a coast of ice along the far side with fjords cut into
// it, and piers running out to islands towards the camera.
void DistantShore(MapSketch& map, const BoardPlan& plan, Dice& dice)
{
    HomeShelf(map, 4);
    map.Rect(1, 8, 10, 8);
    map.Rect(1, 7, 2, 9);
    map.Rect(9, 7, 10, 9);
    const int piers = 2 + plan.reach / 2;
    for (int i = 0; i < piers; ++i) {
        const int column = 1 + (i * 9) / std::max(1, piers - 1);
        const int end = std::max(1, dice.Between(4 - plan.reach / 2, 5));
        map.Rect(column, end, std::min(10, column + 1), 8);
        map.Ellipse(static_cast<float>(column), static_cast<float>(end), 1.3f, 0.9f);
    }
    // Fjords: water bites out of the coast between the piers.
    for (int column = 3; column <= 8; ++column)
        if (dice.Below(3) == 0 && map.RemovableWithoutCut(column, 8))
            map.Water(column, 8);
}

// Night with aurora: floes in bands, a wide arc and an inner one, joined by
// spokes like the curtains of light above.
void AuroraArcs(MapSketch& map, const BoardPlan& plan, Dice& dice)
{
    HomeShelf(map, 3);
    const float centreRow = 4.5f - 0.3f * static_cast<float>(plan.reach);
    const float radii[] = {4.0f, 2.0f};
    for (float radius : radii)
        for (int c = 0; c < MapSketch::kSize; ++c)
            for (int r = 0; r <= 8; ++r) {
                const float d = std::hypot(static_cast<float>(c) - 5.5f, static_cast<float>(r) - centreRow);
                if (std::abs(d - radius) < 0.8f)
                    map.Floe(c, r);
            }
    map.Rect(5, static_cast<int>(centreRow) + 2, 5, 9);
    const int spoke = dice.Below(2) == 0 ? 2 : 9;
    map.Path({spoke, static_cast<int>(centreRow)}, {5, static_cast<int>(centreRow)}, true);
    map.Ellipse(5.5f, centreRow, 0.8f, 0.8f);
}

// Storm: the ice broken into floes and fragments; broken paths lead out in
// steps, with fragments on either side.
void StormFragments(MapSketch& map, const BoardPlan& plan, Dice& dice)
{
    HomeShelf(map, 3);
    const MapCell targets[] = {{1, 1 + dice.Below(2)}, {10, 1 + dice.Below(2)}, {5 + dice.Below(2), 1}};
    for (const MapCell& target : targets) {
        // Each path leaves the shelf on its own side, so that no single
        // neck (an enemy or a sunk floe in it) cuts off the whole field.
        const int leave = 5 + dice.Below(2);
        MapCell at{target.column < 5 ? 3 : target.column > 6 ? 8 : leave, 8};
        while (at.row > target.row || at.column != target.column) {
            map.Floe(at.column, at.row);
            // Two steps one way, then down: a staircase.
            if (at.column != target.column && dice.Below(3) != 0)
                at.column += at.column < target.column ? 1 : -1;
            else if (at.row > target.row)
                --at.row;
            else
                at.column += at.column < target.column ? 1 : -1;
            map.Floe(at.column, at.row);
            map.Floe(at.column + (at.column < 6 ? 1 : -1), at.row);
        }
        map.Ellipse(static_cast<float>(target.column), static_cast<float>(target.row), 1.2f, 1.0f);
    }
    // Fragments of two floes; those that touch nothing drift off (see
    // DropUnreachable).
    for (int i = 0; i < 3 + plan.reach; ++i) {
        const int column = dice.Between(1, 9), row = dice.Between(2, 7);
        map.Rect(column, row, column + 1, row);
    }
}

} // namespace

MapSketch DesignMap(const BoardPlan& plan)
{
    Dice dice(static_cast<unsigned>(plan.number * 7919 + plan.difficulty * 104729 + 17));
    MapSketch map;
    switch (plan.style) {
    case 0: DawnShelf(map, plan, dice); break;
    case 1: IcebergField(map, plan, dice); break;
    case 2: IglooVillage(map, plan, dice); break;
    case 3: DistantShore(map, plan, dice); break;
    case 4: AuroraArcs(map, plan, dice); break;
    default: StormFragments(map, plan, dice); break;
    }
    map.DropUnreachable();
    return map;
}
