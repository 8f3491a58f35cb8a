#pragma once
// Fixture for the screen tests: the recording device at a chosen screen
// size, the game state and the screens at their start values, textures
// entered into textureMap under the names the screens ask for, the
// interface sounds recorded instead of played, and the mouse moved by hand.
#include "PictureTestSupport.h"

#include <string>
#include <vector>

class ScreenTest : public PictureTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the screen size the layouts read.
    void UseScreen(int width, int height);
    // A texture under `name` in textureMap, opaque (alpha 15) everywhere.
    CGTexture* AddOpaqueTexture(const std::string& name, int width = 16, int height = 16);
    // Every texture the screens and widgets ask for, opaque.
    void AddScreenTextures();

    // The mouse moved to (x, y) this frame.
    void MoveMouse(int x, int y);
    // The button pressed at (x, y) without a move message.
    void PointAt(int x, int y);
    // A new frame: the move flag cleared as the present does.
    void NextFrame();

    // The interface sounds played since the last call.
    std::vector<std::string> TakeSounds();
    // The name the drawn texture has in textureMap, or "?".
    std::string TextureNameOf(const RecordedDraw& draw) const;
    // The names of the textures drawn since the last call, in order.
    std::vector<std::string> DrawnTextureNames();
};

// The centre of a picture's rectangle.
struct Point {
    int x, y;
};
template <class Picture>
Point CentreOf(const Picture& p)
{
    return {(p.left + p.right) / 2, (p.top + p.bottom) / 2};
}
