/*
 * CVertexBuffer and CIndexBuffer keep their contents in a BufferStorage and pass Lock and Unlock
 * straight to it. The storage holds the bytes in a vector and, alongside them, the backend's
 * buffer. DropNative, reached through CDeviceResource, frees only that backend buffer: the vector
 * stays, so Bytes() still returns the contents. `locks_` counts the locks still open, and
 * `dirtyBegin_`..`dirtyEnd_` is the byte range they cover.
 */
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

class CVertexBuffer final : public RefCounted<IDirect3DVertexBuffer8>, public CDeviceResource {
public:
    CVertexBuffer(CDevice* owner, const D3DVERTEXBUFFER_DESC& desc, std::unique_ptr<INativeBuffer> native);
    // A plain static_cast, so the pointer must be one this class created; any other
    // IDirect3DVertexBuffer8 gives undefined behaviour.
    static CVertexBuffer* From(IDirect3DVertexBuffer8* buffer) { return static_cast<CVertexBuffer*>(buffer); }
    // The lock flags are ignored: every lock, whatever its flags, goes to the storage the same
    // way.
    HRESULT Lock(UINT offset, UINT size, BYTE** data, DWORD) override { return storage_.Lock(offset, size, data); }
    HRESULT Unlock() override { return storage_.Unlock(); }
    HRESULT GetDesc(D3DVERTEXBUFFER_DESC* desc) override;
    const BufferStorage& Storage() const { return storage_; }

private:
    // Frees the backend copy when the device resource is dropped, while the bytes stay available
    // through Storage().
    void DropNative() override { storage_.DropNative(); }
    D3DVERTEXBUFFER_DESC desc_;
    BufferStorage storage_;
};

class CIndexBuffer final : public RefCounted<IDirect3DIndexBuffer8>, public CDeviceResource {
public:
    CIndexBuffer(CDevice* owner, const D3DINDEXBUFFER_DESC& desc, std::unique_ptr<INativeBuffer> native);
    static CIndexBuffer* From(IDirect3DIndexBuffer8* buffer) { return static_cast<CIndexBuffer*>(buffer); }
    HRESULT Lock(UINT offset, UINT size, BYTE** data, DWORD) override { return storage_.Lock(offset, size, data); }
    HRESULT Unlock() override { return storage_.Unlock(); }
    HRESULT GetDesc(D3DINDEXBUFFER_DESC* desc) override;
    const BufferStorage& Storage() const { return storage_; }
    // Four bytes for D3DFMT_INDEX32 and two for any other format, D3DFMT_INDEX16 included.
    UINT IndexSize() const { return desc_.Format == D3DFMT_INDEX32 ? 4 : 2; }

private:
    void DropNative() override { storage_.DropNative(); }
    D3DINDEXBUFFER_DESC desc_;
    BufferStorage storage_;
};
