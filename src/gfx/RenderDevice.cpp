/*
 * Creates, restores, remakes and destroys the Direct3D 8 device the renderer draws through.
 * CreateRenderDevice takes a listed full-screen mode or the desktop mode, tries device settings in
 * order, then sets default states, opens the render archives and hands the device to the texture
 * host. RestoreLostDevice resets a lost device once that is possible, and ChangeDisplayMode
 * releases the device and creates it again for a new mode; both reapply fog and forget the bound
 * vertex buffer. DestroyRenderDevice runs the shutdown hooks, newest first, before releasing the
 * device and Direct3D.
 */
#include "gfx/RenderDevice.h"
#include "platform/Clock.h"
#include "platform/Window.h"
#include "gfx/RenderGlobals.h"
#include "resources/Archives.h"
#include "resources/TextureHost.h"
#include "resources/TextureSet.h"

#include <algorithm>
#include <unistd.h>
#include <vector>

namespace {

// The stream-0 buffer last bound; set to null whenever the device is created, reset or destroyed,
// so the next model binds again.
IDirect3DVertexBuffer8* currentVertexBuffer = nullptr;
// Release functions registered by higher layers, kept without duplicates.
std::vector<void (*)()> shutdownHooks;

// The states every frame relies on, set at creation and after a reset.
void SetDefaultState()
{
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
    device->SetRenderState(D3DRS_LIGHTING, TRUE);
    device->SetRenderState(D3DRS_ZENABLE, D3DZB_USEW);
    device->SetRenderState(D3DRS_MULTISAMPLEANTIALIAS, TRUE);
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_LINEAR);
    device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_LINEAR);
    device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTEXF_LINEAR);
    device->SetTextureStageState(0, D3DTSS_MAXMIPLEVEL, 0);
}

// Windowed when fullScreen is 0, and then the refresh rate is 0; the back buffer size comes from
// screenWidth and screenHeight, not from the mode.
void FillPresentParameters(const D3DDISPLAYMODE& mode, D3DFORMAT depthFormat)
{
    renderDisplay.presentParameters = D3DPRESENT_PARAMETERS{};
    renderDisplay.presentParameters.BackBufferWidth = static_cast<UINT>(renderDisplay.screenWidth);
    renderDisplay.presentParameters.BackBufferHeight = static_cast<UINT>(renderDisplay.screenHeight);
    renderDisplay.presentParameters.BackBufferFormat = mode.Format;
    renderDisplay.presentParameters.BackBufferCount = 1;
    renderDisplay.presentParameters.MultiSampleType = D3DMULTISAMPLE_NONE;
    renderDisplay.presentParameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    renderDisplay.presentParameters.hDeviceWindow = mainWindow;
    renderDisplay.presentParameters.Windowed = renderDisplay.fullScreen == 0;
    renderDisplay.presentParameters.EnableAutoDepthStencil = TRUE;
    renderDisplay.presentParameters.AutoDepthStencilFormat = depthFormat;
    renderDisplay.presentParameters.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
    renderDisplay.presentParameters.FullScreen_RefreshRateInHz = renderDisplay.fullScreen ? mode.RefreshRate : 0;
    renderDisplay.presentParameters.FullScreen_PresentationInterval = D3DPRESENT_INTERVAL_DEFAULT;
}

// Hardware vertex processing before software, 24-bit depth before 16-bit.
bool CreateDeviceWithFallbacks(const D3DDISPLAYMODE& mode)
{
    struct Attempt {
        DWORD behaviour;
        D3DFORMAT depth;
    };
    // Tried in order until one succeeds; the present parameters are refilled for each try because
    // the depth format differs.
    static const Attempt attempts[] = {
        {D3DCREATE_HARDWARE_VERTEXPROCESSING, D3DFMT_D24S8},
        {D3DCREATE_HARDWARE_VERTEXPROCESSING, D3DFMT_D16},
        {D3DCREATE_SOFTWARE_VERTEXPROCESSING, D3DFMT_D24S8},
        {D3DCREATE_SOFTWARE_VERTEXPROCESSING, D3DFMT_D16},
    };
    for (const Attempt& attempt : attempts) {
        FillPresentParameters(mode, attempt.depth);
        if (SUCCEEDED(d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, mainWindow, attempt.behaviour,
                                        &renderDisplay.presentParameters, &device)))
            return true;
    }
    // After every try fails, device is left null.
    device = nullptr;
    return false;
}

} // namespace

bool CreateRenderDevice(HWND window, std::int32_t modeIndex)
{
    mainWindow = window;
    if (!d3d && !(d3d = Direct3DCreate8(D3D_SDK_VERSION)))
        return false;

    D3DDISPLAYMODE mode{};
    // Windowed play, or an index outside the list, falls back to the adapter's current desktop
    // mode.
    if (renderDisplay.fullScreen && modeIndex >= 0 &&
        modeIndex < static_cast<std::int32_t>(renderDisplay.displayModes.size()))
        mode = renderDisplay.displayModes[modeIndex];
    else if (FAILED(d3d->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode)))
        return false;
    // Stored even when the desktop mode was used, so ChangeDisplayMode treats the same index as no
    // change.
    renderDisplay.currentModeIndex = modeIndex;

    // On failure the Direct3D object goes too, so the next call starts again from Direct3DCreate8.
    if (!CreateDeviceWithFallbacks(mode)) {
        d3d->Release();
        d3d = nullptr;
        return false;
    }
    SetDefaultState();
    currentVertexBuffer = nullptr;
    // The working directory at creation, or empty if it cannot be read; the texture host receives
    // it.
    if (!getcwd(startDirectory, sizeof startDirectory))
        startDirectory[0] = '\0';
    OpenRenderArchives();
    SetTextureHost({&device, startDirectory, &ReportRenderError});
    renderDisplay.renderStatus |= RS_DEVICE_READY;
    return true;
}

bool RestoreLostDevice(HWND)
{
    const HRESULT cooperative = device ? device->TestCooperativeLevel() : D3DERR_INVALIDCALL;
    if (SUCCEEDED(cooperative)) {
        renderDisplay.renderStatus &= ~RS_DEVICE_LOST;
        return true;
    }
    // Still lost: wait 100 ms and report failure so the caller tries again later.
    if (cooperative == D3DERR_DEVICELOST) {
        Sleep(100);
        return false;
    }
    // Any other result, such as D3DERR_DEVICENOTRESET, means a reset with the stored present
    // parameters; states set on the device are lost by it, so defaults and fog are applied again.
    if (FAILED(device->Reset(&renderDisplay.presentParameters)))
        return false;
    SetDefaultState();
    RestoreFog();
    currentVertexBuffer = nullptr;
    renderDisplay.renderStatus &= ~RS_DEVICE_LOST;
    return true;
}

bool ChangeDisplayMode(std::int32_t modeIndex)
{
    // Asking for the current mode only clears the mode-change flag.
    if (modeIndex == renderDisplay.currentModeIndex) {
        renderDisplay.renderStatus &= ~RS_MODE_CHANGE;
        return true;
    }
    if (modeIndex < 0 || modeIndex >= static_cast<std::int32_t>(renderDisplay.displayModes.size())) {
        ReportRenderError(1, "changing to a display mode that is not listed");
        return false;
    }
    const D3DDISPLAYMODE mode = renderDisplay.displayModes[modeIndex];
    // The device is released before the window and back buffer are resized, with a 200 ms pause
    // before and after the change.
    if (device) {
        device->Release();
        device = nullptr;
    }
    Sleep(200);
    renderDisplay.screenWidth = static_cast<std::int32_t>(mode.Width);
    renderDisplay.screenHeight = static_cast<std::int32_t>(mode.Height);
    SetBackBufferSize(mainWindow, renderDisplay.screenWidth, renderDisplay.screenHeight);
    ShowWindow(mainWindow);
    Sleep(200);
    // CreateRenderDevice puts the new screen size into the present parameters and stores modeIndex
    // as current.
    if (!CreateRenderDevice(mainWindow, modeIndex)) {
        ReportRenderError(1, "making the graphics device again in the new display mode");
        return false;
    }
    RestoreFog();
    renderDisplay.renderStatus &= ~RS_MODE_CHANGE;
    return true;
}

void DestroyRenderDevice()
{
    // Layers above release what they keep on the device, the last registered first.
    for (auto hook = shutdownHooks.rbegin(); hook != shutdownHooks.rend(); ++hook)
        (*hook)();
    CloseRenderArchives();
    textureMap.Clear();
    if (device) {
        device->Release();
        device = nullptr;
    }
    if (d3d) {
        d3d->Release();
        d3d = nullptr;
    }
    currentVertexBuffer = nullptr;
    // Every status flag is cleared, RS_DEVICE_READY included.
    renderDisplay.renderStatus = 0;
    mainWindow = nullptr;
}

void SetWorldMatrix(const D3DXMATRIX& matrix) { device->SetTransform(D3DTS_WORLD, &matrix); }

void SetStageRawTexture(DWORD stage, IDirect3DTexture8* texture) { device->SetTexture(stage, texture); }

void SetCurrentVertexBuffer(IDirect3DVertexBuffer8* buffer) { currentVertexBuffer = buffer; }

IDirect3DVertexBuffer8* GetCurrentVertexBuffer() { return currentVertexBuffer; }

void AddDeviceShutdownHook(void (*release)())
{
    // A release function already listed is not added again, so it runs once.
    if (std::find(shutdownHooks.begin(), shutdownHooks.end(), release) == shutdownHooks.end())
        shutdownHooks.push_back(release);
}
