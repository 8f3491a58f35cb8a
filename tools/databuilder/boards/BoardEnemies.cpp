#include "tools/databuilder/boards/BoardEnemies.h"

#include <algorithm>

const std::vector<EnemyKind>& EnemyKinds()
{
    static const std::vector<EnemyKind> kinds = {
        {"L1_ENEMY1", 1, 40, 89, 89, 114, 0.5f, 0, 22},   {"L2_ENEMY1", 1, 30, 115, 125, 152, 0.28f, 0, 18},
        {"L3_ENEMY1", 1, 50, 210, 210, 255, 0.2f, 0, 50}, {"L1_ENEMY2", 2, 60, 85, 90, 114, 0.0f, 0, 47},
        {"L3_ENEMY2", 2, 30, 200, 210, 240, 0.3f, 0, 16}, {"L4_ENEMY2", 2, 20, 110, 120, 162, 0.3f, 0, 15},
        {"L5_ENEMY2", 2, 40, 200, 210, 245, 0.25f, 0, 30},
    };
    return kinds;
}

BoardEnemyType EnemyHeader(const std::string& name, int count, int nudeTime)
{
    const auto& kinds = EnemyKinds();
    const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const EnemyKind& k) { return k.name == name; });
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
    const int s = std::clamp(style, 0, 5);
    return type == 1 ? type1[s] : type2[s];
}
