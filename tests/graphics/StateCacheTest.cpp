// The state cache between device and backend: a draw passes on only the
// parts of the pipeline that changed since the previous draw.
#include "GraphicsTestSupport.h"

namespace {

// Position, normal, packed colour and one texture coordinate; its size is the stride given to
// DrawPrimitiveUP.
struct MeshVertex {
    float x, y, z, nx, ny, nz;
    DWORD colour;
    float u, v;
};

// Opens a scene and selects the mesh vertex format before each test, so every Draw is a complete
// triangle-list draw.
class StateCacheTest : public RecordingDeviceTest {
protected:
    void SetUp() override
    {
        RecordingDeviceTest::SetUp();
        device->BeginScene();
        device->SetVertexShader(FVF_MESH_VERTEX);
    }
    void TearDown() override
    {
        // If the base SetUp made no device, there is no scene to end.
        if (device)
            device->EndScene();
        RecordingDeviceTest::TearDown();
    }
    // A failed ASSERT here returns only from Draw; the test goes on running.
    void Draw() { ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, triangle, sizeof(MeshVertex)), D3D_OK); }
    // The count is cumulative since the fixture started, so the tests compare it before and after
    // a draw.
    std::size_t Applied(PipelinePart part) { return Recorder().AppliedCount(part); }
    // How often each part was passed on by one draw after `change`.
    std::vector<std::size_t> AppliedBy(void (*change)(IDirect3DDevice8*))
    {
        Draw();
        std::vector<std::size_t> before;
        for (int p = 0; p < int(PipelinePart::Count); ++p)
            before.push_back(Applied(PipelinePart(p)));
        change(device);
        Draw();
        std::vector<std::size_t> delta;
        for (int p = 0; p < int(PipelinePart::Count); ++p)
            delta.push_back(Applied(PipelinePart(p)) - before[std::size_t(p)]);
        return delta;
    }

    MeshVertex triangle[3] = {{0, 0, 0, 0, 0, -1, 0xFFFFFFFF, 0, 0},
                              {1, 0, 0, 0, 0, -1, 0xFFFFFFFF, 1, 0},
                              {0, 1, 0, 0, 0, -1, 0xFFFFFFFF, 0, 1}};
};

// expected lists the parts that must each be passed on exactly once; every other part must have a
// delta of 0.
struct CacheCase {
    const char* name;
    void (*change)(IDirect3DDevice8*);
    std::vector<PipelinePart> expected; // each passed on once, nothing else
};

} // namespace

TEST_F(StateCacheTest, FirstDrawSendsEverything)
{
    Draw();
    for (int p = 0; p < int(PipelinePart::Count); ++p) {
        // With no texture bound there is nothing to sample, so Samplers is not expected.
        if (PipelinePart(p) == PipelinePart::Samplers)
            continue; // no texture bound
        EXPECT_EQ(Applied(PipelinePart(p)), 1u) << "part " << p;
    }
}

TEST_F(StateCacheTest, EachChangeSendsOnlyItsPart)
{
    const CacheCase cases[] = {
        {"nothing", [](IDirect3DDevice8*) {}, {}},
        {"the same value again", [](IDirect3DDevice8* d) { d->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW); }, {}},
        {"blending on",
         [](IDirect3DDevice8* d) { d->SetRenderState(D3DRS_ALPHABLENDENABLE, 1); },
         {PipelinePart::Blend}},
        {"alpha reference",
         [](IDirect3DDevice8* d) {
             // The enable and the reference both belong to one part, so setting both still sends
             // AlphaTest only once.
             d->SetRenderState(D3DRS_ALPHATESTENABLE, 1);
             d->SetRenderState(D3DRS_ALPHAREF, 128);
         },
         {PipelinePart::AlphaTest}},
        {"z writes off", [](IDirect3DDevice8* d) { d->SetRenderState(D3DRS_ZWRITEENABLE, 0); }, {PipelinePart::Depth}},
        {"cull none",
         [](IDirect3DDevice8* d) { d->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE); },
         {PipelinePart::Cull}},
        {"world matrix",
         [](IDirect3DDevice8* d) {
             D3DXMATRIX m;
             d->SetTransform(D3DTS_WORLD, D3DXMatrixTranslation(&m, 1, 2, 3));
         },
         {PipelinePart::Transforms}},
        {"view matrix moves the lights too",
         [](IDirect3DDevice8* d) {
             // Lights are passed on relative to the view, so moving the view sends them again
             // along with the transforms.
             D3DXMATRIX m;
             d->SetTransform(D3DTS_VIEW, D3DXMatrixTranslation(&m, 0, 0, 5));
         },
         {PipelinePart::Lights, PipelinePart::Transforms}},
        {"texture factor",
         [](IDirect3DDevice8* d) { d->SetRenderState(D3DRS_TEXTUREFACTOR, 0x80FF0000); },
         {PipelinePart::Combiners}},
        {"ambient",
         [](IDirect3DDevice8* d) { d->SetRenderState(D3DRS_AMBIENT, 0x00AAAAAA); },
         {PipelinePart::Lighting}},
        {"material",
         [](IDirect3DDevice8* d) {
             D3DMATERIAL8 m{};
             m.Power = 128;
             d->SetMaterial(&m);
         },
         {PipelinePart::Material}},
        {"fog on",
         [](IDirect3DDevice8* d) {
             d->SetRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR);
             d->SetRenderState(D3DRS_FOGENABLE, 1);
         },
         {PipelinePart::Fog}},
        {"fog off", [](IDirect3DDevice8* d) { d->SetRenderState(D3DRS_FOGENABLE, 0); }, {PipelinePart::Fog}},
        {"fog colour while fog is off", [](IDirect3DDevice8* d) { d->SetRenderState(D3DRS_FOGCOLOR, 0x123456); }, {}},
        {"material while lighting is off",
         [](IDirect3DDevice8* d) {
             // With lighting off, only the lighting part changes; the new material is not sent
             // while nothing uses it.
             d->SetRenderState(D3DRS_LIGHTING, 0);
             D3DMATERIAL8 m{};
             m.Power = 3;
             d->SetMaterial(&m);
         },
         {PipelinePart::Lighting}},
    };
    // All cases run in turn on one device, so state carries over. "fog off" counts only because
    // "fog on" ran before it, and the fog colour change counts for nothing because fog is off by
    // then.
    for (const CacheCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::size_t> delta = AppliedBy(c.change);
        for (int p = 0; p < int(PipelinePart::Count); ++p) {
            // A part is expected once if it is listed in the case, and otherwise not at all.
            const bool expected = std::find(c.expected.begin(), c.expected.end(), PipelinePart(p)) != c.expected.end();
            EXPECT_EQ(delta[std::size_t(p)], expected ? 1u : 0u) << "part " << p;
        }
    }
}

TEST_F(StateCacheTest, BlendFactorsSurviveSwitchingBlendingOffAndOn)
{
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    Draw();
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    // Blending is off, so this is set and then changed back before any draw.
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE); // ignored while off
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    Draw();
    const std::size_t before = Applied(PipelinePart::Blend);
    Draw();
    // Once the second draw has sent what it needs, a third draw with nothing changed sends no
    // blend state.
    EXPECT_EQ(Applied(PipelinePart::Blend), before);
}

TEST_F(StateCacheTest, FiltersAreSentOncePerTexture)
{
    Held<IDirect3DTexture8> first, second;
    ASSERT_EQ(device->CreateTexture(4, 4, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &first), D3D_OK);
    ASSERT_EQ(device->CreateTexture(4, 4, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &second), D3D_OK);
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_LINEAR);
    // Alternating between two textures binds on every switch, but each texture's filters only have
    // to be sent the first time it is used.
    for (IDirect3DTexture8* texture : {first.object, second.object, first.object, second.object}) {
        device->SetTexture(0, texture);
        Draw();
    }
    EXPECT_EQ(Applied(PipelinePart::Samplers), 2u); // once for each texture
    EXPECT_EQ(Applied(PipelinePart::Textures), 4u); // every switch binds
    // A filter change sends the samplers again, for the bound texture only, so the count rises
    // from 2 to 3.
    device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTEXF_LINEAR);
    Draw();
    EXPECT_EQ(Applied(PipelinePart::Samplers), 3u);
}

TEST_F(StateCacheTest, ANewTextureIsBoundEvenWhereAnOldOneLived)
{
    // A texture released and a new one made may share an address; the new
    // one must still be bound.
    for (int round = 0; round < 3; ++round) {
        IDirect3DTexture8* texture = nullptr;
        // A single mip level; the same address may come back in each round after the release.
        ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture), D3D_OK);
        device->SetTexture(0, texture);
        const std::size_t before = Applied(PipelinePart::Textures);
        Draw();
        // The texture must be bound in every round, even when its address matches the texture
        // released in the round before.
        EXPECT_EQ(Applied(PipelinePart::Textures), before + 1);
        // The texture is unbound before it is released, so the device never holds a texture that
        // has gone.
        device->SetTexture(0, nullptr);
        texture->Release();
    }
}

TEST_F(StateCacheTest, ScreenVerticesSwitchLightingAndFogOffAndBack)
{
    device->SetRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR);
    device->SetRenderState(D3DRS_FOGENABLE, 1);
    Draw();
    const std::size_t lighting = Applied(PipelinePart::Lighting);
    const std::size_t fog = Applied(PipelinePart::Fog);
    const std::size_t lights = Applied(PipelinePart::Lights);
    device->SetVertexShader(FVF_SCREEN_VERTEX);
    // Four zeroed vertices of 28 bytes each, matching the stride passed below; only the state
    // changes matter here.
    const float screen[4 * 7] = {};
    ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, screen, 28), D3D_OK);
    device->SetVertexShader(FVF_MESH_VERTEX);
    Draw();
    // Lighting and fog are each sent twice: once to turn them off for the screen draw and once to
    // turn them back on for the mesh draw.
    EXPECT_EQ(Applied(PipelinePart::Lighting), lighting + 2);
    EXPECT_EQ(Applied(PipelinePart::Fog), fog + 2);
    EXPECT_EQ(Applied(PipelinePart::Lights), lights); // kept while lighting was off
}
