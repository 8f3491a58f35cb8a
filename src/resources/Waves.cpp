/*
 * Makes a wave from a sound definition through the registered maker, turning the definition's
 * scale into a volume byte. A missing definition, a class other than wave, an unregistered maker
 * or an absent archive entry all give null.
 */
#include "resources/Waves.h"

#include "resources/Archives.h"
#include "resources/ObjectDefinitions.h"

namespace {

WaveMaker waveMaker = nullptr;

} // namespace

void SetWaveMaker(WaveMaker maker) { waveMaker = maker; }

int VolumeFromScale(float scale)
{
    const double volume = static_cast<double>(scale) * 255.0;
    if (!(volume > 0.0)) // also catches NaN
        return 0;
    // Scale 0.5 gives 127.5 and so 127; 1.2 gives 255; a negative scale or NaN gives 0.
    return volume >= 255.0 ? 255 : static_cast<int>(volume);
}

CWAVEData* CreateWave(std::string_view name)
{
    const ObjectDefinition* definition = LookUpDefinition(name);
    if (!definition || definition->classId != CLASS_ID_WAVE || !waveMaker)
        return nullptr;
    CGFile* entry = soundArchive.GetFile(definition->meshFile);
    if (!entry)
        return nullptr;
    CWAVEData* wave = waveMaker(*entry, VolumeFromScale(definition->scale));
    if (!soundArchive.keepData)
        entry->ReleaseData();
    return wave;
}
