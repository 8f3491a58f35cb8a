// Where each screen puts its pictures and mouse areas at 640 × 480 and
// 1280 × 1024, worked out by hand from the integer layout formulas.
#include "ScreenTestSupport.h"

#include "gfx/RenderGlobals.h"
#include "ui/ScreenSet.h"
#include "ui/Screens.h"

namespace {

struct Rect {
    int left, top, right, bottom;
    bool operator==(const Rect&) const = default;
};

template <class R>
Rect RectOf(const R& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    return out << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}

struct Expected {
    int width, height;
    Rect mainEntry0, mainEntry5;
    Rect gameEntry0, gameEntry3, gameQuestion, gameYes, gameNo;
    Rect optionsRow0, optionsOk, optionsCancel, optionsDecrease0, optionsIncrease3;
    Rect detailKnob0, detailKnob2;
    Rect gameOptionsRow0;
    Rect userMarker7, userName0, userIcon0, userQuestion, userYes;
    Rect nameCaption, nameHelp;
    Rect scoresTitle;
    Rect difficulty0, difficulty2;
    Rect mapFrame, mapDotLowerLeft;
    int cursorSize;
};

const Expected layouts[] = {
    {640,
     480,
     // main menu: b 320, left 640 - 6400/19 = 304, tops 480 - 320 + 53 + 40i
     {304, 213, 624, 253},
     {304, 413, 624, 453},
     // in-game menu: left (640 - 256)/2, tops 240 - 94 + 42i, height 64; question b 320
     {192, 146, 448, 210},
     {192, 272, 448, 336},
     {160, 187, 480, 341},
     {216, 237, 250, 271},
     {388, 237, 422, 271},
     // main options at (342, 160): d 256, r 51, t 85
     {342, 211, 598, 262},
     {342, 415, 427, 466},
     {512, 415, 597, 466},
     {350, 232, 377, 260},
     {567, 386, 594, 413},
     // detail knobs: from 382 to 559 in steps of 88.5, half 17.5, line 296
     {364, 278, 399, 313},
     {541, 278, 576, 313},
     // in-game options at (192, 70)
     {192, 121, 448, 172},
     // users list at (392, 217), c 31; question m 320 from (96, 187)
     {392, 434, 423, 465},
     {423, 217, 516, 248},
     {531, 217, 562, 248},
     {96, 187, 416, 341},
     {152, 237, 186, 271},
     // name entry: d 400, caption from (40, 200); help square of 160
     {40, 200, 440, 280},
     {480, 320, 640, 480},
     // high scores: title e 320
     {160, 48, 480, 128},
     // difficulty: h 53, top0 240, left 380
     {380, 240, 540, 293},
     {380, 346, 540, 399},
     // minimap at (525, 365): frame 110, dots from (541, 381) every 6, size 4
     {525, 365, 635, 475},
     {541, 447, 545, 451},
     32},
    {1280,
     1024,
     {607, 490, 1247, 570},
     {607, 890, 1247, 970},
     {384, 323, 896, 451},
     {384, 578, 896, 706},
     {320, 406, 960, 714},
     {432, 506, 501, 574},
     {776, 506, 845, 574},
     // main options at (683, 384): d 512, r 102, t 170
     {683, 486, 1195, 588},
     {683, 894, 853, 996},
     {1023, 894, 1193, 996},
     {699, 529, 754, 584},
     {1133, 836, 1188, 891},
     // detail knobs: from 763 to 1118 in steps of 177.5, half 35, line 656
     {728, 621, 798, 691},
     {1083, 621, 1153, 691},
     // in-game options at (384, 171)
     {384, 273, 896, 375},
     // users list at (784, 497), c 62; question m 640 from (192, 406)
     {784, 931, 846, 993},
     {846, 497, 1032, 559},
     {1063, 497, 1125, 559},
     {192, 406, 832, 714},
     {304, 506, 373, 574},
     // name entry: d 800, caption from (80, 432); help square of 320
     {80, 432, 880, 592},
     {960, 704, 1280, 1024},
     {320, 102, 960, 262},
     // difficulty: h 106, top0 522, left 760
     {760, 522, 1080, 628},
     {760, 734, 1080, 840},
     // minimap at (1050, 794): frame 220, dots from (1083, 827) every 12, size 9
     {1050, 794, 1270, 1014},
     {1083, 959, 1092, 968},
     64},
};

class LayoutTest : public ScreenTest, public testing::WithParamInterface<Expected> {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        AddScreenTextures();
        UseScreen(GetParam().width, GetParam().height);
        LayoutMinimap();
        LayoutScreenSet();
    }
    void TearDown() override
    {
        ReleaseScreenSet();
        ScreenTest::TearDown();
    }
};

TEST_P(LayoutTest, MenusAndQuestions)
{
    const Expected& e = GetParam();
    EXPECT_EQ(RectOf(mainMenu.entries[0]), e.mainEntry0);
    EXPECT_EQ(RectOf(mainMenu.entries[5]), e.mainEntry5);
    EXPECT_EQ(RectOf(gameMenu.entries[0]), e.gameEntry0);
    EXPECT_EQ(RectOf(gameMenu.entries[3]), e.gameEntry3);
    EXPECT_EQ(RectOf(gameMenu.question.picture), e.gameQuestion);
    EXPECT_EQ(RectOf(gameMenu.question.yesArea), e.gameYes);
    EXPECT_EQ(RectOf(gameMenu.question.noArea), e.gameNo);
    EXPECT_EQ(RectOf(difficultyScreen.entries[0]), e.difficulty0);
    EXPECT_EQ(RectOf(difficultyScreen.entries[2]), e.difficulty2);
    EXPECT_FLOAT_EQ(difficultyScreen.entries[2].texV1, 0.33333334f * 3);
}

TEST_P(LayoutTest, OptionsScreens)
{
    const Expected& e = GetParam();
    EXPECT_EQ(RectOf(mainOptions.items[CGOptions::MODE_ROW]), e.optionsRow0);
    EXPECT_EQ(RectOf(mainOptions.items[CGOptions::OK_BUTTON]), e.optionsOk);
    EXPECT_EQ(RectOf(mainOptions.items[CGOptions::CANCEL_BUTTON]), e.optionsCancel);
    EXPECT_EQ(RectOf(mainOptions.arrowAreas[0][0]), e.optionsDecrease0);
    EXPECT_EQ(RectOf(mainOptions.arrowAreas[3][1]), e.optionsIncrease3);
    EXPECT_EQ(RectOf(mainOptions.detailSlider.knobs[0]), e.detailKnob0);
    EXPECT_EQ(RectOf(mainOptions.detailSlider.knobs[2]), e.detailKnob2);
    EXPECT_EQ(RectOf(gameOptions.items[CGOptions::MODE_ROW]), e.gameOptionsRow0);
    EXPECT_EQ(mainOptions.openedFromGame, 0);
    EXPECT_EQ(gameOptions.openedFromGame, 1);
}

TEST_P(LayoutTest, ProfilesScoresMapAndCursor)
{
    const Expected& e = GetParam();
    EXPECT_EQ(RectOf(usersList.slotMarkers[7]), e.userMarker7);
    EXPECT_EQ(RectOf(usersList.nameAreas[0]), e.userName0);
    EXPECT_EQ(RectOf(usersList.deleteIcons[0]), e.userIcon0);
    EXPECT_EQ(RectOf(usersList.question.picture), e.userQuestion);
    EXPECT_EQ(RectOf(usersList.question.yesArea), e.userYes);
    EXPECT_EQ(RectOf(enterUserName.captionPicture), e.nameCaption);
    EXPECT_EQ(RectOf(enterUserName.helpPicture), e.nameHelp);
    EXPECT_EQ(RectOf(highScoresScreen.titlePicture), e.scoresTitle);
    EXPECT_EQ(RectOf(minimap.framePicture), e.mapFrame);
    EXPECT_EQ(RectOf(minimap.itemDots[CGMap::DotIndex({0, 0})]), e.mapDotLowerLeft);
    EXPECT_EQ(RectOf(mouseCursor.picture), (Rect{0, 0, e.cursorSize, e.cursorSize}));
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, LayoutTest, testing::ValuesIn(layouts),
                         [](const testing::TestParamInfo<Expected>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
