#pragma once
// The life of one level: starting, the per-frame world update, restarting
// after a lost life, ending, and the cell queries of the world's objects.
// Cells outside the 12 x 12 grid match nothing.

class CGPlatformObject;
class CGFishObject;
class CGEnemy;

// The hero enters on the start cell with the lives carried; the level
// clock starts again.
void StartHero();
// After a lost life, on the board as it is now.
void RestartLevel();
// Deletes every platform, item and enemy and zeroes cellState.
void ClearBoard();
// The level clock, then platforms, items and enemies, each list walked last
// to first; what was marked removed or dead is deleted here.
void UpdateBoard();
// The world's life in a play frame, nothing drawn but the hero: UpdateBoard,
// the hero (noting when his level-ending animation has finished), the wife.
void UpdatePlayWorld();
// The world part of a play frame: background, UpdatePlayWorld, then under
// fog the wife, the opaque objects, the water and the blended objects, and
// last the particle effects.
void RunPlayWorld();
// Whether the time-running-out warning should sound this frame: in play,
// the hero has neither completed the level nor died, no time stop, and
// less than 7 s (but some) left.
bool WarningSoundWanted();

CGPlatformObject* FindPlatform(int column, int row);
CGEnemy* FindEnemyAt(int column, int row);
CGEnemy* FindEnemy(int type, int column, int row);
CGFishObject* FindItem(int column, int row);
// Marks the item taken; the floe under it becomes plain unless a mine.
void RemoveItem(CGFishObject& item);
// Every enemy on the 3 x 3 cells around dies and counts as killed.
void ExplodeAround(int column, int row);
