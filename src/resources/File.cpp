/*
 * Copying and stream reading for CGFile: Copy gives a record that owns its own bytes, and Read and
 * Seek move position over the loaded data.
 */
#include "resources/File.h"

#include <algorithm>
#include <cstring>

std::unique_ptr<CGFile> CGFile::Copy() const
{
    auto copy = std::make_unique<CGFile>();
    // position is not copied, so the copy starts reading at 0.
    copy->offset = offset;
    copy->size = size;
    copy->name = name;
    // An unloaded entry, or one of size 0, gives a copy with null data.
    if (data && size > 0) {
        copy->data = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(size));
        std::memcpy(copy->data.get(), data.get(), static_cast<std::size_t>(size));
    }
    return copy;
}

std::int32_t CGFile::Read(void* destination, std::int32_t length)
{
    // The 64-bit sum keeps position + length from overflowing; with position 90, size 100 and
    // length 20 the call returns 0 and position stays 90.
    if (!data || length < 0 || std::int64_t{position} + length > size)
        return 0;
    std::memcpy(destination, data.get() + position, static_cast<std::size_t>(length));
    position += length;
    return length;
}

void CGFile::Seek(std::int32_t newPosition)
{
    // A negative size counts as 0 for the upper bound.
    position = std::clamp(newPosition, std::int32_t{0}, std::max(size, std::int32_t{0}));
}
