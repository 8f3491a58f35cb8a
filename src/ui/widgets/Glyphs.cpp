/*
 * Fills the digit and letter glyph tables with shared transparent textures named after each
 * character, and hands them out by index, null outside a table. Forget only drops the pointers,
 * since the textures are shared ones from textureMap.
 */
#include "ui/widgets/Glyphs.h"
#include "ui/ScreenTexture.h"

#include <string>

void CGDigitGlyphs::Load()
{
    for (int digit = 0; digit < 10; ++digit)
        digits[digit] = GetTransparentTexture(std::to_string(digit) + ".DDS");
}

void CGDigitGlyphs::Forget()
{
    for (CGTexture*& digit : digits)
        digit = nullptr;
}

const CGTexture* CGDigitGlyphs::Digit(int digit) const { return digit >= 0 && digit <= 9 ? digits[digit] : nullptr; }

// A character that is not a digit gives an index outside 0..9, so null.
const CGTexture* CGDigitGlyphs::Character(char c) const { return Digit(c - '0'); }

void CGLetterGlyphs::Load()
{
    letters[0] = GetTransparentTexture("_.DDS");
    // Code n loads the letter n-1 places past 'A', so code 1 gives "A.DDS".
    for (int code = 1; code < kCodes; ++code)
        letters[code] = GetTransparentTexture(std::string(1, static_cast<char>('A' + code - 1)) + ".DDS");
}

void CGLetterGlyphs::Forget()
{
    for (CGTexture*& letter : letters)
        letter = nullptr;
}

const CGTexture* CGLetterGlyphs::Letter(int code) const { return code >= 0 && code < kCodes ? letters[code] : nullptr; }
