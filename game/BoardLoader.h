#pragma once
// Turning board N of the current difficulty into the live board: platforms,
// items and enemies on the grid, then the rest of the fish, bonuses and
// enemies scattered at random.

// Reads "Boards.bd" of the current difficulty, else "Board%d.txt"; a board
// that opens neither leaves the board empty.
void LoadBoard(int boardNumber);

void PlaceRandomFish(int fishCount, int marlinCount);
void PlaceRandomBonuses(int kind, int count);
// 1 and a free plain cell for an enemy, or 0 when none qualifies.
int FindEnemyCell(int& column, int& row);
// The 'H' cell, else column 5 or 6 of row 9. Always 1.
int GetHeroStartCell(int& column, int& row);
