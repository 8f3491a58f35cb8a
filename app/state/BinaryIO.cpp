/*
 * Reads and appends 32-bit integers byte by byte in little-endian order, so the file layout does
 * not depend on the host's byte order.
 */
#include "app/state/BinaryIO.h"

bool ReadInt32(FILE* file, std::int32_t& value)
{
    unsigned char bytes[4];
    if (std::fread(bytes, 1, 4, file) != 4)
        return false;
    // For example, bytes 01 00 00 00 give 1, and FF FF FF FF give -1 through the
    // unsigned-to-signed cast.
    value = static_cast<std::int32_t>(std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
                                      std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24);
    return true;
}

void AppendInt32(std::string& bytes, std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    bytes.push_back(static_cast<char>(v & 0xFF));
    bytes.push_back(static_cast<char>((v >> 8) & 0xFF));
    bytes.push_back(static_cast<char>((v >> 16) & 0xFF));
    bytes.push_back(static_cast<char>((v >> 24) & 0xFF));
}
