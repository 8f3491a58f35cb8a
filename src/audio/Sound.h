#pragma once
// Sound start-up and shutdown, and the state every sound shares.
#include "platform/WinTypes.h"
#include "platform/sound/SoundDevice.h"

#include <memory>

// Nonzero once InitSound succeeded; sound operations do nothing while it is 0.
extern int soundEnabled;
// The device; shared by the effects and the music thread.
extern std::unique_ptr<SoundDevice> directSound;
// The master effect volume 0 … 255.
extern int effectVolume;

// Builds volumeTable, opens the device and sets its output to 16-bit stereo
// at 22050 Hz, and opens the sound archive. False leaves the game silent:
// no device, or one without 16-bit stereo or a driver of its own.
bool InitSound(HWND window);
// Closes the archive, deletes every effect and cached wave, releases the device.
void ShutdownSound();
