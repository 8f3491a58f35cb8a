// The four draw calls: every range is checked against the memory it reads
// before the backend sees the draw.
#include "platform/graphics/Device.h"

#include "platform/graphics/Buffers.h"

#include <algorithm>

namespace {

// Smallest and largest of `count` indices; false when one reaches `limit`.
bool IndexRange(const BYTE* indices, UINT indexSize, UINT count, std::uint64_t limit, UINT* lowest)
{
    // Starts at the largest value so the first index always lowers it.
    std::uint32_t low = 0xFFFFFFFF;
    std::uint32_t high = 0;
    for (UINT i = 0; i < count; ++i) {
        std::uint32_t index = 0;
        if (indexSize == 2)
            index = std::uint32_t(indices[2 * i]) | std::uint32_t(indices[2 * i + 1]) << 8;
        else
            index = std::uint32_t(indices[4 * i]) | std::uint32_t(indices[4 * i + 1]) << 8 |
                    std::uint32_t(indices[4 * i + 2]) << 16 | std::uint32_t(indices[4 * i + 3]) << 24;
        low = std::min(low, index);
        high = std::max(high, index);
    }
    *lowest = count ? low : 0;
    // The limit is exclusive. With limit 31, index 30 passes and index 31 fails.
    return count == 0 || high < limit;
}

template <class T>
void Unbind(T*& slot)
{
    // Drops the device's own reference to a bound object and clears the slot.
    if (slot)
        slot->Release();
    slot = nullptr;
}

DrawCommand NewCommand(D3DPRIMITIVETYPE type, UINT primitiveCount, UINT stride)
{
    DrawCommand command;
    command.type = type;
    command.primitiveCount = primitiveCount;
    // An unknown type gives 0 elements here, and Submit then refuses it.
    command.elementCount = ElementsForPrimitives(type, primitiveCount);
    command.stride = stride;
    return command;
}

} // namespace

UINT ElementsForPrimitives(D3DPRIMITIVETYPE type, UINT primitiveCount)
{
    // Triangle counts from 10 primitives: list 30, strip or fan 12. Line list 20, line strip 11.
    switch (type) {
    case D3DPT_POINTLIST: return primitiveCount;
    case D3DPT_LINELIST: return primitiveCount * 2;
    case D3DPT_LINESTRIP: return primitiveCount + 1;
    case D3DPT_TRIANGLELIST: return primitiveCount * 3;
    case D3DPT_TRIANGLESTRIP:
    case D3DPT_TRIANGLEFAN: return primitiveCount + 2;
    default: return 0;
    }
}

HRESULT CDevice::Submit(DrawCommand& command, bool valid)
{
    HRESULT result = D3D_OK;
    const UINT vertexSize = VertexSizeOfFvf(state_.fvf);
    // Any one of these refuses the draw: the caller's range check, being outside a scene, a vertex
    // format with no size, a stride shorter than one vertex, a count above 0xFFFFF, or an unknown
    // type.
    if (!valid || !inScene_ || vertexSize == 0 || command.stride < vertexSize || command.primitiveCount > 0xFFFFF ||
        ElementsForPrimitives(command.type, 1) == 0)
        result = D3DERR_INVALIDCALL;
    // A valid draw of zero primitives succeeds without reaching the backend.
    if (SUCCEEDED(result) && command.primitiveCount > 0) {
        // The command takes the format current at draw time, since SetVertexShader can change it
        // between draws.
        command.fvf = state_.fvf;
        result = backend_->Draw(command, state_);
    }
    return result;
}

HRESULT CDevice::DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount)
{
    DrawCommand command = NewCommand(type, primitiveCount, state_.streamStride);
    command.vertexLimit = command.elementCount;
    const CVertexBuffer* buffer = state_.streamSource ? CVertexBuffer::From(state_.streamSource) : nullptr;
    // Computed in 64 bits so the product cannot wrap. Stride 32, start 10 and 4 triangles in a
    // list give (10 + 12) * 32 = 704, which must fit in the buffer.
    const bool valid = buffer && (std::uint64_t(startVertex) + command.elementCount) * command.stride <=
                                     buffer->Storage().Bytes().size();
    if (valid) {
        command.vertexBuffer = buffer;
        command.vertexByteOffset = startVertex * command.stride;
        command.vertices = buffer->Storage().Bytes().data() + command.vertexByteOffset;
    }
    return Noted(Submit(command, valid), GraphicsCall::DrawPrimitive,
                 {DWORD(type), primitiveCount, command.elementCount});
}

HRESULT CDevice::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertexCount, UINT startIndex,
                                      UINT primitiveCount)
{
    (void)minIndex; // a hint; the indices themselves are checked
    DrawCommand command = NewCommand(type, primitiveCount, state_.streamStride);
    const CVertexBuffer* vertices = state_.streamSource ? CVertexBuffer::From(state_.streamSource) : nullptr;
    const CIndexBuffer* indices = state_.indices ? CIndexBuffer::From(state_.indices) : nullptr;
    // A zero stride would divide by zero when vertexLimit is computed below.
    bool valid = vertices && indices && command.stride > 0;
    if (valid) {
        command.indexSize = IndexSize(*indices);
        const std::uint64_t indexEnd = (std::uint64_t(startIndex) + command.elementCount) * command.indexSize;
        // The base vertex is turned into a byte offset into the vertex buffer, and it must not lie
        // past the buffer's end.
        const std::uint64_t base = std::uint64_t(state_.baseVertexIndex) * command.stride;
        const std::uint64_t vertexBytes = vertices->Storage().Bytes().size();
        valid = indexEnd <= indices->Storage().Bytes().size() && base <= vertexBytes;
        if (valid) {
            // Vertices that fit after the base. 1000 bytes, stride 24 and base vertex 10 give
            // (1000 - 240) / 24 = 31, so every index must be below 31.
            command.vertexLimit = UINT((vertexBytes - base) / command.stride);
            command.indexBuffer = indices;
            command.indexByteOffset = startIndex * command.indexSize;
            command.indices = indices->Storage().Bytes().data() + command.indexByteOffset;
            // Reads every index the draw uses, so out-of-range indices fail the call before the
            // backend sees them.
            valid = IndexRange(command.indices, command.indexSize, command.elementCount, command.vertexLimit,
                               &command.minIndex);
            command.vertexBuffer = vertices;
            command.vertexByteOffset = UINT(base);
            command.vertices = vertices->Storage().Bytes().data() + base;
        }
    }
    return Noted(Submit(command, valid), GraphicsCall::DrawIndexedPrimitive,
                 {DWORD(type), primitiveCount, vertexCount});
}

HRESULT CDevice::DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertices, UINT stride)
{
    DrawCommand command = NewCommand(type, primitiveCount, stride);
    // The caller's memory has no known size, so the limit is just the vertices the primitives use.
    command.vertexLimit = command.elementCount;
    command.vertices = static_cast<const BYTE*>(vertices);
    const HRESULT result = Submit(command, vertices != nullptr);
    // Drawing from user memory unbinds stream 0.
    if (SUCCEEDED(result)) {
        Unbind(state_.streamSource);
        state_.streamStride = 0;
    }
    return Noted(result, GraphicsCall::DrawPrimitiveUP, {DWORD(type), primitiveCount, command.elementCount});
}

HRESULT CDevice::DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertexCount, UINT primitiveCount,
                                        const void* indices, D3DFORMAT indexFormat, const void* vertices, UINT stride)
{
    DrawCommand command = NewCommand(type, primitiveCount, stride);
    // Any format other than INDEX32 gets size 2 here, but an invalid format is still refused just
    // below.
    command.indexSize = indexFormat == D3DFMT_INDEX32 ? 4 : 2;
    command.indices = static_cast<const BYTE*>(indices);
    command.vertices = static_cast<const BYTE*>(vertices);
    // The caller promises vertices minIndex .. minIndex + vertexCount - 1.
    command.vertexLimit = UINT(std::min<std::uint64_t>(std::uint64_t(minIndex) + vertexCount, 0xFFFFFFFFu));
    bool valid = indices && vertices && (indexFormat == D3DFMT_INDEX16 || indexFormat == D3DFMT_INDEX32);
    if (valid)
        valid = IndexRange(command.indices, command.indexSize, command.elementCount, command.vertexLimit,
                           &command.minIndex) &&
                command.minIndex >= minIndex;
    const HRESULT result = Submit(command, valid);
    // Drawing from user memory unbinds stream 0 and the indices.
    if (SUCCEEDED(result)) {
        Unbind(state_.streamSource);
        Unbind(state_.indices);
        state_.streamStride = 0;
    }
    return Noted(result, GraphicsCall::DrawIndexedPrimitiveUP, {DWORD(type), primitiveCount, vertexCount});
}
