// The play scene tells the wife to look impatient once 95 % of the level
// time has gone, and not before.
#include "HudPlayTest.h"

#include "game/Board.h"
#include "game/Wife.h"
#include "scene/ModelInstance.h"

#include <gtest/gtest.h>

namespace {

class WifeHurryTest : public HudPlayTest {
protected:
    void SetUp() override
    {
        HudPlayTest::SetUp();
        Start({{4, 4, 'H'}, {5, 4, '1'}});
        ASSERT_TRUE(theWife && theWife->body && theWife->body->instance);
    }

    // One 40 ms frame that ends with `elapsed` ms of the level gone.
    int SlotAfterFrameEndingAt(int elapsed)
    {
        board.levelElapsed = elapsed - 40;
        Frame(40);
        return theWife->body->instance->currentClip;
    }
};

} // namespace

TEST_F(WifeHurryTest, LooksImpatientFromNinetyFivePercentOn)
{
    ASSERT_EQ(board.levelTimeout, 60000);
    EXPECT_NE(SlotAfterFrameEndingAt(56960), WIFE_HURRY) << "94.9 %";
    EXPECT_EQ(SlotAfterFrameEndingAt(57000), WIFE_HURRY) << "95 %";
}
