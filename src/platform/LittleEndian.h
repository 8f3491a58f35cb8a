#pragma once
// Little-endian fields of the game's binary files, independent of the byte
// order of the machine: the one place that puts bytes together into 16- and
// 32-bit values and takes them apart again.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>

template <typename T>
concept LittleEndianField = (sizeof(T) == 2 || sizeof(T) == 4) && std::is_trivially_copyable_v<T>;

// The value whose bytes start at `bytes`, least significant first.
template <LittleEndianField T>
T FromLittleEndian(const unsigned char* bytes)
{
    using Word = std::conditional_t<sizeof(T) == 2, std::uint16_t, std::uint32_t>;
    Word word = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        word = static_cast<Word>(word | Word{bytes[i]} << (8 * i));
    return std::bit_cast<T>(word);
}

// Reads one field; false on a short read, leaving `value` as it was.
template <LittleEndianField T>
bool ReadLittleEndian(FILE* file, T& value)
{
    unsigned char bytes[sizeof(T)];
    if (std::fread(bytes, 1, sizeof(T), file) != sizeof(T))
        return false;
    value = FromLittleEndian<T>(bytes);
    return true;
}

template <LittleEndianField T>
void AppendLittleEndian(std::string& out, T value)
{
    using Word = std::conditional_t<sizeof(T) == 2, std::uint16_t, std::uint32_t>;
    const auto word = std::bit_cast<Word>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<char>((word >> (8 * i)) & 0xFF));
}
