// Presenting lets the drawing run at most one frame ahead of the
// rasteriser. On an off-screen surface swapping neither flushes nor waits,
// so without that limit a software rasteriser fell ever further behind and
// the frames queued for it filled memory.
#include "GlSceneSupport.h"

#include "platform/graphics/gl/GlApi.h"

namespace {

class GlFramesAheadTest : public GlDeviceTest {
protected:
    void SetUp() override
    {
        GlDeviceTest::SetUp();
        Open(false);
    }
};

// Enough blended quads over the whole target that the rasteriser is still
// at them when the next frame is presented, unless presenting waits.
void DrawHeavyFrame(IDirect3DDevice8* device)
{
    constexpr int kQuads = 1000;
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    device->BeginScene();
    SetPictureStates(device);
    SetAlphaBlending(device);
    ScreenVertex quad[4];
    ScreenQuad(quad, 0, 0, 64, 64, 0x08FFFFFF);
    for (int i = 0; i < kQuads; ++i)
        device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(ScreenVertex));
    device->EndScene();
}

void DrawEmptyFrame(IDirect3DDevice8* device)
{
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    device->BeginScene();
    device->EndScene();
}

} // namespace

TEST_F(GlFramesAheadTest, AFrameIsDrawnToTheEndOnceTheNextIsPresented)
{
    DrawHeavyFrame(device);
    // Signalled once the rasteriser has drawn everything of the frame.
    GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    DrawEmptyFrame(device);
    ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);

    GLint status = GL_UNSIGNALED;
    glGetSynciv(drawn, GL_SYNC_STATUS, 1, nullptr, &status);
    glDeleteSync(drawn);
    EXPECT_EQ(status, GL_SIGNALED);
}
