// Device creation, scenes, clearing, presenting, resetting, and the notes
// the recording backend keeps of every call.
#include "platform/graphics/Device.h"

#include "platform/Window.h"
#include "platform/graphics/AdapterModes.h"
#include "platform/graphics/DeviceResource.h"
#include "platform/graphics/GraphicsTestHooks.h"

#include <algorithm>

namespace {

// Devices, textures and buffers not yet destroyed, whatever made them.
std::size_t liveObjects = 0;

// Only these three formats count as depth-stencil formats.
bool IsDepthFormat(D3DFORMAT format)
{
    return format == D3DFMT_D24S8 || format == D3DFMT_D24X8 || format == D3DFMT_D16;
}

// The back-buffer formats a device can be made with.
bool IsBackBufferFormat(D3DFORMAT format)
{
    return format == D3DFMT_X8R8G8B8 || format == D3DFMT_A8R8G8B8 || format == D3DFMT_R5G6B5 ||
           format == D3DFMT_X1R5G5B5 || format == D3DFMT_A1R5G5B5;
}

// Fills in what the caller left to the device; false for parameters no
// device can be made with.
bool Normalise(D3DPRESENT_PARAMETERS& p)
{
    // An unknown format takes the desktop's, which CurrentAdapterMode reports as X8R8G8B8.
    if (p.BackBufferFormat == D3DFMT_UNKNOWN)
        p.BackBufferFormat = CurrentAdapterMode().Format;
    // Each zero side is filled from the window on its own: a request of 0x600 on a 1024x768 window
    // becomes 1024x600.
    if (p.BackBufferWidth == 0 || p.BackBufferHeight == 0) {
        int width = 0;
        int height = 0;
        GetBackBufferSize(p.hDeviceWindow, &width, &height);
        p.BackBufferWidth = p.BackBufferWidth ? p.BackBufferWidth : UINT(width);
        p.BackBufferHeight = p.BackBufferHeight ? p.BackBufferHeight : UINT(height);
    }
    // A count of 0 becomes 1; more than 3 is refused below.
    p.BackBufferCount = std::max(1u, p.BackBufferCount);
    const UINT limit = 8192;
    // Sides are capped at 8192, and a depth buffer must name a known depth format.
    return p.BackBufferWidth > 0 && p.BackBufferHeight > 0 && p.BackBufferWidth <= limit &&
           p.BackBufferHeight <= limit && p.BackBufferCount <= 3 && IsBackBufferFormat(p.BackBufferFormat) &&
           (!p.EnableAutoDepthStencil || IsDepthFormat(p.AutoDepthStencilFormat));
}

} // namespace

std::size_t LiveGraphicsObjects() { return liveObjects; }

// The owner must be non-null here; each resource counts toward the live objects until destroyed.
CDeviceResource::CDeviceResource(CDevice* owner, D3DPOOL pool) : owner_(owner), pool_(pool)
{
    owner_->Register(this);
    ++liveObjects;
}

CDeviceResource::~CDeviceResource()
{
    // Unregisters only while it still has an owner.
    if (owner_)
        owner_->Unregister(this);
    --liveObjects;
}

CDevice::CDevice(std::unique_ptr<IRenderBackend> backend, const D3DPRESENT_PARAMETERS& parameters)
    : backend_(std::move(backend)), parameters_(parameters)
{
    ++liveObjects;
}

// Normalises a copy, sizes the window, then opens the backend; the device exists only if opening
// succeeds.
HRESULT CDevice::Create(std::unique_ptr<IRenderBackend> backend, DWORD behaviourFlags,
                        const D3DPRESENT_PARAMETERS& given, CDevice** device)
{
    *device = nullptr;
    D3DPRESENT_PARAMETERS parameters = given;
    if (!Normalise(parameters))
        return D3DERR_INVALIDCALL;
    // The window gets its back-buffer size before the backend opens on it.
    SetBackBufferSize(parameters.hDeviceWindow, int(parameters.BackBufferWidth), int(parameters.BackBufferHeight));
    const HRESULT opened = backend->Open(parameters);
    // A recording backend notes the creation with the open result even when opening failed, since
    // no device exists afterwards to note it.
    if (backend->RecordsCalls()) {
        RecordedCall call{GraphicsCall::CreateDevice,
                          {behaviourFlags, parameters.BackBufferWidth, parameters.BackBufferHeight,
                           parameters.AutoDepthStencilFormat}};
        call.result = opened;
        backend->Record(call);
    }
    if (FAILED(opened))
        return opened;
    *device = new CDevice(std::move(backend), parameters);
    (*device)->ResetState();
    return D3D_OK;
}

CDevice::~CDevice()
{
    // Noted first, while the backend and state are still intact.
    Noted(D3D_OK, GraphicsCall::ReleaseDevice, {});
    ResetState(); // drops the references the bindings hold
    // Whatever the game still holds keeps working on its own memory.
    for (CDeviceResource* resource : std::vector<CDeviceResource*>(resources_.begin(), resources_.end()))
        resource->Detach();
    --liveObjects;
}

// Bound textures, stream and index buffers are released before the state is replaced, so the
// bindings keep no references.
void CDevice::ResetState()
{
    for (IDirect3DTexture8*& texture : state_.textures)
        if (texture)
            texture->Release();
    if (state_.streamSource)
        state_.streamSource->Release();
    if (state_.indices)
        state_.indices->Release();
    // The defaults are sized to the current back buffer and depth setting, and any open scene is
    // ended.
    state_ = DefaultDeviceState(parameters_.BackBufferWidth, parameters_.BackBufferHeight, HasDepthBuffer());
    inScene_ = false;
    backend_->NoteState(state_);
}

UINT CDevice::LiveDefaultPoolResources() const
{
    return UINT(std::count_if(resources_.begin(), resources_.end(),
                              [](const CDeviceResource* r) { return r->Pool() == D3DPOOL_DEFAULT; }));
}

// Passes result through untouched; a recording backend gets the call with at most its first four
// arguments, then a copy of the current state.
HRESULT CDevice::Noted(HRESULT result, GraphicsCall call, std::initializer_list<DWORD> args, const void* object)
{
    if (!backend_->RecordsCalls())
        return result;
    RecordedCall recorded;
    recorded.call = call;
    std::copy_n(args.begin(), std::min<std::size_t>(args.size(), 4), recorded.args);
    recorded.object = object;
    recorded.result = result;
    backend_->Record(recorded);
    backend_->NoteState(state_);
    return result;
}

// Lost maps to DEVICELOST and NotReset to DEVICENOTRESET; otherwise D3D_OK.
HRESULT CDevice::TestCooperativeLevel()
{
    HRESULT result = D3D_OK;
    if (CurrentDeviceLoss() == DeviceLoss::Lost)
        result = D3DERR_DEVICELOST;
    else if (CurrentDeviceLoss() == DeviceLoss::NotReset)
        result = D3DERR_DEVICENOTRESET;
    return Noted(result, GraphicsCall::TestCooperativeLevel, {});
}

HRESULT CDevice::Reset(D3DPRESENT_PARAMETERS* given)
{
    if (!given)
        return Noted(D3DERR_INVALIDCALL, GraphicsCall::Reset, {});
    // Counted before anything changes, so the recorded entry shows the default-pool resources live
    // at the time of the call.
    const DWORD live = LiveDefaultPoolResources();
    // A lost device refuses the reset; it must reach the NotReset state first.
    if (CurrentDeviceLoss() == DeviceLoss::Lost)
        return Noted(D3DERR_DEVICELOST, GraphicsCall::Reset, {given->BackBufferWidth, given->BackBufferHeight, live});
    D3DPRESENT_PARAMETERS parameters = *given;
    // Without a window in the request, the device keeps its current one.
    if (!parameters.hDeviceWindow)
        parameters.hDeviceWindow = parameters_.hDeviceWindow;
    if (!Normalise(parameters))
        return Noted(D3DERR_INVALIDCALL, GraphicsCall::Reset, {given->BackBufferWidth, given->BackBufferHeight, live});
    // The window is resized before the backend reset, so it keeps the new size even if that reset
    // fails.
    SetBackBufferSize(parameters.hDeviceWindow, int(parameters.BackBufferWidth), int(parameters.BackBufferHeight));
    const HRESULT result = backend_->Reset(parameters);
    // Only a successful reset adopts the parameters and returns the state to its defaults; a
    // NotReset loss is then cleared, while a failure keeps the old parameters and state.
    if (SUCCEEDED(result)) {
        parameters_ = parameters;
        ResetState(); // a reset device starts from the defaults again
        if (CurrentDeviceLoss() == DeviceLoss::NotReset)
            SetDeviceLoss(DeviceLoss::None);
    }
    // This entry records the normalised sizes; the earlier failure entries record the ones given.
    return Noted(result, GraphicsCall::Reset, {parameters.BackBufferWidth, parameters.BackBufferHeight, live});
}

HRESULT CDevice::Present(const D3DRECT* source, const D3DRECT* dest, HWND overrideWindow, const void* dirtyRegion)
{
    HRESULT result = D3D_OK;
    // Any source, destination, override window or dirty region is refused; Lost and NotReset both
    // report DEVICELOST.
    if (source || dest || overrideWindow || dirtyRegion)
        result = D3DERR_INVALIDCALL;
    else if (CurrentDeviceLoss() != DeviceLoss::None)
        result = D3DERR_DEVICELOST;
    else
        result = backend_->Present();
    return Noted(result, GraphicsCall::Present, {});
}

HRESULT CDevice::GetDeviceCaps(D3DCAPS8* caps)
{
    if (!caps)
        return D3DERR_INVALIDCALL;
    *caps = OfferedCaps();
    return D3D_OK;
}

HRESULT CDevice::GetDisplayMode(D3DDISPLAYMODE* mode)
{
    if (!mode)
        return D3DERR_INVALIDCALL;
    *mode = CurrentAdapterMode();
    return D3D_OK;
}

HRESULT CDevice::BeginScene()
{
    // A nested BeginScene reports an error but leaves the scene open.
    const HRESULT result = inScene_ ? D3DERR_INVALIDCALL : D3D_OK;
    inScene_ = true;
    return Noted(result, GraphicsCall::BeginScene, {});
}

HRESULT CDevice::EndScene()
{
    // EndScene outside a scene reports an error; either way the scene is closed afterwards.
    const HRESULT result = inScene_ ? D3D_OK : D3DERR_INVALIDCALL;
    inScene_ = false;
    return Noted(result, GraphicsCall::EndScene, {});
}

HRESULT CDevice::Clear(DWORD rectCount, const D3DRECT* rects, DWORD flags, D3DCOLOR colour, float z, DWORD stencil)
{
    // Stencil exists only with a D24S8 depth buffer.
    const bool hasStencil = HasDepthBuffer() && parameters_.AutoDepthStencilFormat == D3DFMT_D24S8;
    HRESULT result = D3D_OK;
    // The z test is written negated so that NaN fails it; z = 1.5 or NaN is refused, 0 and 1 pass.
    if ((rectCount && !rects) || !(flags & (D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL)) ||
        (flags & ~(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL)) ||
        ((flags & D3DCLEAR_ZBUFFER) && !HasDepthBuffer()) || ((flags & D3DCLEAR_STENCIL) && !hasStencil) ||
        !(z >= 0.0f && z <= 1.0f))
        result = D3DERR_INVALIDCALL;
    else
        result = backend_->Clear(rectCount, rects, flags, colour, z, stencil, state_.viewport);
    // Recorded directly rather than through Noted so that z is kept, and no state copy follows.
    if (backend_->RecordsCalls()) {
        RecordedCall call{GraphicsCall::Clear, {flags, colour, rectCount, stencil}};
        call.z = z;
        call.result = result;
        backend_->Record(call);
    }
    return result;
}

HRESULT CDevice::SetViewport(const D3DVIEWPORT8* viewport)
{
    if (!viewport)
        return Noted(D3DERR_INVALIDCALL, GraphicsCall::SetViewport, {});
    const D3DVIEWPORT8& v = *viewport;
    // Sums are taken in 64 bits; on an 800x600 back buffer X=0, Width=800 fits, X=1, Width=800
    // does not.
    const bool fits = std::uint64_t(v.X) + v.Width <= parameters_.BackBufferWidth &&
                      std::uint64_t(v.Y) + v.Height <= parameters_.BackBufferHeight && v.Width > 0 && v.Height > 0 &&
                      v.MinZ >= 0.0f && v.MaxZ <= 1.0f && v.MinZ <= v.MaxZ;
    // A refused viewport leaves the previous one in place, but the attempt is still recorded.
    if (fits)
        state_.viewport = v;
    return Noted(fits ? D3D_OK : D3DERR_INVALIDCALL, GraphicsCall::SetViewport, {v.X, v.Y, v.Width, v.Height});
}

HRESULT CDevice::GetViewport(D3DVIEWPORT8* viewport)
{
    if (!viewport)
        return D3DERR_INVALIDCALL;
    *viewport = state_.viewport;
    return D3D_OK;
}
