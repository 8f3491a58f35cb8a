/*
 * A bounds-checked cursor over a byte block that reads little-endian integers and floats. Every
 * read goes through Take, and after the first failure all reads fail.
 */
#include "scene/ByteReader.h"

#include <bit>
#include <cstring>

bool ByteReader::Take(std::size_t length, const std::uint8_t*& bytes)
{
    // Writing the check as length > size_ - position_ cannot overflow. For example, with size_ 10,
    // position_ 8 and length 4, 4 > 2 fails. Once `failed_` is set it stays set.
    if (failed_ || length > size_ - position_) {
        failed_ = true;
        return false;
    }
    bytes = data_ + position_;
    position_ += length;
    return true;
}

bool ByteReader::ReadU16(std::uint16_t& value)
{
    const std::uint8_t* bytes;
    if (!Take(2, bytes))
        return false;
    value = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
    return true;
}

bool ByteReader::ReadU32(std::uint32_t& value)
{
    const std::uint8_t* bytes;
    if (!Take(4, bytes))
        return false;
    value = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
            std::uint32_t{bytes[3]} << 24;
    return true;
}

bool ByteReader::ReadI32(std::int32_t& value)
{
    std::uint32_t word;
    if (!ReadU32(word))
        return false;
    value = std::bit_cast<std::int32_t>(word);
    return true;
}

bool ByteReader::ReadFloat(float& value)
{
    std::uint32_t word;
    if (!ReadU32(word))
        return false;
    value = std::bit_cast<float>(word);
    return true;
}

bool ByteReader::ReadBytes(void* destination, std::size_t length)
{
    const std::uint8_t* bytes;
    if (!Take(length, bytes))
        return false;
    std::memcpy(destination, bytes, length);
    return true;
}

std::int32_t ByteReader::ReadCount(std::size_t recordSize)
{
    std::int32_t count = 0;
    if (!ReadI32(count))
        return 0;
    // Counts below zero fail, and so do counts whose records could not fit in the bytes left. With
    // 100 bytes left and recordSize 12, at most 8 records are accepted. recordSize must not be
    // zero. A return of 0 means either an empty list or a failure; `failed_` tells which.
    if (count < 0 || static_cast<std::size_t>(count) > Remaining() / recordSize) {
        failed_ = true;
        return 0;
    }
    return count;
}
