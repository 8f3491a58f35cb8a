#pragma once
// What a device hands to the backend that carries out its work: opening on
// a window, clearing, presenting, drawing with the device's state, and the
// backend's own side of textures and buffers.
#include "platform/graphics/PipelineState.h"
#include "platform/graphics/recording/GraphicsRecorder.h"

#include <memory>
#include <vector>

struct TextureLayout {
    D3DFORMAT format = D3DFMT_UNKNOWN;
    UINT width = 0;
    UINT height = 0;
    UINT levels = 0;
    D3DPOOL pool = D3DPOOL_MANAGED;
    DWORD usage = 0;
};

// The backend's side of a texture; it receives every level after a change.
class INativeTexture {
public:
    INativeTexture();
    virtual ~INativeTexture() = default;
    // data: the level in the texture's format, tightly packed.
    virtual void UploadLevel(UINT level, UINT width, UINT height, const BYTE* data, UINT size) = 0;
    // The filters and addressing last set on it, so rebinding can skip them.
    SamplerState applied{};
    bool samplerApplied = false;
    // Unique for the life of the process, unlike an address that a later
    // texture may reuse.
    const std::uint64_t serial;
};

// The backend's side of a vertex or index buffer.
class INativeBuffer {
public:
    virtual ~INativeBuffer() = default;
    virtual void Upload(UINT offset, UINT size, const BYTE* data) = 0;
};

template <class Interface, class Desc>
class CBuffer;
using CVertexBuffer = CBuffer<IDirect3DVertexBuffer8, D3DVERTEXBUFFER_DESC>;
using CIndexBuffer = CBuffer<IDirect3DIndexBuffer8, D3DINDEXBUFFER_DESC>;

// One draw as the backend sees it, with every range already checked.
struct DrawCommand {
    D3DPRIMITIVETYPE type = D3DPT_TRIANGLELIST;
    UINT primitiveCount = 0;
    DWORD fvf = 0;
    UINT stride = 0;
    // Vertex 0 of the draw (the base vertex for indexed draws): in user
    // memory (buffer null) or in a buffer at byteOffset.
    const BYTE* vertices = nullptr;
    const CVertexBuffer* vertexBuffer = nullptr;
    UINT vertexByteOffset = 0;
    // Non-indexed: vertices 0 .. elementCount-1 in order. Indexed: indices
    // into the vertices, all below vertexLimit.
    UINT elementCount = 0;
    UINT vertexLimit = 0;
    const BYTE* indices = nullptr; // null for a non-indexed draw
    const CIndexBuffer* indexBuffer = nullptr;
    UINT indexByteOffset = 0;
    UINT indexSize = 2;
    UINT minIndex = 0; // smallest index used
};

class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual HRESULT Open(const D3DPRESENT_PARAMETERS& parameters) = 0;
    virtual HRESULT Reset(const D3DPRESENT_PARAMETERS& parameters) = 0;
    virtual HRESULT Clear(DWORD rectCount, const D3DRECT* rects, DWORD flags, D3DCOLOR colour, float z, DWORD stencil,
                          const D3DVIEWPORT8& viewport) = 0;
    virtual HRESULT Present() = 0;
    virtual HRESULT ReadPixels(std::vector<DWORD>* pixels, UINT* width, UINT* height) = 0;
    virtual HRESULT Draw(const DrawCommand& command, const DeviceState& state) = 0;
    // Null when the backend is out of memory.
    virtual std::unique_ptr<INativeTexture> CreateNativeTexture(const TextureLayout& layout) = 0;
    // Null when the backend draws this buffer from the device's own copy.
    virtual std::unique_ptr<INativeBuffer> CreateNativeBuffer(bool indices, UINT size, DWORD fvf) = 0;
    // The recording backend keeps the game's calls.
    virtual bool RecordsCalls() const { return false; }
    virtual void Record(const RecordedCall&) {}
    virtual void NoteState(const DeviceState&) {}
};

std::unique_ptr<IRenderBackend> MakeGlBackend();
std::unique_ptr<IRenderBackend> MakeRecordingBackend();
