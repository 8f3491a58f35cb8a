#include "tools/meshwriters/MeshText.h"

#include <cstdio>

std::string FloatText(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string ChannelText(std::uint32_t channel)
{
    // The readers keep the integer part of value × 255: the middle of the
    // channel's interval survives that rounding.
    return FloatText((static_cast<float>(channel & 0xFF) + 0.5f) / 255.0f);
}
