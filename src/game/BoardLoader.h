#pragma once
// Turning board N of the current difficulty into the live board: platforms,
// items and enemies on the grid, then the rest of the fish, bonuses and
// enemies scattered at random.
#include "game/BoardFile.h"

#include <cstdio>

// Reads "Boards.bd" of the current difficulty, else "Board%d.txt"; a board
// that opens neither leaves the board empty.
void LoadBoard(int boardNumber);
// Board N of an open collection: records 1 to N-1 are skipped, record N is
// read and built. False, with nothing changed, when the collection ends
// before record N begins.
bool ReadBinaryBoard(std::FILE* file, int boardNumber);
// Builds the live board from a board read from its file. Board 36 of a
// text file takes its random enemies from the built-in table.
void BuildBoard(const BoardDescription& description, bool finalBoardEnemies);

void PlaceRandomFish(int fishCount, int marlinCount);
void PlaceRandomBonuses(int kind, int count);
// 1 and a free plain cell for an enemy, or 0 when none qualifies.
int FindEnemyCell(int& column, int& row);
// The 'H' cell, else column 5 or 6 of row 9. Always 1.
int GetHeroStartCell(int& column, int& row);

// Whether a map letter is one of the table's: open water, 'D', or a letter
// that makes a platform. Any other letter makes a solid cell without one.
bool IsKnownMapLetter(int letter);
// Whether the letter makes a platform.
bool MakesPlatform(int letter);

// "%s/Board/%d.bm": the scenery of background B.
void LoadBackgroundScene(const char* path);

// The final board's enemies placed at random, per type, taken in turn.
struct FinalBoardEnemy {
    const char* objectName;
    int idleFirst, idleLast;
    int deathFirst, deathLast;
    int jumpFirst, jumpLast;
    float crouch;
};
extern const FinalBoardEnemy finalBoardEnemies[2][3];
constexpr int kFinalBoard = 36;
