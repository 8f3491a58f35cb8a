#pragma once
// CGCursor: the mouse cursor sprite drawn over the menus; its top-left
// corner is the hot spot.
#include "render/pictures/BackPicture.h"
#include "ui/ScreenParts.h"
#include "ui/ScreenTexture.h"

#include <cstdint>

class CGCursor final : public CGPartGroup {
public:
    // A square of `size` at the top-left corner of the screen.
    void Layout(std::int32_t size);
    // Follows the mouse on frames it moved; drawn while cursorVisible.
    void Draw();
    void ListParts(CGScreenParts& parts) override { parts.Add(picture).Add(texture); }

    CGBackPicture picture;
    CGScreenTexture texture; // "MOUSECURSOR.DDS"
};
