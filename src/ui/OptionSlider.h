#pragma once
// OptionSlider: one adjustable setting of the options screen, shown as a
// knob at one of up to sixteen positions along a track drawn in its row.
#include "render/pictures/BackPicture.h"

#include <cstdint>

struct OptionSlider {
    static constexpr int kMaxPositions = 16;

    // Knobs centred from `left` (position 0) to `right` (position max) on
    // the line `y`; the value goes back to 0.
    void Layout(std::int32_t left, std::int32_t right, std::int32_t y, std::int32_t knobSize, int max);
    // The knob of the current position, when the knob texture exists.
    void Draw();
    void Release();
    bool Suspend();
    bool Resume();
    // `wanted` kept within 0..max.
    int Clamp(int wanted) const;

    int max = 0;
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t y = 0;
    int value = 0;
    CGBackPicture knobs[kMaxPositions];
    // "SLIDER.DDS", shared through textureMap.
    CGTexture* knobTexture = nullptr;
};
