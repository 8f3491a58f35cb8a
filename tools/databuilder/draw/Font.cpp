/*
 * Loads a TrueType font with stb_truetype and turns strings into distance fields. Walk steps a pen
 * along the text, scaling font units so that a capital H is capHeight pixels tall, and feeds each
 * letter to a callback. Measure uses Walk to gather the ink box, and Place uses Measure to fit a
 * text into a box. TextField rasterises the placed letters into a supersampled coverage bitmap,
 * which Field::FromCoverage turns into distances. Load must succeed before any other method, since
 * they all read data_.
 */
#include "tools/databuilder/draw/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Coverage is drawn this much finer than the field: small letters need the
// finer grid for exact edges, large ones are exact enough at twice.
int Supersample(float capHeight) { return capHeight < 40 ? 3 : 2; }

} // namespace

// stb_truetype reads from bytes through info, so both live in one heap object that is only ever
// moved by pointer, keeping the buffer where info expects it.
struct Font::Data {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    float capUnits = 1; // height of 'H' in font units
};

Font::Font() = default;
Font::~Font() = default;

// On any failure data_ keeps whatever it held before, and error names the file.
bool Font::Load(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the font " + path + " (install fonts-dejavu-core)";
        return false;
    }
    auto data = std::make_unique<Data>();
    data->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(data->bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&data->info, data->bytes.data(), offset)) {
        error = "not a usable TrueType font: " + path;
        return false;
    }
    int x0, y0, x1, y1;
    // The top of H above the baseline sets the scale. A font without an H, or with its top at or
    // below the baseline, is refused, which keeps the later division by capUnits away from zero.
    if (!stbtt_GetCodepointBox(&data->info, 'H', &x0, &y0, &x1, &y1) || y1 <= 0) {
        error = "the font has no capital H: " + path;
        return false;
    }
    data->capUnits = static_cast<float>(y1);
    data_ = std::move(data);
    return true;
}

// Calls each(codepoint, penX, scaleX, scaleY) for every letter, the pen
// starting at 0.
template <typename Each>
void Font::Walk(const TextSpec& style, Each each) const
{
    // Example: capUnits 1500 and capHeight 30 give scaleY 0.02; widthScale 0.9 then makes scaleX
    // 0.018.
    const float scaleY = style.capHeight / data_->capUnits;
    const float scaleX = scaleY * style.widthScale;
    float pen = 0;
    for (std::size_t i = 0; i < style.text.size(); ++i) {
        // Each byte of the text is one codepoint, read unsigned so bytes above 127 become
        // codepoints 128 to 255.
        const int cp = static_cast<unsigned char>(style.text[i]);
        // The callback runs before the advance, so pen is the letter's own origin.
        each(cp, pen, scaleX, scaleY);
        int advance, bearing;
        stbtt_GetCodepointHMetrics(&data_->info, cp, &advance, &bearing);
        pen += static_cast<float>(advance) * scaleX + style.tracking;
        // Kerning against the next letter comes after the advance; the last letter has no kerning.
        if (i + 1 < style.text.size())
            pen += static_cast<float>(
                       stbtt_GetCodepointKernAdvance(&data_->info, cp, static_cast<unsigned char>(style.text[i + 1]))) *
                   scaleX;
    }
}

TextBounds Font::Measure(const TextSpec& style) const
{
    // Starts inverted so the first inked letter sets every edge.
    TextBounds bounds{1e9f, -1e9f, 1e9f, -1e9f};
    Walk(style, [&](int cp, float pen, float scaleX, float scaleY) {
        int x0, y0, x1, y1;
        if (!stbtt_GetCodepointBox(&data_->info, cp, &x0, &y0, &x1, &y1))
            return; // a blank
        bounds.left = std::min(bounds.left, pen + static_cast<float>(x0) * scaleX);
        bounds.right = std::max(bounds.right, pen + static_cast<float>(x1) * scaleX);
        // Glyph boxes have y up; negating gives y down from the baseline, so the top of a capital
        // is negative.
        bounds.top = std::min(bounds.top, -static_cast<float>(y1) * scaleY);
        bounds.bottom = std::max(bounds.bottom, -static_cast<float>(y0) * scaleY);
    });
    // No letter had ink, as with empty text or only blanks, so zero bounds are returned.
    if (bounds.left > bounds.right)
        return {};
    return bounds;
}

Field Font::TextField(int width, int height, const TextPlacement& placement, float margin) const
{
    const TextBounds ink = Measure(placement.style);
    // The fine bitmap spans the ink plus margin, widened to whole field pixels so its size divides
    // exactly by the supersample factor.
    const int left = static_cast<int>(std::floor(placement.x + ink.left - margin));
    const int top = static_cast<int>(std::floor(placement.baseline + ink.top - margin));
    const int right = static_cast<int>(std::ceil(placement.x + ink.right + margin));
    const int bottom = static_cast<int>(std::ceil(placement.baseline + ink.bottom + margin));
    const int supersample = Supersample(placement.style.capHeight);
    const int fineWidth = (right - left) * supersample;
    const int fineHeight = (bottom - top) * supersample;
    std::vector<float> coverage(static_cast<std::size_t>(fineWidth) * static_cast<std::size_t>(fineHeight), 0.0f);
    std::vector<unsigned char> glyph;

    Walk(placement.style, [&](int cp, float pen, float scaleX, float scaleY) {
        const auto fine = static_cast<float>(supersample);
        // The pen in fine pixels. Its fraction goes to stb_truetype as a subpixel shift so the
        // glyph is drawn at its exact place. Its whole part plus the glyph box offset gives where
        // the glyph's bitmap starts.
        const float fx = (placement.x + pen - static_cast<float>(left)) * fine;
        const float fy = (placement.baseline - static_cast<float>(top)) * fine;
        const float sx = scaleX * fine, sy = scaleY * fine;
        const float shiftX = fx - std::floor(fx), shiftY = fy - std::floor(fy);
        int x0, y0, x1, y1;
        stbtt_GetCodepointBitmapBoxSubpixel(&data_->info, cp, sx, sy, shiftX, shiftY, &x0, &y0, &x1, &y1);
        const int w = x1 - x0, h = y1 - y0;
        if (w <= 0 || h <= 0)
            return;
        // One glyph buffer is reused for every letter.
        glyph.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
        stbtt_MakeCodepointBitmapSubpixel(&data_->info, glyph.data(), w, h, w, sx, sy, shiftX, shiftY, cp);
        const int ox = static_cast<int>(std::floor(fx)) + x0;
        const int oy = static_cast<int>(std::floor(fy)) + y0;
        for (int j = 0; j < h; ++j) {
            for (int i = 0; i < w; ++i) {
                const int cx = ox + i, cy = oy + j;
                if (cx < 0 || cy < 0 || cx >= fineWidth || cy >= fineHeight)
                    continue;
                float& c = coverage[static_cast<std::size_t>(cy) * static_cast<std::size_t>(fineWidth) +
                                    static_cast<std::size_t>(cx)];
                // Overlapping letters take the larger coverage, not the sum, so a kerned overlap
                // never exceeds 1.
                c = std::max(c, static_cast<float>(glyph[static_cast<std::size_t>(j * w + i)]) / 255.0f);
            }
        }
    });
    // left and top become the bitmap's origin in the field; pixels beyond the margin keep far.
    return Field::FromCoverage(width, height, coverage, fineWidth, fineHeight, supersample, left, top);
}

TextPlacement Font::Place(TextSpec style, float left, float top, float right, float bottom, Align align,
                          float leastWidthScale) const
{
    const float room = right - left;
    TextBounds ink = Measure(style);
    // Condense first, then shrink: narrow letters read better than tiny ones.
    if (ink.right - ink.left > room) {
        // The letters are condensed by the needed ratio, but not below leastWidthScale. Example:
        // ink 200 wide in room 180 gives 0.9. In room 150 the ratio 0.75 is held at 0.85, and the
        // shrinking below takes over.
        style.widthScale *= std::max(leastWidthScale, room / (ink.right - ink.left));
        ink = Measure(style);
    }
    // Each pass shrinks size and tracking by 3 percent and measures again; it stops at cap height
    // 4 even if the text still overflows.
    while (ink.right - ink.left > room && style.capHeight > 4) {
        style.capHeight *= 0.97f;
        style.tracking *= 0.97f;
        ink = Measure(style);
    }
    TextPlacement placement{style, 0, 0};
    const float inkWidth = ink.right - ink.left;
    switch (align) {
    // x is the pen start, so subtracting the ink's left bearing puts the ink itself on the aligned
    // edge.
    case Align::Left: placement.x = left - ink.left; break;
    case Align::Centre: placement.x = left + (room - inkWidth) * 0.5f - ink.left; break;
    case Align::Right: placement.x = right - ink.right; break;
    }
    // Capitals span from baseline - capHeight to baseline, so this centres them. Example: a box
    // from 0 to 40 with cap height 20 puts the baseline at 30 and the capitals from 10 to 30.
    placement.baseline = (top + bottom) * 0.5f + style.capHeight * 0.5f;
    return placement;
}
