#pragma once
// A texture: its levels in the device's memory (in the texture's own
// format), the lock of one level at a time, and the backend's copy.
#include "platform/graphics/Backend.h"
#include "platform/graphics/DeviceResource.h"
#include "platform/graphics/PixelFormats.h"
#include "platform/graphics/RefCounted.h"

#include <memory>
#include <vector>

class CTexture final : public RefCounted<IDirect3DTexture8>, public CDeviceResource {
public:
    CTexture(CDevice* owner, const TextureLayout& layout, std::unique_ptr<INativeTexture> native);
    ~CTexture() override;
    // The layer makes every texture, so the interface is always this class.
    static CTexture* From(IDirect3DTexture8* texture) { return static_cast<CTexture*>(texture); }

    DWORD GetLevelCount() override { return layout_.levels; }
    HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) override;
    HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const D3DRECT* rect, DWORD flags) override;
    HRESULT UnlockRect(UINT level) override;

    const TextureLayout& Layout() const { return layout_; }
    UINT LevelWidth(UINT level) const { return MipSize(layout_.width, level); }
    UINT LevelHeight(UINT level) const { return MipSize(layout_.height, level); }
    const std::vector<BYTE>& LevelData(UINT level) const { return levels_[level]; }
    // Replaces a whole level (tightly packed, in the texture's format) and
    // sends it to the backend. The size must match.
    void SetLevel(UINT level, const BYTE* data);
    INativeTexture* Native() const { return native_.get(); }

private:
    void DropNative() override { native_.reset(); }
    void Upload(UINT level);

    TextureLayout layout_;
    std::vector<std::vector<BYTE>> levels_;
    std::unique_ptr<INativeTexture> native_;
    std::vector<DWORD> unpacked_; // the texels of a locked compressed level
    int lockedLevel_ = -1;
    DWORD lockFlags_ = 0;
};
