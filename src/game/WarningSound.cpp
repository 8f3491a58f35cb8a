/*
 * Keeps one warning sound in a file-local owner: made at start-up, looped each frame by
 * KeepWarningSoundPlaying, released at shutdown; every call checks that the sound exists first.
 */
#include "game/WarningSound.h"
#include "audio/Effects.h"
#include "audio/Sound.h"

#include <memory>

namespace {

std::unique_ptr<CGWaveSound> warningSound;

} // namespace

void CreateWarningSound()
{
    if (!soundEnabled)
        return;
    auto sound = std::make_unique<CGWaveSound>();
    // The sound is kept only if loading succeeds and a buffer exists; otherwise it is discarded
    // here.
    if (LoadEffectInto("WAVE_TimeOver", sound.get()) && sound->Buffer())
        warningSound = std::move(sound);
}

void KeepWarningSoundPlaying()
{
    if (!soundEnabled || !warningSound)
        return;
    if (!warningSound->IsPlaying()) {
        warningSound->Buffer()->Play(SOUND_PLAY_LOOPING);
        return;
    }
    // Volume scaled by effectVolume / 256: 200 * 128 >> 8 = 100.
    warningSound->SetVolume(warningSound->volume * effectVolume >> 8);
}

void StopWarningSound()
{
    if (warningSound)
        warningSound->Stop();
}

void ReleaseWarningSound()
{
    if (warningSound)
        warningSound->Release();
    warningSound.reset();
}

CGWaveSound* WarningSound() { return warningSound.get(); }
