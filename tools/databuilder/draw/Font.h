#pragma once
// Text drawn from a TrueType font into distance fields, so that lettering
// gets the same outlines, glows and shadows as every other shape.
#include "tools/databuilder/draw/Field.h"

#include <memory>
#include <string>
#include <string_view>

struct TextSpec {
    std::string text;
    float capHeight = 20; // pixels from the baseline to the top of a capital
    float widthScale = 1; // below 1 condenses the letters
    float tracking = 0;   // extra pixels between letters
};

// The ink of a text relative to its pen start (x) and baseline (y, down).
struct TextBounds {
    float left = 0, right = 0, top = 0, bottom = 0;
};

enum class Align { Left, Centre, Right };

// Where a text goes: its pen start and baseline, and the size it got.
struct TextPlacement {
    TextSpec style;
    float x = 0, baseline = 0;
};

class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    // The font file's bytes must stay readable; false with a reason.
    bool Load(const std::string& path, std::string& error);

    TextBounds Measure(const TextSpec& style) const;
    // The text with its pen start at (x, baseline) as a field of the given
    // size. Distances are exact up to `margin` pixels around the ink.
    Field TextField(int width, int height, const TextPlacement& placement, float margin = 32) const;

    // Fits the text into the box: the capitals centred vertically, the ink
    // aligned horizontally; a text too wide is condensed down to
    // `leastWidthScale`, then made smaller, until it fits.
    TextPlacement Place(TextSpec style, float left, float top, float right, float bottom, Align align,
                        float leastWidthScale = 0.85f) const;

private:
    struct Data;
    std::unique_ptr<Data> data_;

    template <typename Each>
    void Walk(const TextSpec& style, Each each) const;
};

// The game's one typeface, DejaVu Sans Bold from fonts-dejavu-core.
inline constexpr const char* fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
