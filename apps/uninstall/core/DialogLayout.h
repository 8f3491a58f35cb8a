#pragma once
// The dialog's layout in dialog units and their conversion to pixels: a
// horizontal unit is a quarter of the dialog font's average character width,
// a vertical unit an eighth of its height.

struct DialogRect {
    int x;
    int y;
    int width;
    int height;
};

constexpr DialogRect dialogRect{0, 0, 267, 117};
constexpr DialogRect uninstallButtonRect{210, 96, 50, 14};
constexpr DialogRect cancelButtonRect{153, 96, 50, 14};
constexpr DialogRect promptRect{130, 33, 118, 30};
constexpr DialogRect pictureRect{7, 7, 111, 103};

// The dialog font: "Arial" 8 point, measured in pixels at 96 dots per inch.
constexpr const char* dialogFontFamily = "Arial";
constexpr int dialogFontPixels = 11;
// Measured to find the average character width.
constexpr const char* dialogFontAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

struct DialogBaseUnits {
    int x; // average character width in pixels
    int y; // character height in pixels
};

// Base units from the pixel width of dialogFontAlphabet and the font's
// height: the average width of the 52 letters, rounded to the nearest pixel.
DialogBaseUnits BaseUnitsFromFont(int alphabetWidth, int fontHeight);

// a * b / c rounded to the nearest integer, halves away from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);

DialogRect DialogUnitsToPixels(const DialogRect& rect, DialogBaseUnits units);
