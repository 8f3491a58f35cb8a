#pragma once
// The display and sound setup kept in "gmstp.il2", and the volume tables the
// options screen applies its steps with.
#include "state/SaveFile.h"

#include <cstdint>

struct DisplaySetup {
    std::int32_t modeIndex = 0;
    std::int32_t detailLevel = 1;
    std::int32_t musicVolumeStep = 8;
    std::int32_t soundVolumeStep = 8;
};

extern DisplaySetup displaySetup;

constexpr int kVolumeSteps = 11;
// Hundredths of a decibel, handed to the music thread.
extern const std::int32_t musicVolumeTable[kVolumeSteps];
// Effect volume 0..255.
extern const std::int32_t effectVolumeTable[kVolumeSteps];

// Also copies the detail level into the running `detailLevel`.
void ReadDisplaySetup();
// False when the file could not be written.
bool WriteDisplaySetup(SaveMode mode = SaveMode::Always);
