#pragma once
// The timed fades of the start-up logos and of the picture behind them, as
// functions of the milliseconds since the step's start.
#include "platform/graphics/Graphics.h"

#include <cstdint>

struct FadeFrame {
    bool draw;       // whether this frame draws the picture at all
    D3DCOLOR factor; // the texture factor it is drawn with
    int result;      // what the step returns: 1 while running, 0 at the end
};

// A logo: fades in over 1.2 s after 0.4 s, holds 2 s, fades out over 1.2 s,
// leaves 0.6 s empty; alpha in the factor's top byte, white colour.
FadeFrame LogoScreenFrame(std::int32_t elapsed);
// The background: black for a second, brightening over the next, steady
// until 2.5 s; at the end drawn at full brightness.
FadeFrame LogoFadeInFrame(std::int32_t elapsed);
// The background: steady for a second, darkening over the next, black until
// 3 s; at the end drawn black.
FadeFrame LogoFadeOutFrame(std::int32_t elapsed);
