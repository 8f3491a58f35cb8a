// The random part of a board: the fish, bonuses and enemies its map does
// not give, the fish a dead hero carried, and the hero's start.
#include "game/Board.h"
#include "game/BoardLoader.h"
#include "game/BoardObjects.h"
#include "game/Enemy.h"
#include "game/Heroe.h"
#include "game/Item.h"
#include "game/LevelRuntime.h"
#include "game/PlacementSeed.h"
#include "game/Platform.h"
#include "platform/Clock.h"
#include "platform/GameRandom.h"

#include <cstdint>
#include <vector>

namespace {

// The letter a randomly placed bonus gives its cell; 0 for a kind that
// places nothing.
int BonusLetter(int kind)
{
    switch (kind) {
    case ITEM_VIKING_HELMET: return 'V';
    case ITEM_SUPER_HEROE: return 'S';
    case ITEM_SNOW_STORM: return 'R';
    case ITEM_ADD_LIFE: return 'A';
    case ITEM_FAST_MOVE: return 'T';
    case ITEM_MORE_FISHES: return 'O';
    case ITEM_SMALL_DIAMOND: return 'z';
    case ITEM_LARGE_DIAMOND: return 'Z';
    default: return 0;
    }
}

// Cells whose letter is '1', in row-major order (index 12 * row + column),
// without the hero start cell and, for fish, without enemy cells.
std::vector<int> PlainCells(bool avoidEnemies)
{
    std::vector<int> cells;
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int column = 0; column < BOARD_SIZE; ++column) {
            if (board.cellLetter[column][row] != '1')
                continue;
            if (column == board.heroStartColumn && row == board.heroStartRow)
                continue;
            if (avoidEnemies && (board.cellState[column][row] & (CELL_ENEMY | CELL_ENEMY_TARGET)))
                continue;
            cells.push_back(BOARD_SIZE * row + column);
        }
    }
    return cells;
}

// Takes a random cell off the list.
int PickCell(std::vector<int>& cells)
{
    const std::uint32_t pick = static_cast<std::uint32_t>(GameRand()) + placementSeed;
    const auto at = cells.begin() + static_cast<std::ptrdiff_t>(pick % cells.size());
    const int cell = *at;
    cells.erase(at);
    return cell;
}

void MakeCarrier(int column, int row)
{
    if (CGPlatformObject* platform = FindPlatform(column, row))
        platform->kind = PLATFORM_CARRIER;
}

} // namespace

void PlaceRandomFish(int fishCount, int marlinCount)
{
    std::vector<int> cells = PlainCells(true);
    if (cells.empty())
        return;
    for (int i = 0; i < fishCount && !cells.empty(); ++i) {
        const int cell = PickCell(cells);
        const int column = cell % BOARD_SIZE, row = cell / BOARD_SIZE;
        board.cellLetter[column][row] = 'F';
        AddFish(column, row);
        MakeCarrier(column, row);
        SetCellFlags(column, row, CELL_SOLID);
    }
    for (int i = 0; i < marlinCount && !cells.empty(); ++i) {
        const int cell = PickCell(cells);
        const int column = cell % BOARD_SIZE, row = cell / BOARD_SIZE;
        board.cellLetter[column][row] = 'M';
        AddItem(ITEM_MARLIN, 1, column, row);
        MakeCarrier(column, row);
    }
}

void PlaceRandomBonuses(int kind, int count)
{
    const int letter = BonusLetter(kind);
    if (count <= 0 || letter == 0)
        return;
    std::vector<int> cells = PlainCells(false);
    for (int i = 0; i < count && !cells.empty(); ++i) {
        const int cell = PickCell(cells);
        const int column = cell % BOARD_SIZE, row = cell / BOARD_SIZE;
        board.cellLetter[column][row] = letter;
        AddItem(kind, 1, column, row);
        MakeCarrier(column, row);
        SetCellFlags(column, row, CELL_SOLID);
    }
}

int FindEnemyCell(int& column, int& row)
{
    // One pass over the lists instead of a search per cell: the first live
    // platform of each cell, and the cells items and enemies stand on.
    const CGPlatformObject* platformAt[BOARD_SIZE][BOARD_SIZE] = {};
    bool taken[BOARD_SIZE][BOARD_SIZE] = {};
    for (const auto& platform : board.platforms)
        if (IsInsideBoard(platform->column, platform->row) && !(platform->flags & kRemovedFlag) &&
            !platformAt[platform->column][platform->row])
            platformAt[platform->column][platform->row] = platform.get();
    const auto take = [&taken](int c, int r) {
        if (IsInsideBoard(c, r))
            taken[c][r] = true;
    };
    for (const auto& item : board.items)
        take(item->column, item->row);
    for (const auto& enemy : board.enemies)
        take(enemy->column, enemy->row);
    take(board.heroStartColumn, board.heroStartRow);
    if (theHero)
        take(theHero->column, theHero->row);

    std::vector<int> cells;
    for (int r = 0; r < BOARD_SIZE; ++r) {
        for (int c = 0; c < BOARD_SIZE; ++c) {
            const int flags = board.cellState[c][r];
            if (!(flags & CELL_PLATFORM) || (flags & (CELL_HIDDEN | CELL_ENEMY | CELL_ENEMY_TARGET)) || taken[c][r])
                continue;
            if (platformAt[c][r] && platformAt[c][r]->kind == PLATFORM_PLAIN)
                cells.push_back(BOARD_SIZE * r + c);
        }
    }
    if (cells.empty())
        return 0;
    const int cell = cells[timeGetTime() % cells.size()];
    column = cell % BOARD_SIZE;
    row = cell / BOARD_SIZE;
    return 1;
}

int GetHeroStartCell(int& column, int& row)
{
    if (board.heroStartColumn >= 0 && board.heroStartRow >= 0) {
        column = board.heroStartColumn;
        row = board.heroStartRow;
        return 1;
    }
    row = 9;
    column = GameRand() % 2 == 0 ? 6 : 5;
    return 1;
}
