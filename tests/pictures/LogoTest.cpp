// The timed pictures of the start-up and exit: the logo's fade, the
// background's fades, and the full-screen splash with its fallback picture.
#include "PictureTestSupport.h"

#include "platform/Clock.h"
#include "gfx/RenderGlobals.h"
#include "render/pictures/FullScreenSplash.h"
#include "render/pictures/LogoFades.h"
#include "render/pictures/LogoScreen.h"
#include "resources/Archives.h"
#include "support/TempDir.h"

#include <string>

namespace {

class LogoTest : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        SetClock(&clock);
    }
    // TearDown uninstalls the clock before the base fixture's teardown, the reverse of SetUp's
    // order.
    void TearDown() override
    {
        SetClock(nullptr);
        PictureTest::TearDown();
    }

    // Gives a picture a texture without an archive.
    static void GiveTexture(CGFullScreenPicture& picture, float rhw)
    {
        // The picture covers 640 × 480 with v running to 0.75. release() leaves the raw texture
        // pointer in the picture, no longer owned by the unique_ptr.
        picture.picture.Create(0, 0, 0, 0, 640, 480, 1.0f, 0.75f, 0xFFFFFFFF, rhw);
        picture.texture = MakeAlphaTexture(4, 4, [](int, int) { return 15; }).release();
    }

public:
    DWORD Now() { return clock.Milliseconds(); }
    // The texture factor of the one draw since the last call, or none.
    std::optional<DWORD> DrawnFactor()
    {
        // No draw gives no factor; otherwise exactly one draw is expected and its texture factor
        // is returned.
        const std::vector<RecordedDraw> draws = TakeDraws();
        if (draws.empty())
            return std::nullopt;
        EXPECT_EQ(draws.size(), 1u);
        return draws[0].state.Get(D3DRS_TEXTUREFACTOR);
    }

protected:
    VirtualClock clock{100000};
};

// elapsed is the ms since the step began. result is what the step returns, 0 once it has finished.
// factor is the expected texture factor, or none when nothing is drawn.
struct Moment {
    std::int32_t elapsed;
    int result;
    std::optional<DWORD> factor;
};

// Steps a picture whose step started `elapsed` ms ago at every moment of the
// table and checks what it returned and the factor it drew with.
template <class Picture>
void ExpectMoments(LogoTest& test, Picture& picture, int (Picture::*step)(), std::initializer_list<Moment> moments)
{
    for (const Moment& m : moments) {
        // Time is moved by backdating startTime, not by advancing the clock; with the clock built
        // at 100000, the subtraction stays positive for these tables.
        picture.startTime = test.Now() - DWORD(m.elapsed);
        EXPECT_EQ((picture.*step)(), m.result) << "at " << m.elapsed;
        EXPECT_EQ(test.DrawnFactor(), m.factor) << "at " << m.elapsed;
    }
}

TEST_F(LogoTest, TheLogoFadesInHoldsFadesOutAndEnds)
{
    CGLogoScreen logo;
    GiveTexture(logo, 1.0f);
    // The factor's top byte is the logo's alpha over white: 0 until 400 ms, 0x7F at 1000 (half way
    // through the fade-in), full from 1600 to 3599 and down to 0 by 5000. At 5400 the logo ends
    // and draws nothing.
    ExpectMoments(*this, logo, &CGLogoScreen::Step,
                  {{0, 1, 0x00FFFFFF},
                   {399, 1, 0x00FFFFFF},
                   {400, 1, 0x00FFFFFF},
                   {1000, 1, 0x7FFFFFFF},
                   {1600, 1, 0xFFFFFFFF},
                   {3599, 1, 0xFFFFFFFF},
                   {4799, 1, 0x01FFFFFF},
                   {5000, 1, 0x00FFFFFF},
                   {5399, 1, 0x00FFFFFF},
                   {5400, 0, std::nullopt}});
}

TEST_F(LogoTest, TheBackgroundFadesInFromBlackAndOutToBlack)
{
    CGLogoBackGround background;
    GiveTexture(background, 0.5f);
    // Alpha stays 0xFF while the colour rises from black to white between 1000 and 2000 ms; at
    // 2500 FadeIn returns 0 but still draws full white.
    ExpectMoments(*this, background, &CGLogoBackGround::FadeIn,
                  {{0, 1, 0xFF000000},
                   {999, 1, 0xFF000000},
                   {1500, 1, 0xFF7F7F7F},
                   {2000, 1, 0xFFFFFFFF},
                   {2499, 1, 0xFFFFFFFF},
                   {2500, 0, 0xFFFFFFFF}});
    // Fading out mirrors it, but the midpoint reads 0x80 rather than 0x7F and the step ends at
    // 3000.
    ExpectMoments(*this, background, &CGLogoBackGround::FadeOut,
                  {{0, 1, 0xFFFFFFFF},
                   {999, 1, 0xFFFFFFFF},
                   {1500, 1, 0xFF808080},
                   {2000, 1, 0xFF000000},
                   {2999, 1, 0xFF000000},
                   {3000, 0, 0xFF000000}});
}

TEST_F(LogoTest, WithoutAPictureEveryStepEndsAtOnceAndDrawsNothing)
{
    CGLogoScreen logo;
    CGLogoBackGround background;
    // Neither picture has a texture: the fades end at once while DrawSteady still returns 1, and
    // nothing is drawn.
    logo.startTime = background.startTime = clock.Milliseconds();
    EXPECT_EQ(logo.Step(), 0);
    EXPECT_EQ(background.FadeIn(), 0);
    EXPECT_EQ(background.FadeOut(), 0);
    EXPECT_EQ(background.DrawSteady(), 1);
    EXPECT_TRUE(TakeDraws().empty());
}

TEST(LogoFades, ElapsedTimesBeforeTheStartCountAsTheBeginning)
{
    // Negative elapsed times give each fade its first frame.
    EXPECT_EQ(LogoScreenFrame(-50).factor, 0x00FFFFFFu);
    EXPECT_EQ(LogoFadeInFrame(-50).factor, 0xFF000000u);
    EXPECT_EQ(LogoFadeOutFrame(-50).factor, 0xFFFFFFFFu);
}

// An archive holding one small PNG under `name`.
bool OpenPictureArchive(const TempDir& dir, const char* name)
{
    // The archive file is written into dir; only the entry's name matters to the loaders here.
    return OpenTextureArchive(dir / "pictures.ff", {{name, PngPicture()}});
}

TEST_F(LogoTest, TheSplashFallsBackToItsSecondPictureAndCoversTheScreen)
{
    TempDir dir;
    ASSERT_TRUE(OpenPictureArchive(dir, "B2.JPG"));
    CGFullScreenSplash splash;
    // B1.JPG is not in the archive, so the splash takes B2.JPG.
    splash.Load("B1.JPG", "B2.JPG");
    ASSERT_TRUE(splash.HasTexture());
    EXPECT_EQ(splash.texture->name, "B2.JPG");
    EXPECT_EQ(splash.picture.right, 640);
    EXPECT_EQ(splash.picture.bottom, 480);
    // The splash covers 640 × 480 with rhw 0.5, where the logo uses 1.0.
    EXPECT_FLOAT_EQ(splash.picture.texV1, 0.75f);
    EXPECT_FLOAT_EQ(splash.picture.rhw, 0.5f);
    splash.Draw();
    EXPECT_EQ(TakeDraws().size(), 1u);

    // Around a device reset the texture is made again from its name.
    EXPECT_TRUE(splash.Suspend());
    // Suspend keeps the texture object and its name but drops the device texture, so drawing does
    // nothing until Resume.
    EXPECT_EQ(splash.texture->texture, nullptr);
    splash.Draw();
    EXPECT_TRUE(TakeDraws().empty());
    EXPECT_TRUE(splash.Resume());
    EXPECT_NE(splash.texture->texture, nullptr);

    splash.Release();
    EXPECT_FALSE(splash.HasTexture());
}

TEST_F(LogoTest, ASplashWithNeitherPictureHasNoTexture)
{
    TempDir dir;
    ASSERT_TRUE(OpenPictureArchive(dir, "L1.JPG"));
    CGFullScreenSplash splash;
    splash.Load("C1.JPG", "C2.JPG");
    EXPECT_FALSE(splash.HasTexture());
    splash.Draw();
    EXPECT_TRUE(TakeDraws().empty());
    // Finding neither picture is not a fatal graphics error.
    EXPECT_EQ(renderDisplay.renderStatus & RS_FATAL, 0u);
}

TEST_F(LogoTest, TheLogoLoadsFromTheTextureArchiveAndReleaseClearsItsStart)
{
    TempDir dir;
    ASSERT_TRUE(OpenPictureArchive(dir, "L1.JPG"));
    CGLogoScreen logo;
    logo.Load("L1.JPG");
    ASSERT_TRUE(logo.HasTexture());
    EXPECT_FLOAT_EQ(logo.picture.rhw, 1.0f);
    logo.startTime = clock.Milliseconds();
    logo.Release();
    // Release zeroes startTime and drops both the texture and the vertex buffer.
    EXPECT_EQ(logo.startTime, 0u);
    EXPECT_FALSE(logo.HasTexture());
    EXPECT_FALSE(logo.picture.HasVertexBuffer());
}

} // namespace
