#pragma once
// Vertex and index buffers: bytes in the device's memory, locked by range,
// with the backend's copy brought up to date when the last lock ends.
#include "platform/graphics/Backend.h"
#include "platform/graphics/DeviceResource.h"
#include "platform/graphics/RefCounted.h"

#include <memory>
#include <vector>

class BufferStorage {
public:
    BufferStorage(UINT size, std::unique_ptr<INativeBuffer> native);
    HRESULT Lock(UINT offset, UINT size, BYTE** data);
    HRESULT Unlock();
    const std::vector<BYTE>& Bytes() const { return bytes_; }
    INativeBuffer* Native() const { return native_.get(); }
    void DropNative() { native_.reset(); }

private:
    std::vector<BYTE> bytes_;
    std::unique_ptr<INativeBuffer> native_;
    int locks_ = 0;
    UINT dirtyBegin_ = 0;
    UINT dirtyEnd_ = 0;
};

// Interface: the vertex or index buffer interface; Desc: its description.
template <class Interface, class Desc>
class CBuffer final : public RefCounted<Interface>, public CDeviceResource {
public:
    CBuffer(CDevice* owner, const Desc& desc, std::unique_ptr<INativeBuffer> native)
        : CDeviceResource(owner, desc.Pool), desc_(desc), storage_(desc.Size, std::move(native))
    {
    }
    // The layer makes every buffer, so the interface is always this class.
    static CBuffer* From(Interface* buffer) { return static_cast<CBuffer*>(buffer); }
    HRESULT Lock(UINT offset, UINT size, BYTE** data, DWORD) override { return storage_.Lock(offset, size, data); }
    HRESULT Unlock() override { return storage_.Unlock(); }
    HRESULT GetDesc(Desc* desc) override
    {
        if (!desc)
            return D3DERR_INVALIDCALL;
        *desc = desc_;
        return D3D_OK;
    }
    const Desc& Description() const { return desc_; }
    const BufferStorage& Storage() const { return storage_; }

private:
    void DropNative() override { storage_.DropNative(); }
    Desc desc_;
    BufferStorage storage_;
};

inline UINT IndexSize(const CIndexBuffer& buffer) { return buffer.Description().Format == D3DFMT_INDEX32 ? 4 : 2; }
