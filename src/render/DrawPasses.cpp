/*
 * Draws the shared draw lists with Direct3D fixed-function states. Opaque objects draw with depth
 * writes, culling and no blending; blended objects draw with alpha blending and an alpha test set
 * over the existing state.
 */
#include "render/DrawPasses.h"
#include "gfx/DrawLists.h"
#include "gfx/RenderGlobals.h"
#include "scene/Object.h"

void SetOpaqueDrawStates()
{
    // D3DCULL_CCW culls faces wound counter-clockwise.
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    // Each opaque pass turns alpha testing and blending off again, undoing what DrawBlendedObjects
    // leaves set.
    device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
    device->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
    device->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
    // Colour is the texture times the vertex diffuse; alpha is not used.
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
}

void DrawOpaqueObjects()
{
    SetOpaqueDrawStates();
    for (CGObject* object : opaqueList)
        object->Draw();
}

void DrawBlendedObjects()
{
    // With nothing blended, no state is changed.
    if (blendedList.empty())
        return;
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    // Source is weighted by its alpha and destination by one minus it; depth and cull states are
    // not changed here.
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
    // Pixels whose texture alpha is below 128 are discarded.
    device->SetRenderState(D3DRS_ALPHAREF, 128);
    device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    for (CGObject* object : blendedList)
        object->Draw();
}
