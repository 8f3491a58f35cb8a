/*
 * Lays out a slider's max+1 knob pictures evenly along its track and draws only the knob at value.
 * Release, Suspend and Resume pass the lifetime calls on to the knob pictures.
 */
#include "ui/OptionSlider.h"
#include "ui/ScreenTexture.h"

#include <algorithm>

void OptionSlider::Layout(std::int32_t newLeft, std::int32_t newRight, std::int32_t newY, std::int32_t knobSize,
                          int givenMax)
{
    max = std::clamp(givenMax, 0, kMaxPositions - 1);
    left = newLeft;
    right = newRight;
    y = newY;
    // With left 80, right 435 and a max of 10, the knobs sit 35.5 apart and knob 3 is centred at
    // 186.5; a max of 0 puts the single knob at left.
    const float step = givenMax > 0 ? static_cast<float>(right - left) / static_cast<float>(givenMax) : 0.0f;
    const float half = static_cast<float>(knobSize) * 0.5f;
    const auto top = static_cast<std::int32_t>(static_cast<float>(y) - half);
    const auto bottom = static_cast<std::int32_t>(static_cast<float>(y) + half);
    for (int i = 0; i <= max; ++i) {
        const float centre = static_cast<float>(left) + static_cast<float>(i) * step;
        knobs[i].Create(static_cast<std::int32_t>(centre - half), top, 0.0f, 0.0f,
                        static_cast<std::int32_t>(centre + half), bottom, 1.0f, 1.0f, 0xFFFFFFFF, 1.0f);
    }
    // Layout resets the value, so settings must be filled in after it.
    value = 0;
    knobTexture = GetTransparentTexture("SLIDER.DDS");
}

int OptionSlider::Clamp(int wanted) const { return std::clamp(wanted, 0, max); }

void OptionSlider::Draw()
{
    // Clamping keeps an out-of-range value on an end knob.
    if (knobTexture)
        knobs[Clamp(value)].Draw(knobTexture);
}

void OptionSlider::Release()
{
    for (CGBackPicture& knob : knobs)
        knob.Release();
    knobTexture = nullptr;
}

bool OptionSlider::Suspend()
{
    for (CGBackPicture& knob : knobs)
        knob.Suspend();
    return true;
}

bool OptionSlider::Resume()
{
    // Only laid-out knobs are resumed, and the first failure stops the loop.
    for (int i = 0; i <= max; ++i)
        if (!knobs[i].Resume())
            return false;
    return true;
}
