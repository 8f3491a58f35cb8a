#pragma once
// Icons shared by the HUD, the power-up panels and the minimap: the fish of
// the five kinds and the bonus symbols.
#include "tools/databuilder/art/Widgets.h"

struct FishColours {
    Colour back, belly, fin, stripe;
};

// The five fish kinds of the boards, "Fish1" .. "Fish5".
const FishColours& FishKind(int number);

// A fish `length` long centred at (cx, cy), head towards `angle` radians
// (0 = right, positive turns counter-clockwise, so pi/4 points up-right).
void DrawFish(Image& image, float cx, float cy, float length, float angle, const FishColours& colours);

enum class BonusSymbol { Speed, Helmet, Freeze, DoubleFish, TimeStop, ExtraLife };

// The symbol centred in the square `box`.
void DrawBonusSymbol(Image& image, BonusSymbol symbol, Rect box);
