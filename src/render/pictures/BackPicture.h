#pragma once
// CGBackPicture: a textured rectangle given in back-buffer pixels, drawn as
// four pre-transformed vertices (a strip of two triangles). The picture owns
// only its vertex buffer; the caller passes the texture to each draw, so one
// picture can show different textures (an entry's normal or highlighted strip).
#include "platform/graphics/Graphics.h"

#include <cstdint>

class CGTexture;

class CGBackPicture {
public:
    CGBackPicture() = default;
    CGBackPicture(const CGBackPicture&) = delete;
    CGBackPicture& operator=(const CGBackPicture&) = delete;
    virtual ~CGBackPicture();

    // Stores the description, then builds the vertex buffer from it. A buffer
    // the picture still holds is released first. False leaves no buffer.
    virtual bool Create(std::int32_t left, std::int32_t top, float texU0, float texV0, std::int32_t right,
                        std::int32_t bottom, float texU1, float texV1, D3DCOLOR colour, float rhw);
    // Alpha-blended: colour = texel × vertex colour, alpha = texel alpha.
    virtual void Draw(const CGTexture* texture);
    // Opaque: colour = texel × factor.
    void DrawTinted(const CGTexture* texture, D3DCOLOR factor);
    // Blended: colour = texel, alpha = the factor's alpha.
    void DrawFaded(const CGTexture* texture, D3DCOLOR factor);

    // Moves the top-left corner to (x, y) keeping the size. False without a
    // vertex buffer or when it cannot be written (it is then released).
    bool MoveTo(std::int32_t x, std::int32_t y);
    // Drops the vertex buffer; the description stays.
    void Release();
    // Before a device reset: the same as Release.
    bool Suspend();
    // Rebuilds the vertex buffer from the stored description.
    bool Resume();

    bool HasVertexBuffer() const { return vertexBuffer != nullptr; }

    std::int32_t left = 0;
    std::int32_t top = 0;
    float texU0 = 0.0f;
    float texV0 = 0.0f;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    float texU1 = 0.0f;
    float texV1 = 0.0f;
    D3DCOLOR colour = 0xFFFFFFFF;
    float rhw = 1.0f;

protected:
    // Writes the four vertices for this rectangle with the stored texture
    // area, colour and rhw. A failed lock releases the buffer.
    bool WriteVertices(float x0, float y0, float x1, float y1);

private:
    enum class Blend { Modulated, Tinted, Faded };
    void DrawWith(const CGTexture* texture, Blend blend, D3DCOLOR factor);

    IDirect3DVertexBuffer8* vertexBuffer = nullptr;
};
