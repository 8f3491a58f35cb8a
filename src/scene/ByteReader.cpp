/*
 * Bounds-checked reading for ByteReader. Take is the only step that advances the position, and any
 * refusal sets the flag that fails every later read.
 */
#include "scene/ByteReader.h"

#include <cstring>

bool ByteReader::Take(std::size_t length, const std::uint8_t*& bytes)
{
    // Comparing against the bytes left avoids overflowing position plus length.
    if (failed_ || length > size_ - position_) {
        failed_ = true;
        return false;
    }
    bytes = data_ + position_;
    position_ += length;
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
    // Division avoids multiplying the count: 100 bytes left with 36-byte records allows at most 2.
    if (count < 0 || static_cast<std::size_t>(count) > Remaining() / recordSize) {
        failed_ = true;
        return 0;
    }
    return count;
}
