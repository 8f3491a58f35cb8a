/*
 * Holds the state shared by every sound, and brings the device up and down. InitSound first clears
 * soundEnabled and builds the volume table. It then needs an enumerated device with an identifier,
 * priority cooperation, a 16-bit stereo primary buffer from a driver that is not emulated, and a
 * 22050 Hz primary format. Only after all of that does it open the archive, install the wave maker
 * and set soundEnabled.
 */
#include "audio/Sound.h"
#include "audio/Effects.h"
#include "audio/VolumeTable.h"
#include "audio/WaveData.h"

#include "resources/Archives.h"
#include "resources/Waves.h"

int soundEnabled = 0;
std::unique_ptr<SoundDevice> directSound;
int effectVolume = 255;

namespace {

// The device list keeps at most this many devices.
constexpr int kMaxDevices = 16;

int CountSoundDevices()
{
    int count = 0;
    EnumerateSoundDevices([&count](const SoundDeviceInfo& device) {
        // Counting stops at kMaxDevices, but the callback still returns true, so enumeration walks
        // every device.
        if (device.hasIdentifier && count < kMaxDevices)
            ++count;
        return true;
    });
    return count;
}

bool HasUsableDriver(const SoundDevice& device)
{
    const std::uint32_t caps = device.GetCaps();
    return (caps & SOUND_CAPS_PRIMARY_STEREO) && (caps & SOUND_CAPS_PRIMARY_16BIT) &&
           !(caps & SOUND_CAPS_EMULATED_DRIVER);
}

bool SetPrimaryFormat(SoundDevice& device)
{
    // The primary buffer lives only for the format call and is released on return.
    const std::unique_ptr<PrimarySoundBuffer> primary = device.CreatePrimaryBuffer();
    return primary && primary->SetFormat(Pcm16Format(2, 22050));
}

} // namespace

bool InitSound(HWND window)
{
    soundEnabled = 0;
    BuildVolumeTable();
    if (CountSoundDevices() == 0)
        return false;
    directSound = CreateSoundDevice();
    if (!directSound)
        return false;
    if (!directSound->SetCooperativeLevel(window, SOUND_COOPERATIVE_PRIORITY) || !HasUsableDriver(*directSound) ||
        !SetPrimaryFormat(*directSound)) {
        // A device that fails any check is released, so a failed InitSound after creation leaves
        // directSound null.
        directSound.reset();
        return false;
    }
    OpenSoundArchive();
    SetWaveMaker(MakeWaveFromEntry);
    soundEnabled = 1;
    return true;
}

void ShutdownSound()
{
    soundArchive.Close();
    ClearEffects();
    waveMap.Clear();
    directSound.reset();
    soundEnabled = 0;
}
