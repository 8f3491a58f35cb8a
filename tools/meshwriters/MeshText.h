#pragma once
// Number formatting shared by the two text mesh writers.
#include <cstdint>
#include <string>

// The shortest text that reads back as exactly this float.
std::string FloatText(float value);
// A colour channel 0..255 as the real the readers turn back into it.
std::string ChannelText(std::uint32_t channel);
