// Drawing an emitter's particles: each is one textured quad from user
// memory, lying in its own x-z plane or turned to face the camera.
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "gfx/StageTexture.h"
#include "render/particles/Emitter.h"
#include "render/particles/ParticleMath.h"

#include "platform/GameRandom.h"

namespace {

// The particle's place in its life, 0..1; false when it has lived it out.
bool LifePosition(const Particle& p, float& t)
{
    // A zero lifetime fails here, so the division below never divides by zero; lifeSpeed 1.5, age
    // 10 and lifetime 40 give t 0.375.
    if (p.lifetime <= p.lifeSpeed * p.age)
        return false;
    t = p.lifeSpeed * p.age / p.lifetime;
    return true;
}

// Curve k of the record at t, scaled, with the particle's offset for it.
float Offset(const ParticleRecord& record, const Particle& p, int k, int offsetIndex, float t)
{
    // Example: a curve value 0.5, scale 2 and offset -0.2 give 0.8.
    return record.curves[k].Evaluate(t) * record.scale[k] + p.curveOffset[offsetIndex];
}

// 0.5 gives 127; only the low 8 bits of the truncated value are kept.
std::uint32_t Channel(float value) { return static_cast<std::uint32_t>(TruncateToInt(value * 255.0f)) & 0xFF; }

// A non-negative remainder, whatever the signs.
std::int32_t Wrap(std::int32_t value, std::int32_t modulus)
{
    // Example: -1 with modulus 4 leaves -1 from %, which becomes 3.
    const std::int32_t rest = value % modulus;
    return rest < 0 ? rest + modulus : rest;
}

} // namespace

void CGEmiter::SetDrawStates()
{
    // Depth writes are off so that overlapping blended particles do not hide each other, while the
    // depth test still hides them behind solid geometry.
    device->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
    device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
    // The alpha test drops texels with alpha below 8; culling is off so quads show from both
    // sides.
    device->SetRenderState(D3DRS_ALPHAREF, 8);
    device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    // Additive: texture colour times vertex colour, added to the frame with weights ONE/ONE, with
    // alpha unused; otherwise colour and alpha are both modulated and blended by source alpha.
    if (particle->flags & kParticleAdditive) {
        device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
        device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
        device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
        device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
    } else {
        device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
        device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
        device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TEXTURE);
        device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
        device->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_TEXTURE);
        device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    }
    device->SetVertexShader(FVF_PARTICLE_VERTEX);
    SetStageTexture(0, texture);
}

void CGEmiter::RestoreDrawStates()
{
    // Only these three states are put back; the texture stage and blend factors stay as the last
    // emitter set them.
    device->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
}

bool CGEmiter::DrawParticle(Particle& p, bool billboard, bool advance)
{
    float t = 0;
    if (!LifePosition(p, t))
        return false;
    const ParticleRecord& record = *particle;
    // Width and height are the particle's curves with their offsets, times its fixed size factor.
    const float width = Offset(record, p, PC_WIDTH, 6, t) * p.sizeFactor;
    const float height = Offset(record, p, PC_HEIGHT, 7, t) * p.sizeFactor;
    const D3DXVECTOR3 offset(Offset(record, p, PC_OFFSET_X, 0, t) * kUnitsPerCurve,
                             Offset(record, p, PC_OFFSET_Y, 1, t) * kUnitsPerCurve,
                             Offset(record, p, PC_OFFSET_Z, 2, t) * kUnitsPerCurve);
    // Both quads belong to the emitter and are repainted for every particle before drawing;
    // DrawPrimitiveUP reads the vertices during the call, so one array serves every particle.
    std::array<ParticleVertex, 4>& quad = billboard ? billboardQuad : flatQuad;
    Paint(quad, p, t);
    DrawQuad(quad, billboard ? BillboardMatrix(p, t, width, height, offset) : FlatMatrix(p, t, width, height, offset));
    // The particle ages only after it is drawn, so its first frame is drawn at t 0.
    if (advance)
        p.age += 1;
    return true;
}

D3DXMATRIX CGEmiter::FlatMatrix(const Particle& p, float t, float width, float depth, const D3DXVECTOR3& offset) const
{
    const ParticleRecord& record = *particle;
    D3DXQUATERNION q;
    // The arguments go in yaw, pitch, roll order, from particle curves 4, 3 and 5 plus their
    // offsets.
    D3DXQuaternionRotationYawPitchRoll(&q, Offset(record, p, PC_YAW, 4, t) * kTurnsToRadians,
                                       Offset(record, p, PC_PITCH, 3, t) * kTurnsToRadians,
                                       Offset(record, p, PC_ROLL, 5, t) * kTurnsToRadians);
    D3DXMATRIX world, turn;
    // The quad lies in the x-z plane, so `depth` scales z; it is then turned, moved by the offset,
    // placed by spawn, and, when not in world space, carried by the emitter's current matrix.
    D3DXMatrixScaling(&world, width, 1, depth);
    world = world * *D3DXMatrixRotationQuaternion(&turn, &q);
    world._41 = offset.x;
    world._42 = offset.y;
    world._43 = offset.z;
    world = world * p.spawn;
    return record.worldSpace == 1 ? world : world * matrix;
}

D3DXMATRIX CGEmiter::BillboardMatrix(const Particle& p, float t, float width, float height,
                                     const D3DXVECTOR3& offset) const
{
    const ParticleRecord& record = *particle;
    // The billboard's spin about the view axis comes from the yaw curve and scale, without the
    // particle's offset.
    const float roll = record.curves[PC_YAW].Evaluate(t) * record.scale[PC_YAW] * kTurnsToRadians;
    // Only the position is taken from spawn, so a billboard ignores the spawn rotation; without
    // world space the emitter's current matrix moves it too.
    D3DXVECTOR3 at = AffinePoint(offset, p.spawn);
    if (record.worldSpace != 1)
        at = AffinePoint(at, matrix);
    // Moves the point along the camera-to-particle line, away from the camera for positive values;
    // depthOffset 0.5 moves it 32 units.
    if (record.depthOffset != 0) {
        D3DXVECTOR3 sight = at - renderView.cameraEye;
        D3DXVec3Normalize(&sight, &sight);
        at += sight * (record.depthOffset * kUnitsPerCurve);
    }
    // The view's rotation undone, so the quad faces the camera.
    const D3DXMATRIX& v = viewMatrix;
    // The transpose of the view's 3x3 rotation, which is its inverse for an orthonormal view.
    const D3DXMATRIX facing(v._11, v._21, v._31, 0, v._12, v._22, v._32, 0, v._13, v._23, v._33, 0, 0, 0, 0, 1);
    D3DXMATRIX world, spin;
    D3DXMatrixScaling(&world, width, height, 1);
    // Scale, then spin in the quad's plane, then face the camera; translation is set afterwards.
    world = world * *D3DXMatrixRotationZ(&spin, roll) * facing;
    world._41 = at.x;
    world._42 = at.y;
    world._43 = at.z;
    return world;
}

void CGEmiter::Paint(std::array<ParticleVertex, 4>& quad, Particle& p, float t)
{
    const ParticleRecord& record = *particle;
    float r = record.curves[PC_RED].Evaluate(t);
    float g = record.curves[PC_GREEN].Evaluate(t);
    float b = record.curves[PC_BLUE].Evaluate(t);
    const float a = record.curves[PC_ALPHA].Evaluate(t);
    // With ONE/ONE blending alpha has no effect, so it is folded into the colour: red 1 at alpha
    // 0.5 becomes 0.5.
    if (record.flags & kParticleAdditive) {
        r *= a;
        g *= a;
        b *= a;
    }
    const D3DCOLOR colour = Channel(a) << 24 | Channel(r) << 16 | Channel(g) << 8 | Channel(b);
    material.Ambient = material.Emissive = D3DCOLORVALUE{r, g, b, a};

    // frames is the span, not the count: frames 2..5 give 3.
    const std::int32_t frames = record.lastFrame - record.firstFrame;
    std::int32_t offset = 0;
    if (frames > 0 && (record.flags & kParticleRandomFrames)) {
        // A rate of 10 changes the frame at most every 100 ms; rate 0 holds it 1,000,000 ms.
        const std::uint32_t period = record.animationRate > 0 ? 1000u / static_cast<std::uint32_t>(record.animationRate)
                                                              : 1000000u;
        if (now_ - p.frameTick > period) {
            p.frameOffset = GameRand() % frames;
            p.frameTick = now_;
        }
        offset = p.frameOffset;
    } else if (frames > 0) {
        // Steps through firstFrame..lastFrame and wraps: span 3, frameAdvance 0.5 and age 9 give
        // truncated 4, wrapped to 0.
        offset = Wrap(TruncateToInt(p.frameAdvance * p.age), frames + 1);
    }
    const std::int32_t frame = record.firstFrame + offset;
    // Frames are numbered row by row: in a 4 by 4 atlas frame 6 is column 2, row 1, so u 0.5 and v
    // 0.25.
    const float u = static_cast<float>(frame % record.tilesX) * p.cellWidth;
    const float v = static_cast<float>(frame / record.tilesX) * p.cellHeight;
    const float texture[4][2] = {{u, v},
                                 {u + p.cellWidth, v},
                                 {u, v + p.cellHeight},
                                 {u + p.cellWidth, v + p.cellHeight}};
    // The corners follow the vertex order BuildQuads uses.
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i].colour = colour;
        quad[i].u = texture[i][0];
        quad[i].v = texture[i][1];
    }
}

void CGEmiter::DrawQuad(const std::array<ParticleVertex, 4>& quad, const D3DXMATRIX& world)
{
    device->SetMaterial(&material);
    SetWorldMatrix(world);
    // Four vertices as a triangle strip make two triangles.
    device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad.data(), sizeof(ParticleVertex));
}
