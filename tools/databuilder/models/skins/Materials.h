#pragma once
// Surface patterns the model skins are painted with: fur, woven cloth,
// leather, skin, each filling an atlas area of a picture with repeatable
// noise, and the frozen look enemies wear while the snow storm holds them.
#include "tools/databuilder/draw/Image.h"
#include "tools/databuilder/models/geometry/MeshBuilder.h"
#include "tools/databuilder/models/props/SkinPainting.h"

#include <cstdint>
#include <functional>

// Pixel bounds of an atlas area in a picture.
struct AtlasArea {
    int left, top, right, bottom;
};
AtlasArea AreaOf(const Image& image, const UvRect& uv);

// Fur: strands running along v, lighter at the tips, in `base` and `tip`.
Colour FurAt(float x, float y, Colour base, Colour tip, std::uint32_t seed);
// Woven cloth with a soft twill.
Colour ClothAt(float x, float y, Colour base, std::uint32_t seed);
// Leather with creases.
Colour LeatherAt(float x, float y, Colour base, std::uint32_t seed);
// Skin or hide: smooth with faint mottling.
Colour HideAt(float x, float y, Colour base, Colour spots, float spotAmount, std::uint32_t seed);

// The same picture under rime: blue-white, with crystal glints and cracks.
Image Frozen(const Image& skin, std::uint32_t seed);
