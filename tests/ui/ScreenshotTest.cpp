// The menu screens drawn by OpenGL at 640 × 480 with the art that the
// content builder makes, each compared with its golden picture: the name
// entry, the main menu, the options, the users list, the high scores and
// the difficulty choice.
#include "GlScreenTest.h"

#include "app/state/DisplaySetup.h"
#include "app/state/HighScores.h"
#include "app/state/Profiles.h"
#include "render/device/RenderGlobals.h"
#include "resources/Archives.h"
#include "resources/TextureSet.h"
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
        displayModes = {{640, 480, 60, D3DFMT_X8R8G8B8}, {1024, 768, 85, D3DFMT_X8R8G8B8}};

        // The captions the HUD enters into the texture map for the screens.
        for (const char* caption : {"HISCORES.DDS", "AREYOU.DDS", "AREYOU2.DDS"})
            if (CGTexture* texture = LoadScreenTexture(caption))
                textureMap.Set(caption, texture);
        displaySetup = DisplaySetup{};
        for (UserProfile& profile : profiles)
            profile = UserProfile{};
        const std::int32_t anna[5] = {1, 14, 14, 1, 0};
        const std::int32_t olaf[5] = {15, 12, 1, 6, 0};
        CreateProfile(0, anna);
        CreateProfile(3, olaf);
        SelectProfile(0);
        mainMenu.SetUserName(anna);
        mainMenu.continueEnabled = 1;
        highScores.clear();
        for (int i = 0; i < 8; ++i)
            AddHighScore(i % 2 ? olaf : anna, 120000 - 14000 * i);
        LayoutMinimap();
        LayoutScreenSet();
        cutSceneSplash.Load("B1.JPG", "B2.JPG");
        // A still moment: every highlighted entry at the start of its pulse.
        lastFrameTick = 1000;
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
    lastFrameTick = 1400; // the cursor letter shows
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

} // namespace
