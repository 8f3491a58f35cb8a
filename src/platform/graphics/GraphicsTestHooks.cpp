// The switches tests set on the graphics layer.
#include "platform/graphics/GraphicsHooks.h"

#include "platform/graphics/Device.h"
#include "platform/graphics/recording/GraphicsRecorder.h"

#include <optional>

namespace {

// File-scope settings that the layer reads back through the accessors declared in GraphicsHooks.h;
// they apply to whatever reads them next.
GraphicsBackend backend = GraphicsBackend::OpenGL;
// An empty optional means the adapter's own modes, while an installed empty vector means a list
// with no modes.
std::optional<std::vector<D3DDISPLAYMODE>> modes;
std::optional<D3DDISPLAYMODE> currentMode;
DeviceLoss loss = DeviceLoss::None;
CreateDeviceHook createHook;
bool createFails = false;

} // namespace

void SetGraphicsBackend(GraphicsBackend chosen) { backend = chosen; }
GraphicsBackend CurrentGraphicsBackend() { return backend; }

void SetAdapterModes(const std::vector<D3DDISPLAYMODE>* list, const D3DDISPLAYMODE* current)
{
    // Each call replaces both settings, so leaving current null also drops a current mode set
    // earlier.
    modes.reset();
    currentMode.reset();
    if (list)
        modes = *list;
    if (current)
        currentMode = *current;
}

void SetDeviceLoss(DeviceLoss state) { loss = state; }
DeviceLoss CurrentDeviceLoss() { return loss; }
void SetCreateDeviceHook(CreateDeviceHook hook) { createHook = std::move(hook); }
void SetDirect3DCreateFails(bool fails) { createFails = fails; }

const CreateDeviceHook& InstalledCreateDeviceHook() { return createHook; }
bool Direct3DCreateShouldFail() { return createFails; }
// These pointers point into the stored optionals and stay valid until the next SetAdapterModes or
// ResetGraphicsHooks.
const std::vector<D3DDISPLAYMODE>* InstalledAdapterModes() { return modes ? &*modes : nullptr; }
const D3DDISPLAYMODE* InstalledCurrentMode() { return currentMode ? &*currentMode : nullptr; }

HRESULT ReadBackBuffer(IDirect3DDevice8* device, std::vector<DWORD>* pixels, UINT* width, UINT* height)
{
    if (!device || !pixels || !width || !height)
        return D3DERR_INVALIDCALL;
    // This relies on the device being a CDevice made by this layer, and passes on its backend's
    // ReadPixels result.
    return static_cast<CDevice*>(device)->Backend().ReadPixels(pixels, width, height);
}

void ResetGraphicsHooks()
{
    backend = GraphicsBackend::OpenGL;
    modes.reset();
    currentMode.reset();
    loss = DeviceLoss::None;
    createHook = nullptr;
    createFails = false;
    // Besides clearing all switches, this empties the recorder and turns its keeping back on.
    GetGraphicsRecorder().Clear();
    GetGraphicsRecorder().SetKeeping(true);
}
