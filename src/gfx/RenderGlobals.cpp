#include "gfx/RenderGlobals.h"

IDirect3D8* d3d = nullptr;
IDirect3DDevice8* device = nullptr;
HWND mainWindow = nullptr;
D3DXMATRIX viewMatrix;
D3DXMATRIX projectionMatrix;

RenderDisplay renderDisplay;
FrameClock frameClock;
RenderView renderView;
WindowInput windowInput;

std::vector<D3DDISPLAYMODE>& displayModes = renderDisplay.displayModes;
std::int32_t& currentModeIndex = renderDisplay.currentModeIndex;
std::int32_t& fullScreen = renderDisplay.fullScreen;
std::int32_t& screenWidth = renderDisplay.screenWidth;
std::int32_t& screenHeight = renderDisplay.screenHeight;
D3DPRESENT_PARAMETERS& presentParameters = renderDisplay.presentParameters;
std::uint32_t& renderStatus = renderDisplay.renderStatus;
std::uint32_t& renderErrorCode = renderDisplay.renderErrorCode;
std::string& renderErrorWhat = renderDisplay.renderErrorWhat;
char (&startDirectory)[512] = renderDisplay.startDirectory;
std::uint64_t& lastFrameTick = frameClock.lastFrameTick;
std::int64_t& frameTime = frameClock.frameTime;
std::uint64_t& frameNumber = frameClock.frameNumber;
std::int32_t& framesPerSecond = frameClock.framesPerSecond;
std::uint64_t& frameWindowStart = frameClock.frameWindowStart;
std::int32_t& frameWindowCount = frameClock.frameWindowCount;
D3DCOLOR& clearColor = renderView.clearColor;
D3DXVECTOR3& cameraEye = renderView.cameraEye;
D3DXVECTOR3& cameraTarget = renderView.cameraTarget;
float& fogStart = renderView.fogStart;
float& fogEnd = renderView.fogEnd;
D3DCOLOR& fogColor = renderView.fogColor;
std::int32_t& mouseX = windowInput.mouseX;
std::int32_t& mouseY = windowInput.mouseY;
std::int32_t& mouseMoved = windowInput.mouseMoved;
std::int32_t& appPaused = windowInput.appPaused;

void ResetRenderGlobals()
{
    renderDisplay = RenderDisplay{};
    frameClock = FrameClock{};
    renderView = RenderView{};
    windowInput = WindowInput{};
}
