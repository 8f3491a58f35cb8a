// Placeholder bodies so the gameplay headers link; replaced by the runtime.
#include "game/LevelRuntime.h"

void StartHero() {}
void RestartLevel() {}
void ClearBoard() {}
void UpdateBoard() {}
CGPlatformObject* FindPlatform(int, int) { return nullptr; }
CGEnemy* FindEnemyAt(int, int) { return nullptr; }
CGEnemy* FindEnemy(int, int, int) { return nullptr; }
CGFishObject* FindItem(int, int) { return nullptr; }
void RemoveItem(CGFishObject&) {}
void ExplodeAround(int, int) {}
