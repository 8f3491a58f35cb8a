// Drawing the water plane: the picture of the moment, doubled in brightness
// and tinted by the water colour, whose alpha alone makes it translucent.
#include "render/Water.h"
#include "render/DrawPasses.h"
#include "gfx/RenderGlobals.h"
#include "gfx/StageTexture.h"
#include "resources/Texture.h"
#include "scene/Model.h"
#include "scene/Object.h"

namespace {

// A new picture every 2^6 = 64 ms.
constexpr int kPictureTickShift = 6;

void SetWaterStates()
{
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    device->SetRenderState(D3DRS_TEXTUREFACTOR, waterColor);
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE2X);
    device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TFACTOR);
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TFACTOR);
    // A colour with alpha 0 leaves no trace, not even in the depth buffer.
    device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
    device->SetRenderState(D3DRS_ALPHAREF, 1);
    device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
}

} // namespace

int WaterPictureIndex(std::uint64_t frameTick)
{
    return static_cast<int>((frameTick >> kPictureTickShift) % WATER_PICTURE_COUNT);
}

void DrawWater()
{
    if (!waterObject || !waterObject->instance || !waterObject->instance->model)
        return;
    SetStageTexture(0, waterTextures[static_cast<std::size_t>(WaterPictureIndex(frameClock.lastFrameTick))].get());
    SetWaterStates();
    // Straight from the plane's buffers, at the plane's own placement.
    CModelInstance& instance = *waterObject->instance;
    instance.UpdateMatrix();
    instance.model->instanceWorld = instance.world;
    instance.model->DrawSimple();
    // Blending and the alpha test off, and the tint taken off stage 0 again:
    // what draws next without setting its own states (the hero draws in his
    // update, before the next frame's opaque pass) must not take the water's.
    SetOpaqueDrawStates();
}
