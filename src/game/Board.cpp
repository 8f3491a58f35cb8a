/*
 * Holds the single board, its cell helpers, and a sine table built on demand. ResetBoard empties
 * the object lists, then destroys and reconstructs the global in place, so every field returns to
 * its default. Cell reads and writes outside the board are ignored, and such reads give 0.
 */
#include "game/Board.h"
#include "game/Enemy.h"
#include "game/Item.h"
#include "game/Platform.h"

#include <array>
#include <cmath>
#include <new>

CGBoard board;

CGBoard::CGBoard() = default;
CGBoard::~CGBoard() = default;

void ResetBoard()
{
    // Objects first: their destructors may still look at the board.
    board.platforms.clear();
    board.items.clear();
    board.enemies.clear();
    board.~CGBoard();
    // Rebuilding in place gives a freshly constructed board without needing an assignment
    // operator.
    new (&board) CGBoard();
}

int CellFlags(int column, int row) { return IsInsideBoard(column, row) ? board.cellState[column][row] : 0; }

void SetCellFlags(int column, int row, int flags)
{
    if (IsInsideBoard(column, row))
        board.cellState[column][row] |= flags;
}

void ClearCellFlags(int column, int row, int flags)
{
    if (IsInsideBoard(column, row))
        board.cellState[column][row] &= ~flags;
}

void StepCell(int direction, int& column, int& row)
{
    switch (direction) {
    case MOVE_LEFT: --column; break;
    case MOVE_RIGHT: ++column; break;
    // Down lowers the row and up raises it.
    case MOVE_DOWN: --row; break;
    case MOVE_UP: ++row; break;
    default: break;
    }
}

int OppositeDirection(int direction)
{
    switch (direction) {
    case MOVE_LEFT: return MOVE_RIGHT;
    case MOVE_RIGHT: return MOVE_LEFT;
    case MOVE_DOWN: return MOVE_UP;
    case MOVE_UP: return MOVE_DOWN;
    // Unknown directions pass through unchanged.
    default: return direction;
    }
}

bool EntersClosedCells(int column, int row, int direction)
{
    switch (direction) {
    // True only for left at (8, 11), right at (3, 11), or up on row 10 for columns 4 … 7.
    case MOVE_LEFT: return column == 8 && row == 11;
    case MOVE_RIGHT: return column == 3 && row == 11;
    case MOVE_UP: return row == 10 && column >= 4 && column <= 7;
    default: return false;
    }
}

namespace {
std::array<float, 361>* sineValues = nullptr;
}

const float* sineTable = nullptr;

void BuildSineTable()
{
    // Built only once; later calls keep the first table.
    if (sineValues)
        return;
    sineValues = new std::array<float, 361>;
    // 361 entries make both 0 and 360 valid indices.
    for (int i = 0; i <= 360; ++i)
        (*sineValues)[i] = std::sin(static_cast<float>(i) * kDegree);
    sineTable = sineValues->data();
}

void FreeSineTable()
{
    delete sineValues;
    sineValues = nullptr;
    // With sineValues null again, a later BuildSineTable rebuilds the table.
    sineTable = nullptr;
}
