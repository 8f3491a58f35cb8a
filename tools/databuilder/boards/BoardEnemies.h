#pragma once
// The board header values of each enemy kind, taken from the animation
// ranges its model holds, and which kinds live in each scene style.
#include "game/BoardFile.h"

#include <string>

// The header values of the enemy kind `name` (one of AllEnemyClips()):
// `count` of them in all, idle time unit `nudeTime` seconds.
BoardEnemyType EnemyHeader(const std::string& name, int count, int nudeTime);

// The type-1 and type-2 kinds of a scene style (0 to 5).
std::string StyleEnemy(int style, int type);
