/*
 * Maps milliseconds since a step began to a FadeFrame in pure integer arithmetic. The logo fades
 * its alpha over white, while the background fades a grey factor between black and white.
 */
#include "render/pictures/LogoFades.h"

namespace {

constexpr D3DCOLOR kOpaqueBlack = 0xFF000000;
constexpr D3DCOLOR kWhite = 0xFFFFFFFF;

// Multiplying by 0x010101 puts the level in red, green and blue: level 128 gives 0xFF808080.
D3DCOLOR Grey(std::int32_t level) { return kOpaqueBlack + static_cast<D3DCOLOR>(level) * 0x010101u; }

} // namespace

FadeFrame LogoScreenFrame(std::int32_t t)
{
    std::int32_t alpha = 0;
    // From 5400 ms the logo is not drawn and the step reports 0.
    if (t > 5399)
        return {false, 0, 0};
    if (t >= 4800)
        alpha = 0;
    else if (t >= 3600)
        alpha = 255 - (t - 3600) * 255 / 1200;
    else if (t >= 1600)
        alpha = 255;
    else if (t >= 400)
        alpha = (t - 400) * 255 / 1200;
    return {true, static_cast<D3DCOLOR>(alpha) << 24 | 0x00FFFFFF, 1};
}

FadeFrame LogoFadeInFrame(std::int32_t t)
{
    if (t >= 2500)
        return {true, kWhite, 0};
    std::int32_t grey = 0;
    if (t >= 2000)
        grey = 255;
    else if (t >= 1000)
        grey = (t - 1000) * 255 / 1000;
    return {true, Grey(grey), 1};
}

FadeFrame LogoFadeOutFrame(std::int32_t t)
{
    if (t >= 3000)
        return {true, kOpaqueBlack, 0};
    std::int32_t grey = 255;
    if (t >= 2000)
        grey = 0;
    else if (t >= 1000)
        grey = 255 - (t - 1000) * 255 / 1000;
    return {true, Grey(grey), 1};
}
