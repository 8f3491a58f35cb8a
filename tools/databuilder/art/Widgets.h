#pragma once
// The pieces the interface art is built from, so every screen shares one
// look: frosted ice plates, lettering in the normal and highlighted styles,
// snowflakes and key caps.
#include "tools/databuilder/draw/Font.h"
#include "tools/databuilder/draw/Image.h"
#include "tools/databuilder/draw/Layers.h"
#include "tools/databuilder/draw/Shapes.h"

struct Rect {
    float left = 0, top = 0, right = 0, bottom = 0;
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    float CentreX() const { return (left + right) * 0.5f; }
    float CentreY() const { return (top + bottom) * 0.5f; }
    Rect Inset(float dx, float dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }
    // The pixels of the rectangle grown by `margin`.
    Region Pixels(float margin = 0) const;
};

// A shape's field evaluated only around `bounds` (grown by `margin`).
Field FieldAround(const Image& image, const Shape& shape, Rect bounds, float margin);

enum class Tone {
    Normal,      // icy white lettering, blue plates
    Highlighted, // warm gold lettering, lit plates with an amber glow
};

// A frosted plate with rounded corners, bevelled rim and a gloss on top.
// `opacity` scales the body (the rim stays visible). The shadow and the
// highlighted glow reach at most about `room` pixels beyond the rim, so
// plates packed close together keep them off their neighbours.
void DrawPlate(Image& image, Rect rect, float radius, Tone tone, float opacity = 0.9f, float room = 14);

// Lettering inside `box`: capitals of `capHeight` (smaller when the text
// does not fit), outlined, shadowed, and in the highlighted tone glowing.
void DrawLabel(Image& image, const Font& font, const std::string& text, Rect box, float capHeight, Tone tone,
               Align align = Align::Centre);
// Large display lettering for titles and captions: bigger outline and glow.
void DrawTitle(Image& image, const Font& font, const std::string& text, Rect box, float capHeight, Tone tone,
               Align align = Align::Centre);

// A solid part of an icon: outlined in ink, bevelled, with a small shadow.
// `bounds` must hold the shape; the outline is `outline` pixels wide.
void DrawIconPart(Image& image, const Shape& shape, Rect bounds, const Paint& paint, float outline);

// A six-armed snowflake.
Shape SnowflakeShape(float cx, float cy, float radius);
void DrawSnowflake(Image& image, float cx, float cy, float radius, Colour colour);

// A keyboard key with a legend: an arrow (direction 'U', 'D', 'L', 'R') or
// a word.
void DrawKeyCap(Image& image, const Font& font, Rect rect, const std::string& legend, Tone tone);
// A filled triangle pointing up, down, left or right, centred in `box`.
Shape ArrowShape(Rect box, char direction);
