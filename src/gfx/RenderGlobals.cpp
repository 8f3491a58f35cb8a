/*
 * Defines the renderer's shared globals. ResetRenderGlobals rebuilds the four state structs from
 * their default member initializers.
 */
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

// Bound to the member itself, so it still names the same buffer after renderDisplay is reassigned
// by a reset.
char (&startDirectory)[512] = renderDisplay.startDirectory;

void ResetRenderGlobals()
{
    renderDisplay = RenderDisplay{};
    frameClock = FrameClock{};
    renderView = RenderView{};
    windowInput = WindowInput{};
}
