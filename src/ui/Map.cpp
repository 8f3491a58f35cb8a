/*
 * Builds the HUD minimap. Layout scales a frame and two 12 by 12 grids of dot pictures to the
 * screen width: one grid of hero dots and one of item dots, each cut from a corner of MAP.DDS.
 * Draw picks dots through DotIndex and draws the frame, then the item dots, then the hero's dot on
 * top.
 */
#include "ui/Map.h"
#include "gfx/RenderGlobals.h"
#include "resources/Archives.h"

void CGMap::Layout(std::int32_t x0, std::int32_t y0)
{
    const std::int32_t w = renderDisplay.screenWidth;
    // At a width of 1280 the frame is 220 pixels square, the grid starts 33 pixels in, and dots 9
    // pixels wide sit 12 apart.
    const std::int32_t c = 220 * w / 1280;
    framePicture.Create(x0, y0, 0.0f, 0.0f, x0 + c, y0 + c, 0.859375f, 0.859375f, 0xFFFFFFFF, 1.0f);
    const std::int32_t x1 = x0 + 33 * w / 1280;
    const std::int32_t y1 = y0 + 33 * w / 1280;
    const std::int32_t d = 12 * w / 1280;
    const std::int32_t s = 9 * w / 1280;
    for (int i = 0; i < kBoardSize; ++i) {
        for (int j = 0; j < kBoardSize; ++j) {
            const std::int32_t left = x1 + i * d;
            const std::int32_t top = y1 + j * d;
            const int index = i * kBoardSize + j;
            heroDots[index].Create(left, top, 0.0f, 0.95f, left + s, top + s, 0.05f, 1.0f, 0xFFFFFFFF, 1.0f);
            itemDots[index].Create(left, top, 0.95f, 0.95f, left + s, top + s, 1.0f, 1.0f, 0xFFFFFFFF, 1.0f);
        }
    }
    mapTexture.LoadOwned(textureArchive, "MAP.DDS");
    mapTexture.SetTransparent();
}

int CGMap::DotIndex(const MapCell& cell)
{
    // Rows are flipped, so the cell at column 2, row 0 gets screen row 11 and index 35.
    const int screenRow = kBoardSize - 1 - cell.row;
    if (cell.column < 0 || cell.column >= kBoardSize || screenRow < 0 || screenRow >= kBoardSize)
        return -1;
    return cell.column * kBoardSize + screenRow;
}

void CGMap::Draw(std::span<const MapCell> fishCells, const MapCell* heroCell)
{
    if (!mapTexture.Get())
        return;
    framePicture.Draw(mapTexture);
    for (const MapCell& cell : fishCells) {
        const int index = DotIndex(cell);
        if (index >= 0)
            itemDots[index].Draw(mapTexture);
    }
    if (heroCell) {
        const int index = DotIndex(*heroCell);
        if (index >= 0)
            heroDots[index].Draw(mapTexture);
    }
}

void CGMap::ListParts(CGScreenParts& parts) { parts.Add(framePicture).Add(heroDots).Add(itemDots).Add(mapTexture); }
