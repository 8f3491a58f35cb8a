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

extern IDirect3D8* d3d;
extern IDirect3DDevice8* device;
extern HWND mainWindow;
extern std::vector<D3DDISPLAYMODE> displayModes;
extern std::int32_t currentModeIndex;
extern std::int32_t fullScreen;
extern std::int32_t screenWidth;
extern std::int32_t screenHeight;
extern D3DPRESENT_PARAMETERS presentParameters;
extern std::uint32_t renderStatus;
extern std::uint32_t renderErrorCode;
// What the fatal graphics error was doing, for its message; empty if unknown.
extern std::string renderErrorWhat;

// Frame clock: the millisecond time of the last frame begin, the time
// between the last two, and frame counts.
extern std::uint64_t lastFrameTick;
extern std::int64_t frameTime;
extern std::uint64_t frameNumber;
extern std::int32_t framesPerSecond;
// The measuring window behind framesPerSecond: its start and frames so far.
extern std::uint64_t frameWindowStart;
extern std::int32_t frameWindowCount;

extern D3DCOLOR clearColor;
extern D3DXVECTOR3 cameraEye;
extern D3DXVECTOR3 cameraTarget;
extern D3DXMATRIX viewMatrix;
extern D3DXMATRIX projectionMatrix;

extern float fogStart;
extern float fogEnd;
extern D3DCOLOR fogColor;

// The working folder when the device was made; loaders build paths from it.
extern char startDirectory[512];

// The window's last mouse position in back-buffer pixels; `mouseMoved` is
// set by every move and cleared at each present. `appPaused` while inactive.
extern std::int32_t mouseX;
extern std::int32_t mouseY;
extern std::int32_t mouseMoved;
extern std::int32_t appPaused;

// Everything above back to its start values (tests).
void ResetRenderGlobals();
