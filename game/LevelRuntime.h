#pragma once
// The life of one level: starting, the per-frame world update, restarting
// after a lost life, ending, and the cell queries of the world's objects.
// Cells outside the 12 x 12 grid match nothing.

class CGPlatformObject;
class CGFishObject;
class CGEnemy;

void StartHero();
void RestartLevel();
// Deletes every platform, item and enemy and zeroes cellState.
void ClearBoard();
void UpdateBoard();

CGPlatformObject* FindPlatform(int column, int row);
CGEnemy* FindEnemyAt(int column, int row);
CGEnemy* FindEnemy(int type, int column, int row);
CGFishObject* FindItem(int column, int row);
// Marks the item taken; the floe under it becomes plain unless a mine.
void RemoveItem(CGFishObject& item);
// Every enemy on the 3 x 3 cells around dies and counts as killed.
void ExplodeAround(int column, int row);
