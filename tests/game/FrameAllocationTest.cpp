// Steady play takes nothing from the heap: once a level runs, each frame
// of the main loop (the world, its drawing, the HUD, the check for changed
// save files, presenting) works in memory it already holds. The game is
// played on the recording device, which keeps no calls here.
#include "GameplayTest.h"
#include "HeapCount.h"

#include "app/Application.h"
#include "state/GameState.h"
#include "game/Board.h"
#include "game/Enemy.h"
#include "game/Heroe.h"
#include "game/Level.h"
#include "render/Water.h"
#include "gfx/RenderGlobals.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Rows 0 to 4: floes, a drifting floe, mines, fish, bonuses and six
// enemies that jump about among them. Across open water the hero stands
// on his own floes at (5, 8), the wife's delivery cell below him, out of
// the enemies' reach.
const std::vector<std::string> kBusyMap = {
    "E11z1B11e110", "11F11111310M", "1B11e1E11100", "12000001B100", "E11Z1eF11111", "000000000000",
    "000000000000", "000000000000", "0001FH1T0000", "00000I000000", "000000000000", "000000000000",
};

class FrameAllocationTest : public GameplayTest {
protected:
    void SetUp() override
    {
        GameplayTest::SetUp();
        WriteWater();
        CreateWater();
        BoardDescription busy = SmallBoard(kBusyMap);
        busy.fishesToTake = 5; // with a quota the enemies jump
        WriteTextBoard(busy);
        StartLevel(1);
        GetGraphicsRecorder().SetKeeping(false);
        // Each frame begins and ends its own scene.
        device->EndScene();
    }
    void TearDown() override
    {
        device->BeginScene();
        GameplayTest::TearDown();
    }

    void RunMainLoopFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(kFrameInterval + 1);
            RunFrame(nullptr);
        }
    }

    // Enemies in the middle of a jump this frame.
    static int EnemiesJumping()
    {
        int jumping = 0;
        for (const auto& enemy : board.enemies)
            jumping += enemy->state == ES_JUMPING ? 1 : 0;
        return jumping;
    }
};

TEST_F(FrameAllocationTest, TheCountSeesEveryAllocation)
{
    const std::uint64_t before = HeapAllocations();
    auto one = std::make_unique<int>(1);
    std::vector<int> some(100);
    EXPECT_EQ(HeapAllocations() - before, 2u);
}

TEST_F(FrameAllocationTest, SteadyPlayAllocatesNothingPerFrame)
{
    ASSERT_EQ(gameFlow.gameState, GS_PLAYING);
    ASSERT_EQ(board.enemies.size(), 6u);
    // Warm-up: the first frames load what is drawn and grow the lists.
    RunMainLoopFrames(100);

    const std::uint64_t before = HeapAllocations();
    int jumpsSeen = 0;
    for (int i = 0; i < 200; ++i) {
        RunMainLoopFrames(1);
        jumpsSeen += EnemiesJumping();
    }
    const std::uint64_t allocations = HeapAllocations() - before;

    // Still play, nobody hurt, and the world moved.
    ASSERT_EQ(gameFlow.gameState, GS_PLAYING);
    ASSERT_NE(theHero, nullptr);
    EXPECT_EQ(theHero->state, HS_STANDING);
    EXPECT_GT(jumpsSeen, 0);
    EXPECT_EQ(allocations, 0u) << allocations / 200.0 << " allocations per frame";
}

} // namespace
