/*
 * Keeps the fog settings in renderView and pushes them to the device as linear per-vertex fog, so
 * RestoreFog can apply them again after a reset or mode change.
 */
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"

#include <cstring>

namespace {

// Render states take a DWORD, so the float start and end are passed as their raw bit pattern
// rather than converted to integers.
DWORD FloatBits(float value)
{
    DWORD bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

void SetFog(float start, float end, D3DCOLOR colour)
{
    renderView.fogStart = start;
    renderView.fogEnd = end;
    renderView.fogColor = colour;
    // Without a device only the stored values change; RestoreFog applies them later.
    if (!device)
        return;
    device->SetRenderState(D3DRS_FOGCOLOR, colour);
    device->SetRenderState(D3DRS_FOGSTART, FloatBits(start));
    device->SetRenderState(D3DRS_FOGEND, FloatBits(end));
    device->SetRenderState(D3DRS_FOGDENSITY, 0);
    device->SetRenderState(D3DRS_FOGTABLEMODE, D3DFOG_NONE);
    device->SetRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR);
    device->SetRenderState(D3DRS_RANGEFOGENABLE, FALSE);
}

void RestoreFog() { SetFog(renderView.fogStart, renderView.fogEnd, renderView.fogColor); }
