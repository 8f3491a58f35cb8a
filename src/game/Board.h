#pragma once
// The board being played: a 12 x 12 grid of cells on open water, the
// platforms, items and enemies standing on it, and the board's settings.
// Cell (column c, row r) is centred at world x = 64c, z = 64r.
#include <deque>
#include <memory>
#include <vector>

class CGPlatformObject;
class CGFishObject;
class CGEnemy;

constexpr int BOARD_SIZE = 12;
constexpr float CELL_SIZE = 64.0f;

// Flags of cellState.
enum CellFlag : int {
    CELL_PLATFORM = 1,      // a platform exists
    CELL_SOLID = 2,         // it is up and can be stood on
    CELL_HIDDEN = 4,        // invisible platform where fish are handed to the wife
    CELL_ENEMY = 8,         // an enemy stands here
    CELL_ENEMY_TARGET = 16, // an enemy is jumping here
    CELL_HEAVY = 32,        // a type-2 enemy stands here, or map letter 'D'
};

enum PlatformKind : int {
    PLATFORM_PLAIN = 1,
    PLATFORM_MOVING_X = 2,
    PLATFORM_MOVING_Z = 3,
    PLATFORM_MINE = 4,
    PLATFORM_CARRIER = 5,
    PLATFORM_HIDDEN = 7,
};

enum ItemKind : int {
    ITEM_FISH = 1,
    ITEM_MARLIN = 2,
    ITEM_VIKING_HELMET = 4,
    ITEM_SUPER_HEROE = 8,
    ITEM_SNOW_STORM = 16,
    ITEM_ADD_LIFE = 32,
    ITEM_FAST_MOVE = 64,
    ITEM_MORE_FISHES = 128,
    ITEM_SMALL_DIAMOND = 256,
    ITEM_LARGE_DIAMOND = 512,
    ITEM_MULTIPLEX = 1024, // counted by board files, places nothing
};

// Moves of the hero, the enemies and scripted boards.
enum MoveDirection : int {
    MOVE_LEFT = 1,  // column - 1
    MOVE_RIGHT = 2, // column + 1
    MOVE_DOWN = 3,  // row - 1
    MOVE_UP = 4,    // row + 1
};

struct CGBoard {
    int cellState[BOARD_SIZE][BOARD_SIZE] = {}; // [column][row]
    int cellLetter[BOARD_SIZE][BOARD_SIZE] = {};
    // Owned; walked last to first so an element can go during the walk.
    std::vector<std::unique_ptr<CGPlatformObject>> platforms;
    std::vector<std::unique_ptr<CGFishObject>> items;
    std::vector<std::unique_ptr<CGEnemy>> enemies;

    int platformLifeTime = 0; // ms
    int platformBreakTime = 0;
    int levelTimeout = 0;
    int maxDisabledPlatforms = 0;
    int fishesToTake = 0;
    int enemy1Count = 0;
    int enemy2Count = 0;
    int heroStartColumn = -1;
    int heroStartRow = -1;
    int isScripted = 0;
    int noFishQuota = 0;
    int isCheckpoint = 0;
    std::deque<int> scriptedMoves; // consumed from the front
    int demoBonusKind = 0;         // 0..6, the HUD picture of a scripted board

    int levelElapsed = 0;      // ms of level clock
    int fishDelivered = 0;     // a marlin counts 5
    int disabledPlatforms = 0; // plain platforms sinking, sunk or rising

    CGBoard();
    ~CGBoard();
    CGBoard(const CGBoard&) = delete;
    CGBoard& operator=(const CGBoard&) = delete;
};

extern CGBoard board;

// Scene-object flag of an item or platform that is gone: still in its list
// until UpdateBoard deletes it, but no query finds it.
constexpr unsigned kRemovedFlag = 1;

// Empties the lists and the grids and puts every setting back to its
// first value (tests, and a fresh run).
void ResetBoard();

inline bool IsInsideBoard(int column, int row)
{
    return column >= 0 && column < BOARD_SIZE && row >= 0 && row < BOARD_SIZE;
}

// The cell's flags; 0 outside the grid.
int CellFlags(int column, int row);
// Sets or clears flags of a cell; nothing outside the grid.
void SetCellFlags(int column, int row, int flags);
void ClearCellFlags(int column, int row, int flags);

// The neighbour of a cell in a move direction.
void StepCell(int direction, int& column, int& row);
// The opposite move direction (1 and 2 swap, 3 and 4 swap).
int OppositeDirection(int direction);
// Columns 4..7 of row 11 can never be entered.
bool EntersClosedCells(int column, int row, int direction);

// sin(i * 0.017452778) for i = 0..360, built once.
extern const float* sineTable;
void BuildSineTable();
void FreeSineTable();
constexpr float kDegree = 0.017452778f;
