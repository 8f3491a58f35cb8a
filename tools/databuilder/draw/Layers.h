#pragma once
// Painting shapes given as distance fields: fills, outlines, glows, soft
// shadows and bevels. A Look stacks them in the order a designer would:
// shadow, glow, outline, fill, inner glow, bevel.
#include "tools/databuilder/draw/Field.h"
#include "tools/databuilder/draw/Image.h"
#include "tools/databuilder/draw/Paint.h"

// Coverage of a pixel whose centre lies `distance` from the edge.
inline float Coverage(float distance) { return Clamp01(0.5f - distance); }

void Fill(Image& image, const Field& field, const Paint& paint, BlendMode mode = BlendMode::Over);
// Fills a shape straight from its function, visiting only `region` (the
// whole picture when it is empty).
void FillShape(Image& image, const Shape& shape, const Paint& paint, BlendMode mode = BlendMode::Over,
               Region region = {});
// Light around the shape fading to nothing at `radius` pixels.
void Glow(Image& image, const Field& field, float radius, Colour colour, BlendMode mode = BlendMode::Over);
// The shape moved by (dx, dy) with edges softened over `softness` pixels.
void SoftShadow(Image& image, const Field& field, float dx, float dy, float softness, Colour colour);
// Light inside along the edge, fading inwards over `width` pixels.
void InnerGlow(Image& image, const Field& field, float width, Colour colour);
// A rim `width` pixels deep lit from the upper left: `light` on the edges
// that face the light, `dark` on those that face away.
void Bevel(Image& image, const Field& field, float width, Colour light, Colour dark);

struct Look {
    Colour shadow{};
    float shadowDx = 0, shadowDy = 2, shadowSoftness = 3;
    Colour glow{};
    float glowRadius = 0;
    Colour outline{};
    float outlineWidth = 0;
    Paint fill;
    Colour innerGlow{};
    float innerGlowWidth = 0;
    float bevelWidth = 0;
    Colour bevelLight{}, bevelDark{};
};

void DrawLook(Image& image, const Field& field, const Look& look);
