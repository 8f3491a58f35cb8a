/*
 * Runs the particle tests against the renderer's real OpenGL device. SetUp clears the platform,
 * render and particle globals and installs the virtual clock. It then makes the temp folder the
 * working directory, opens the window and connects the particle code. Next it writes the textures
 * and three definition files, sets the camera and clear colour, and aligns the frame clock with
 * the virtual clock. Frame advances that clock, runs one frame through the dynamic-object pass and
 * can read back the picture before ending the scene. TearDown undoes this in roughly reverse
 * order.
 */
#include "GlEffectTest.h"

#include "ParticleTest.h"
#include "TestEffects.h"

#include "platform/PlatformState.h"
#include "platform/Window.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "render/particles/EffectPrototypes.h"
#include "render/particles/FreeEffects.h"
#include "resources/ObjectDefinitions.h"
#include "support/RenderWindow.h"
#include "tools/particlewriters/EffectFileWriter.h"

#include <filesystem>

namespace {

// Window procedure that answers every message with 0, so the test window reacts to nothing on its
// own.
LRESULT QuietProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

void DefineEffect(const TempDir& dir, const char* name, const EffectFile& file)
{
    std::filesystem::create_directories(dir.Path() / "PARTICLES");
    std::string error;
    // A failed write aborts only this helper, not SetUp, but gtest still records the failure with
    // the writer's message.
    ASSERT_TRUE(WriteEffectFile(dir / (std::string("PARTICLES/") + name + ".PAR"), file, error)) << error;
    // The definition's path is relative and uses a backslash, unlike the forward slash used to
    // write the file.
    objectDefinitions.push_back(
        {name, std::string("PARTICLES\\") + name + ".PAR", 1, "NONE", "NONE", 0, CLASS_ID_OTHER, "-", 0});
}

} // namespace

void GlEffectTest::SetUp()
{
    ResetPlatformState();
    ResetRenderGlobals();
    ResetParticleGlobals();
    SetClock(&clock);
    // Relative paths, such as the definitions' PARTICLES paths, now resolve inside the temp
    // folder.
    std::filesystem::current_path(dir.Path());
    window_ = OpenRenderWindow("FloeboundParticles", QuietProc, pictureWidth, pictureHeight);
    ASSERT_NE(window_, nullptr);
    // As the game does once its device exists.
    ConnectParticleEffects();
    WriteEffectTextures(dir.Path().string());
    DefineEffect(dir, "P_WYBUCH", Explosion());
    DefineEffect(dir, "P_WYBUCH_LOOP", Explosion(true));
    DefineEffect(dir, "P_PLUSK", Splash());
    renderView.clearColor = 0xFF18304A;
    renderView.cameraEye = D3DXVECTOR3(0, 90, -220);
    renderView.cameraTarget = D3DXVECTOR3(0, 25, 0);
    // With the frame clock equal to the virtual clock, the first Frame sees exactly its own
    // milliseconds elapsed.
    frameClock.lastFrameTick = clock.Milliseconds();
}

void GlEffectTest::TearDown()
{
    ResetParticleGlobals();
    DestroyRenderDevice();
    if (window_)
        DestroyWindow(window_);
    // Moves the process out of dir so the working directory no longer points into the test's
    // folder.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    ResetRenderGlobals();
    ResetPlatformState();
}

void GlEffectTest::Frame(std::uint32_t milliseconds, std::vector<std::uint32_t>* picture)
{
    clock.Advance(milliseconds);
    ASSERT_TRUE(BeginFrame());
    DrawDynamicObjects();
    if (picture) {
        std::vector<DWORD> pixels;
        UINT width = 0, height = 0;
        // The back buffer is read after the effect pass and before EndScene, so it holds this
        // frame's drawing.
        EXPECT_EQ(ReadBackBuffer(device, &pixels, &width, &height), D3D_OK);
        EXPECT_EQ(width, UINT(pictureWidth));
        EXPECT_EQ(height, UINT(pictureHeight));
        picture->assign(pixels.begin(), pixels.end());
    }
    EXPECT_TRUE(EndScene());
    // Any frame that set the fatal render bit fails the test.
    EXPECT_EQ(renderDisplay.renderStatus & RS_FATAL, 0u);
}
