/*
 * Maps a definition name to the clips shown in its strips. The hero and the wife take their
 * character clip lists, and an enemy takes its idle, jump and death ranges. Any other name gets
 * none.
 */
#include "tools/databuilder/preview/PreviewClips.h"

#include "tools/databuilder/models/CharacterClips.h"
#include "tools/databuilder/models/EnemyClips.h"

#include <algorithm>

namespace {

std::vector<PreviewClip> Named(const std::vector<CharacterClip>& clips)
{
    std::vector<PreviewClip> named;
    for (const CharacterClip& clip : clips) {
        std::string name = clip.use;
        // Spaces become underscores so the name can go into a file name; a clip whose first and
        // last frames are equal is dropped.
        std::replace(name.begin(), name.end(), ' ', '_');
        if (clip.first != clip.last)
            named.push_back({name, clip.first, clip.last});
    }
    return named;
}

} // namespace

std::vector<PreviewClip> PreviewClipsOf(const std::string& definition)
{
    if (definition == "HEROE")
        return Named(HeroClips());
    if (definition == "WIFE")
        return Named(WifeClips());
    for (const EnemyClips& enemy : AllEnemyClips())
        if (enemy.name == definition)
            return {{"idle", enemy.idleFirst, enemy.idleLast},
                    {"jump", enemy.jumpFirst, enemy.jumpLast},
                    {"death", enemy.deathFirst, enemy.deathLast - 2}};
    return {};
}
