/*
 * Turns dialog-unit rectangles into pixels with rounded integer arithmetic.
 */
#include "uninstall/core/DialogLayout.h"

#include <cstdint>

DialogBaseUnits BaseUnitsFromFont(int alphabetWidth, int fontHeight)
{
    // Adding 1 before halving rounds: a 325-pixel alphabet gives 12, then 13 / 2 = 6, as 325 / 52
    // = 6.25 rounds to 6.
    return {(alphabetWidth / 26 + 1) / 2, fontHeight};
}

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    // The product is taken in 64 bits so it cannot overflow int.
    int64_t numerator = static_cast<int64_t>(a) * b;
    int64_t divisor = c;
    if (divisor < 0) {
        numerator = -numerator;
        divisor = -divisor;
    }
    // Example: -3 × 1 / 2 gives (3 + 1) / 2 = 2, then -2.
    const int64_t magnitude = ((numerator < 0 ? -numerator : numerator) + divisor / 2) / divisor;
    return static_cast<int>(numerator < 0 ? -magnitude : magnitude);
}

DialogRect DialogUnitsToPixels(const DialogRect& rect, DialogBaseUnits units)
{
    return {MulDiv(rect.x, units.x, 4), MulDiv(rect.y, units.y, 8), MulDiv(rect.width, units.x, 4),
            MulDiv(rect.height, units.y, 8)};
}
