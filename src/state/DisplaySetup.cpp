#include "state/DisplaySetup.h"
#include "platform/LittleEndian.h"
#include "state/SaveFile.h"

#include <string>

namespace {

constexpr const char* kSetupFile = "gmstp.il2";

std::string SetupBytes()
{
    std::string bytes;
    AppendLittleEndian(bytes, displaySetup.modeIndex);
    AppendLittleEndian(bytes, displaySetup.detailLevel);
    AppendLittleEndian(bytes, displaySetup.musicVolumeStep);
    AppendLittleEndian(bytes, displaySetup.soundVolumeStep);
    return bytes;
}

} // namespace

DisplaySetup displaySetup;

const std::int32_t musicVolumeTable[kVolumeSteps] = {-5000, -1700, -1400, -1100, -950, -750, -500, -250, -100, 0, 0};
const std::int32_t effectVolumeTable[kVolumeSteps] = {0, 40, 90, 110, 130, 150, 170, 190, 210, 230, 255};

void ReadDisplaySetup()
{
    displaySetup = DisplaySetup{};
    if (FILE* file = OpenSaveFile(kSetupFile)) {
        // Up to 16 bytes over the record: a short file leaves the rest at defaults.
        ReadLittleEndian(file, displaySetup.modeIndex) && ReadLittleEndian(file, displaySetup.detailLevel) &&
            ReadLittleEndian(file, displaySetup.musicVolumeStep) &&
            ReadLittleEndian(file, displaySetup.soundVolumeStep);
        std::fclose(file);
    }
    // A first run counts as read too: the defaults are saved once changed.
    NoteSaveFileRead(kSetupFile, RecordsOf(displaySetup), SetupBytes());
}

bool WriteDisplaySetup(SaveMode mode) { return WriteSaveFile(kSetupFile, RecordsOf(displaySetup), SetupBytes, mode); }
