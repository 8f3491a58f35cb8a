// The adapter: the display modes it offers and device creation.
#include "platform/Window.h"
#include "platform/graphics/AdapterModes.h"
#include "platform/graphics/Device.h"
#include "platform/graphics/GraphicsHooks.h"

namespace {

// The back-buffer sizes the game offers. Full screen shows them scaled on
// the desktop, so every size that fits on it is offered at its refresh.
constexpr UINT offeredSizes[][2] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}};

// Reports a single adapter; each per-adapter call below accepts only D3DADAPTER_DEFAULT and
// answers any other index with an error or a count of 0.
class CAdapter final : public RefCounted<IDirect3D8> {
public:
    UINT GetAdapterCount() override { return 1; }

    UINT GetAdapterModeCount(UINT adapter) override
    {
        // The count is the size of the list AdapterModes builds now, so it follows the desktop
        // size or installed modes at the moment of the call.
        return adapter == D3DADAPTER_DEFAULT ? UINT(AdapterModes().size()) : 0;
    }

    HRESULT EnumAdapterModes(UINT adapter, UINT mode, D3DDISPLAYMODE* displayMode) override
    {
        // The list is rebuilt on every call, so an index is valid only against the list as it is
        // now; it matches an earlier count only if the desktop and installed modes have not
        // changed in between.
        const std::vector<D3DDISPLAYMODE> modes = AdapterModes();
        if (adapter != D3DADAPTER_DEFAULT || !displayMode || mode >= modes.size())
            return D3DERR_INVALIDCALL;
        *displayMode = modes[mode];
        return D3D_OK;
    }

    HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* displayMode) override
    {
        if (adapter != D3DADAPTER_DEFAULT || !displayMode)
            return D3DERR_INVALIDCALL;
        *displayMode = CurrentAdapterMode();
        return D3D_OK;
    }

    HRESULT GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS8* caps) override
    {
        // Capabilities are answered only for the HAL device type; reference or software types are
        // refused as invalid calls.
        if (adapter != D3DADAPTER_DEFAULT || type != D3DDEVTYPE_HAL || !caps)
            return D3DERR_INVALIDCALL;
        *caps = OfferedCaps();
        return D3D_OK;
    }

    HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviourFlags,
                         D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice8** device) override
    {
        // The output is cleared first, so the caller sees null on every failure path once it has
        // passed a pointer.
        if (device)
            *device = nullptr;
        // Exactly one of the three vertex-processing flags must be set. processing & (processing -
        // 1) clears the lowest set bit, so HARDWARE|SOFTWARE leaves a nonzero value and is
        // refused; none set gives 0 and is refused too.
        const DWORD processing = behaviourFlags &
                                 (D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_SOFTWARE_VERTEXPROCESSING |
                                  D3DCREATE_MIXED_VERTEXPROCESSING);
        if (adapter != D3DADAPTER_DEFAULT || !parameters || !device || (processing & (processing - 1)) != 0 ||
            processing == 0)
            return D3DERR_INVALIDCALL;
        // A wrong device type is checked only after the arguments, and gives NOTAVAILABLE rather
        // than INVALIDCALL.
        if (type != D3DDEVTYPE_HAL)
            return D3DERR_NOTAVAILABLE;
        // The device works on a copy, so the caller's parameters are never changed; a missing
        // device window falls back to the focus window.
        D3DPRESENT_PARAMETERS given = *parameters;
        if (!given.hDeviceWindow)
            given.hDeviceWindow = focusWindow;
        // An installed hook sees the flags and the adjusted parameters before any backend is made,
        // and a failing result from it is returned unchanged.
        if (const CreateDeviceHook& hook = InstalledCreateDeviceHook()) {
            const HRESULT decided = hook(behaviourFlags, given);
            if (FAILED(decided))
                return decided;
        }
        // The backend is chosen from the setting in force when this device is created.
        std::unique_ptr<IRenderBackend> backend = CurrentGraphicsBackend() == GraphicsBackend::Recording
                                                      ? MakeRecordingBackend()
                                                      : MakeGlBackend();
        CDevice* made = nullptr;
        // CDevice::Create nulls its output before any check, so on failure *device is null.
        const HRESULT result = CDevice::Create(std::move(backend), behaviourFlags, given, &made);
        *device = made;
        return result;
    }
};

} // namespace

D3DCAPS8 OfferedCaps()
{
    return D3DCAPS8{D3DDEVTYPE_HAL,    0,       8192,     8192, MAX_TEXTURE_STAGES, MAX_TEXTURE_STAGES,
                    MAX_ACTIVE_LIGHTS, 0xFFFFF, 0xFFFFFF, 255};
}

D3DDISPLAYMODE CurrentAdapterMode()
{
    // Installed modes take precedence over asking the desktop.
    if (const D3DDISPLAYMODE* installed = InstalledCurrentMode())
        return *installed;
    int width = 0;
    int height = 0;
    int refresh = 0;
    GetDesktopSize(&width, &height, &refresh);
    // A refresh of zero or less is reported as 0; the format is always X8R8G8B8.
    return D3DDISPLAYMODE{UINT(width), UINT(height), UINT(refresh > 0 ? refresh : 0), D3DFMT_X8R8G8B8};
}

std::vector<D3DDISPLAYMODE> AdapterModes()
{
    if (const std::vector<D3DDISPLAYMODE>* installed = InstalledAdapterModes())
        return *installed;
    const D3DDISPLAYMODE desktop = CurrentAdapterMode();
    // With an unknown desktop size every offered size is listed rather than none. For a 1280x800
    // desktop the list is 640x480, 800x600 and 1024x768; 1280x1024 is dropped because 1024 > 800.
    const bool unknownDesktop = desktop.Width == 0 || desktop.Height == 0;
    std::vector<D3DDISPLAYMODE> modes;
    for (const auto& size : offeredSizes)
        if (unknownDesktop || (size[0] <= desktop.Width && size[1] <= desktop.Height))
            modes.push_back(D3DDISPLAYMODE{size[0], size[1], desktop.RefreshRate, D3DFMT_X8R8G8B8});
    return modes;
}

IDirect3D8* Direct3DCreate8(UINT sdkVersion)
{
    // Null for an SDK version mismatch or when failure is requested; otherwise a new adapter that
    // the caller then holds.
    if (sdkVersion != D3D_SDK_VERSION || Direct3DCreateShouldFail())
        return nullptr;
    return new CAdapter;
}
