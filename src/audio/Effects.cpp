#include "audio/Effects.h"
#include "audio/Sound.h"

#include "resources/Waves.h"

CGTextMap<CWAVEData*> waveMap;
std::vector<std::unique_ptr<CGWaveSound>> playingEffects;

namespace {

// More than this many playing effects and a new one is not played.
constexpr std::size_t kMostEffectsBeforePlaying = 12;

// The cached wave, or the wave made from its definition and cached now;
// null when it cannot be made (the next request tries again).
CWAVEData* FindOrLoadWave(std::string_view name)
{
    if (CWAVEData* wave = waveMap.Find(name))
        return wave;
    CWAVEData* wave = CreateWave(name);
    if (wave)
        waveMap.Set(name, wave);
    return wave;
}

int EffectVolumeOf(const CWAVEData& wave) { return wave.volume * effectVolume / 256; }

// True when UpdateEffects should drop the sound.
bool IsFinished(CGWaveSound& sound)
{
    SoundBuffer* buffer = sound.Buffer();
    if (!buffer)
        return true;
    std::uint32_t status = 0;
    buffer->GetStatus(&status);
    if (status & SOUND_STATUS_LOST)
        return !buffer->Restore();
    return !(status & SOUND_STATUS_PLAYING) && sound.keep == 0;
}

} // namespace

int PlayEffect(std::string_view name)
{
    if (!soundEnabled || playingEffects.size() > kMostEffectsBeforePlaying)
        return 1;
    const CWAVEData* wave = FindOrLoadWave(name);
    if (!wave)
        return 0;
    auto sound = std::make_unique<CGWaveSound>();
    if (!sound->Create(*wave))
        return 0;
    sound->SetVolume(EffectVolumeOf(*wave));
    sound->Play();
    playingEffects.push_back(std::move(sound));
    return 1;
}

int LoadEffectInto(std::string_view name, CGWaveSound* sound)
{
    if (!soundEnabled)
        return 1;
    if (!sound)
        return 0;
    const CWAVEData* wave = FindOrLoadWave(name);
    if (!wave || !sound->Create(*wave))
        return 0;
    sound->volume = wave->volume;
    sound->SetVolume(EffectVolumeOf(*wave));
    return 1;
}

void UpdateEffects()
{
    if (!soundEnabled)
        return;
    for (std::size_t i = playingEffects.size(); i-- > 0;)
        if (IsFinished(*playingEffects[i]))
            playingEffects.erase(playingEffects.begin() + static_cast<std::ptrdiff_t>(i));
}

void StopAllEffects()
{
    if (!soundEnabled)
        return;
    for (auto& sound : playingEffects)
        sound->Stop();
}

void DeleteAllEffects()
{
    if (soundEnabled)
        ClearEffects();
}

void ClearEffects()
{
    for (auto& sound : playingEffects)
        sound->Stop();
    playingEffects.clear();
}
