#pragma once
// Pieces of the polar scenery behind the logos and splashes: night or dawn
// sky with stars and aurora, open sea, icebergs on the horizon and floes.
#include "tools/databuilder/art/Widgets.h"

#include <cstdint>

struct SkyLook {
    Colour zenith, middle, horizon; // from the top down to the horizon
    Colour glow;                    // light low over the horizon
    float glowX;                    // where that light stands, 0..1 of the width
};

void DrawSky(Image& image, float horizon, const SkyLook& look);
void DrawStars(Image& image, float horizon, int count, std::uint32_t seed);
// Curtains of light whose lower edges wander between `top` and `bottom`.
void DrawAurora(Image& image, float top, float bottom, Colour colour, std::uint32_t seed);
// Water from the horizon down, mirroring the sky's glow.
void DrawSea(Image& image, float horizon, const SkyLook& look);
// A jagged iceberg standing on the horizon, lit from the glow's side, with
// its reflection.
void DrawIceberg(Image& image, float cx, float horizon, float width, float height, float glowX, std::uint32_t seed);
// A flat floe seen from above at a slant: snowy top, blue ice edge.
void DrawFloe(Image& image, float cx, float cy, float rx, float ry, std::uint32_t seed);
// A snow house on a floe (its base line at y).
void DrawIgloo(Image& image, float cx, float y, float radius);
