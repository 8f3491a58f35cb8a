/*
 * Implements a placed use of a shared CModel. Placement setters store their values and mark the
 * world matrix dirty; the draw calls rebuild it when needed. Because the model is shared, each
 * draw, hit test or shadow pass copies this instance's world matrix into the model's instanceWorld
 * just before calling it. The clock counts frames: AdvanceTime moves it on by the frame time and
 * keeps it at the clip's end, and drawing rounds it to the nearest frame. DrawLooping ignores the
 * clock and derives its frame from the global tick, cycling through the current clip.
 */
#include "scene/ModelInstance.h"

#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "gfx/StageTexture.h"
#include "resources/Material.h"
#include "resources/Texture.h"
#include "scene/Model.h"

#include <climits>
#include <cmath>

namespace {

// Equals 0.025 frames per millisecond. A frame time of 40 therefore advances one frame.
constexpr double framesPerMillisecond = 25 * 0.001;

D3DCOLORVALUE ColourValue(std::uint32_t rgb)
{
    // Unpacks 0xRRGGBB into channels from 0 to 1, with alpha set to 1 and the top byte ignored.
    // For example, 0xFF8000 gives 1, about 0.502 and 0.
    return {static_cast<float>(rgb >> 16 & 0xFF) / 255.0f, static_cast<float>(rgb >> 8 & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

} // namespace

int NearestFrame(double time)
{
    // NaN fails both tests and, since it is not above 0, gives 0. Values outside int range give
    // INT_MAX when positive and 0 when negative, so lround only ever sees values that fit. Halves
    // round away from zero: 2.5 gives 3.
    if (!(time > INT_MIN) || !(time < INT_MAX))
        return time > 0 ? INT_MAX : 0;
    return static_cast<int>(std::lround(time));
}

// dirty starts at 1, so the first draw rebuilds this matrix from the placement fields in any case.
CModelInstance::CModelInstance() { D3DXMatrixIdentity(&world); }

CModelInstance::~CModelInstance() = default;

void CModelInstance::SetTexture(int slot, CGTexture* texture)
{
    // A slot outside the two entries is ignored.
    if (slot >= 0 && slot < static_cast<int>(textures.size()))
        textures[slot] = texture;
}

CGTexture* CModelInstance::CurrentTexture() const
{
    return currentTexture >= 0 && currentTexture < static_cast<int>(textures.size()) ? textures[currentTexture]
                                                                                     : nullptr;
}

void CModelInstance::SetPosition(float newX, float newY, float newZ)
{
    x = newX;
    y = newY;
    z = newZ;
    dirty = 1;
}

void CModelInstance::SetX(float value) { x = value, dirty = 1; }
void CModelInstance::SetY(float value) { y = value, dirty = 1; }
void CModelInstance::SetZ(float value) { z = value, dirty = 1; }
void CModelInstance::SetPitch(float value) { pitch = value, dirty = 1; }
void CModelInstance::SetYaw(float value) { yaw = value, dirty = 1; }
void CModelInstance::SetRoll(float value) { roll = value, dirty = 1; }
void CModelInstance::SetScale(float value) { scale = value, dirty = 1; }

void CModelInstance::SetClip(int index, int firstFrame, int lastFrame)
{
    if (index >= 0 && index < MODEL_CLIP_COUNT)
        clips[index] = {firstFrame, lastFrame};
}

void CModelInstance::PlayClip(int index)
{
    if (index < 0 || index >= MODEL_CLIP_COUNT)
        return;
    currentClip = index;
    // Jumps to the clip's first frame. AdvanceTime then stops at its last frame.
    time = static_cast<float>(clips[index].firstFrame);
}

void CModelInstance::SetFrame(float frame)
{
    // Without a model the frame is held at 0. A model with 30 frames holds it between 0 and 29.
    const float last = model ? static_cast<float>(model->FrameCount() - 1) : 0.0f;
    time = frame > last ? last : frame;
    // The negated test also catches NaN, which a plain time < 0 check would let through.
    if (!(time >= 0.0f))
        time = 0.0f;
}

int CModelInstance::AdvanceTime()
{
    // Summed in double and then stored as float. A frame time of 20 adds 0.5 frame.
    time = static_cast<float>(time + static_cast<double>(frameClock.frameTime) * framesPerMillisecond);
    const int lastFrame = CurrentClip().lastFrame;
    // Only the upper end is held. A time below the clip's first frame is left as it is.
    if (static_cast<float>(lastFrame) < time) {
        time = static_cast<float>(lastFrame);
        return lastFrame;
    }
    return NearestFrame(time);
}

void CModelInstance::UpdateMatrix()
{
    if (dirty)
        RebuildMatrix();
}

void CModelInstance::RebuildMatrix()
{
    D3DXQUATERNION orientation;
    D3DXQuaternionRotationYawPitchRoll(&orientation, yaw, pitch, roll);
    D3DXMATRIX scaling, rotation;
    D3DXMatrixScaling(&scaling, scale, scale, scale);
    D3DXMatrixRotationQuaternion(&rotation, &orientation);
    // Scaling is applied first, then rotation (D3DX row vectors). scaling*rotation has no
    // translation, so the position is written straight into the fourth row.
    world = scaling * rotation;
    world._41 = x;
    world._42 = y;
    world._43 = z;
    dirty = 0;
}

void CModelInstance::ApplyMaterial() const
{
    if (!material)
        return;
    // Zero-initialised, so every field that is not set below stays 0. Power is fixed at 128 for
    // every material.
    D3DMATERIAL8 deviceMaterial{};
    deviceMaterial.Diffuse = ColourValue(material->diffuse);
    deviceMaterial.Ambient = ColourValue(material->ambient);
    deviceMaterial.Specular = ColourValue(material->specular);
    deviceMaterial.Emissive = {0.0f, 0.0f, 0.0f, 0.0f};
    deviceMaterial.Power = 128.0f;
    device->SetMaterial(&deviceMaterial);
}

const AnimationClip& CModelInstance::CurrentClip() const
{
    // Gameplay code may set the index directly; an index outside the table
    // reads the first clip rather than memory beyond it.
    return clips[currentClip >= 0 && currentClip < MODEL_CLIP_COUNT ? currentClip : 0];
}

int CModelInstance::DrawFrame(int frame)
{
    // instanceWorld belongs to the shared model, so it only holds for this draw.
    model->instanceWorld = world;
    model->Draw(frame);
    return frame;
}

int CModelInstance::Draw()
{
    UpdateMatrix();
    if (!model)
        return -1;
    ApplyMaterial();
    // Without a texture in the slot the stage keeps what was bound before.
    if (CGTexture* texture = CurrentTexture())
        SetStageTexture(0, texture);
    // time is rounded but not wrapped here. CModel wraps the frame by each node's own key count.
    return DrawFrame(NearestFrame(time));
}

int CModelInstance::DrawNodeTextures()
{
    UpdateMatrix();
    if (!model)
        return -1;
    ApplyMaterial();
    model->instanceWorld = world;
    const int frame = NearestFrame(time);
    model->DrawNodeTextures(frame);
    return frame;
}

int CModelInstance::DrawLooping()
{
    UpdateMatrix();
    if (!model)
        return -1;
    ApplyMaterial();
    if (CGTexture* texture = CurrentTexture()) {
        SetStageTexture(0, texture);
        // Transparent textures use alpha blending and a depth test without depth writes. The alpha
        // test discards texels with alpha 0, and the alpha is texture times diffuse.
        if (texture->transparent) {
            device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
            device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
            device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
            device->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
            device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
            device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
            device->SetRenderState(D3DRS_ALPHAREF, 1);
            device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
            device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
            device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
            device->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
        } else {
            device->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
            device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
            device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
            device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        }
        device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
        device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    }
    // Global tick 4120 gives frame 103. With clip 10..20 the span is 10, so the frame is 10 + 103
    // % 10 = 13. The cycle runs from firstFrame to lastFrame - 1. A span of 0 uses the global
    // frame unchanged.
    int frame = NearestFrame(static_cast<double>(frameClock.lastFrameTick) * framesPerMillisecond);
    const AnimationClip& clip = CurrentClip();
    // Subtracting in long long keeps extreme clip bounds from overflowing int.
    const long long span = static_cast<long long>(clip.lastFrame) - clip.firstFrame;
    if (span != 0)
        frame = static_cast<int>(clip.firstFrame + frame % span);
    DrawFrame(frame);
    // Blending and the alpha test are switched off again, so draws after this one are not blended.
    device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
    return frame;
}

int CModelInstance::HitTest(const D3DXVECTOR3& rayDirection, const D3DXVECTOR3& rayOrigin)
{
    modelHitTest.modelHitFlag = 0;
    if (!model)
        return 0;
    model->instanceWorld = world;
    // Uses world as it was last rebuilt; this method does not call UpdateMatrix.
    return model->HitTest(NearestFrame(time), rayDirection, rayOrigin);
}

void CModelInstance::DrawShadow()
{
    if (!model)
        return;
    model->instanceWorld = world;
    model->DrawShadow(NearestFrame(time));
}
