#include "tools/databuilder/sound/Sounds.h"

#include "tools/databuilder/Parallel.h"
#include "tools/databuilder/sound/EffectRecipes.h"
#include "tools/databuilder/sound/Levels.h"
#include "tools/databuilder/sound/Music.h"
#include "tools/oggencode/OggEncoder.h"

#include <functional>

namespace {

// The music sits a few decibels under the effects, so that hops and
// pickups are heard over it at the game's default volumes.
constexpr double kMusicLoudnessDb = -19.0;
constexpr double kEffectTailDb = -54.0; // below the peak
constexpr float kEffectQuality = 0.5f;
constexpr float kMusicQuality = 0.4f;

SoundClip Effect(const EffectRecipe& recipe)
{
    Samples samples = recipe.make();
    // Bell and reverb tails ring on far below hearing; a shorter sound is a
    // smaller buffer for every play.
    if (!recipe.repeats)
        TrimTail(samples, DbGain(kEffectTailDb), 0.02);
    SetLoudness(samples, 1, FramesOf(kEffectWindow), recipe.loudnessDb, kPeakCeilingDb);
    samples.resize(samples.size() + kEffectCutFrames, 0.0f);
    return {SoundEntryName(recipe.name), 1, std::move(samples)};
}

SoundClip Music(const char* entry, Samples (*compose)())
{
    Samples samples = compose();
    SetLoudness(samples, 2, FramesOf(kMusicWindow), kMusicLoudnessDb, kPeakCeilingDb);
    return {entry, 2, std::move(samples)};
}

} // namespace

std::vector<SoundClip> AllSounds()
{
    // The two pieces take longest; they go first so the threads finish together.
    std::vector<std::function<SoundClip()>> jobs{[] { return Music("MUSIC.OGG", PlayMusic); },
                                                 [] { return Music("MUSICMENU.OGG", MenuMusic); }};
    for (const EffectRecipe& recipe : EffectRecipes())
        jobs.push_back([&recipe] { return Effect(recipe); });
    return RunInOrder(jobs);
}

std::vector<FolderFileEntry> EncodeSounds(const std::vector<SoundClip>& clips)
{
    std::vector<std::function<FolderFileEntry()>> jobs;
    for (const SoundClip& clip : clips) {
        jobs.push_back([&clip] {
            const std::vector<std::uint8_t> ogg = EncodeOggVorbis(ToPcm16(clip.samples), clip.channels, kSampleRate,
                                                                  clip.channels == 1 ? kEffectQuality : kMusicQuality);
            return FolderFileEntry{clip.entry, std::string(ogg.begin(), ogg.end())};
        });
    }
    return RunInOrder(jobs);
}
