#pragma once
// The game's window and render device as the game makes them, on the
// recording graphics backend with the given clock and display modes, after
// resetting the shell's globals: RunFrame then runs as in the game.
#include "app/AppReset.h"
#include "app/Application.h"
#include "app/GameFlow.h"
#include "platform/Clock.h"
#include "platform/PlatformState.h"
#include "platform/Window.h"
#include "platform/WindowSystem.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"

#include <vector>

// Null when the device cannot be made.
inline HWND OpenRecordingGame(std::vector<D3DDISPLAYMODE>& modes, IClock& clock)
{
    ResetPlatformState();
    ResetRenderGlobals();
    ResetAppState();
    InstallGameFlow();
    SetWindowSystem(&NullWindowSystem());
    SetGraphicsBackend(GraphicsBackend::Recording);
    SetAdapterModes(&modes, &modes[0]);
    SetClock(&clock);
    RegisterClass(WindowClass{"Floebound", WindowProc});
    HWND window = CreateWindow("Floebound", "Floebound", true, 640, 480);
    EnumerateDisplayModes();
    return CreateRenderDevice(window, 0) ? window : nullptr;
}
