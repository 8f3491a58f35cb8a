#pragma once
// Fixtures for the graphics tests: a device on the recording backend, and
// a device on the GL backend drawing into a small off-screen window.
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "platform/graphics/recording/GraphicsRecorder.h"

#include <gtest/gtest.h>

#include <vector>

// The presentation parameters the game fills in.
D3DPRESENT_PARAMETERS GameParameters(HWND window, UINT width, UINT height, bool windowed);

// Releases a graphics object at the end of a scope.
template <class T>
struct Held {
    T* object = nullptr;
    ~Held()
    {
        if (object)
            object->Release();
    }
    T* operator->() const { return object; }
    T** operator&() { return &object; }
    operator T*() const { return object; }
};

class RecordingDeviceTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    GraphicsRecorder& Recorder() { return GetGraphicsRecorder(); }

    IDirect3D8* d3d = nullptr;
    IDirect3DDevice8* device = nullptr;
};

class GlDeviceTest : public testing::Test {
protected:
    static constexpr UINT width = 64;
    static constexpr UINT height = 64;
    void SetUp() override;
    void TearDown() override;
    // Makes the window and the device; fullScreen shows the back buffer
    // scaled on a desktop-sized window.
    void Open(bool fullScreen);
    std::vector<DWORD> Frame();
    DWORD Pixel(const std::vector<DWORD>& frame, UINT x, UINT y) const { return frame[y * width + x]; }

    HWND window = nullptr;
    IDirect3D8* d3d = nullptr;
    IDirect3DDevice8* device = nullptr;
};

// Channel n of an ARGB colour (0 blue, 1 green, 2 red, 3 alpha).
inline int Channel(DWORD colour, int n) { return int((colour >> (8 * n)) & 0xFF); }
// Each of red, green and blue within `tolerance` of the expected value.
::testing::AssertionResult ColourNear(DWORD actual, DWORD expected, int tolerance);

// Compares a frame with tests/graphics/golden/<name>.png, allowing each
// channel `tolerance`; FLOEBOUND_UPDATE_GOLDEN=1 rewrites the file instead.
::testing::AssertionResult MatchesGolden(const std::vector<DWORD>& argb, UINT width, UINT height, const char* name,
                                         int tolerance = 6);
