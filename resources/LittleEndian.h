/*
 * Reads and writes 32-bit values byte by byte in little-endian order, so floats and ints come out
 * the same on any host.
 */
#pragma once
// 32-bit little-endian fields of the game's binary files, independent of the
// byte order of the machine.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>

template <typename T>
    requires(sizeof(T) == 4 && std::is_trivially_copyable_v<T>)
bool ReadLittleEndian(FILE* file, T& value)
{
    unsigned char bytes[4];
    // On a short read the function returns false and leaves `value` unchanged.
    if (std::fread(bytes, 1, 4, file) != 4)
        return false;
    // Byte 0 is the lowest byte. For example, the bytes 01 02 03 04 give 0x04030201 on any
    // machine.
    const std::uint32_t word = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
                               std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
    // bit_cast keeps the exact bits, so a float written by AppendLittleEndian reads back
    // identical.
    value = std::bit_cast<T>(word);
    return true;
}

template <typename T>
    requires(sizeof(T) == 4 && std::is_trivially_copyable_v<T>)
void AppendLittleEndian(std::string& out, T value)
{
    const auto word = std::bit_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((word >> shift) & 0xFF));
}
