/*
 * Builds and queries a packed one-bit-per-pixel mask over an inclusive rectangle. Init checks the
 * size and allocates zeroed bytes; SetBit and TestBit go through BitIndex, which rejects anything
 * outside the mask. Resample builds a second mask by nearest sampling and moves it over this one,
 * and FromTextureAlpha marks texels from the alpha of a 16-bit texture. The corners, byteCount and
 * bits are set together by Init and cleared together by Free.
 */
#include "render/pictures/HitMask.h"
#include "gfx/RenderDevice.h"
#include "resources/Texture.h"

#include <cstring>
#include <limits>
#include <new>
#include <utility>

namespace {

// The largest mask made: far beyond any screen, far below what would
// overflow the byte count.
constexpr std::int64_t kMaxMaskPixels = std::int64_t{1} << 28;

// Bytes for a mask of this many pixels, with the spare byte the format keeps.
std::int64_t ByteCountFor(std::int64_t pixels) { return pixels / 8 + 1; }

// Both sides must be at least one pixel: l 10 and r 9 give width 0 and fail.
bool ValidSize(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width * height <= kMaxMaskPixels;
}

std::unique_ptr<std::uint8_t[]> ZeroedBytes(std::int64_t count)
{
    // The nothrow form gives null on exhaustion, so Init returns false instead of throwing.
    std::unique_ptr<std::uint8_t[]> bytes(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(count)]);
    if (bytes)
        std::memset(bytes.get(), 0, static_cast<std::size_t>(count));
    return bytes;
}

} // namespace

bool CGHitMask::Init(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b)
{
    // Freeing first means a failed Init leaves an empty mask with zero corners.
    Free();
    // Bounds are inclusive: l 10 and r 19 give width 10. The 64-bit arithmetic keeps r - l from
    // overflowing.
    const std::int64_t width = std::int64_t{r} - l + 1;
    const std::int64_t height = std::int64_t{b} - t + 1;
    if (!ValidSize(width, height))
        return false;
    // A 10 × 10 mask is 100 pixels, so 100 / 8 + 1 = 13 bytes; 64 pixels also get a ninth byte.
    const std::int64_t count = ByteCountFor(width * height);
    bits = ZeroedBytes(count);
    if (!bits)
        return false;
    left = l;
    top = t;
    right = r;
    bottom = b;
    // The pixel limit caps count at 2^25 + 1, so it fits in 32 bits.
    byteCount = static_cast<std::int32_t>(count);
    return true;
}

void CGHitMask::Free()
{
    bits.reset();
    left = top = right = bottom = byteCount = 0;
}

void CGHitMask::Fill(std::int32_t value)
{
    if (bits)
        std::memset(bits.get(), (value & 0xFF) ? 0xFF : 0x00, static_cast<std::size_t>(byteCount));
}

std::int64_t CGHitMask::BitIndex(std::int32_t column, std::int32_t row) const
{
    // Column and row count from the mask's own top-left, not from left and top.
    if (!bits || byteCount == 0 || column < 0 || row < 0 || column >= Width() || row >= Height())
        return -1;
    return std::int64_t{row} * Width() + column;
}

void CGHitMask::SetBit(std::int32_t column, std::int32_t row)
{
    const std::int64_t index = BitIndex(column, row);
    if (index >= 0)
        bits[index / 8] |= static_cast<std::uint8_t>(0x80u >> (index % 8));
}

int CGHitMask::TestBit(std::int32_t column, std::int32_t row) const
{
    const std::int64_t index = BitIndex(column, row);
    return index >= 0 && (bits[index / 8] & (0x80u >> (index % 8))) != 0;
}

bool CGHitMask::Resample(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b)
{
    const std::int64_t newWidth = std::int64_t{r} - l + 1;
    const std::int64_t newHeight = std::int64_t{b} - t + 1;
    if (!bits || !ValidSize(newWidth, newHeight))
        return false;
    // The old-to-new scale: old width 100 and new width 50 give sx 2, so new column i reads old
    // column 2i (truncated).
    const float sx = static_cast<float>(Width()) / static_cast<float>(newWidth);
    const float sy = static_cast<float>(Height()) / static_cast<float>(newHeight);
    // Built apart, so a failed Init leaves this mask as it was.
    CGHitMask resampled;
    if (!resampled.Init(l, t, r, b))
        return false;
    for (std::int32_t j = 0; j < newHeight; ++j) {
        const auto oldRow = static_cast<std::int32_t>(sy * static_cast<float>(j));
        for (std::int32_t i = 0; i < newWidth; ++i) {
            if (TestBit(static_cast<std::int32_t>(sx * static_cast<float>(i)), oldRow))
                resampled.SetBit(i, j);
        }
    }
    *this = std::move(resampled);
    return true;
}

bool CGHitMask::FromTextureAlpha(const CGTexture* texture, float u0, float v0, float u1, float v1)
{
    if (!texture || !texture->texture)
        return false;
    const std::int32_t w = texture->width;
    const std::int32_t h = texture->height;
    if (w <= 0 || h <= 0)
        return false;
    // Texture coordinates become texel bounds: width 256, u0 0.25 and u1 0.5 give columns 64 to
    // 128.
    Init(static_cast<std::int32_t>(static_cast<float>(w) * u0), static_cast<std::int32_t>(static_cast<float>(h) * v0),
         static_cast<std::int32_t>(static_cast<float>(w) * u1), static_cast<std::int32_t>(static_cast<float>(h) * v1));
    const std::int32_t l = left, t = top, r = right, b = bottom;

    D3DLOCKED_RECT locked{};
    if (FAILED(texture->texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY)) || !locked.pBits)
        return false;
    // Pitch over width must be 2, the two bytes per texel this loop reads.
    if (locked.Pitch / w != 2) {
        texture->texture->UnlockRect(0);
        ReportRenderError(1, "reading the click mask of a picture");
        return false;
    }
    // Rows are read at the level's pitch, so a padded row cannot shift the
    // rows below it.
    const auto* level = static_cast<const std::uint8_t*>(locked.pBits);
    for (std::int32_t j = 0; j < h; ++j) {
        const std::uint8_t* row = level + static_cast<std::ptrdiff_t>(j) * locked.Pitch;
        for (std::int32_t i = 0; i < w; ++i) {
            // A4R4G4B4 little-endian: alpha is the top four bits of the high byte.
            const bool opaque = (row[2 * i + 1] & 0xF0) != 0;
            // The whole level is scanned, but only texels inside the mask's rectangle are marked,
            // moved to the mask's own origin.
            if (opaque && i >= l && i <= r && j >= t && j <= b)
                SetBit(i - l, j - t);
        }
    }
    texture->texture->UnlockRect(0);
    return true;
}
