#include "tools/databuilder/preview/PreviewClips.h"

#include "tools/databuilder/models/EnemyClips.h"

std::vector<PreviewClip> PreviewClipsOf(const std::string& definition)
{
    for (const EnemyClips& enemy : AllEnemyClips())
        if (enemy.name == definition)
            return {{"idle", enemy.idleFirst, enemy.idleLast},
                    {"jump", enemy.jumpFirst, enemy.jumpLast},
                    {"death", enemy.deathFirst, enemy.deathLast}};
    return {};
}
