// The device on the recording backend: default states and resets, device
// loss, the checks every draw passes, and what bound objects keep alive.
#include "GraphicsTestSupport.h"

#include <cstring>

namespace {

// Position with rhw, a colour and one u, v pair: 4 * 4 + 4 + 2 * 4 = 28 bytes, the stride every
// draw below passes.
struct ScreenVertex {
    float x, y, z, rhw;
    DWORD colour;
    float u, v;
};

class DeviceTest : public RecordingDeviceTest {
protected:
    // The caller owns the returned buffer; it holds a 100 by 50 rectangle from (10, 20) to (110,
    // 70) in triangle strip order.
    IDirect3DVertexBuffer8* MakeQuadBuffer(D3DPOOL pool)
    {
        IDirect3DVertexBuffer8* buffer = nullptr;
        EXPECT_EQ(device->CreateVertexBuffer(4 * sizeof(ScreenVertex), 0, FVF_SCREEN_VERTEX, pool, &buffer), D3D_OK);
        BYTE* data = nullptr;
        // An offset and size of 0 lock the whole buffer.
        EXPECT_EQ(buffer->Lock(0, 0, &data, 0), D3D_OK);
        const ScreenVertex quad[4] = {{10, 20, 0.1f, 1, 0xFFFFFFFF, 0, 0},
                                      {110, 20, 0.1f, 1, 0xFFFFFFFF, 1, 0},
                                      {10, 70, 0.1f, 1, 0xFFFFFFFF, 0, 1},
                                      {110, 70, 0.1f, 1, 0xFFFFFFFF, 1, 1}};
        std::memcpy(data, quad, sizeof quad);
        EXPECT_EQ(buffer->Unlock(), D3D_OK);
        return buffer;
    }
};

} // namespace

TEST_F(DeviceTest, StartsFromTheDefaultStates)
{
    struct Expect {
        D3DRENDERSTATETYPE state;
        DWORD value;
    };
    const Expect defaults[] = {{D3DRS_ZENABLE, D3DZB_TRUE},
                               {D3DRS_ZWRITEENABLE, 1},
                               {D3DRS_CULLMODE, D3DCULL_CCW},
                               {D3DRS_ZFUNC, D3DCMP_LESSEQUAL},
                               {D3DRS_LIGHTING, 1},
                               {D3DRS_ALPHABLENDENABLE, 0},
                               {D3DRS_SRCBLEND, D3DBLEND_ONE},
                               {D3DRS_DESTBLEND, D3DBLEND_ZERO},
                               {D3DRS_TEXTUREFACTOR, 0xFFFFFFFF},
                               {D3DRS_FOGENABLE, 0},
                               {D3DRS_SHADEMODE, D3DSHADE_GOURAUD}};
    for (const Expect& e : defaults) {
        // The output starts at a value no expected default has, so a call that writes nothing
        // cannot pass by chance.
        DWORD value = 0xDEADBEEF;
        ASSERT_EQ(device->GetRenderState(e.state, &value), D3D_OK);
        EXPECT_EQ(value, e.value) << "render state " << e.state;
    }
    DWORD op = 0;
    device->GetTextureStageState(0, D3DTSS_COLOROP, &op);
    EXPECT_EQ(op, DWORD(D3DTOP_MODULATE));
    device->GetTextureStageState(1, D3DTSS_COLOROP, &op);
    EXPECT_EQ(op, DWORD(D3DTOP_DISABLE));
    D3DVIEWPORT8 viewport{};
    device->GetViewport(&viewport);
    // The default viewport covers the whole 640 by 480 back buffer.
    EXPECT_EQ(viewport.Width, 640u);
    EXPECT_EQ(viewport.Height, 480u);
}

// A value the backend has no way to draw is refused and leaves the state as
// it was, instead of being drawn as some other value.
TEST_F(DeviceTest, RenderStateValuesOutsideTheirRangeAreRefused)
{
    struct Case {
        D3DRENDERSTATETYPE state;
        DWORD refused;
        DWORD taken;
    };
    // Each refused value lies just outside its state's range and must leave the previous value in
    // place; the taken value, often the last valid one, must then be stored exactly.
    const Case cases[] = {
        {D3DRS_ALPHAFUNC, 0, D3DCMP_GREATER},
        {D3DRS_ZFUNC, 9, D3DCMP_NEVER},
        {D3DRS_SRCBLEND, 14, D3DBLEND_BOTHINVSRCALPHA},
        {D3DRS_DESTBLEND, 12, D3DBLEND_SRCALPHASAT},
        {D3DRS_SHADEMODE, 3, D3DSHADE_FLAT},
        {D3DRS_FILLMODE, 0, D3DFILL_WIREFRAME},
        {D3DRS_CULLMODE, 4, D3DCULL_NONE},
        {D3DRS_FOGTABLEMODE, 4, D3DFOG_LINEAR},
        {D3DRS_COLORWRITEENABLE, 0x10, 0},
        {D3DRS_ZENABLE, 3, D3DZB_USEW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        DWORD before = 0;
        ASSERT_EQ(device->GetRenderState(c.state, &before), D3D_OK);
        EXPECT_EQ(device->SetRenderState(c.state, c.refused), D3DERR_INVALIDCALL);
        DWORD value = 0;
        device->GetRenderState(c.state, &value);
        EXPECT_EQ(value, before);
        EXPECT_EQ(device->SetRenderState(c.state, c.taken), D3D_OK);
        device->GetRenderState(c.state, &value);
        EXPECT_EQ(value, c.taken);
    }
}

TEST_F(DeviceTest, ResetReturnsEveryStateToItsDefaultAndCountsLiveDefaultPoolObjects)
{
    // Two states moved away from their defaults, so the reset has something to undo.
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
    device->SetRenderState(D3DRS_LIGHTING, 0);
    Held<IDirect3DVertexBuffer8> picture;
    picture.object = MakeQuadBuffer(D3DPOOL_DEFAULT);
    D3DPRESENT_PARAMETERS p = GameParameters(nullptr, 800, 600, true);
    ASSERT_EQ(device->Reset(&p), D3D_OK);
    DWORD cull = 0;
    device->GetRenderState(D3DRS_CULLMODE, &cull);
    EXPECT_EQ(cull, DWORD(D3DCULL_CCW));
    // Lighting is read from the recorder's state rather than through the device, checking the
    // device's own copy too.
    EXPECT_EQ(Recorder().State().Get(D3DRS_LIGHTING), 1u);
    EXPECT_EQ(Recorder().State().viewport.Width, 800u);
    const auto resets = Recorder().CallsOf(GraphicsCall::Reset);
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(resets[0].args[0], 800u);
    // args[2] counts default-pool objects alive at the reset: the picture's buffer, still held.
    EXPECT_EQ(resets[0].args[2], 1u); // the picture's buffer was still alive
}

TEST_F(DeviceTest, LossHookDrivesCooperativeLevelPresentAndReset)
{
    struct Case {
        DeviceLoss loss;
        HRESULT cooperative, present, reset;
        DeviceLoss after;
    };
    // Not-reset reports lost on Present, and a successful Reset clears the loss; a lost device
    // refuses Reset and stays lost.
    const Case cases[] = {
        {DeviceLoss::None, D3D_OK, D3D_OK, D3D_OK, DeviceLoss::None},
        {DeviceLoss::Lost, D3DERR_DEVICELOST, D3DERR_DEVICELOST, D3DERR_DEVICELOST, DeviceLoss::Lost},
        {DeviceLoss::NotReset, D3DERR_DEVICENOTRESET, D3DERR_DEVICELOST, D3D_OK, DeviceLoss::None},
    };
    for (const Case& c : cases) {
        // Each case sets its own loss first, so the cases do not depend on what the previous one
        // left.
        SetDeviceLoss(c.loss);
        EXPECT_EQ(device->TestCooperativeLevel(), c.cooperative);
        EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), c.present);
        D3DPRESENT_PARAMETERS p = GameParameters(nullptr, 640, 480, true);
        EXPECT_EQ(device->Reset(&p), c.reset);
        EXPECT_EQ(CurrentDeviceLoss(), c.after);
    }
}

TEST_F(DeviceTest, DrawsNeedAScene)
{
    Held<IDirect3DVertexBuffer8> quad;
    quad.object = MakeQuadBuffer(D3DPOOL_MANAGED);
    device->SetVertexShader(FVF_SCREEN_VERTEX);
    device->SetStreamSource(0, quad, sizeof(ScreenVertex));
    // Drawing and ending a scene are refused until BeginScene, and a second BeginScene is refused
    // too; only the one draw inside the scene is recorded.
    EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->EndScene(), D3DERR_INVALIDCALL);
    ASSERT_EQ(device->BeginScene(), D3D_OK);
    EXPECT_EQ(device->BeginScene(), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2), D3D_OK);
    EXPECT_EQ(device->EndScene(), D3D_OK);
    EXPECT_EQ(Recorder().Draws().size(), 1u);
}

TEST_F(DeviceTest, DrawsThatWouldReadOutsideTheirMemoryAreRefused)
{
    Held<IDirect3DVertexBuffer8> quad;
    quad.object = MakeQuadBuffer(D3DPOOL_MANAGED);
    Held<IDirect3DIndexBuffer8> indices;
    ASSERT_EQ(device->CreateIndexBuffer(6 * 2, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &indices), D3D_OK);
    BYTE* data = nullptr;
    indices->Lock(0, 0, &data, 0);
    // Indices 0 to 2 make the first triangle; the second reads index 4, one past the last vertex
    // of the quad.
    const std::uint16_t list[6] = {0, 1, 2, 2, 1, 4}; // 4 is past the quad
    std::memcpy(data, list, sizeof list);
    indices->Unlock();
    device->BeginScene();
    device->SetVertexShader(FVF_SCREEN_VERTEX);
    device->SetStreamSource(0, quad, sizeof(ScreenVertex));
    device->SetIndices(indices, 0);
    struct Case {
        const char* name;
        HRESULT (*draw)(IDirect3DDevice8*);
        HRESULT expected;
    };
    // A strip of 2 triangles reads 4 vertices, so starting at vertex 1 would read a fifth; a list
    // of 2 needs 6; starting at index 3, two triangles read indices 3 to 8 of a 6-index buffer.
    const Case cases[] = {
        {"strip of 2 from vertex 0", [](IDirect3DDevice8* d) { return d->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2); },
         D3D_OK},
        {"strip of 2 from vertex 1", [](IDirect3DDevice8* d) { return d->DrawPrimitive(D3DPT_TRIANGLESTRIP, 1, 2); },
         D3DERR_INVALIDCALL},
        {"list of 2 needs 6 vertices", [](IDirect3DDevice8* d) { return d->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 2); },
         D3DERR_INVALIDCALL},
        {"first triangle's indices",
         [](IDirect3DDevice8* d) { return d->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 4, 0, 1); }, D3D_OK},
        {"index 4 of a 4-vertex buffer",
         [](IDirect3DDevice8* d) { return d->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 4, 0, 2); },
         D3DERR_INVALIDCALL},
        {"indices past the index buffer",
         [](IDirect3DDevice8* d) { return d->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 4, 3, 2); },
         D3DERR_INVALIDCALL},
        {"unknown primitive type", [](IDirect3DDevice8* d) { return d->DrawPrimitive(D3DPRIMITIVETYPE(9), 0, 1); },
         D3DERR_INVALIDCALL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t drawsBefore = Recorder().Draws().size();
        EXPECT_EQ(c.draw(device), c.expected);
        // A refused draw adds nothing to the recorded draws.
        EXPECT_EQ(Recorder().Draws().size(), drawsBefore + (c.expected == D3D_OK ? 1 : 0));
    }
    // A base vertex index moves every index along.
    device->SetIndices(indices, 1);
    // Base 1 turns indices 0, 1, 2 into vertices 1, 2, 3, still inside the quad; base 2 reaches
    // vertex 4, past its end.
    EXPECT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1), D3D_OK);
    device->SetIndices(indices, 2);
    EXPECT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1), D3DERR_INVALIDCALL);
    device->EndScene();
}

TEST_F(DeviceTest, RecordedDrawCarriesItsStateAndVertices)
{
    device->BeginScene();
    device->SetVertexShader(FVF_SCREEN_VERTEX);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    const ScreenVertex strip[4] = {{0, 0, 0, 1, 0xFF00FF00, 0, 0},
                                   {8, 0, 0, 1, 0xFF00FF00, 1, 0},
                                   {0, 8, 0, 1, 0xFF00FF00, 0, 1},
                                   {8, 8, 0, 1, 0xFF00FF00, 1, 1}};
    // Two strip triangles make 4 vertices, and the recorded draw keeps a copy of all 4 * 28 bytes
    // along with the state at the time of the draw.
    ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, strip, sizeof(ScreenVertex)), D3D_OK);
    device->EndScene();
    ASSERT_EQ(Recorder().Draws().size(), 1u);
    const RecordedDraw& draw = Recorder().Draws()[0];
    EXPECT_EQ(draw.call, GraphicsCall::DrawPrimitiveUP);
    EXPECT_EQ(draw.type, D3DPT_TRIANGLESTRIP);
    EXPECT_EQ(draw.vertexCount, 4u);
    EXPECT_EQ(draw.state.Get(D3DRS_ALPHABLENDENABLE), 1u);
    ASSERT_EQ(draw.vertices.size(), sizeof strip);
    EXPECT_EQ(std::memcmp(draw.vertices.data(), strip, sizeof strip), 0);
}

TEST_F(DeviceTest, DrawingFromUserMemoryUnbindsTheStream)
{
    Held<IDirect3DVertexBuffer8> quad;
    quad.object = MakeQuadBuffer(D3DPOOL_MANAGED);
    device->BeginScene();
    device->SetVertexShader(FVF_SCREEN_VERTEX);
    device->SetStreamSource(0, quad, sizeof(ScreenVertex));
    const ScreenVertex strip[4]{};
    ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, strip, sizeof(ScreenVertex)), D3D_OK);
    // Drawing from user memory leaves no stream bound, so the DrawPrimitive after it is refused
    // until a buffer is bound again.
    EXPECT_EQ(Recorder().State().streamSource, nullptr);
    EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2), D3DERR_INVALIDCALL);
    device->EndScene();
}

TEST_F(DeviceTest, BoundObjectsStayAliveUntilUnbound)
{
    IDirect3DTexture8* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture), D3D_OK);
    ASSERT_EQ(device->SetTexture(0, texture), D3D_OK);
    // SetTexture took its own reference, so releasing the creator's leaves 1 and the texture stays
    // usable.
    EXPECT_EQ(texture->Release(), 1u); // the device still holds it
    D3DSURFACE_DESC desc{};
    EXPECT_EQ(texture->GetLevelDesc(0, &desc), D3D_OK);
    EXPECT_EQ(Recorder().State().textures[0], texture);
    ASSERT_EQ(device->SetTexture(0, nullptr), D3D_OK);
    EXPECT_EQ(Recorder().State().textures[0], nullptr);
}

TEST_F(DeviceTest, ObjectsOutliveTheirDeviceOnTheirOwnMemory)
{
    IDirect3DTexture8* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(2, 2, 1, 0, D3DFMT_A4R4G4B4, D3DPOOL_MANAGED, &texture), D3D_OK);
    IDirect3DVertexBuffer8* buffer = MakeQuadBuffer(D3DPOOL_DEFAULT);
    device->SetTexture(0, texture);
    // The device goes to zero while the texture and buffer are still held; they must still lock,
    // write and release on their own memory.
    EXPECT_EQ(device->Release(), 0u);
    // This reference is gone, so the member is cleared.
    device = nullptr;
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    static_cast<BYTE*>(locked.pBits)[0] = 0x5A;
    EXPECT_EQ(texture->UnlockRect(0), D3D_OK);
    BYTE* data = nullptr;
    EXPECT_EQ(buffer->Lock(0, 0, &data, 0), D3D_OK);
    EXPECT_EQ(buffer->Unlock(), D3D_OK);
    EXPECT_EQ(texture->Release(), 0u);
    EXPECT_EQ(buffer->Release(), 0u);
}

TEST_F(DeviceTest, BufferLocksStayInsideTheBuffer)
{
    Held<IDirect3DVertexBuffer8> buffer;
    ASSERT_EQ(device->CreateVertexBuffer(100, 0, 0, D3DPOOL_MANAGED, &buffer), D3D_OK);
    BYTE* data = nullptr;
    // 90 + 10 ends exactly at 100; the nested lock at 40 with size 0 runs to the end, and each of
    // the two locks takes one unlock, so a third is refused.
    EXPECT_EQ(buffer->Lock(90, 10, &data, 0), D3D_OK);
    EXPECT_EQ(buffer->Lock(40, 0, &data, 0), D3D_OK); // nested, to the end
    EXPECT_EQ(buffer->Unlock(), D3D_OK);
    EXPECT_EQ(buffer->Unlock(), D3D_OK);
    EXPECT_EQ(buffer->Unlock(), D3DERR_INVALIDCALL);
    // 90 + 11 is one byte past the end, and an offset of 100 starts at the end.
    EXPECT_EQ(buffer->Lock(90, 11, &data, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(buffer->Lock(100, 0, &data, 0), D3DERR_INVALIDCALL);
    // 0xFFFFFFF0 + 0x20 wraps to 0x10 in 32 bits, and the lock must still be refused.
    EXPECT_EQ(buffer->Lock(0xFFFFFFF0, 0x20, &data, 0), D3DERR_INVALIDCALL);
    IDirect3DVertexBuffer8* none = nullptr;
    EXPECT_EQ(device->CreateVertexBuffer(0, 0, 0, D3DPOOL_MANAGED, &none), D3DERR_INVALIDCALL);
    // A size of 0 is invalid; a size too large to allocate reports out of memory.
    EXPECT_EQ(device->CreateVertexBuffer(0x7FFFFFFF, 0, 0, D3DPOOL_MANAGED, &none), E_OUTOFMEMORY);
}

TEST_F(DeviceTest, TextureLocksOneLevelAtATime)
{
    Held<IDirect3DTexture8> texture;
    // 0 levels asks for the full chain: 8x4, 4x2, 2x1 and 1x1 make 4 levels.
    ASSERT_EQ(device->CreateTexture(8, 4, 0, 0, D3DFMT_X8R8G8B8, D3DPOOL_MANAGED, &texture), D3D_OK);
    EXPECT_EQ(texture->GetLevelCount(), 4u);
    D3DLOCKED_RECT whole{}, part{};
    ASSERT_EQ(texture->LockRect(0, &whole, nullptr, 0), D3D_OK);
    // While level 0 is locked, another level can be neither locked nor unlocked.
    EXPECT_EQ(texture->LockRect(1, &part, nullptr, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(texture->UnlockRect(1), D3DERR_INVALIDCALL);
    EXPECT_EQ(texture->UnlockRect(0), D3D_OK);
    const D3DRECT rect{2, 1, 4, 3};
    ASSERT_EQ(texture->LockRect(0, &part, &rect, 0), D3D_OK);
    // A pitch of 8 pixels * 4 bytes = 32, so the rectangle starting at column 2, row 1 begins 1 *
    // 32 + 2 * 4 = 40 bytes in.
    EXPECT_EQ(static_cast<BYTE*>(part.pBits) - static_cast<BYTE*>(whole.pBits), 1 * 32 + 2 * 4);
    texture->UnlockRect(0);
    const D3DRECT outside{6, 0, 9, 1};
    // Right edge 9 passes the width of 8, and level 4 does not exist.
    EXPECT_EQ(texture->LockRect(0, &part, &outside, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(texture->LockRect(4, &part, nullptr, 0), D3DERR_INVALIDCALL);
}

TEST_F(DeviceTest, ClearsMustNameSomethingThatExists)
{
    EXPECT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0), D3D_OK);
    // A clear must name a target or depth, a count of 1 needs rectangles, and a depth of 1.5 lies
    // outside 0 to 1.
    EXPECT_EQ(device->Clear(0, nullptr, 0, 0, 1.0f, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->Clear(1, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 1.5f, 0), D3DERR_INVALIDCALL);
    D3DPRESENT_PARAMETERS p = GameParameters(nullptr, 640, 480, true);
    p.EnableAutoDepthStencil = 0;
    ASSERT_EQ(device->Reset(&p), D3D_OK);
    // Once reset without a depth buffer, a depth clear has nothing to clear.
    EXPECT_EQ(device->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 1.0f, 0), D3DERR_INVALIDCALL);
    const auto clears = Recorder().CallsOf(GraphicsCall::Clear);
    // All five calls are recorded, the refused ones included.
    ASSERT_EQ(clears.size(), 5u);
    EXPECT_EQ(clears[0].args[1], 0xFF000000u);
    EXPECT_EQ(clears[0].z, 1.0f);
}
