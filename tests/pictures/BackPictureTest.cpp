// The textured rectangle: its vertices, its three ways of drawing, moving,
// and losing and regaining its vertex buffer.
#include "PictureTestSupport.h"

#include "gfx/RenderGlobals.h"
#include "render/pictures/BackPicture.h"

namespace {

// Each test starts with a 4 × 4 opaque texture and a picture already created, so its vertex buffer
// exists.
class BackPictureTest : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        texture = MakeAlphaTexture(4, 4, [](int, int) { return 15; });
        // Left 10, top 20, u 0.25, v 0.5, right 110, bottom 70, u 0.75, v 1.0, colour 0x80FF4020
        // and rhw 0.5, as the vertex test reads them back.
        ASSERT_TRUE(picture.Create(10, 20, 0.25f, 0.5f, 110, 70, 0.75f, 1.0f, 0x80FF4020, 0.5f));
    }

    // The corners of the one picture drawn since the last call.
    std::vector<ScreenVertex> DrawnVertices()
    {
        const std::vector<RecordedDraw> draws = TakeDraws();
        EXPECT_EQ(draws.size(), 1u);
        // An empty vector when nothing was drawn makes the callers' four-vertex check fail instead
        // of indexing.
        return draws.empty() ? std::vector<ScreenVertex>{} : VerticesOf(draws[0]);
    }

    std::unique_ptr<CGTexture> texture;
    CGBackPicture picture;
};

void ExpectCorners(const std::vector<ScreenVertex>& v, float x0, float y0, float x1, float y1)
{
    // A failed size check returns from this helper only; the test carries on.
    ASSERT_EQ(v.size(), 4u);
    // Strip order: top-left, top-right, bottom-left, bottom-right.
    const float xs[] = {x0, x1, x0, x1};
    const float ys[] = {y0, y0, y1, y1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(v[i].x, xs[i]) << "vertex " << i;
        EXPECT_FLOAT_EQ(v[i].y, ys[i]) << "vertex " << i;
    }
}

TEST_F(BackPictureTest, CreateWritesFourVerticesInStripOrder)
{
    picture.Draw(texture.get());
    const std::vector<ScreenVertex> v = DrawnVertices();
    ExpectCorners(v, 10, 20, 110, 70);
    const float us[] = {0.25f, 0.75f, 0.25f, 0.75f};
    const float vs[] = {0.5f, 0.5f, 1.0f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(v[i].u, us[i]);
        EXPECT_FLOAT_EQ(v[i].v, vs[i]);
        // Depth is fixed at 0.1; Create takes no z.
        EXPECT_FLOAT_EQ(v[i].z, 0.1f);
        EXPECT_FLOAT_EQ(v[i].rhw, 0.5f);
        EXPECT_EQ(v[i].colour, 0x80FF4020u);
    }
}

TEST_F(BackPictureTest, MoveToKeepsTheSizeAndTheTextureArea)
{
    // The width of 100 and height of 50 are kept: 50 + 100 = 150 and 60 + 50 = 110.
    ASSERT_TRUE(picture.MoveTo(50, 60));
    EXPECT_EQ(picture.left, 50);
    EXPECT_EQ(picture.top, 60);
    EXPECT_EQ(picture.right, 150);
    EXPECT_EQ(picture.bottom, 110);
    picture.Draw(texture.get());
    const std::vector<ScreenVertex> v = DrawnVertices();
    ExpectCorners(v, 50, 60, 150, 110);
    EXPECT_FLOAT_EQ(v[3].u, 0.75f);
    EXPECT_FLOAT_EQ(v[3].v, 1.0f);
}

// Expected state after one draw call. colourArg2 is checked only when the colour op is modulate,
// and an alphaOp of 0 skips the alpha checks.
struct DrawCase {
    const char* name;
    void (*draw)(CGBackPicture&, const CGTexture*);
    DWORD blending;
    DWORD colourOp;
    DWORD colourArg2;
    DWORD alphaOp;
    DWORD alphaArg1;
    bool factorSet;
};

// Draw blends with the texture's alpha and the vertex colour. DrawTinted does not blend and
// multiplies the texture by the factor. DrawFaded blends, taking its alpha from the factor and its
// colour from the texture alone.
const DrawCase drawCases[] = {
    {"Draw", [](CGBackPicture& p, const CGTexture* t) { p.Draw(t); }, TRUE, D3DTOP_MODULATE, D3DTA_DIFFUSE,
     D3DTOP_SELECTARG1, D3DTA_TEXTURE, false},
    {"DrawTinted", [](CGBackPicture& p, const CGTexture* t) { p.DrawTinted(t, 0xFF123456); }, FALSE, D3DTOP_MODULATE,
     D3DTA_TFACTOR, 0, 0, true},
    {"DrawFaded", [](CGBackPicture& p, const CGTexture* t) { p.DrawFaded(t, 0x7F123456); }, TRUE, D3DTOP_SELECTARG1, 0,
     D3DTOP_SELECTARG1, D3DTA_TFACTOR, true},
};

TEST_F(BackPictureTest, EachDrawSetsItsRenderStates)
{
    for (const DrawCase& c : drawCases) {
        SCOPED_TRACE(c.name);
        // Start from states the draw must overwrite.
        device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
        device->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
        device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESS);
        device->SetRenderState(D3DRS_TEXTUREFACTOR, 0);
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, !c.blending);
        c.draw(picture, texture.get());
        const std::vector<RecordedDraw> draws = TakeDraws();
        ASSERT_EQ(draws.size(), 1u);
        const RecordedDraw& d = draws[0];
        EXPECT_EQ(d.type, D3DPT_TRIANGLESTRIP);
        EXPECT_EQ(d.primitiveCount, 2u);
        EXPECT_EQ(d.state.fvf, FVF_SCREEN_VERTEX);
        // 28 bytes are seven four-byte values: x, y, z, rhw, colour, u and v.
        EXPECT_EQ(d.state.streamStride, 28u);
        EXPECT_EQ(d.state.textures[0], texture->texture);
        EXPECT_EQ(d.state.Get(D3DRS_CULLMODE), DWORD(D3DCULL_NONE));
        EXPECT_EQ(d.state.Get(D3DRS_ZENABLE), DWORD(D3DZB_FALSE));
        EXPECT_EQ(d.state.Get(D3DRS_ZFUNC), DWORD(D3DCMP_ALWAYS));
        EXPECT_EQ(d.state.Get(D3DRS_ALPHABLENDENABLE), c.blending);
        if (c.blending) {
            EXPECT_EQ(d.state.Get(D3DRS_SRCBLEND), DWORD(D3DBLEND_SRCALPHA));
            EXPECT_EQ(d.state.Get(D3DRS_DESTBLEND), DWORD(D3DBLEND_INVSRCALPHA));
        }
        EXPECT_EQ(d.state.Get(0, D3DTSS_COLOROP), c.colourOp);
        EXPECT_EQ(d.state.Get(0, D3DTSS_COLORARG1), D3DTA_TEXTURE);
        if (c.colourOp == D3DTOP_MODULATE) {
            EXPECT_EQ(d.state.Get(0, D3DTSS_COLORARG2), c.colourArg2);
        }
        if (c.alphaOp) {
            EXPECT_EQ(d.state.Get(0, D3DTSS_ALPHAOP), c.alphaOp);
            EXPECT_EQ(d.state.Get(0, D3DTSS_ALPHAARG1), c.alphaArg1);
        }
        // Both factors passed in are nonzero, so a nonzero factor shows the draw wrote it; Draw
        // leaves the 0 seeded above.
        EXPECT_EQ(d.state.Get(D3DRS_TEXTUREFACTOR) != 0, c.factorSet);
    }
}

TEST_F(BackPictureTest, NothingIsDrawnWithoutATextureOrAVertexBuffer)
{
    CGTexture unloaded; // never loaded: no device texture
    // Each draw here lacks a device texture and draws nothing.
    picture.Draw(nullptr);
    picture.Draw(&unloaded);
    picture.DrawTinted(nullptr, 0xFFFFFFFF);
    picture.DrawFaded(&unloaded, 0xFFFFFFFF);
    EXPECT_TRUE(TakeDraws().empty());

    // After Release there is no vertex buffer: drawing does nothing and MoveTo reports failure.
    picture.Release();
    picture.Draw(texture.get());
    EXPECT_TRUE(TakeDraws().empty());
    EXPECT_FALSE(picture.MoveTo(0, 0));
}

TEST_F(BackPictureTest, SuspendDropsTheBufferAndResumeRebuildsTheSameRectangle)
{
    EXPECT_TRUE(picture.Suspend());
    EXPECT_FALSE(picture.HasVertexBuffer());
    picture.Draw(texture.get());
    EXPECT_TRUE(TakeDraws().empty());

    // Resume builds a new buffer from the rectangle kept through Suspend.
    ASSERT_TRUE(picture.Resume());
    picture.Draw(texture.get());
    ExpectCorners(DrawnVertices(), 10, 20, 110, 70);
}

TEST_F(BackPictureTest, CreatingAgainAndSuspendingLeaveNoBufferBehindForAReset)
{
    ASSERT_TRUE(picture.Create(0, 0, 0, 0, 8, 8, 1, 1, 0xFFFFFFFF, 1.0f));
    // Creating over an existing picture and then suspending are both expected to leave its buffers
    // freed.
    ASSERT_TRUE(picture.Create(0, 0, 0, 0, 9, 9, 1, 1, 0xFFFFFFFF, 1.0f));
    picture.Suspend();
    EXPECT_EQ(LiveResourcesAtReset(), 0u) << "default-pool resources still alive at the reset";
}

TEST_F(BackPictureTest, WithoutADeviceCreateFailsCleanly)
{
    IDirect3DDevice8* saved = device;
    // Create reads the device from this pointer, here null; it is put back before Resume.
    device = nullptr;
    CGBackPicture lonely;
    EXPECT_FALSE(lonely.Create(0, 0, 0, 0, 8, 8, 1, 1, 0xFFFFFFFF, 1.0f));
    EXPECT_FALSE(lonely.HasVertexBuffer());
    EXPECT_EQ(lonely.right, 8); // the description is kept for a later Resume
    device = saved;
    EXPECT_TRUE(lonely.Resume());
}

} // namespace
