// The menu screens drawn by OpenGL at 640 × 480 with the art that the
// content builder makes, each compared with its golden picture: the name
// entry, the main menu, the options, the users list, the high scores and
// the difficulty choice.
#include "GlScreenTest.h"

#include "app/AppReset.h"
#include "app/Screenshots.h"

#include "state/HighScores.h"
#include "state/Profiles.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "gfx/RenderGlobals.h"
#include "resources/Archives.h"
#include "resources/TextureSet.h"
#include "support/GoldenImage.h"
#include "support/TempDir.h"
#include "tools/databuilder/DataFolder.h"
#include "ui/ScreenSet.h"
#include "ui/ScreenTexture.h"
#include "ui/Screens.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace {

class ScreenshotTest : public GlScreenTest {
protected:
    // The data folder is built once for all the screenshots.
    static void SetUpTestSuite()
    {
        dataFolder = std::make_unique<TempDir>();
        Font font;
        std::string error;
        ASSERT_TRUE(font.Load(fontPath, error)) << error;
        ASSERT_TRUE(BuildDataFolder(dataFolder->Path().string(), font, error)) << error;
    }
    static void TearDownTestSuite() { dataFolder.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(dataFolder);
        previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(dataFolder->Path());
        GlScreenTest::SetUp();
        OpenRenderArchives();
        renderDisplay.displayModes = {{640, 480, 60, D3DFMT_X8R8G8B8}, {1024, 768, 85, D3DFMT_X8R8G8B8}};

        // The captions the HUD enters into the texture map for the screens.
        for (const char* caption : {"HISCORES.DDS", "AREYOU.DDS", "AREYOU2.DDS"})
            if (CGTexture* texture = LoadScreenTexture(caption))
                textureMap.Set(caption, texture);
        ResetAppState();
        const std::int32_t anna[5] = {1, 14, 14, 1, 0};
        const std::int32_t olaf[5] = {15, 12, 1, 6, 0};
        CreateProfile(0, anna);
        CreateProfile(3, olaf);
        SelectProfile(0);
        mainMenu.SetUserName(anna);
        mainMenu.continueEnabled = 1;
        for (int i = 0; i < 8; ++i)
            AddHighScore(i % 2 ? olaf : anna, 120000 - 14000 * i);
        LayoutMinimap();
        LayoutScreenSet();
        cutSceneSplash.Load("B1.JPG", "B2.JPG");
        // A still moment: every highlighted entry at the start of its pulse.
        frameClock.lastFrameTick = 1000;
    }

    void TearDown() override
    {
        ReleaseScreenSet();
        GlScreenTest::TearDown();
        std::filesystem::current_path(previousFolder);
    }

    // One frame of a screen over the cut-scene splash, compared with its golden.
    void ExpectScreen(const std::function<void()>& drawScreen, const char* golden)
    {
        ExpectFrame(
            0xFF000000,
            [&] {
                cutSceneSplash.Draw();
                drawScreen();
            },
            golden, 10);
    }

    static std::unique_ptr<TempDir> dataFolder;
    std::filesystem::path previousFolder;
};

std::unique_ptr<TempDir> ScreenshotTest::dataFolder;

TEST_F(ScreenshotTest, NameEntry)
{
    enterUserName.name.codes[0] = 11; // K
    enterUserName.name.cursorPosition = 1;
    frameClock.lastFrameTick = 1400; // the cursor letter shows
    ExpectScreen([] { enterUserName.Update(); }, "screen_name_entry");
}

TEST_F(ScreenshotTest, MainMenu)
{
    mainMenu.selectedEntry = CGMainMenu::NEW_GAME;
    ExpectScreen([] { mainMenu.Update(); }, "screen_main_menu");
}

TEST_F(ScreenshotTest, Options)
{
    mainOptions.FillFromSetup();
    mainOptions.selectedEntry = CGOptions::MUSIC_ROW;
    ExpectScreen([] { mainOptions.Update(); }, "screen_options");
}

TEST_F(ScreenshotTest, UsersList)
{
    usersList.FillFromProfiles();
    usersList.onDeleteIcon = 1;
    ExpectScreen([] { usersList.Update(); }, "screen_users");
}

TEST_F(ScreenshotTest, HighScores)
{
    ExpectScreen([] { highScoresScreen.Update(); }, "screen_high_scores");
}

TEST_F(ScreenshotTest, Difficulty)
{
    ExpectScreen([] { difficultyScreen.Update(); }, "screen_difficulty");
}

// F12: the frame is saved as drawn, and only then does the notice go over it.
class ScreenshotNoticeTest : public ScreenshotTest {
protected:
    void SetUp() override
    {
        ScreenshotTest::SetUp();
        screenshotNotice.Layout(kWidth, kHeight);
    }
    void TearDown() override
    {
        screenshotNotice.Release();
        std::filesystem::remove_all("screenshots");
        ScreenshotTest::TearDown();
    }

    // One frame of the splash picture ended as the game ends it; returns its
    // pixels and the screenshot path the frame wrote, if any.
    std::vector<DWORD> Frame(std::uint64_t at, std::string* path = nullptr)
    {
        frameClock.lastFrameTick = at;
        EXPECT_EQ(device->BeginScene(), D3D_OK);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        cutSceneSplash.Draw();
        const std::string written = FinishScreenshotFrame();
        if (path)
            *path = written;
        device->EndScene();
        std::vector<DWORD> pixels;
        UINT w = 0, h = 0;
        EXPECT_EQ(ReadBackBuffer(device, &pixels, &w, &h), D3D_OK);
        return pixels;
    }

    static std::vector<DWORD> ReadPng(const std::string& path)
    {
        int w = 0, h = 0, channels = 0;
        std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rgba(stbi_load(path.c_str(), &w, &h, &channels, 4),
                                                                  &stbi_image_free);
        EXPECT_TRUE(rgba) << path;
        EXPECT_EQ(w, kWidth);
        EXPECT_EQ(h, kHeight);
        std::vector<DWORD> pixels;
        for (int i = 0; rgba && i < w * h; ++i) {
            const stbi_uc* p = rgba.get() + 4 * i;
            pixels.push_back(DWORD(p[3]) << 24 | DWORD(p[0]) << 16 | DWORD(p[1]) << 8 | p[2]);
        }
        return pixels;
    }

    // Pixels that differ, and the lowest row of them.
    static int Differing(const std::vector<DWORD>& a, const std::vector<DWORD>& b, int* topRow = nullptr)
    {
        int count = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            if (a[i] != b[i]) {
                if (topRow && count == 0)
                    *topRow = int(i / kWidth);
                ++count;
            }
        return count;
    }
};

TEST_F(ScreenshotNoticeTest, TheSavedPictureLeavesTheNoticeOutWhichThenShowsForTwoSeconds)
{
    const std::vector<DWORD> plain = Frame(1000);
    RequestScreenshot();
    std::string path;
    const std::vector<DWORD> withNotice = Frame(5000, &path);
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(Differing(ReadPng(path), plain), 0);

    // The screen shows the letters, near its bottom only.
    int topRow = 0;
    EXPECT_GT(Differing(withNotice, plain, &topRow), 200);
    EXPECT_GT(topRow, kHeight * 3 / 4);
    EXPECT_TRUE(MatchesGoldenImage(std::vector<std::uint32_t>(withNotice.begin(), withNotice.end()), kWidth, kHeight,
                                   UI_GOLDEN_DIR "/screen_screenshot_notice.png", 10));
    EXPECT_EQ(Differing(Frame(5000 + CGScreenshotNotice::kShownFor - 1), withNotice), 0);
    EXPECT_EQ(Differing(Frame(5000 + CGScreenshotNotice::kShownFor), plain), 0);

    // A second F12 while the notice shows still saves a clean picture.
    RequestScreenshot();
    Frame(6000, &path);
    RequestScreenshot();
    Frame(6500, &path);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(Differing(ReadPng(path), plain), 0);
}

} // namespace
