#pragma once
// CGMap: the minimap of the board in the HUD. Board row 0 is at the bottom,
// row 11 at the top, column 0 at the left.
#include "render/pictures/BackPicture.h"
#include "ui/ScreenParts.h"
#include "ui/ScreenTexture.h"

#include <cstdint>
#include <span>

// A board cell: column and row 0..11.
struct MapCell {
    int column;
    int row;
};

class CGMap : public CGPartGroup {
public:
    static constexpr int kBoardSize = 12;
    static constexpr int kCells = kBoardSize * kBoardSize;

    void Layout(std::int32_t x0, std::int32_t y0);
    // The frame, a dot for each fish and marlin cell, and the hero's dot;
    // cells outside the board are not shown. Nothing without "MAP.DDS".
    void Draw(std::span<const MapCell> fishCells, const MapCell* heroCell);
    void ListParts(CGScreenParts& parts) override;

    // The dot index of a board cell (column·12 + screen row), -1 outside the board.
    static int DotIndex(const MapCell& cell);

    CGBackPicture framePicture;
    CGBackPicture heroDots[kCells];
    CGBackPicture itemDots[kCells];
    CGScreenTexture mapTexture; // "MAP.DDS"
};
