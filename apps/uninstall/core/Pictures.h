#pragma once
// The dialog's picture and the window icon, drawn by the program itself so
// that the uninstaller is one self-contained file.
#include <cstdint>
#include <vector>

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // rows top to bottom, 4 bytes a pixel, not premultiplied
};

constexpr int pictureSize = 200;

// Ice floes on a dark sea with a small hero, pictureSize square.
Picture DrawDialogPicture();

// A floe on a round blue ground with a red removal badge, `size` square
// (32 and 16 are used); transparent around the circle.
Picture DrawIcon(int size);
