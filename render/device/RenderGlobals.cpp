/*
 * Defines the renderer's globals with their start values, and a reset that restores most of them.
 * The start values written here and the ones in ResetRenderGlobals must be kept the same by hand.
 */
#include "render/device/RenderGlobals.h"

IDirect3D8* d3d = nullptr;
IDirect3DDevice8* device = nullptr;
HWND mainWindow = nullptr;
std::vector<D3DDISPLAYMODE> displayModes;
std::int32_t currentModeIndex = 0;
std::int32_t fullScreen = 1;
std::int32_t screenWidth = 640;
std::int32_t screenHeight = 480;
D3DPRESENT_PARAMETERS presentParameters{};
std::uint32_t renderStatus = 0;
std::uint32_t renderErrorCode = 0;
std::string renderErrorWhat;

std::uint64_t lastFrameTick = 0;
std::int64_t frameTime = 0;
std::uint64_t frameNumber = 0;
std::int32_t framesPerSecond = 0;
std::uint64_t frameWindowStart = 0;
std::int32_t frameWindowCount = 0;

D3DCOLOR clearColor = 0;
D3DXVECTOR3 cameraEye(0.0f, 0.0f, -500.0f);
D3DXVECTOR3 cameraTarget;
D3DXMATRIX viewMatrix;
D3DXMATRIX projectionMatrix;

float fogStart = 10000.0f;
float fogEnd = 20000.0f;
D3DCOLOR fogColor = 0xFFFFFFFF;

// Holds 511 characters and a terminator.
char startDirectory[512] = {};

std::int32_t mouseX = 0;
std::int32_t mouseY = 0;
std::int32_t mouseMoved = 0;
std::int32_t appPaused = 0;

// Leaves d3d, device, mainWindow, viewMatrix and projectionMatrix as they are, so a live device
// and window survive the reset. startDirectory is emptied by clearing its first byte only.
void ResetRenderGlobals()
{
    displayModes.clear();
    currentModeIndex = 0;
    fullScreen = 1;
    screenWidth = 640;
    screenHeight = 480;
    presentParameters = D3DPRESENT_PARAMETERS{};
    renderStatus = 0;
    renderErrorCode = 0;
    renderErrorWhat.clear();
    lastFrameTick = 0;
    frameTime = 0;
    frameNumber = 0;
    framesPerSecond = 0;
    frameWindowStart = 0;
    frameWindowCount = 0;
    clearColor = 0;
    cameraEye = D3DXVECTOR3(0.0f, 0.0f, -500.0f);
    cameraTarget = D3DXVECTOR3();
    fogStart = 10000.0f;
    fogEnd = 20000.0f;
    fogColor = 0xFFFFFFFF;
    startDirectory[0] = '\0';
    mouseX = 0;
    mouseY = 0;
    mouseMoved = 0;
    appPaused = 0;
}
