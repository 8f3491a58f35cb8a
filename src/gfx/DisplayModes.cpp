/*
 * Fills the display mode list from the default adapter, creating the Direct3D object first if
 * needed, keeping only the sizes the game offers in one pixel format.
 */
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"

namespace {

// Only 640x480, 800x600, 1024x768 and 1280x1024 pass.
bool IsOfferedSize(UINT width, UINT height)
{
    return (width == 640 && height == 480) || (width == 800 && height == 600) || (width == 1024 && height == 768) ||
           (width == 1280 && height == 1024);
}

} // namespace

void EnumerateDisplayModes()
{
    if (!d3d && !(d3d = Direct3DCreate8(D3D_SDK_VERSION)))
        return;
    renderDisplay.displayModes.clear();
    const UINT count = d3d->GetAdapterModeCount(D3DADAPTER_DEFAULT);
    if (count == 0)
        return;

    // One pixel format only: X8R8G8B8 when the adapter has it, else A8R8G8B8.
    bool hasX8R8G8B8 = false;
    bool hasA8R8G8B8 = false;
    D3DDISPLAYMODE mode{};
    for (UINT i = 0; i < count; ++i) {
        if (FAILED(d3d->EnumAdapterModes(D3DADAPTER_DEFAULT, i, &mode)))
            continue;
        hasX8R8G8B8 |= mode.Format == D3DFMT_X8R8G8B8;
        hasA8R8G8B8 |= mode.Format == D3DFMT_A8R8G8B8;
    }
    // With neither 32-bit format present the list stays empty.
    if (!hasX8R8G8B8 && !hasA8R8G8B8)
        return;
    const D3DFORMAT accepted = hasX8R8G8B8 ? D3DFMT_X8R8G8B8 : D3DFMT_A8R8G8B8;

    // A second pass, since the format is known only after the first; a refresh rate of 0 is kept
    // too.
    for (UINT i = 0; i < count; ++i) {
        if (FAILED(d3d->EnumAdapterModes(D3DADAPTER_DEFAULT, i, &mode)) || mode.Format != accepted)
            continue;
        if (IsOfferedSize(mode.Width, mode.Height) && (mode.RefreshRate == 0 || mode.RefreshRate >= 60))
            renderDisplay.displayModes.push_back(mode);
    }
}
