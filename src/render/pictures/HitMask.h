#pragma once
// CGHitMask: one bit per pixel of an inclusive rectangle, telling which
// pixels of a menu entry answer the mouse. The bit of column c and row r
// (from the mask's own top-left) has index r × width + c and lives in byte
// index / 8 under 0x80 >> (index mod 8): the first pixel is the top bit.
#include <cstdint>
#include <memory>

class CGTexture;

class CGHitMask {
public:
    // Frees what it holds, then makes an all-clear mask over (l, t)-(r, b),
    // bounds included. False for an empty or oversized rectangle.
    bool Init(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b);
    void Free();
    // Every bit set when the low byte of `value` is nonzero, else cleared.
    void Fill(std::int32_t value);
    // Columns and rows outside the mask are ignored (SetBit) or clear (TestBit).
    void SetBit(std::int32_t column, std::int32_t row);
    int TestBit(std::int32_t column, std::int32_t row) const;
    // Maps the mask onto a new rectangle by nearest sampling. False (and no
    // change) when the mask is empty or the new rectangle is.
    bool Resample(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b);
    // Marks the texels of the texture area whose alpha is above 0, in texel
    // coordinates. False without a texture; a texture that is not 2 bytes
    // per texel is a fatal graphics error.
    bool FromTextureAlpha(const CGTexture* texture, float u0, float v0, float u1, float v1);

    std::int32_t Width() const { return right - left + 1; }
    std::int32_t Height() const { return bottom - top + 1; }
    bool Empty() const { return !bits; }

    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    std::int32_t byteCount = 0;

private:
    // The bit index of (column, row), or -1 outside the mask.
    std::int64_t BitIndex(std::int32_t column, std::int32_t row) const;

    std::unique_ptr<std::uint8_t[]> bits;
};
