// The HUD and the level screens drawn by OpenGL at 640 × 480 with the art
// the content builder makes, over whatever the play scene draws: play with
// the minimap open, the level intro, each step of the tally and game over.
// Each is compared with its golden picture (FLOEBOUND_UPDATE_GOLDEN=1
// rewrites them) and probed where the HUD's figures put its parts.
#include "HudPlayTest.h"

#include "app/GameFlow.h"
#include "app/GameInput.h"
#include "ui/HudLayout.h"
#include "ui/LevelScreens.h"
#include "app/Screens.h"
#include "state/GameState.h"
#include "game/Board.h"
#include "game/Heroe.h"
#include "game/Level.h"
#include "platform/Window.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "support/GoldenImage.h"
#include "support/TempDir.h"
#include "tools/databuilder/DataFolder.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

LRESULT QuietProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

struct Rgb {
    int r, g, b;
};

class HudPictureTest : public HudPlayTest {
protected:
    // The art is built once for all the pictures.
    static void SetUpTestSuite()
    {
        art = std::make_unique<TempDir>();
        Font font;
        std::string error;
        ASSERT_TRUE(font.Load(fontPath, error)) << error;
        ASSERT_TRUE(BuildDataFolder(art->Path().string(), font, error)) << error;
    }
    static void TearDownTestSuite() { art.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(art);
        HudPlayTest::SetUp();
        for (const char* archive : {"TEXTURES.ff", "LV.ff"})
            std::filesystem::copy_file(art->Path() / "Textures" / archive, dir.Path() / "Textures" / archive,
                                       std::filesystem::copy_options::overwrite_existing);
        // The fixture's recording device is put back before it closes it.
        recorded = device;
        device = nullptr;
        SetGraphicsBackend(GraphicsBackend::OpenGL);
        ASSERT_TRUE(RegisterClass(WindowClass{"FloeboundHudPicture", QuietProc}));
        window = CreateWindow("FloeboundHudPicture", "hud picture", false, kWidth, kHeight);
        ASSERT_NE(window, nullptr);
        renderDisplay.fullScreen = 0;
        renderDisplay.screenWidth = kWidth;
        renderDisplay.screenHeight = kHeight;
        ASSERT_TRUE(CreateRenderDevice(window, 0));
        LoadScreens();
    }

    void TearDown() override
    {
        ReleaseScreens();
        DestroyRenderDevice();
        if (window)
            DestroyWindow(window);
        SetGraphicsBackend(GraphicsBackend::Recording);
        device = recorded;
        HudPlayTest::TearDown();
    }

    // A board of a few floes with fish and a marlin, a quota of six, the
    // hero at column 4, row 2.
    void StartBoard()
    {
        Start({{3, 1, '1'},
               {4, 1, '1'},
               {5, 1, '1'},
               {3, 2, 'F'},
               {4, 2, 'H'},
               {5, 2, '1'},
               {6, 2, 'F'},
               {4, 3, '1'},
               {5, 3, 'M'},
               {4, 4, 'F'},
               {8, 7, 'F'},
               {0, 0, 'F'}},
              [](BoardDescription& b) { b.fishesToTake = 6; });
    }

    // One whole frame, begun `milliseconds` after the last; the picture is
    // read before the scene ends when `picture` is given.
    void GlFrame(int milliseconds, std::vector<std::uint32_t>* picture = nullptr)
    {
        clock.Advance(static_cast<DWORD>(milliseconds));
        ASSERT_TRUE(BeginFrame());
        UpdateGameState();
        if (picture) {
            std::vector<DWORD> pixels;
            UINT width = 0, height = 0;
            ASSERT_EQ(ReadBackBuffer(device, &pixels, &width, &height), D3D_OK);
            ASSERT_EQ(width, UINT(kWidth));
            ASSERT_EQ(height, UINT(kHeight));
            picture->assign(pixels.begin(), pixels.end());
        }
        EXPECT_TRUE(EndScene());
        EXPECT_TRUE(PresentFrame());
    }

    // How long until a tick that shows everything that blinks: the prompt
    // (700 ms of each 1000) and the bonus icon and lives (400 of each 700).
    static int StepToShowAll()
    {
        DWORD now = timeGetTime() + 1;
        while (now % 1000 <= 400 || now % 700 <= 400)
            ++now;
        return static_cast<int>(now - timeGetTime());
    }

    std::vector<std::uint32_t> PictureWhenAllShows()
    {
        std::vector<std::uint32_t> picture;
        GlFrame(StepToShowAll(), &picture);
        return picture;
    }

    static Rgb At(const std::vector<std::uint32_t>& picture, int x, int y)
    {
        const std::uint32_t p = picture[static_cast<std::size_t>(y * kWidth + x)];
        return {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p & 0xFF)};
    }

    // How many pixels along the middle of `band` are bright red: the
    // letters of a caption.
    static int BrightAcross(const std::vector<std::uint32_t>& picture, const HudRect& band)
    {
        int bright = 0;
        for (int x = std::max(band.left, 0); x < std::min(band.right, kWidth); ++x)
            bright += At(picture, x, (band.top + band.bottom) / 2).r > 180;
        return bright;
    }

    static std::string Golden(const char* name) { return std::string(HUD_GOLDEN_DIR) + "/" + name + ".png"; }

    static std::unique_ptr<TempDir> art;
    IDirect3DDevice8* recorded = nullptr;
    HWND window = nullptr;
};

std::unique_ptr<TempDir> HudPictureTest::art;

} // namespace

TEST_F(HudPictureTest, PlayWithTheMinimapOpen)
{
    StartBoard();
    for (int frame = 0; frame < 30; ++frame)
        GlFrame(50);
    ASSERT_EQ(gameFlow.gameState, GS_PLAYING);
    ASSERT_EQ(gameFlow.minimapVisible, 1);
    // 40 % of the time gone, a helmet taken 9 s ago, a fish carried, and
    // the score so far.
    // The frame's own step is added to the game clock; it ends where the
    // carried fish shows (more than 255 ms into each 500).
    const int step = StepToShowAll();
    levelCounters.gameClock = 20300 - step;
    board.levelElapsed = board.levelTimeout * 4 / 10 - step;
    Hero().bonusFlags = HB_HELMET;
    Hero().bonusStart = 11300;
    Hero().fishCarried = 1;
    levelCounters.score = 4321;
    std::vector<std::uint32_t> picture;
    GlFrame(step, &picture);

    const HudLayout layout = ComputeHudLayout(kWidth, kHeight);
    // The minimap's hero dot (column 4, screen row 9) is warm; a fish dot
    // (column 3, screen row 9) is pale.
    const int x1 = 525 + 16, y1 = 365 + 16;
    const Rgb hero = At(picture, x1 + 4 * 6 + 2, y1 + 9 * 6 + 2);
    EXPECT_GT(hero.r, hero.b + 60) << "hero dot " << hero.r << "," << hero.g << "," << hero.b;
    const Rgb fish = At(picture, x1 + 3 * 6 + 2, y1 + 9 * 6 + 2);
    EXPECT_GT(fish.r + fish.g + fish.b, 3 * 170) << "fish dot";
    // The level clock's dial and the first fish of the row are drawn.
    const HudRect& clockRect = layout.levelClock;
    const Rgb dial = At(picture, (clockRect.left + clockRect.right) / 2 - 20, clockRect.top + 40);
    EXPECT_GT(dial.b, 150) << "level clock dial";
    EXPECT_TRUE(MatchesGoldenImage(picture, kWidth, kHeight, Golden("hud_play_minimap"), 10));
}

// A demonstration board: the letterbox with the bonus it shows explained
// on its bottom bar, the clocks and the hero; no minimap and no fish row.
TEST_F(HudPictureTest, AScriptedBoardExplainsItsBonus)
{
    StartBoard();
    board.isScripted = 1;
    board.demoBonusKind = 4; // the helmet
    board.scriptedMoves = {MOVE_RIGHT, MOVE_LEFT};
    Hero().bonusFlags = HB_HELMET;
    const int step = StepToShowAll();
    levelCounters.gameClock = 20200 - step; // the panels show 800 ms of every 1000
    std::vector<std::uint32_t> picture;
    GlFrame(step, &picture);
    ASSERT_EQ(gameFlow.gameState, GS_PLAYING);
    const HudLayout layout = ComputeHudLayout(kWidth, kHeight);
    const HudRect& panel = layout.powerUpPanels[4];
    const Rgb banner = At(picture, (panel.left + panel.right) / 2, (panel.top + panel.bottom) / 2);
    EXPECT_GT(banner.b, 60) << "the banner's blue";
    const Rgb bar = At(picture, kWidth / 2, 10);
    EXPECT_LT(bar.r + bar.g + bar.b, 60) << "the letterbox's top bar";
    EXPECT_TRUE(MatchesGoldenImage(picture, kWidth, kHeight, Golden("scripted_board"), 10));
}

TEST_F(HudPictureTest, EachStepOfTheTally)
{
    StartBoard();
    GlFrame(50);
    levelCounters.score = 1200;
    levelTally.timeBonus = 250;
    levelCounters.killedEnemies = 2;
    levelCounters.largeDiamonds = 1;
    levelTally.tallyAfterTime = 1450;
    levelTally.tallyAfterEnemies = 2450;
    levelTally.tallyAfterDiamonds = 3050;
    SetGameState(GS_LEVEL_END);

    const char* const goldens[] = {"tally_0_score", "tally_1_time_bonus", "tally_2_enemies", "tally_3_diamonds"};
    for (std::int32_t step = TALLY_SCORE; step <= TALLY_DIAMONDS; ++step) {
        while (tallyStep < step)
            GlFrame(50);
        ASSERT_EQ(tallyStep, step);
        GlFrame(200);
        const std::vector<std::uint32_t> picture = PictureWhenAllShows();
        ASSERT_EQ(tallyStep, step);
        EXPECT_TRUE(MatchesGoldenImage(picture, kWidth, kHeight, Golden(goldens[step]), 10)) << goldens[step];
    }
    while (tallyStep < TALLY_DONE)
        GlFrame(50);
    const std::vector<std::uint32_t> done = PictureWhenAllShows();
    EXPECT_EQ(levelCounters.score, 3050);
    // The labels stand left of their figures, the prompt at the bottom.
    const HudLayout layout = ComputeHudLayout(kWidth, kHeight);
    const HudRect& prompt = layout.promptPicture;
    bool promptLit = false;
    for (int x = prompt.left; x < prompt.right && !promptLit; ++x) {
        const Rgb p = At(done, x, (prompt.top + prompt.bottom) / 2);
        promptLit = p.r > 200 && p.g > 150;
    }
    EXPECT_TRUE(promptLit) << "the Space prompt shows";
    EXPECT_TRUE(MatchesGoldenImage(done, kWidth, kHeight, Golden("tally_5_done"), 10));
}

TEST_F(HudPictureTest, TheLevelIntro)
{
    StartBoard();
    GlFrame(50);
    levelCounters.levelNumber = 1;
    SetGameState(GS_LEVEL_INTRO);
    GlFrame(50);
    const std::vector<std::uint32_t> picture = PictureWhenAllShows();
    ASSERT_EQ(gameFlow.gameState, GS_LEVEL_INTRO);
    // The caption band lies across the screen's middle.
    const HudLayout layout = ComputeHudLayout(kWidth, kHeight);
    EXPECT_GT(BrightAcross(picture, layout.introCaption), 20) << "the caption's letters";
    EXPECT_TRUE(MatchesGoldenImage(picture, kWidth, kHeight, Golden("level_intro"), 10));
}

TEST_F(HudPictureTest, GameOver)
{
    StartBoard();
    GlFrame(50);
    levelCounters.score = 5678;
    Hero().lives = 0;
    levelTally.tallyAfterTime = levelTally.tallyAfterEnemies = levelTally.tallyAfterDiamonds = levelCounters.score;
    SetGameState(GS_LEVEL_END);
    const std::vector<std::uint32_t> picture = PictureWhenAllShows();
    ASSERT_EQ(tallyStep, TALLY_WAIT);
    const HudLayout layout = ComputeHudLayout(kWidth, kHeight);
    EXPECT_GT(BrightAcross(picture, layout.gameOverCaption), 20) << "the game-over caption's letters";
    EXPECT_TRUE(MatchesGoldenImage(picture, kWidth, kHeight, Golden("game_over"), 10));
}
