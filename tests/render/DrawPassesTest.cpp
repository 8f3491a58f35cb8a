// The opaque and blended passes: their states, their order, and the empty
// blended list that touches nothing.
#include "platform/Messages.h"
#include "platform/PlatformState.h"
#include "platform/Window.h"
#include "platform/WindowSystem.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "platform/graphics/recording/GraphicsRecorder.h"
#include "render/DrawPasses.h"
#include "gfx/DrawLists.h"
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "scene/Object.h"
#include "support/NullWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each NotingObject appends its mark here when drawn, so the string's order is the order the pass
// drew in; SetUp empties it before every test.
std::string drawn;

// An object that only notes when it is drawn, and with which blending.
class NotingObject : public CGObject {
public:
    explicit NotingObject(char mark) : mark_(mark) {}
    // Reads the alpha-blend state from the recorder while the pass is drawing, so the test sees
    // what the pass had set before calling Draw, not what it left afterwards.
    void Draw() override
    {
        drawn += mark_;
        blendOnDraw = GetGraphicsRecorder().State().Get(D3DRS_ALPHABLENDENABLE);
    }
    // Starts at 99, neither 0 nor 1, so a check for either value fails if Draw was never called.
    DWORD blendOnDraw = 99;

private:
    char mark_;
};

class DrawPassesTest : public testing::Test {
protected:
    // Calls go to the recorder because the backend is chosen before the device exists, and modes
    // are enumerated before mode 0 is used. Clearing the recorder after BeginFrame leaves only the
    // pass's own calls to count, which the empty-list test relies on.
    void SetUp() override
    {
        ResetPlatformState();
        ResetRenderGlobals();
        SetGraphicsBackend(GraphicsBackend::Recording);
        HWND window = OpenNullWindow();
        renderDisplay.fullScreen = 0;
        EnumerateDisplayModes();
        ASSERT_TRUE(CreateRenderDevice(window, 0));
        ASSERT_TRUE(BeginFrame());
        drawn.clear();
        GetGraphicsRecorder().Clear();
    }
    void TearDown() override
    {
        // The frame lists hold addresses of objects local to the test body; clearing them keeps
        // those addresses from outliving the test.
        ClearFrameLists();
        DestroyRenderDevice();
        ResetPlatformState();
    }
};

} // namespace

// a is queued before b, so "ab" proves queue order, and a blendOnDraw of 0 proves blending was off
// during the draw.
TEST_F(DrawPassesTest, OpaquePassDrawsInQueueOrderWithoutBlending)
{
    NotingObject a('a'), b('b');
    QueueOpaque(&a);
    QueueOpaque(&b);
    DrawOpaqueObjects();
    EXPECT_EQ(drawn, "ab");
    EXPECT_EQ(a.blendOnDraw, 0u);
    const DeviceState& state = GetGraphicsRecorder().State();
    EXPECT_EQ(state.Get(D3DRS_CULLMODE), static_cast<DWORD>(D3DCULL_CCW));
    EXPECT_EQ(state.Get(D3DRS_ALPHATESTENABLE), 0u);
    EXPECT_EQ(state.Get(D3DRS_ZWRITEENABLE), 1u);
    EXPECT_EQ(state.Get(0, D3DTSS_COLOROP), static_cast<DWORD>(D3DTOP_MODULATE));
    EXPECT_EQ(state.Get(0, D3DTSS_ALPHAOP), static_cast<DWORD>(D3DTOP_DISABLE));
}

// With reference 128 and GREATEREQUAL, texels of alpha 128 to 255 are kept and 0 to 127 dropped.
// Alpha comes from the texture alone.
TEST_F(DrawPassesTest, BlendedPassBlendsByAlphaAndTestsAgainst128)
{
    NotingObject c('c'), d('d');
    QueueBlended(&c);
    QueueBlended(&d);
    DrawBlendedObjects();
    EXPECT_EQ(drawn, "cd");
    EXPECT_EQ(c.blendOnDraw, 1u);
    const DeviceState& state = GetGraphicsRecorder().State();
    EXPECT_EQ(state.Get(D3DRS_SRCBLEND), static_cast<DWORD>(D3DBLEND_SRCALPHA));
    EXPECT_EQ(state.Get(D3DRS_DESTBLEND), static_cast<DWORD>(D3DBLEND_INVSRCALPHA));
    EXPECT_EQ(state.Get(D3DRS_ALPHATESTENABLE), 1u);
    EXPECT_EQ(state.Get(D3DRS_ALPHAREF), 128u);
    EXPECT_EQ(state.Get(D3DRS_ALPHAFUNC), static_cast<DWORD>(D3DCMP_GREATEREQUAL));
    EXPECT_EQ(state.Get(0, D3DTSS_ALPHAOP), static_cast<DWORD>(D3DTOP_SELECTARG1));
    EXPECT_EQ(state.Get(0, D3DTSS_ALPHAARG1), D3DTA_TEXTURE);
}

// With nothing queued, the pass sets no render or texture-stage state at all.
TEST_F(DrawPassesTest, EmptyBlendedListChangesNoState)
{
    DrawBlendedObjects();
    EXPECT_EQ(GetGraphicsRecorder().Count(GraphicsCall::SetRenderState), 0u);
    EXPECT_EQ(GetGraphicsRecorder().Count(GraphicsCall::SetTextureStageState), 0u);
}
