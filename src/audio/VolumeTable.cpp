/*
 * Fills the attenuation table that effect volumes index.
 */
#include "audio/VolumeTable.h"

#include <algorithm>

std::array<std::int32_t, 256> volumeTable{};

void BuildVolumeTable()
{
    volumeTable[0] = -10000;
    for (int i = 1; i < 50; ++i)
        volumeTable[i] = -10000 + 160 * i;
    for (int i = 50; i < 256; ++i)
        volumeTable[i] = std::min(0, -2000 + 10 * (i - 50));
}
