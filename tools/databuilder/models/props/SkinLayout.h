#pragma once
// Where the parts of the props find their colours in their skins. The skins
// paint these areas and the meshes spread their surfaces over them, so both
// read the layout from here. A surface spreads its grid evenly over its
// area: across (s) runs around a round part, down (t) along it.
#include "tools/databuilder/models/geometry/MeshBuilder.h"

// `inner` (0..1 of `outer`) as an area of the whole skin.
constexpr UvRect Within(const UvRect& outer, const UvRect& inner)
{
    const float w = outer.u1 - outer.u0, h = outer.v1 - outer.v0;
    return {outer.u0 + w * inner.u0, outer.v0 + h * inner.v0, outer.u0 + w * inner.u1, outer.v0 + h * inner.v1};
}

// Floe skins: the top as rings about the middle (s around, t from the
// middle out to the rim), and the sides (s around, t from the rim down to
// the keel).
constexpr UvRect floeTopArea{0.0f, 0.0f, 1.0f, 0.625f};
constexpr UvRect floeSideArea{0.0f, 0.64f, 1.0f, 1.0f};

// Fish skins: the body wrapped about its length (t from the snout to the
// tail; s around: the belly at 0.25, the back at 0.75, the flanks at 0, 0.5
// and 1); the fins below (s across both faces, t from the root out).
constexpr UvRect fishBodyArea{0.0f, 0.0f, 1.0f, 0.75f};
constexpr UvRect fishFinArea{0.0f, 0.78f, 1.0f, 1.0f};

// Swatch skins: a 4 x 4 grid of material patches, one per part of a model.
constexpr int swatchColumns = 4;
constexpr int swatchCount = swatchColumns * swatchColumns;

// The patch `index`, kept a little inside its cell so that filtering does
// not pull in the neighbours.
constexpr UvRect SwatchArea(int index)
{
    const float cell = 1.0f / swatchColumns;
    const float inset = cell * 0.12f;
    const float u = static_cast<float>(index % swatchColumns) * cell;
    const float v = static_cast<float>(index / swatchColumns) * cell;
    return {u + inset, v + inset, u + cell - inset, v + cell - inset};
}

// The patches of the swatch skins, by material.
namespace swatch {
// Mine.
constexpr int plank = 0, plankDark = 1, iron = 2, brass = 3, lamp = 4, rope = 5;
// Heart (AddLife).
constexpr int heartRed = 0, heartWhite = 1;
// Viking helmet.
constexpr int steel = 0, goldBand = 1, horn = 2, rivet = 3;
// Hourglass (SuperHeroe).
constexpr int glass = 0, sand = 1, frameGold = 2, frameWood = 3;
// Snowflake (SnowStorm).
constexpr int crystal = 0, crystalCore = 1;
// Lightning bolt (FastMove).
constexpr int bolt = 0, boltEdge = 1;
// Diamonds: the small and the large stone share one skin.
constexpr int gemCyan = 0, gemCyanTable = 1, gemRose = 2, gemRoseTable = 3;
} // namespace swatch
