/*
 * Builds test picture data. MakeBmp writes an uncompressed 24-bit BMP whose header fields and
 * padded pixel rows follow from the width and height. Deflate wraps zlib's compress to produce a
 * zlib stream of any bytes. AppendWord writes the two 16-bit header fields low byte first.
 */
#include "Pictures.h"

#include "platform/LittleEndian.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>

namespace {

void AppendWord(std::string& out, std::uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

} // namespace

std::string MakeBmp(int width, int height)
{
    // Each row is padded up to a multiple of four bytes: width 5 gives 15 pixel bytes, rounded up
    // to 16.
    const int rowSize = (width * 3 + 3) / 4 * 4;
    const auto imageSize = static_cast<std::uint32_t>(rowSize * height);
    std::string bmp = "BM";
    // 54 is the 14-byte file header plus the 40-byte info header, so the pixel data starts at
    // offset 54.
    AppendLittleEndian(bmp, 54 + imageSize);
    AppendLittleEndian(bmp, std::uint32_t{0});
    AppendLittleEndian(bmp, std::uint32_t{54});
    AppendLittleEndian(bmp, std::uint32_t{40});
    AppendLittleEndian(bmp, width);
    AppendLittleEndian(bmp, height);
    AppendWord(bmp, 1);
    AppendWord(bmp, 24);
    AppendLittleEndian(bmp, std::uint32_t{0});
    AppendLittleEndian(bmp, imageSize);
    AppendLittleEndian(bmp, 2835);
    AppendLittleEndian(bmp, 2835);
    AppendLittleEndian(bmp, std::uint32_t{0});
    AppendLittleEndian(bmp, std::uint32_t{0});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < rowSize; ++x)
            bmp.push_back(static_cast<char>(x < width * 3 ? (x * 37 + y * 11) & 0xFF : 0));
    }
    return bmp;
}

std::string Deflate(const std::string& bytes)
{
    // compressBound gives the largest output compress can need; size is then shrunk to the number
    // of bytes actually written.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 static_cast<uLong>(bytes.size())) != Z_OK)
        throw std::runtime_error("compress failed");
    out.resize(size);
    return out;
}
