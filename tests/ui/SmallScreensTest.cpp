// The high-score table, the difficulty choice, the minimap, the cursor, and
// the screen set as a whole around a lost device.
#include "ScreenTestSupport.h"

#include "state/GameState.h"
#include "state/HighScores.h"
#include "state/Profiles.h"
#include "gfx/RenderGlobals.h"
#include "support/TempDir.h"
#include "ui/ScreenSet.h"
#include "ui/Screens.h"

#include <algorithm>

namespace {

using Sounds = std::vector<std::string>;

// Adds the screen textures, opens an archive of opaque textures in a temporary folder, lays out
// the minimap and the screen set, and then discards the draws that layout made.
class SmallScreensTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        AddScreenTextures();
        // One 8 × 8 A4R4G4B4 DDS, opaque everywhere, reused as the content of every archive entry.
        const std::string opaque = A4R4G4B4Dds(8, 8, [](int, int) { return 15; });
        ASSERT_TRUE(OpenTextureArchive(dir / "textures.ff", {{"MAP.DDS", opaque},
                                                             {"MOUSECURSOR.DDS", opaque},
                                                             {"DEL_ICON.DDS", opaque},
                                                             {"DEL_ICON2.DDS", opaque},
                                                             {"CURSOR.DDS", opaque}}));
        LayoutMinimap();
        LayoutScreenSet();
        // Without this the first TakeDraws in a test would also return anything drawn during
        // layout.
        TakeDraws();
    }
    void TearDown() override
    {
        // Runs before the base teardown; a test that releases the set itself must lay it out
        // again, as the last test does.
        ReleaseScreenSet();
        ScreenTest::TearDown();
    }

    TempDir dir;
};

// Both scores carry the name {1, 2, 3, 0, 0}: code 1 draws "A.DDS" once per row, and the zero
// codes draw no blank glyph.
TEST_F(SmallScreensTest, OnlyTheHighScoresThereAreAreShown)
{
    const std::int32_t name[5] = {1, 2, 3, 0, 0};
    AddHighScore(name, 1234);
    AddHighScore(name, 99);
    highScoresScreen.Update();
    std::vector<std::string> drawn = DrawnTextureNames();
    const auto count = [&drawn](const char* n) { return std::count(drawn.begin(), drawn.end(), n); };
    EXPECT_EQ(count("HISCORES.DDS"), 1);
    EXPECT_EQ(count("11.DDS"), 2) << "each place with its symbol";
    EXPECT_EQ(count("A.DDS"), 2);
    EXPECT_EQ(count("_.DDS"), 0) << "the blanks of a name show as nothing";
    // Places 1 and 2, then the scores right-aligned: 1234 and 99.
    EXPECT_EQ(count("1.DDS"), 2);
    // "1.DDS" counts place 1 and the leading digit of 1234, "2.DDS" place 2 and the 2 of 1234, and
    // "9.DDS" both digits of 99.
    EXPECT_EQ(count("2.DDS"), 2);
    EXPECT_EQ(count("9.DDS"), 2);
    EXPECT_EQ(count("4.DDS"), 1);
}

TEST_F(SmallScreensTest, DifficultyUpAndDownStopAtTheEndsButAlwaysSound)
{
    // Up at the first entry and Down at the last leave the selection in place, yet each of the
    // three calls still plays the move sound.
    difficultyScreen.selectedEntry = 0;
    difficultyScreen.Up();
    EXPECT_EQ(difficultyScreen.selectedEntry, 0);
    difficultyScreen.selectedEntry = 2;
    difficultyScreen.Down();
    EXPECT_EQ(difficultyScreen.selectedEntry, 2);
    difficultyScreen.Up();
    EXPECT_EQ(difficultyScreen.selectedEntry, 1);
    EXPECT_EQ(TakeSounds(), (Sounds{"WAVE_Interface1", "WAVE_Interface1", "WAVE_Interface1"}));
}

TEST_F(SmallScreensTest, ChoosingADifficultyStoresItAndStartsANewGame)
{
    const std::int32_t name[5] = {3, 0, 0, 0, 0};
    CreateProfile(5, name);
    SelectProfile(5);
    gameFlow.gameState = GS_DIFFICULTY;
    // The third entry is difficulty 2; clicking at its centre stores 2 in the selected profile and
    // moves the flow to the level intro.
    const Point hard = CentreOf(difficultyScreen.entries[2]);
    PointAt(hard.x, hard.y);
    difficultyScreen.Click();
    EXPECT_EQ(profiles[5].difficulty, 2);
    EXPECT_EQ(gameFlow.gameState, GS_LEVEL_INTRO);
    EXPECT_EQ(TakeSounds(), Sounds{"WAVE_Interface2"});

    gameFlow.gameState = GS_DIFFICULTY;
    // A click at (0, 0) hits no entry, so the game state stays on the difficulty screen.
    PointAt(0, 0);
    difficultyScreen.Click();
    EXPECT_EQ(gameFlow.gameState, GS_DIFFICULTY);
}

TEST_F(SmallScreensTest, TheMinimapShowsFishCellsWithBoardRowZeroAtTheBottom)
{
    // {12, 0} and {0, -1} lie outside the 12 × 12 board and draw no dot, which leaves four draws:
    // frame, two fish, hero.
    const MapCell fish[] = {{0, 0}, {11, 11}, {12, 0}, {0, -1}};
    const MapCell hero{3, 4};
    minimap.Draw(fish, &hero);
    const std::vector<RecordedDraw> draws = TakeDraws();
    ASSERT_EQ(draws.size(), 4u) << "the frame, two fish inside the board, the hero";
    const CGBackPicture& lowerLeft = minimap.itemDots[CGMap::DotIndex({0, 0})];
    EXPECT_EQ(lowerLeft.left, minimap.framePicture.left + 16);
    // A greater top means lower on screen, so board row 0 is drawn below row 11.
    EXPECT_GT(lowerLeft.top, minimap.itemDots[CGMap::DotIndex({0, 11})].top);
    EXPECT_FLOAT_EQ(VerticesOf(draws[1])[0].x, float(lowerLeft.left));
    EXPECT_FLOAT_EQ(VerticesOf(draws[1])[0].y, float(lowerLeft.top));
    EXPECT_FLOAT_EQ(VerticesOf(draws[3])[0].u, 0.0f);
    EXPECT_FLOAT_EQ(VerticesOf(draws[3])[0].v, 0.95f);
    // Cell {3, 4} is expected at index 43; a negative column or a row of 12 gives -1.
    EXPECT_EQ(CGMap::DotIndex({3, 4}), 3 * 12 + 7);
    EXPECT_EQ(CGMap::DotIndex({-1, 4}), -1);
    EXPECT_EQ(CGMap::DotIndex({4, 12}), -1);
}

TEST_F(SmallScreensTest, TheMinimapRemakesTheFrameAndEveryDotAfterALostDevice)
{
    // True when every dot in the array has a vertex buffer exactly when `made` is true.
    const auto every = [](const CGBackPicture(&dots)[CGMap::kCells], bool made) {
        return std::all_of(std::begin(dots), std::end(dots),
                           [made](const CGBackPicture& dot) { return dot.HasVertexBuffer() == made; });
    };
    ASSERT_TRUE(every(minimap.heroDots, true) && every(minimap.itemDots, true));
    EXPECT_TRUE(minimap.Suspend());
    EXPECT_FALSE(minimap.framePicture.HasVertexBuffer());
    EXPECT_TRUE(every(minimap.heroDots, false));
    EXPECT_TRUE(every(minimap.itemDots, false));
    // Suspend drops the device texture but keeps the CGTexture object, which Resume fills again.
    EXPECT_EQ(minimap.mapTexture.Get()->texture, nullptr);

    EXPECT_TRUE(minimap.Resume());
    EXPECT_TRUE(minimap.framePicture.HasVertexBuffer());
    EXPECT_TRUE(every(minimap.heroDots, true));
    EXPECT_TRUE(every(minimap.itemDots, true));
    EXPECT_NE(minimap.mapTexture.Get()->texture, nullptr);
}

TEST_F(SmallScreensTest, TheCursorStartsTopLeftAndFollowsOnlyAMovingMouse)
{
    // After layout the cursor sits at (0, 0); PointAt changes the mouse position without the move
    // flag, so Draw does not follow it.
    EXPECT_EQ(mouseCursor.picture.left, 0);
    EXPECT_EQ(mouseCursor.picture.top, 0);
    gameFlow.cursorVisible = 1;
    PointAt(100, 200);
    mouseCursor.Draw();
    EXPECT_EQ(mouseCursor.picture.left, 0) << "a click alone does not move it";
    MoveMouse(100, 200);
    mouseCursor.Draw();
    EXPECT_EQ(mouseCursor.picture.left, 100);
    // The bottom is 32 pixels below the pointer's y of 200.
    EXPECT_EQ(mouseCursor.picture.bottom, 232);
    // One draw for each visible Draw; once hidden, Draw records nothing.
    EXPECT_EQ(TakeDraws().size(), 2u);
    gameFlow.cursorVisible = 0;
    mouseCursor.Draw();
    EXPECT_TRUE(TakeDraws().empty());

    // A new layout puts it back in the corner until the mouse moves.
    NextFrame();
    // The move flag set by MoveMouse is cleared before the set is released and laid out again.
    ReleaseScreenSet();
    LayoutScreenSet();
    EXPECT_EQ(mouseCursor.picture.left, 0);
}

TEST_F(SmallScreensTest, TheScreenSetSurvivesALostDevice)
{
    // While suspended neither the main menu nor the cursor records a draw.
    EXPECT_TRUE(SuspendScreenSet());
    mainMenu.Update();
    mouseCursor.Draw();
    EXPECT_TRUE(TakeDraws().empty());
    // The same CGTexture pointer stays valid across suspend and resume; only its device texture is
    // dropped and remade.
    const CGTexture* ownTexture = minimap.mapTexture.Get();
    EXPECT_EQ(ownTexture->texture, nullptr);
    EXPECT_TRUE(ResumeScreenSet());
    EXPECT_NE(ownTexture->texture, nullptr);
    gameFlow.cursorVisible = 1;
    mouseCursor.Draw();
    EXPECT_EQ(TakeDraws().size(), 1u);
}

TEST_F(SmallScreensTest, ReleasingTheSetLeavesNoDeviceBufferForAReset)
{
    // Loads the splash first so that the release has a splash texture to drop.
    cutSceneSplash.Load("B1.JPG", "B2.JPG");
    ReleaseScreenSet();
    EXPECT_FALSE(cutSceneSplash.HasTexture());
    EXPECT_EQ(minimap.mapTexture.Get(), nullptr);
    // Zero means nothing made on the device by the screen set is still alive when the device is
    // reset.
    EXPECT_EQ(LiveResourcesAtReset(), 0u);
    // TearDown calls ReleaseScreenSet again, so the set must be laid out first.
    LayoutScreenSet(); // for TearDown
}

} // namespace
