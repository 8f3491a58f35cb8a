#pragma once
// The cells of a text widget: square pictures in a row, each overlapping the
// one before by two fifths of its width, each showing one glyph texture.
#include "render/pictures/BackPicture.h"
#include "ui/ScreenParts.h"

#include <cstdint>

template <int N>
class CGCellRow : public CGPartGroup {
public:
    static constexpr int kCount = N;

    void Layout(std::int32_t left, std::int32_t top, std::int32_t size, D3DCOLOR colour)
    {
        const std::int32_t step = 3 * size / 5;
        for (int i = 0; i < N; ++i) {
            const std::int32_t x = left + i * step;
            cells[i].Create(x, top, 0.0f, 0.0f, x + size, top + size, 1.0f, 1.0f, colour, 1.0f);
        }
    }

    // Cells outside the row and characters without a glyph draw nothing.
    void Draw(int cell, const CGTexture* glyph)
    {
        if (cell >= 0 && cell < N && glyph)
            cells[cell].Draw(glyph);
    }

    void ListParts(CGScreenParts& parts) override { parts.Add(cells); }

    CGBackPicture cells[N];
};
