#pragma once
// Small boards in play drawn on the OpenGL path into a 320 x 240 window, with
// flat one-colour floes and hero and the water of the test boards: frames
// run as the main loop runs them, the picture read back before the scene
// ends, and the pixel where a world point lands.
#include "PlayBoard.h"

#include "platform/Clock.h"
#include "platform/WinTypes.h"
#include "platform/graphics/Graphics.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CMesh;

// A clock that stands still, even when slept on: a display-mode change
// pauses twice, which would move the world on between two pictures that
// are to be compared.
class StillClock final : public IClock {
public:
    explicit StillClock(DWORD now) : now_(now) {}
    DWORD Milliseconds() override { return now_; }
    void Sleep(DWORD) override {}

private:
    DWORD now_;
};

class PlayPictureTest : public PlayBoardTest {
protected:
    static constexpr int kPictureWidth = 320;
    static constexpr int kPictureHeight = 240;

    void SetUp() override;
    void TearDown() override;

    // One whole frame of `milliseconds` as the main loop runs it (the camera
    // eases only in frames of 42 ms or more); the picture is read before the
    // scene ends when `picture` is given.
    void PlayFrame(std::vector<std::uint32_t>* picture = nullptr, DWORD milliseconds = 50);

    // The pixel where a world point lands with the camera of the last frame;
    // 0 outside the picture.
    static std::uint32_t PixelAt(const std::vector<std::uint32_t>& picture, const D3DXVECTOR3& world);

    static int Red(std::uint32_t pixel) { return static_cast<int>(pixel >> 16 & 0xFF); }
    static int Green(std::uint32_t pixel) { return static_cast<int>(pixel >> 8 & 0xFF); }
    static int Blue(std::uint32_t pixel) { return static_cast<int>(pixel & 0xFF); }

    static std::string Golden(const std::string& name);

    HWND window = nullptr;

private:
    // The fixture's object `definition` drawn with this mesh and a texture
    // of one colour (0xRRGGBB).
    void Shape(const char* definition, const char* file, std::unique_ptr<CMesh> mesh, const char* textureName,
               std::uint32_t colour);

    IDirect3DDevice8* recorded = nullptr;
};
