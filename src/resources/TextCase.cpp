/*
 * Case folding limited to ASCII a..z; every other byte, including non-ASCII ones, passes through
 * unchanged.
 */
#include "resources/TextCase.h"

#include <algorithm>

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

std::string ToUpperCase(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), UpperAscii);
    return upper;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    // The four-iterator std::equal returns false for different lengths, so "AB" and "ab " differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return UpperAscii(x) == UpperAscii(y); });
}
