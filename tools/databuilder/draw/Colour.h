#pragma once
// Colours as four floats 0..1 with straight (not premultiplied) alpha.
#include <algorithm>
#include <cstdint>

struct Colour {
    float r = 0, g = 0, b = 0, a = 0;
};

// 0xRRGGBB with the given alpha.
constexpr Colour Hex(std::uint32_t rgb, float alpha = 1.0f)
{
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

constexpr Colour WithAlpha(Colour c, float alpha) { return {c.r, c.g, c.b, alpha}; }

inline Colour Mix(Colour from, Colour to, float t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// Brighter (amount > 0, towards white) or darker (amount < 0, towards black).
inline Colour Shade(Colour c, float amount)
{
    const Colour target = amount > 0 ? Colour{1, 1, 1, c.a} : Colour{0, 0, 0, c.a};
    return Mix(c, target, std::min(1.0f, amount > 0 ? amount : -amount));
}

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

inline float SmoothStep(float edge0, float edge1, float x)
{
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}
