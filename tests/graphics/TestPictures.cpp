// Writers of test pictures.
#include "TestPictures.h"

#include <stb_image_write.h>

#include <zlib.h>

#include <cstring>
#include <stdexcept>

namespace {

// Write callback for stb_image_write: each chunk the writer emits is appended to the Bytes passed
// as context, so the whole file builds up in memory in the order written.
void Append(void* context, void* data, int size)
{
    auto* out = static_cast<Bytes*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Keeps the first `channels` bytes of every 4-byte texel, packed with no gaps; with channels 3,
// the texel 10,20,30,40 becomes 10,20,30. It expects channels from 1 to 4 and an rgba size that is
// a multiple of four.
std::vector<std::uint8_t> Channels(const std::vector<std::uint8_t>& rgba, int channels)
{
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        out.insert(out.end(), rgba.begin() + std::ptrdiff_t(i), rgba.begin() + std::ptrdiff_t(i + channels));
    return out;
}

// Little-endian: the low byte goes first, so 54 is written as 36 00 00 00 (hex). The buffer must
// already hold offset + 4 bytes, because indexing does not grow it.
void Put32(Bytes& b, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        b[offset + i] = std::uint8_t(value >> (8 * i));
}

// Writes the low `bytes` bytes of value, most significant first; value 0x0102 with bytes 2 gives
// 01 02.
void PutBigEndian(Bytes& b, std::size_t offset, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b[offset + std::size_t(i)] = std::uint8_t(value >> (8 * (bytes - 1 - i)));
}

} // namespace

Bytes EncodePng(const std::vector<std::uint8_t>& rgba, int width, int height, int channels)
{
    Bytes out;
    const auto pixels = Channels(rgba, channels);
    // The row stride is width * channels because Channels leaves no padding between rows.
    stbi_write_png_to_func(Append, &out, width, height, channels, pixels.data(), width * channels);
    return out;
}

Bytes EncodeJpeg(const std::vector<std::uint8_t>& rgba, int width, int height)
{
    Bytes out;
    const auto pixels = Channels(rgba, 3);
    // JPEG gets only the three colour channels here, so alpha is dropped; 100 is the writer's top
    // quality setting.
    stbi_write_jpg_to_func(Append, &out, width, height, 3, pixels.data(), 100);
    return out;
}

Bytes EncodeBmp(const std::vector<std::uint8_t>& rgba, int width, int height)
{
    Bytes out;
    const auto pixels = Channels(rgba, 3);
    stbi_write_bmp_to_func(Append, &out, width, height, 3, pixels.data());
    return out;
}

Bytes EncodeBmp32(const std::vector<std::uint8_t>& rgba, int width, int height)
{
    // Each 32-bit row is already a multiple of four bytes, so there is no row padding; a 2 x 2
    // picture has 16 pixel bytes and a 70-byte file.
    const std::uint32_t pixelBytes = std::uint32_t(width * height * 4);
    // Header: a 14-byte file header followed by a 40-byte info header. The fields left at zero
    // include compression at 30, which means plain uncompressed RGB.
    Bytes b(54, 0);
    b[0] = 'B', b[1] = 'M';
    Put32(b, 2, 54 + pixelBytes);
    Put32(b, 10, 54);
    Put32(b, 14, 40);
    Put32(b, 18, std::uint32_t(width));
    Put32(b, 22, std::uint32_t(height));
    b[26] = 1;
    b[28] = 32;
    Put32(b, 34, pixelBytes);
    // A positive height means bottom-up rows, so the last picture row is written first, and each
    // texel is stored as B, G, R, A.
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* t = &rgba[std::size_t(y * width + x) * 4];
            b.insert(b.end(), {t[2], t[1], t[0], t[3]});
        }
    return b;
}

Bytes WithPngSize(Bytes png, std::uint32_t width, std::uint32_t height)
{
    // Signature, then IHDR: length, type at 12, width at 16, height at 20, CRC at 29.
    PutBigEndian(png, 16, width, 4);
    PutBigEndian(png, 20, height, 4);
    // The CRC covers the chunk type and the 13 IHDR data bytes (4 + 13 = 17 from offset 12) and
    // sits right after them at 29. Without it, the changed sizes would fail the checksum check
    // before any size check is reached.
    PutBigEndian(png, 29, std::uint32_t(crc32(0, png.data() + 12, 17)), 4);
    return png;
}

Bytes WithJpegSize(Bytes jpeg, std::uint16_t width, std::uint16_t height)
{
    // Scans from just past the start marker for FF C0; i + 9 < size guarantees that the width
    // bytes at i + 7 and i + 8 exist. Only a baseline frame is recognised: a file without one
    // throws.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) { // baseline frame: length, precision, height, width
            PutBigEndian(jpeg, i + 5, height, 2);
            PutBigEndian(jpeg, i + 7, width, 2);
            return jpeg;
        }
    throw std::runtime_error("no frame header");
}

Bytes WithBmpSize(Bytes bmp, std::int32_t width, std::int32_t height)
{
    // These are the same offsets as EncodeBmp32's header; a negative int32 keeps its
    // two's-complement bits through the cast.
    Put32(bmp, 18, std::uint32_t(width));
    Put32(bmp, 22, std::uint32_t(height));
    return bmp;
}

Bytes MakeDds(D3DFORMAT format, std::uint32_t width, std::uint32_t height, std::uint32_t mipCountField,
              const std::vector<Bytes>& levels)
{
    // 128 bytes: the 4-byte magic followed by the 124-byte header recorded at offset 4.
    Bytes b(128, 0);
    std::memcpy(b.data(), "DDS ", 4);
    Put32(b, 4, 124);
    // Flags for caps, height, width and pixel format, plus the mip-count flag only when
    // mipCountField is nonzero.
    Put32(b, 8, 0x1 | 0x2 | 0x4 | 0x1000 | (mipCountField ? 0x20000 : 0));
    Put32(b, 12, height);
    Put32(b, 16, width);
    Put32(b, 28, mipCountField);
    Put32(b, 76, 32);
    struct Masks {
        std::uint32_t bits, r, g, b, a;
    };
    Masks m{};
    switch (format) {
    case D3DFMT_A8R8G8B8: m = {32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000}; break;
    case D3DFMT_X8R8G8B8: m = {32, 0xFF0000, 0xFF00, 0xFF, 0}; break;
    case D3DFMT_R5G6B5: m = {16, 0xF800, 0x7E0, 0x1F, 0}; break;
    case D3DFMT_A1R5G5B5: m = {16, 0x7C00, 0x3E0, 0x1F, 0x8000}; break;
    case D3DFMT_A4R4G4B4: m = {16, 0xF00, 0xF0, 0xF, 0xF000}; break;
    // Any format not listed is written as a four-character code: flag 0x4 at 80 and the enum value
    // itself as the code at 84.
    default: // DXT: by four-character code
        Put32(b, 80, 0x4);
        Put32(b, 84, std::uint32_t(format));
        break;
    }
    // bits stays zero only on the four-character-code path; the mask formats get the RGB flag
    // 0x40, plus 0x1 when they have an alpha mask.
    if (m.bits) {
        Put32(b, 80, 0x40 | (m.a ? 0x1 : 0));
        Put32(b, 88, m.bits);
        Put32(b, 92, m.r);
        Put32(b, 96, m.g);
        Put32(b, 100, m.b);
        Put32(b, 104, m.a);
    }
    Put32(b, 108, 0x1000);
    // Levels are appended as given, with nothing checking their sizes against the format or the
    // dimensions.
    for (const Bytes& level : levels)
        b.insert(b.end(), level.begin(), level.end());
    return b;
}
