// Making textures and vertex and index buffers.
#include "platform/graphics/Device.h"

#include "platform/graphics/Buffers.h"
#include "platform/graphics/PixelFormats.h"
#include "platform/graphics/Texture.h"

#include <new>

namespace {

// Largest width or height a texture may have.
constexpr UINT maxTextureSize = 8192;
// 256 MiB, the most bytes one texture chain or buffer may take. Going over it reports
// out-of-memory, not an invalid call.
constexpr std::uint64_t maxResourceBytes = 256u << 20;

// Textures and buffers in any pool other than these three are refused.
bool ValidPool(D3DPOOL pool) { return pool == D3DPOOL_DEFAULT || pool == D3DPOOL_MANAGED || pool == D3DPOOL_SYSTEMMEM; }

// Default-pool failures report video memory, and other pools report ordinary memory.
HRESULT OutOfMemory(D3DPOOL pool) { return pool == D3DPOOL_DEFAULT ? D3DERR_OUTOFVIDEOMEMORY : E_OUTOFMEMORY; }

template <class Buffer, class Interface, class Desc>
HRESULT MakeBuffer(CDevice& device, bool valid, const Desc& desc, bool indices, DWORD fvf, Interface** buffer)
{
    // The output is cleared first, so a caller sees null on every failure.
    if (buffer)
        *buffer = nullptr;
    if (!buffer || !valid)
        return D3DERR_INVALIDCALL;
    if (desc.Size > maxResourceBytes)
        return OutOfMemory(desc.Pool);
    // bad_alloc from the allocation or from the backend's native buffer becomes an out-of-memory
    // result for the pool.
    try {
        *buffer = new Buffer(&device, desc, device.Backend().CreateNativeBuffer(indices, desc.Size, fvf));
    } catch (const std::bad_alloc&) {
        return OutOfMemory(desc.Pool);
    }
    return D3D_OK;
}

} // namespace

HRESULT CDevice::CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                               IDirect3DTexture8** texture)
{
    HRESULT result = D3D_OK;
    if (texture)
        *texture = nullptr;
    // A level count of 0 asks for this full chain, and a larger count is refused.
    const UINT fullChain = FullMipCount(width, height);
    // Render-target and depth-stencil usage are refused.
    if (!texture || width == 0 || height == 0 || width > maxTextureSize || height > maxTextureSize ||
        !IsTextureFormat(format) || !ValidPool(pool) || levels > fullChain ||
        (usage & (D3DUSAGE_RENDERTARGET | D3DUSAGE_DEPTHSTENCIL)))
        result = D3DERR_INVALIDCALL;
    if (SUCCEEDED(result)) {
        const TextureLayout layout{format, width, height, levels ? levels : fullChain, pool, usage};
        std::uint64_t bytes = 0;
        // Bytes are summed over every level so the size cap covers the whole chain, not just the
        // top level.
        for (UINT level = 0; level < layout.levels; ++level)
            bytes += LevelBytes(format, MipSize(width, level), MipSize(height, level));
        try {
            // Over the cap, the backend is never asked. Both that case and a null from the backend
            // end as out-of-memory.
            std::unique_ptr<INativeTexture> native = bytes <= maxResourceBytes ? backend_->CreateNativeTexture(layout)
                                                                               : nullptr;
            if (native)
                *texture = new CTexture(this, layout, std::move(native));
            else
                result = OutOfMemory(pool);
        } catch (const std::bad_alloc&) {
            result = OutOfMemory(pool);
        }
    }
    // The new texture is passed to the recording, or null when creation failed.
    return Noted(result, GraphicsCall::CreateTexture, {width, height, levels, DWORD(format)},
                 texture ? *texture : nullptr);
}

HRESULT CDevice::CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool, IDirect3DVertexBuffer8** buffer)
{
    const D3DVERTEXBUFFER_DESC desc{D3DFMT_VERTEXDATA, D3DRTYPE_VERTEXBUFFER, usage, pool, length, fvf};
    // Format 0 gives a buffer of plain bytes. Any other format must have a vertex size.
    const bool valid = length > 0 && ValidPool(pool) && (fvf == 0 || VertexSizeOfFvf(fvf) != 0);
    const HRESULT result = MakeBuffer<CVertexBuffer>(*this, valid, desc, false, fvf, buffer);
    return Noted(result, GraphicsCall::CreateVertexBuffer, {length, usage, fvf, DWORD(pool)},
                 buffer ? *buffer : nullptr);
}

HRESULT CDevice::CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                   IDirect3DIndexBuffer8** buffer)
{
    const D3DINDEXBUFFER_DESC desc{format, D3DRTYPE_INDEXBUFFER, usage, pool, length};
    const bool valid = length > 0 && ValidPool(pool) && (format == D3DFMT_INDEX16 || format == D3DFMT_INDEX32);
    // Index buffers carry no vertex format, so 0 is passed.
    const HRESULT result = MakeBuffer<CIndexBuffer>(*this, valid, desc, true, 0, buffer);
    return Noted(result, GraphicsCall::CreateIndexBuffer, {length, usage, DWORD(format), DWORD(pool)},
                 buffer ? *buffer : nullptr);
}
