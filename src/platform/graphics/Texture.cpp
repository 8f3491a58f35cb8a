// Texture levels, their locking and their trip to the backend.
#include "platform/graphics/Texture.h"

#include <cstring>

INativeTexture::INativeTexture()
    : serial([] {
          static std::uint64_t last = 0;
          return ++last;
      }())
{
}

// The native texture must be either null or able to take UploadLevel calls for every level of this
// layout.
CTexture::CTexture(CDevice* owner, const TextureLayout& layout, std::unique_ptr<INativeTexture> native)
    : CDeviceResource(owner, layout.pool), layout_(layout), native_(std::move(native))
{
    // Every level starts zero-filled at the byte size its format needs for that level's width and
    // height, so LevelData and LockRect always have storage behind them.
    levels_.resize(layout.levels);
    for (UINT level = 0; level < layout.levels; ++level)
        levels_[level].assign(LevelBytes(layout.format, LevelWidth(level), LevelHeight(level)), 0);
}

CTexture::~CTexture() = default;

HRESULT CTexture::GetLevelDesc(UINT level, D3DSURFACE_DESC* desc)
{
    if (!desc || level >= layout_.levels)
        return D3DERR_INVALIDCALL;
    *desc = D3DSURFACE_DESC{
        layout_.format,      D3DRTYPE_SURFACE,  layout_.usage,     layout_.pool, UINT(levels_[level].size()),
        D3DMULTISAMPLE_NONE, LevelWidth(level), LevelHeight(level)};
    return D3D_OK;
}

HRESULT CTexture::LockRect(UINT level, D3DLOCKED_RECT* locked, const D3DRECT* rect, DWORD flags)
{
    // Only one level may be locked at a time; lockedLevel_ is -1 while none is.
    if (!locked || level >= layout_.levels || lockedLevel_ >= 0)
        return D3DERR_INVALIDCALL;
    const UINT width = LevelWidth(level);
    const UINT height = LevelHeight(level);
    // The rectangle is half-open: x1 and y1 are inclusive, x2 and y2 exclusive, and it must have a
    // positive width and height and lie inside the level.
    if (rect && (rect->x1 < 0 || rect->y1 < 0 || rect->x1 >= rect->x2 || rect->y1 >= rect->y2 ||
                 UINT(rect->x2) > width || UINT(rect->y2) > height))
        return D3DERR_INVALIDCALL;

    if (IsCompressed(layout_.format)) {
        // Compressed texels are handed out decoded, as A8R8G8B8.
        if (rect)
            return D3DERR_INVALIDCALL;
        // One DWORD per texel, so a 16 by 8 level gives 128 entries and a pitch of 64 bytes; the
        // decoded copy lives until UnlockRect.
        unpacked_.resize(std::size_t(width) * height);
        ReadArgb(layout_.format, levels_[level].data(), width, height, unpacked_.data());
        locked->Pitch = int(width * 4);
        locked->pBits = unpacked_.data();
    } else {
        const UINT pitch = RowPitch(layout_.format, width);
        BYTE* bits = levels_[level].data();
        if (rect)
            bits += std::size_t(rect->y1) * pitch + std::size_t(rect->x1) * BytesPerTexel(layout_.format);
        locked->Pitch = int(pitch);
        locked->pBits = bits;
    }
    lockedLevel_ = int(level);
    lockFlags_ = flags;
    return D3D_OK;
}

HRESULT CTexture::UnlockRect(UINT level)
{
    if (lockedLevel_ < 0 || UINT(lockedLevel_) != level)
        return D3DERR_INVALIDCALL;
    lockedLevel_ = -1;
    // A read-only lock leaves the level and the backend's copy as they were and only drops any
    // decoded texels.
    if (lockFlags_ & D3DLOCK_READONLY) {
        unpacked_.clear();
        return D3D_OK;
    }
    if (IsCompressed(layout_.format)) {
        // A writable lock of a compressed level encodes the caller's A8R8G8B8 texels back into the
        // level before the upload.
        WriteArgb(layout_.format, unpacked_.data(), LevelWidth(level), LevelHeight(level), levels_[level].data());
        unpacked_.clear();
    }
    Upload(level);
    return D3D_OK;
}

void CTexture::SetLevel(UINT level, const BYTE* data)
{
    // Copies exactly the stored size of the level, so data must hold at least that many bytes.
    std::memcpy(levels_[level].data(), data, levels_[level].size());
    Upload(level);
}

void CTexture::Upload(UINT level)
{
    // Without a native texture the level is kept only in memory.
    if (native_)
        native_->UploadLevel(level, LevelWidth(level), LevelHeight(level), levels_[level].data(),
                             UINT(levels_[level].size()));
}
