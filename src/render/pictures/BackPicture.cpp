/*
 * Draws one textured rectangle in back-buffer pixels from a four-vertex buffer that the picture
 * creates and owns. Create stores the corners, texture area, colour and rhw, then calls Resume,
 * which drops any old buffer, makes a new one and fills it through WriteVertices; MoveTo rewrites
 * the same buffer after shifting the stored corners. Release clears the global current-buffer
 * record before freeing the buffer, and DrawWith sets cull, depth, blend and stage-0 states, then
 * binds the buffer and records it as current. Suspend and Resume bracket a device reset, since a
 * D3DPOOL_DEFAULT buffer must be freed before one.
 */
#include "render/pictures/BackPicture.h"
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "render/pictures/ScreenVertex.h"
#include "resources/Texture.h"

#include <cstring>

CGBackPicture::~CGBackPicture() { Release(); }

bool CGBackPicture::Create(std::int32_t newLeft, std::int32_t newTop, float newU0, float newV0, std::int32_t newRight,
                           std::int32_t newBottom, float newU1, float newV1, D3DCOLOR newColour, float newRhw)
{
    left = newLeft;
    top = newTop;
    texU0 = newU0;
    texV0 = newV0;
    right = newRight;
    bottom = newBottom;
    texU1 = newU1;
    texV1 = newV1;
    colour = newColour;
    rhw = newRhw;
    return Resume();
}

bool CGBackPicture::Resume()
{
    Release();
    if (!device)
        return false;
    IDirect3DVertexBuffer8* buffer = nullptr;
    // Room for exactly four 28-byte vertices (112 bytes) in the screen-vertex format. A null
    // buffer returned with a success code also counts as failure.
    if (FAILED(device->CreateVertexBuffer(kPictureVertexCount * sizeof(ScreenVertex), 0, FVF_SCREEN_VERTEX,
                                          D3DPOOL_DEFAULT, &buffer)) ||
        !buffer)
        return false;
    // Stored only on success, so a failed create leaves vertexBuffer null from the Release above.
    vertexBuffer = buffer;
    // Integer corners become float positions: left 0 and right 640 give x0 = 0 and x1 = 640.
    return WriteVertices(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                         static_cast<float>(bottom));
}

bool CGBackPicture::WriteVertices(float x0, float y0, float x1, float y1)
{
    if (!vertexBuffer)
        return false;
    BYTE* data = nullptr;
    // Offset 0 and size 0 lock the whole buffer. On failure the buffer is released, so
    // HasVertexBuffer turns false and DrawWith skips the picture.
    if (FAILED(vertexBuffer->Lock(0, 0, &data, 0)) || !data) {
        Release();
        return false;
    }
    // Top-left, top-right, bottom-left, bottom-right is the order a two-triangle strip needs to
    // cover the rectangle; u grows with x and v with y.
    const ScreenVertex vertices[kPictureVertexCount] = {
        {x0, y0, kPictureDepth, rhw, colour, texU0, texV0},
        {x1, y0, kPictureDepth, rhw, colour, texU1, texV0},
        {x0, y1, kPictureDepth, rhw, colour, texU0, texV1},
        {x1, y1, kPictureDepth, rhw, colour, texU1, texV1},
    };
    std::memcpy(data, vertices, sizeof vertices);
    vertexBuffer->Unlock();
    return true;
}

bool CGBackPicture::MoveTo(std::int32_t x, std::int32_t y)
{
    // Right and bottom move by the same offset as left and top: left 10, right 110 and MoveTo(50,
    // …) give right 150.
    right += x - left;
    bottom += y - top;
    left = x;
    top = y;
    // Without a buffer this returns false, but the corners are already moved, so a later Resume
    // builds at the new place.
    return WriteVertices(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                         static_cast<float>(bottom));
}

void CGBackPicture::Release()
{
    if (!vertexBuffer)
        return;
    // Models skip binding the buffer they think is bound; a later buffer at
    // the same address must not look bound already.
    if (GetCurrentVertexBuffer() == vertexBuffer)
        SetCurrentVertexBuffer(nullptr);
    vertexBuffer->Release();
    vertexBuffer = nullptr;
}

bool CGBackPicture::Suspend()
{
    Release();
    return true;
}

void CGBackPicture::Draw(const CGTexture* texture) { DrawWith(texture, Blend::Modulated, 0); }

void CGBackPicture::DrawTinted(const CGTexture* texture, D3DCOLOR factor) { DrawWith(texture, Blend::Tinted, factor); }

void CGBackPicture::DrawFaded(const CGTexture* texture, D3DCOLOR factor) { DrawWith(texture, Blend::Faded, factor); }

void CGBackPicture::DrawWith(const CGTexture* texture, Blend blend, D3DCOLOR factor)
{
    // A texture that was never loaded, or is released around a reset, shows
    // nothing rather than a white box.
    if (!texture || !texture->texture || !vertexBuffer || !device)
        return;
    // Each draw sets every state it depends on instead of relying on what the device holds; with
    // depth testing off the picture covers whatever is already drawn.
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    device->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
    device->SetRenderState(D3DRS_ZFUNC, D3DCMP_ALWAYS);
    SetStageRawTexture(0, texture->texture);
    // Only Tinted and Faded read the texture factor.
    if (blend != Blend::Modulated)
        device->SetRenderState(D3DRS_TEXTUREFACTOR, factor);
    // Tinted is the only opaque mode; Modulated and Faded blend by source alpha over the back
    // buffer.
    const bool blended = blend != Blend::Tinted;
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, blended ? TRUE : FALSE);
    if (blended) {
        device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    }
    // Tinted sets no alpha stage, since blending is off for it. In Faded the colour is the texel
    // and alpha comes from the factor, so a factor of 0x80FFFFFF draws at about half opacity.
    switch (blend) {
    case Blend::Modulated:
        device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
        device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
        device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        break;
    case Blend::Tinted:
        device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
        device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TFACTOR);
        break;
    case Blend::Faded:
        device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TFACTOR);
        break;
    }
    device->SetStreamSource(0, vertexBuffer, sizeof(ScreenVertex));
    // Recorded so that Release can clear the record when this buffer goes.
    SetCurrentVertexBuffer(vertexBuffer);
    device->SetVertexShader(FVF_SCREEN_VERTEX);
    // Two triangles from the four vertices, starting at vertex 0.
    device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
}
