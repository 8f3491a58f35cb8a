// The menu screens drawn by OpenGL at 640 × 480 with the art that the
// content builder makes, each compared with its golden picture: the name
// entry, the main menu, the options, the users list, the high scores and
// the difficulty choice.
#include "platform/PlatformState.h"
#include "platform/Window.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "app/DisplaySetup.h"
#include "app/HighScores.h"
#include "app/Profiles.h"
#include "render/RenderDevice.h"
#include "render/RenderGlobals.h"
#include "resources/Archives.h"
#include "resources/ResourceState.h"
#include "resources/TextureHost.h"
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

LRESULT QuietProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

constexpr int kWidth = 640;
constexpr int kHeight = 480;

class ScreenshotTest : public testing::Test {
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
        ResetPlatformState();
        ResetRenderGlobals();
        ResetResourceState();
        ResetGraphicsHooks();
        RegisterClass(WindowClass{"FloeboundScreenshots", QuietProc});
        window = CreateWindow("FloeboundScreenshots", "screenshots", false, kWidth, kHeight);
        ASSERT_NE(window, nullptr);
        adapter = Direct3DCreate8(D3D_SDK_VERSION);
        ASSERT_NE(adapter, nullptr);
        D3DPRESENT_PARAMETERS p{};
        p.BackBufferWidth = kWidth;
        p.BackBufferHeight = kHeight;
        p.BackBufferFormat = D3DFMT_X8R8G8B8;
        p.BackBufferCount = 1;
        p.SwapEffect = D3DSWAPEFFECT_DISCARD;
        p.hDeviceWindow = window;
        p.Windowed = 1;
        p.EnableAutoDepthStencil = 1;
        p.AutoDepthStencilFormat = D3DFMT_D24S8;
        ASSERT_EQ(adapter->CreateDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p, &device),
                  D3D_OK);
        SetTextureHost({&device, startDirectory, &ReportRenderError});
        OpenRenderArchives();
        screenWidth = kWidth;
        screenHeight = kHeight;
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
        // A still moment: the highlighted entry at its 1.03 start, the name
        // entry's cursor letter showing.
        lastFrameTick = 1000;
    }

    void TearDown() override
    {
        ReleaseScreenSet();
        ResetResourceState();
        if (device)
            device->Release();
        device = nullptr;
        if (adapter)
            adapter->Release();
        ResetGraphicsHooks();
        ResetRenderGlobals();
        ResetPlatformState();
        std::filesystem::current_path(previousFolder);
    }

    // Draws one frame of a screen over the cut-scene splash and compares it.
    void ExpectScreen(const std::function<void()>& drawScreen, const char* golden)
    {
        ASSERT_EQ(device->BeginScene(), D3D_OK);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        cutSceneSplash.Draw();
        drawScreen();
        device->EndScene();
        std::vector<DWORD> pixels;
        UINT w = 0, h = 0;
        ASSERT_EQ(ReadBackBuffer(device, &pixels, &w, &h), D3D_OK);
        EXPECT_EQ(renderStatus & RS_FATAL, 0u);
        EXPECT_TRUE(MatchesGoldenImage(std::vector<std::uint32_t>(pixels.begin(), pixels.end()), int(w), int(h),
                                       std::string(UI_GOLDEN_DIR "/") + golden + ".png", 10));
    }

    static std::unique_ptr<TempDir> dataFolder;
    std::filesystem::path previousFolder;
    HWND window = nullptr;
    IDirect3D8* adapter = nullptr;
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
