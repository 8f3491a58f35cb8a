#pragma once
// The glyph textures of the text widgets: shared through textureMap (found
// there, or loaded from textureArchive or the loose file and entered under
// their name) and flagged transparent. Widgets point at them, never own them.

#include "state/Profiles.h"

class CGTexture;

// The digits "0.DDS" .. "9.DDS".
class CGDigitGlyphs {
public:
    void Load();
    void Forget();
    // Null for anything but 0..9.
    const CGTexture* Digit(int digit) const;
    // Null for anything but '0'..'9'.
    const CGTexture* Character(char c) const;

private:
    CGTexture* digits[10] = {};
};

// The name letters: code 0 the blank "_.DDS", 1..26 "A.DDS" .. "Z.DDS".
class CGLetterGlyphs {
public:
    static constexpr int kCodes = kNameCodeCount;
    void Load();
    void Forget();
    // Null for codes outside 0..26.
    const CGTexture* Letter(int code) const;

private:
    CGTexture* letters[kCodes] = {};
};
