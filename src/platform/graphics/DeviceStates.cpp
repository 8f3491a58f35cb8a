// Setting and reading the device's states, transforms, material, lights,
// textures and stream bindings.
#include "platform/graphics/Device.h"

#include "platform/graphics/Buffers.h"
#include "platform/graphics/Texture.h"
#include "platform/Log.h"

namespace {

// Keeps renderStates indexing in bounds. State 0 is refused too.
bool ValidRenderState(DWORD state) { return state > 0 && state < RENDER_STATE_COUNT; }

// The values a render state of enumerated values takes; every value of
// states not listed is taken.
struct ValueRange {
    D3DRENDERSTATETYPE state;
    DWORD lowest, highest;
};

// Value ranges are inclusive, so D3DRS_COLORWRITEENABLE takes 0 through 0xF.
constexpr ValueRange valueRanges[] = {
    {D3DRS_ZENABLE, D3DZB_FALSE, D3DZB_USEW},
    {D3DRS_FILLMODE, D3DFILL_POINT, D3DFILL_SOLID},
    {D3DRS_SHADEMODE, D3DSHADE_FLAT, D3DSHADE_GOURAUD}, // no Phong shading
    {D3DRS_SRCBLEND, D3DBLEND_ZERO, D3DBLEND_BOTHINVSRCALPHA},
    {D3DRS_DESTBLEND, D3DBLEND_ZERO, D3DBLEND_SRCALPHASAT},
    {D3DRS_CULLMODE, D3DCULL_NONE, D3DCULL_CCW},
    {D3DRS_ZFUNC, D3DCMP_NEVER, D3DCMP_ALWAYS},
    {D3DRS_ALPHAFUNC, D3DCMP_NEVER, D3DCMP_ALWAYS},
    {D3DRS_FOGTABLEMODE, D3DFOG_NONE, D3DFOG_LINEAR},
    {D3DRS_FOGVERTEXMODE, D3DFOG_NONE, D3DFOG_LINEAR},
    {D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_MATERIAL, D3DMCS_COLOR2},
    {D3DRS_SPECULARMATERIALSOURCE, D3DMCS_MATERIAL, D3DMCS_COLOR2},
    {D3DRS_AMBIENTMATERIALSOURCE, D3DMCS_MATERIAL, D3DMCS_COLOR2},
    {D3DRS_EMISSIVEMATERIALSOURCE, D3DMCS_MATERIAL, D3DMCS_COLOR2},
    {D3DRS_COLORWRITEENABLE, 0, 0xF},
};

// A value the backend cannot draw is refused with a warning rather than
// drawn as something else.
bool ValidRenderStateValue(D3DRENDERSTATETYPE state, DWORD value)
{
    // Linear scan of the table. A state absent from the table passes with any value.
    for (const ValueRange& range : valueRanges)
        if (range.state == state && (value < range.lowest || value > range.highest)) {
            Log(LogLevel::Warning, "graphics", "render state %u does not take the value %u", unsigned(state),
                unsigned(value));
            return false;
        }
    return true;
}

bool ValidStageState(DWORD stage, DWORD state)
{
    // Stage state 0 is refused, like render state 0.
    return stage < MAX_TEXTURE_STAGES && state > 0 && state < STAGE_STATE_COUNT;
}

// Swaps a held reference: the device keeps what is bound alive, as the
// game may release its own reference while the object is still bound.
template <class T>
void Rebind(T*& slot, T* object)
{
    // AddRef comes before Release so that binding an object already in the slot never drops its
    // count to zero in between.
    if (object)
        object->AddRef();
    if (slot)
        slot->Release();
    slot = object;
}

} // namespace

HRESULT CDevice::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix)
{
    // Only world, view and projection are kept, and any other transform type is refused.
    D3DMATRIX* target = nullptr;
    if (state == D3DTS_WORLD)
        target = &state_.world;
    else if (state == D3DTS_VIEW)
        target = &state_.view;
    else if (state == D3DTS_PROJECTION)
        target = &state_.projection;
    const HRESULT result = target && matrix ? D3D_OK : D3DERR_INVALIDCALL;
    if (SUCCEEDED(result))
        *target = *matrix;
    // Unlike the other set calls, this records the matrix itself and a snapshot of the state, and
    // it records failures too.
    if (backend_->RecordsCalls()) {
        RecordedCall call{GraphicsCall::SetTransform, {DWORD(state)}, matrix};
        // A null matrix is recorded without a copy.
        if (matrix)
            call.matrix = *matrix;
        call.result = result;
        backend_->Record(call);
        backend_->NoteState(state_);
    }
    return result;
}

HRESULT CDevice::GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix)
{
    if (!matrix)
        return D3DERR_INVALIDCALL;
    if (state == D3DTS_WORLD)
        *matrix = state_.world;
    else if (state == D3DTS_VIEW)
        *matrix = state_.view;
    else if (state == D3DTS_PROJECTION)
        *matrix = state_.projection;
    else
        return D3DERR_INVALIDCALL;
    return D3D_OK;
}

HRESULT CDevice::SetMaterial(const D3DMATERIAL8* material)
{
    if (material)
        state_.material = *material;
    // Passes the material pointer with the recorded call, so it is null on failure.
    return Noted(material ? D3D_OK : D3DERR_INVALIDCALL, GraphicsCall::SetMaterial, {}, material);
}

HRESULT CDevice::GetMaterial(D3DMATERIAL8* material)
{
    if (!material)
        return D3DERR_INVALIDCALL;
    *material = state_.material;
    return D3D_OK;
}

HRESULT CDevice::SetLight(DWORD index, const D3DLIGHT8* light)
{
    // Light types outside point through directional are refused, and the slot keeps its old light.
    const bool valid = light && index < LIGHT_SLOTS && light->Type >= D3DLIGHT_POINT &&
                       light->Type <= D3DLIGHT_DIRECTIONAL;
    if (valid) {
        state_.lights[index].light = *light;
        state_.lights[index].set = true;
    }
    return Noted(valid ? D3D_OK : D3DERR_INVALIDCALL, GraphicsCall::SetLight, {index}, light);
}

HRESULT CDevice::GetLight(DWORD index, D3DLIGHT8* light)
{
    // A slot never set, by SetLight or LightEnable, has nothing to return.
    if (!light || index >= LIGHT_SLOTS || !state_.lights[index].set)
        return D3DERR_INVALIDCALL;
    *light = state_.lights[index].light;
    return D3D_OK;
}

HRESULT CDevice::LightEnable(DWORD index, BOOL enable)
{
    // An out-of-range index is recorded and refused.
    if (index >= LIGHT_SLOTS)
        return Noted(D3DERR_INVALIDCALL, GraphicsCall::LightEnable, {index, DWORD(enable)});
    LightSlot& slot = state_.lights[index];
    if (!slot.set) {
        // Enabling a light never set gives the default: white, from above.
        slot.light = D3DLIGHT8{};
        slot.light.Type = D3DLIGHT_DIRECTIONAL;
        slot.light.Diffuse = D3DCOLORVALUE{1, 1, 1, 0};
        slot.light.Direction = D3DVECTOR{0, 0, 1};
        slot.set = true;
    }
    // Disabling keeps the light, so a later enable brings back the same one.
    slot.enabled = enable != 0;
    return Noted(D3D_OK, GraphicsCall::LightEnable, {index, DWORD(enable)});
}

HRESULT CDevice::SetRenderState(D3DRENDERSTATETYPE state, DWORD value)
{
    // Both the state number and, for listed states, its value must pass. The stored value is
    // unchanged on failure.
    const bool valid = ValidRenderState(state) && ValidRenderStateValue(state, value);
    if (valid)
        state_.renderStates[state] = value;
    return Noted(valid ? D3D_OK : D3DERR_INVALIDCALL, GraphicsCall::SetRenderState, {DWORD(state), value});
}

HRESULT CDevice::GetRenderState(D3DRENDERSTATETYPE state, DWORD* value)
{
    if (!value || !ValidRenderState(state))
        return D3DERR_INVALIDCALL;
    *value = state_.renderStates[state];
    return D3D_OK;
}

HRESULT CDevice::SetTexture(DWORD stage, IDirect3DTexture8* texture)
{
    // A null texture unbinds the stage. A non-null one must have been made by this device.
    const bool valid = stage < MAX_TEXTURE_STAGES && (!texture || CTexture::From(texture)->Owner() == this);
    if (valid)
        Rebind(state_.textures[stage], texture);
    return Noted(valid ? D3D_OK : D3DERR_INVALIDCALL, GraphicsCall::SetTexture, {stage}, texture);
}

HRESULT CDevice::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD value)
{
    const bool valid = ValidStageState(stage, state);
    if (valid)
        state_.stageStates[stage][state] = value;
    return Noted(valid ? D3D_OK : D3DERR_INVALIDCALL, GraphicsCall::SetTextureStageState, {stage, DWORD(state), value});
}

HRESULT CDevice::GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD* value)
{
    if (!value || !ValidStageState(stage, state))
        return D3DERR_INVALIDCALL;
    *value = state_.stageStates[stage][state];
    return D3D_OK;
}

HRESULT CDevice::SetVertexShader(DWORD fvf)
{
    // Formats with no vertex size are refused, and the previous format stays.
    const bool valid = VertexSizeOfFvf(fvf) != 0;
    if (valid)
        state_.fvf = fvf;
    return Noted(valid ? D3D_OK : D3DERR_INVALIDCALL, GraphicsCall::SetVertexShader, {fvf});
}

HRESULT CDevice::SetStreamSource(UINT stream, IDirect3DVertexBuffer8* buffer, UINT stride)
{
    // Only stream 0 exists. Binding needs a positive stride, but unbinding with null accepts any
    // stride and stores it.
    const bool valid = stream == 0 && (!buffer || (CVertexBuffer::From(buffer)->Owner() == this && stride > 0));
    if (valid) {
        Rebind(state_.streamSource, buffer);
        state_.streamStride = stride;
    }
    return Noted(valid ? D3D_OK : D3DERR_INVALIDCALL, GraphicsCall::SetStreamSource, {stream, stride}, buffer);
}

HRESULT CDevice::SetIndices(IDirect3DIndexBuffer8* buffer, UINT baseVertexIndex)
{
    const bool valid = !buffer || CIndexBuffer::From(buffer)->Owner() == this;
    if (valid) {
        Rebind(state_.indices, buffer);
        // Stored even when unbinding. DrawIndexedPrimitive multiplies it by the stride to find
        // where indexed vertices start.
        state_.baseVertexIndex = baseVertexIndex;
    }
    return Noted(valid ? D3D_OK : D3DERR_INVALIDCALL, GraphicsCall::SetIndices, {baseVertexIndex}, buffer);
}
