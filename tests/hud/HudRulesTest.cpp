// What the HUD shows when: the clock faces and the impatient wife, the
// bonus icon, the blinking lives number and the row of fish to deliver.
#include "ui/HudRules.h"
#include "game/Heroe.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>

// Times are in milliseconds; face is the number of tenths gone, from 0 to 10, and hurry is whether
// the wife hurries.
struct ClockCase {
    const char* what;
    int elapsed, timeout;
    int face;
    bool hurry;
};

void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.what; }

class LevelClockAt : public testing::TestWithParam<ClockCase> {};

TEST_P(LevelClockAt, ShowsTheTenthsGoneAndHurriesTheWifeAtTheEnd)
{
    const ClockCase& c = GetParam();
    const float gone = LevelTimeGone(c.elapsed, c.timeout);
    EXPECT_EQ(ClockFace(gone), c.face);
    EXPECT_EQ(WifeShouldHurry(gone), c.hurry);
}

// The face counts whole tenths: 5999 of 60000 gives 0, 6000 gives 1, and 59999 gives 9. Hurry
// holds from 95 % (35150 of 37000 is exactly 95 %) up to, but not including, 100 %. A timeout of 0
// gives face 0 and no hurry.
INSTANTIATE_TEST_SUITE_P(
    Hud, LevelClockAt,
    testing::Values(ClockCase{"start", 0, 60000, 0, false}, ClockCase{"just before a tenth", 5999, 60000, 0, false},
                    ClockCase{"one tenth", 6000, 60000, 1, false}, ClockCase{"ninety percent", 54000, 60000, 9, false},
                    ClockCase{"just short of 95 percent", 56999, 60000, 9, false},
                    ClockCase{"95 percent", 57000, 60000, 9, true},
                    ClockCase{"95 percent of 37 s", 35150, 37000, 9, true},
                    ClockCase{"almost up", 59999, 60000, 9, true}, ClockCase{"100 percent", 60000, 60000, 10, false},
                    ClockCase{"over time", 60400, 60000, 10, false}, ClockCase{"board without time", 500, 0, 0, false}),
    CaseName());

// A bonus runs 30 s; scripted boards count only the first eight tenths.
TEST(BonusClock, CountsThirtySecondsInTenths)
{
    // The bonus runs 30 s from its start at 10000: 13000 is 3 s, one tenth, and 40000 is all ten.
    // The extra argument 8 holds the face at 8 even when all ten tenths are gone.
    EXPECT_EQ(ClockFace(BonusTimeGone(10000, 10000)), 0);
    EXPECT_EQ(ClockFace(BonusTimeGone(13000, 10000)), 1);
    EXPECT_EQ(ClockFace(BonusTimeGone(37000, 10000)), 9);
    EXPECT_EQ(ClockFace(BonusTimeGone(40000, 10000)), 10);
    EXPECT_EQ(ClockFace(BonusTimeGone(40000, 10000), 8), 8);
}

// Expected icon for a play board and for a scripted board with the same move duration and flags.
struct IconCase {
    const char* what;
    int moveDuration;
    unsigned flags;
    int play, scripted;
};

void PrintTo(const IconCase& c, std::ostream* out) { *out << c.what; }

class BonusIconFor : public testing::TestWithParam<IconCase> {};

TEST_P(BonusIconFor, PicksOneIconInItsOrder)
{
    const IconCase& c = GetParam();
    EXPECT_EQ(PlayBonusIcon(c.moveDuration, c.flags), c.play);
    EXPECT_EQ(ScriptedBonusIcon(c.moveDuration, c.flags), c.scripted);
}

// The order the cases fix is freeze, then more fish, then helmet, then time stop. In play the
// helmet outranks speed, but a scripted board shows speed over the helmet.
INSTANTIATE_TEST_SUITE_P(
    Hud, BonusIconFor,
    testing::Values(IconCase{"none", kMoveNormal, 0, BONUS_ICON_NONE, BONUS_ICON_NONE},
                    IconCase{"fast", kMoveFast, 0, BONUS_ICON_SPEED, BONUS_ICON_SPEED},
                    IconCase{"fast with helmet", kMoveFast, HB_HELMET, BONUS_ICON_HELMET, BONUS_ICON_SPEED},
                    IconCase{"freeze over all", kMoveNormal, HB_FREEZE | HB_DOUBLE | HB_HELMET | HB_TIME_STOP,
                             BONUS_ICON_FREEZE, BONUS_ICON_FREEZE},
                    IconCase{"more fish over helmet", kMoveNormal, HB_DOUBLE | HB_HELMET, BONUS_ICON_DOUBLE_FISH,
                             BONUS_ICON_DOUBLE_FISH},
                    IconCase{"helmet over time stop", kMoveNormal, HB_HELMET | HB_TIME_STOP, BONUS_ICON_HELMET,
                             BONUS_ICON_HELMET},
                    IconCase{"time stop", kMoveNormal, HB_TIME_STOP, BONUS_ICON_TIME, BONUS_ICON_TIME}),
    CaseName());

// Inputs: quota, delivered, carried fish and carried marlins. steady is the number of icons that
// always show, and end is the number of icons in the row.
struct FishCase {
    const char* what;
    int toTake, delivered, fish, marlins;
    int steady, end;
};

void PrintTo(const FishCase& c, std::ostream* out) { *out << c.what; }

class FishRowOf : public testing::TestWithParam<FishCase> {};

TEST_P(FishRowOf, ShowsWhatIsStillNeededAndBlinksWhatIsCarried)
{
    const FishCase& c = GetParam();
    const FishRowShown row = FishRowFor(c.toTake, c.delivered, c.fish, c.marlins);
    EXPECT_EQ(row.steady, c.steady);
    EXPECT_EQ(row.end, c.end);
    // The carried ones show 244 ms of every 500 of the game clock.
    for (int i = 0; i < kFishIcons; ++i) {
        const bool inRow = i < c.end;
        const bool steady = i < c.steady;
        EXPECT_EQ(FishIconShows(i, row, 1255), steady) << "icon " << i << " while the blinking ones are off";
        EXPECT_EQ(FishIconShows(i, row, 1256), inRow) << "icon " << i << " while they are on";
    }
}

// In these figures the row shows what is still needed (quota minus delivered), capped at 20 icons,
// and a marlin counts as five fish. For 22 needed with one marlin, 22 - 5 = 17 icons stay steady
// and the row ends at 20. When delivered meets or exceeds the quota the row is empty.
INSTANTIATE_TEST_SUITE_P(Hud, FishRowOf,
                         testing::Values(FishCase{"nothing carried", 5, 1, 0, 0, 4, 4},
                                         FishCase{"two of four carried", 6, 2, 2, 0, 2, 4},
                                         FishCase{"a fish and a marlin for three", 3, 0, 1, 1, 0, 3},
                                         FishCase{"quota met", 4, 4, 0, 0, 0, 0},
                                         FishCase{"more delivered than asked", 4, 9, 1, 0, 0, 0},
                                         FishCase{"only twenty icons", 25, 0, 3, 0, 20, 20},
                                         FishCase{"twenty of the carried blink", 22, 0, 0, 1, 17, 20}),
                         CaseName());

TEST(FishRow, IconsCycleThroughTheFivePicturesInTheirPattern)
{
    // The picture for each position is a fixed sequence, not a formula.
    const int expected[kFishIcons] = {0, 1, 4, 2, 3, 4, 1, 2, 0, 3, 4, 0, 2, 1, 0, 3, 2, 4, 0, 3};
    for (int i = 0; i < kFishIcons; ++i)
        EXPECT_EQ(FishPicture(i), expected[i]) << i;
}

// After an extra life the number hides 301 ms of every 700 for 4 s; the
// blinking ends on the first hidden moment after that.
TEST(LivesNumber, BlinksForFourSecondsAfterAnExtraLife)
{
    // extraLife holds the tick of the extra life, and 0 means none; LivesNumberShows takes it by
    // reference and resets it when the blinking ends.
    std::uint64_t extraLife = 0;
    EXPECT_TRUE(LivesNumberShows(7000, extraLife)) << "steady without an extra life";

    extraLife = 7000;
    EXPECT_FALSE(LivesNumberShows(7000, extraLife));
    EXPECT_FALSE(LivesNumberShows(7300, extraLife));
    // The number is hidden for the first 301 ms of each 700 (offsets 0 to 300 from the extra
    // life).
    EXPECT_TRUE(LivesNumberShows(7301, extraLife));
    EXPECT_FALSE(LivesNumberShows(10500, extraLife)) << "still blinking after 3.5 s";
    EXPECT_EQ(extraLife, 7000u);
    // 4200 ms in, 4200 % 700 is 0: this is the first hidden moment after 4 s, so this call still
    // hides the number and clears extraLife.
    EXPECT_FALSE(LivesNumberShows(11200, extraLife)) << "the last hidden moment";
    EXPECT_EQ(extraLife, 0u);
    EXPECT_TRUE(LivesNumberShows(11250, extraLife)) << "steady again";
}
