/*
 * Fills board header entries for enemy kinds by copying animation frame ranges from the model clip
 * table, and maps a scene style to the model name of each enemy type.
 */
#include "tools/databuilder/boards/BoardEnemies.h"
#include "tools/databuilder/models/EnemyClips.h"

#include <algorithm>

// The kind is looked up by exact name; if no kind matches, the header keeps the count, name and
// nudeTime, and its frame ranges stay at their defaults.
BoardEnemyType EnemyHeader(const std::string& name, int count, int nudeTime)
{
    const auto& kinds = AllEnemyClips();
    const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const EnemyClips& k) { return k.name == name; });
    BoardEnemyType header;
    header.count = count;
    header.objectName = name;
    header.nudeTime = nudeTime;
    if (kind != kinds.end()) {
        header.idleFirst = kind->idleFirst;
        header.idleLast = kind->idleLast;
        header.jumpFirst = kind->jumpFirst;
        header.jumpLast = kind->jumpLast;
        header.crouch = kind->crouch;
        header.deathFirst = kind->deathFirst;
        header.deathLast = kind->deathLast;
    }
    return header;
}

std::string StyleEnemy(int style, int type)
{
    // Dawn and the iceberg field keep the first pair; each later scene
    // brings a new face, the storm the fiercest two.
    static const char* const type1[] = {"L1_ENEMY1", "L1_ENEMY1", "L2_ENEMY1", "L2_ENEMY1", "L3_ENEMY1", "L3_ENEMY1"};
    static const char* const type2[] = {"L1_ENEMY2", "L1_ENEMY2", "L3_ENEMY2", "L4_ENEMY2", "L5_ENEMY2", "L5_ENEMY2"};
    // Styles outside 0..5 use the nearest end, and any type other than 1 reads the type-2 list;
    // style 7 with type 2 gives "L5_ENEMY2".
    const int s = std::clamp(style, 0, 5);
    return type == 1 ? type1[s] : type2[s];
}
