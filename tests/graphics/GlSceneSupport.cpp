// Scene pieces for the GL tests.
#include "GlSceneSupport.h"

#include <cstring>

IDirect3DTexture8* MakeTexture(IDirect3DDevice8* device, UINT width, UINT height, const std::vector<DWORD>& texels,
                               D3DFORMAT format)
{
    IDirect3DTexture8* texture = nullptr;
    EXPECT_EQ(device->CreateTexture(width, height, 1, 0, format, D3DPOOL_MANAGED, &texture), D3D_OK);
    if (!texture)
        return nullptr;
    D3DLOCKED_RECT locked{};
    EXPECT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    // Each row is copied on its own because the locked pitch may be wider than width * 4 bytes. A
    // single copy of the whole block would shift every row after the first. Row y of texels starts
    // at index y * width, so texels needs at least width * height entries, at 4 bytes each.
    for (UINT y = 0; y < height; ++y)
        std::memcpy(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch, texels.data() + y * width, width * 4);
    EXPECT_EQ(texture->UnlockRect(0), D3D_OK);
    return texture;
}

void ScreenQuad(ScreenVertex out[4], float left, float top, float right, float bottom, DWORD colour)
{
    // z 0.1 lies inside the depth range, and rhw 1 marks the vertices as already transformed. The
    // order top-left, top-right, bottom-left, bottom-right makes two triangles when the four are
    // drawn as a strip.
    out[0] = {left, top, 0.1f, 1, colour, 0, 0};
    out[1] = {right, top, 0.1f, 1, colour, 1, 0};
    out[2] = {left, bottom, 0.1f, 1, colour, 0, 1};
    out[3] = {right, bottom, 0.1f, 1, colour, 1, 1};
}

void SetCamera(IDirect3DDevice8* device, D3DXVECTOR3 eye, D3DXVECTOR3 at, float aspect)
{
    D3DXMATRIX view, projection;
    const D3DXVECTOR3 up(0, 1, 0);
    // Views along at minus eye with +y as up, in the left-handed, row-vector convention that
    // MathTest checks.
    D3DXMatrixLookAtLH(&view, &eye, &at, &up);
    // Depths from 1 to 100 in front of the eye map to 0..1, and aspect is width over height; for
    // the 64x64 GL tests, pass 1.
    D3DXMatrixPerspectiveFovLH(&projection, 0.8975979f, aspect, 1.0f, 100.0f);
    device->SetTransform(D3DTS_VIEW, &view);
    device->SetTransform(D3DTS_PROJECTION, &projection);
}

void SetSceneLight(IDirect3DDevice8* device)
{
    device->SetRenderState(D3DRS_SPECULARENABLE, 0);
    device->SetRenderState(D3DRS_LIGHTING, 1);
    device->SetRenderState(D3DRS_AMBIENT, 0x00AAAAAA);
    device->SetRenderState(D3DRS_SHADEMODE, D3DSHADE_GOURAUD);
    D3DLIGHT8 light{};
    light.Type = D3DLIGHT_DIRECTIONAL;
    // Diffuse is 255/256 on each channel rather than a full 1.
    light.Diffuse = D3DCOLORVALUE{255.0f / 256, 255.0f / 256, 255.0f / 256, 0};
    light.Specular = D3DCOLORVALUE{0.8f, 0.8f, 0.8f, 0};
    light.Ambient = D3DCOLORVALUE{0.5f, 0.5f, 0.5f, 0};
    // (0,-1,1) normalises to about (0,-0.707,0.707), which points down and toward +z at 45
    // degrees.
    D3DXVECTOR3 direction(0, -1, 1);
    D3DXVec3Normalize(&direction, &direction);
    light.Direction = direction;
    device->SetLight(0, &light);
    device->LightEnable(0, 1);
}

void SetPictureStates(IDirect3DDevice8* device)
{
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    // With z off and the compare set to always, a picture overdraws whatever is already there,
    // whatever its depth.
    device->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
    device->SetRenderState(D3DRS_ZFUNC, D3DCMP_ALWAYS);
    // Colour is texture times vertex colour, while alpha comes from the texture alone, so the
    // vertex colour tints but never fades a picture.
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    // In Direct3D 8 the fixed-function vertex format is given through SetVertexShader.
    device->SetVertexShader(FVF_SCREEN_VERTEX);
}

void SetAlphaBlending(IDirect3DDevice8* device)
{
    // Result = source * source alpha + destination * (1 - source alpha); alpha 0x80 gives roughly
    // half of each.
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
}

void SetPointFiltering(IDirect3DDevice8* device)
{
    // Only stage 0 changes, and magnification and minification both take the nearest texel.
    for (auto state : {D3DTSS_MAGFILTER, D3DTSS_MINFILTER})
        device->SetTextureStageState(0, state, D3DTEXF_POINT);
}
