#pragma once
// Sounds made by definition name. The definitions live here; the decoding
// lives in the audio library, which registers how a wave is made from an
// entry of soundArchive. Until it has, no wave can be made.
#include <string_view>

class CGFile;
class CWAVEData;

// Makes a decoded wave from a sound entry with a volume of 0..255, or null
// when the bytes cannot be decoded.
using WaveMaker = CWAVEData* (*)(CGFile& entry, int volume);
void SetWaveMaker(WaveMaker maker);

// The wave of a sound definition (class 200): its mesh-file column names the
// entry of soundArchive, its scale 0..1 the volume (integer part of
// scale × 255). The entry's bytes are released afterwards when the archive
// reads on request. Null when the definition, entry or wave is missing.
CWAVEData* CreateWave(std::string_view name);

// The volume byte of a definition scale, kept within 0..255.
int VolumeFromScale(float scale);
