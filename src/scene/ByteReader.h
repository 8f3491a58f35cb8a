#pragma once
// Little-endian fields read from bytes in memory. The first read that would
// run past the end fails, and so does every read after it, so that a
// truncated file leaves every later count at zero.
#include "platform/LittleEndian.h"

#include <cstddef>
#include <cstdint>

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    template <LittleEndianField T>
    bool Read(T& value)
    {
        const std::uint8_t* bytes;
        if (!Take(sizeof(T), bytes))
            return false;
        value = FromLittleEndian<T>(bytes);
        return true;
    }
    bool ReadU16(std::uint16_t& value) { return Read(value); }
    bool ReadU32(std::uint32_t& value) { return Read(value); }
    bool ReadI32(std::int32_t& value) { return Read(value); }
    bool ReadFloat(float& value) { return Read(value); }
    bool ReadBytes(void* destination, std::size_t length);

    // A count of records of `recordSize` bytes each: negative counts and
    // counts whose records cannot fit in the bytes left fail the reader and
    // give 0, so nothing is ever allocated for data the file does not hold.
    std::int32_t ReadCount(std::size_t recordSize);

    // Marks the data as bad: every later read fails.
    void Fail() { failed_ = true; }

    std::size_t Remaining() const { return failed_ ? 0 : size_ - position_; }
    bool Failed() const { return failed_; }

private:
    bool Take(std::size_t length, const std::uint8_t*& bytes);

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
    bool failed_ = false;
};
