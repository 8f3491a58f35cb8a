// Locking buffers by range and sending what was written to the backend.
#include "platform/graphics/Buffers.h"

#include <algorithm>

BufferStorage::BufferStorage(UINT size, std::unique_ptr<INativeBuffer> native)
    : bytes_(size, 0), native_(std::move(native))
{
}

HRESULT BufferStorage::Lock(UINT offset, UINT size, BYTE** data)
{
    if (!data)
        return D3DERR_INVALIDCALL;
    const std::uint64_t length = bytes_.size();
    // A size of 0 means up to the end: offset 16 in a 64-byte buffer locks 48 bytes. An offset
    // past the end gives 0, which fails below unless the buffer is empty.
    if (size == 0)
        size = offset <= length ? UINT(length - offset) : 0;
    // The sum is taken in 64 bits so a large offset cannot wrap past the check; a zero-length lock
    // passes only on an empty buffer.
    if (std::uint64_t(offset) + size > length || (size == 0 && length != 0)) {
        *data = nullptr;
        return D3DERR_INVALIDCALL;
    }
    // Nested locks are allowed; the ranges add up until the last unlock.
    if (locks_ == 0 || dirtyBegin_ == dirtyEnd_) {
        dirtyBegin_ = offset;
        dirtyEnd_ = offset + size;
    } else {
        dirtyBegin_ = std::min(dirtyBegin_, offset);
        dirtyEnd_ = std::max(dirtyEnd_, offset + size);
    }
    ++locks_;
    *data = bytes_.data() + offset;
    return D3D_OK;
}

HRESULT BufferStorage::Unlock()
{
    if (locks_ == 0)
        return D3DERR_INVALIDCALL;
    // Only the outermost unlock uploads, and only the merged span: locks of [0,16) and [32,48)
    // send bytes 0 to 48 once.
    if (--locks_ == 0 && native_ && dirtyEnd_ > dirtyBegin_)
        native_->Upload(dirtyBegin_, dirtyEnd_ - dirtyBegin_, bytes_.data() + dirtyBegin_);
    if (locks_ == 0)
        dirtyBegin_ = dirtyEnd_ = 0;
    return D3D_OK;
}
