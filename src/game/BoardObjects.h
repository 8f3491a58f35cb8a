#pragma once
// Making the board's objects on a cell: floes, items and enemies, each
// initialised for its cell and appended to its list.
#include <string>

struct BoardEnemyType;
struct FinalBoardEnemy;

// Seconds of a board file in milliseconds, kept within an int.
int Milliseconds(int seconds);

// A floe of the object and kind; left out when its model cannot be made.
void AddPlatform(const std::string& objectName, int kind, int column, int row);
void AddItem(int kind, int fishNumber, int column, int row);
// A fish "Fish1" ... "Fish5", its number chosen at random.
void AddFish(int column, int row);

// How an enemy looks and moves: its object and animation ranges.
struct EnemyLook {
    std::string objectName;
    int idleFirst, idleLast, jumpFirst, jumpLast, deathFirst, deathLast;
    float crouch;
};
EnemyLook HeaderLook(const BoardEnemyType& type);
EnemyLook FinalBoardLook(const FinalBoardEnemy& row);
void AddEnemy(int type, int idleSeconds, int demoMark, const EnemyLook& look, int column, int row);
