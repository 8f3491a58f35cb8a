#pragma once
// The renderer's global state: device, display modes, back-buffer size,
// status bits, frame clock, camera and fog. All of it belongs to the main
// thread.
#include "platform/WinTypes.h"
#include "platform/graphics/Graphics.h"

#include <cstdint>
#include <string>
#include <vector>

// renderStatus bits.
constexpr std::uint32_t RS_DEVICE_READY = 0x01;
constexpr std::uint32_t RS_DEVICE_LOST = 0x08;
constexpr std::uint32_t RS_MODE_CHANGE = 0x10;
constexpr std::uint32_t RS_FATAL = 0x80;

// The device and the window it draws into; made and destroyed by the
// device code, so resetting the globals leaves them alone.
extern IDirect3D8* d3d;
extern IDirect3DDevice8* device;
extern HWND mainWindow;
extern D3DXMATRIX viewMatrix;
extern D3DXMATRIX projectionMatrix;

// The display: the modes on offer and the chosen one, the back-buffer size,
// the status bits.
struct RenderDisplay {
    std::vector<D3DDISPLAYMODE> displayModes;
    std::int32_t currentModeIndex = 0;
    std::int32_t fullScreen = 1;
    std::int32_t screenWidth = 640;
    std::int32_t screenHeight = 480;
    D3DPRESENT_PARAMETERS presentParameters{};
    std::uint32_t renderStatus = 0;
    std::uint32_t renderErrorCode = 0;
    // What the fatal graphics error was doing, for its message; empty if unknown.
    std::string renderErrorWhat;
    // The working folder when the device was made; loaders build paths from it.
    char startDirectory[512] = {};
};

// Frame clock: the millisecond time of the last frame begin, the time
// between the last two, and frame counts.
struct FrameClock {
    std::uint64_t lastFrameTick = 0;
    std::int64_t frameTime = 0;
    std::uint64_t frameNumber = 0;
    std::int32_t framesPerSecond = 0;
    // The measuring window behind framesPerSecond: its start and frames so far.
    std::uint64_t frameWindowStart = 0;
    std::int32_t frameWindowCount = 0;
};

// What the frame is cleared to, where the camera stands, and the fog.
struct RenderView {
    D3DCOLOR clearColor = 0;
    D3DXVECTOR3 cameraEye{0.0f, 0.0f, -500.0f};
    D3DXVECTOR3 cameraTarget;
    float fogStart = 10000.0f;
    float fogEnd = 20000.0f;
    D3DCOLOR fogColor = 0xFFFFFFFF;
};

// The window's last mouse position in back-buffer pixels; `mouseMoved` is
// set by every move and cleared at each present. `appPaused` while inactive.
struct WindowInput {
    std::int32_t mouseX = 0;
    std::int32_t mouseY = 0;
    std::int32_t mouseMoved = 0;
    std::int32_t appPaused = 0;
};

extern RenderDisplay renderDisplay;
extern FrameClock frameClock;
extern RenderView renderView;
extern WindowInput windowInput;

// The fields under the names the rest of the game uses.
extern char (&startDirectory)[512];

// The display, frame clock, view and window input back to their start
// values (tests); the device and its matrices stay.
void ResetRenderGlobals();
