#pragma once
// The sounds of the built sound archive decoded the way the game decodes
// them: effects whole through its wave loader, music through the reader its
// music thread streams from.
#include "tools/databuilder/sound/Dsp.h"

#include <string>

struct DecodedSound {
    int channels = 0;
    long rate = 0;
    Samples samples; // frames interleaved when stereo, ±1 full scale
    std::size_t Frames() const { return channels ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double Seconds() const { return static_cast<double>(Frames()) / static_cast<double>(rate); }
};

// Fails the calling test (and returns an empty sound) when the entry is
// missing or does not decode.
DecodedSound DecodeEffect(const std::string& entry);
DecodedSound DecodeMusic(const std::string& entry);
