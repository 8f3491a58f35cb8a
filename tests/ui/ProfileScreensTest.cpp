// The users list and the name entry: typing names with the arrow keys,
// choosing and creating profiles, and deleting one after the question.
#include "ScreenTestSupport.h"

#include "state/GameState.h"
#include "state/Profiles.h"
#include "gfx/RenderGlobals.h"
#include "resources/TextureSet.h"
#include "support/TempDir.h"
#include "ui/Screens.h"

namespace {

using Sounds = std::vector<std::string>;

class ProfileScreensTest : public ScreenTest {
protected:
    // Profile 1 is created as B, O, B and made current, the list is laid out at (392, 217), and
    // the sounds made by setting up are discarded.
    void SetUp() override
    {
        ScreenTest::SetUp();
        AddScreenTextures();
        // The icons and the marker are the list's own textures from the
        // texture archive; the icons answer the mouse over their opaque
        // texels only, here all but a transparent top row.
        const std::string icon = A4R4G4B4Dds(8, 8, [](int, int y) { return y == 0 ? 0 : 15; });
        // The ASSERT stops the test here if the archive cannot be opened, rather than running with
        // the icon textures absent.
        ASSERT_TRUE(OpenTextureArchive(dir / "textures.ff",
                                       {{"DEL_ICON.DDS", icon}, {"DEL_ICON2.DDS", icon}, {"CURSOR.DDS", icon}}));
        // Codes run 0 for the blank and 1 to 26 for A to Z, so these codes spell B, O, B.
        const std::int32_t bob[5] = {2, 15, 2, 0, 0};
        CreateProfile(1, bob);
        SelectProfile(1);
        usersList.Layout(392, 217);
        enterUserName.Layout();
        gameFlow.gameState = GS_USERS;
        usersList.FillFromProfiles();
        TakeSounds();
    }
    void TearDown() override
    {
        usersList.Release();
        enterUserName.Release();
        ScreenTest::TearDown();
    }

    void ClickName(int slot)
    {
        // Neighbouring name areas share their edge row; the upper one wins.
        const ScreenRect& area = usersList.nameAreas[slot];
        // Pointing at top + 1 keeps the click off the row shared with the slot above, which would
        // otherwise take it.
        PointAt(area.left, area.top + 1);
        usersList.Click();
    }
    void ClickIcon(int slot)
    {
        const Point spot = CentreOf(usersList.deleteIcons[slot]);
        PointAt(spot.x, spot.y);
        usersList.Click();
    }

    // The TempDir holds textures.ff and lasts as long as the fixture.
    TempDir dir;
};

struct LetterCase {
    int code;
    bool up;
    int result;
};

// Letters wrap over the range 0 to 26 in both directions, and every step plays WAVE_Interface3.
const LetterCase letterCases[] = {
    {26, true, 0},  // Z up gives the blank
    {0, false, 26}, // the blank down gives Z
    {0, true, 1},
    {13, false, 12},
};

TEST_F(ProfileScreensTest, LettersStepThroughTheBlankAndAToZ)
{
    for (const LetterCase& c : letterCases) {
        enterUserName.name.codes[0] = c.code;
        if (c.up)
            enterUserName.Up();
        else
            enterUserName.Down();
        EXPECT_EQ(enterUserName.name.codes[0], c.result) << c.code;
        EXPECT_EQ(TakeSounds(), Sounds{"WAVE_Interface3"});
    }
}

TEST_F(ProfileScreensTest, EnterOnTheLastLetterOfABlankNameGoesBackToTheFirst)
{
    // On a blank name each Confirm moves the cursor one place, to 4 after four presses. The fifth
    // goes back to position 0, stores nothing and stays in GS_USERS. All five play a sound.
    for (int i = 0; i < 4; ++i)
        enterUserName.Confirm();
    EXPECT_EQ(enterUserName.name.cursorPosition, 4);
    enterUserName.Confirm();
    EXPECT_EQ(enterUserName.name.cursorPosition, 0);
    EXPECT_EQ(gameFlow.gameState, GS_USERS);
    EXPECT_TRUE(IsNameEmpty(profiles[0].nameCodes));
    EXPECT_EQ(TakeSounds().size(), 5u);

    // Backspace at position 0 keeps the cursor there.
    enterUserName.Backspace();
    EXPECT_EQ(enterUserName.name.cursorPosition, 0);
}

TEST_F(ProfileScreensTest, TypedLettersFillTheNameAndMoveOn)
{
    // C, A, R, L and O fill the five places. S then replaces the O, giving codes 3, 1, 18, 12, 19
    // with the cursor held at 4 and one sound per letter.
    for (char letter : std::string("CARLOS"))
        enterUserName.Letter(letter);
    // The last letter is typed over once the name is full.
    const std::int32_t typed[5] = {3, 1, 18, 12, 19};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(enterUserName.name.codes[i], typed[i]) << i;
    EXPECT_EQ(enterUserName.name.cursorPosition, 4);
    EXPECT_EQ(TakeSounds(), Sounds(6, "WAVE_Interface3"));
    enterUserName.Confirm();
    EXPECT_EQ(gameFlow.gameState, GS_MAIN_MENU);
    EXPECT_EQ(profiles[0].nameCodes[4], 19);
}

TEST_F(ProfileScreensTest, ArrowsStillWorkBetweenTypedLetters)
{
    // B goes to place 0 and the cursor moves to 1. Up turns that blank into A, then Q (17) types
    // over the A and moves the cursor to 2.
    enterUserName.Letter('B');
    enterUserName.Up(); // the blank becomes A
    enterUserName.Letter('Q');
    EXPECT_EQ(enterUserName.name.codes[0], 2);
    EXPECT_EQ(enterUserName.name.codes[1], 17);
    EXPECT_EQ(enterUserName.name.cursorPosition, 2);
}

struct DeleteCase {
    const char* name;
    std::int32_t codes[5];
    int cursor;
    std::int32_t expected[5];
    int expectedCursor;
};

// Deleting works like this. On a blank right after a letter, the letter before goes and the cursor
// steps back. On a full name at 4, the last letter goes and the cursor stays. On a letter, that
// letter goes. On an empty name, nothing changes. Every case still plays WAVE_Interface2.
const DeleteCase deleteCases[] = {
    {"AfterTypingTheLetterBeforeGoes", {3, 1, 0, 0, 0}, 2, {3, 0, 0, 0, 0}, 1},
    {"OnAFullNameTheLastLetterGoes", {1, 2, 3, 4, 5}, 4, {1, 2, 3, 4, 0}, 4},
    {"OnALetterThatLetterGoes", {1, 2, 0, 0, 0}, 0, {0, 2, 0, 0, 0}, 0},
    {"AtTheStartOfAnEmptyNameNothing", {0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0}, 0},
};

TEST_F(ProfileScreensTest, BackspaceDeletesALetter)
{
    for (const DeleteCase& c : deleteCases) {
        enterUserName.name.SetCodes(c.codes);
        enterUserName.name.cursorPosition = c.cursor;
        enterUserName.Backspace();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(enterUserName.name.codes[i], c.expected[i]) << c.name << " letter " << i;
        EXPECT_EQ(enterUserName.name.cursorPosition, c.expectedCursor) << c.name;
        EXPECT_EQ(TakeSounds(), Sounds{"WAVE_Interface2"}) << c.name;
    }
}

TEST_F(ProfileScreensTest, TheUsersListTakesTypedLettersOnlyWhileTyping)
{
    // Letters are ignored until a click on an empty slot starts typing. Afterwards, Z and O are
    // typed and Backspace removes O, leaving Z (26) with the cursor at 1.
    usersList.Letter('Z');
    EXPECT_TRUE(usersList.names[4].IsEmpty());
    EXPECT_TRUE(TakeSounds().empty());
    ClickName(4);
    usersList.Letter('Z');
    usersList.Letter('O');
    usersList.Backspace();
    EXPECT_EQ(usersList.names[4].codes[0], 26);
    EXPECT_EQ(usersList.names[4].codes[1], 0);
    EXPECT_EQ(usersList.names[4].cursorPosition, 1);
}

TEST_F(ProfileScreensTest, TheNameEnteredBecomesProfileZeroAndTheCurrentUser)
{
    const std::int32_t old[5] = {5, 5, 5, 5, 5};
    // The old name in profile 0 and the lack of a current user are both overwritten. Up puts A at
    // place 0 and Confirm moves to 1. Down gives Z there and Confirm moves to 2, where Backspace
    // deletes Z and steps back to 1. Three Confirms reach 4 and the fourth stores A, blank, blank,
    // blank, blank as profile 0.
    CreateProfile(0, old);
    profileState.currentUser = -1;
    enterUserName.Up(); // A
    enterUserName.Confirm();
    enterUserName.Down(); // Z
    enterUserName.Confirm();
    enterUserName.Backspace(); // deletes the Z
    for (int i = 0; i < 4; ++i)
        enterUserName.Confirm();
    EXPECT_EQ(gameFlow.gameState, GS_MAIN_MENU);
    EXPECT_EQ(profileState.currentUser, 0);
    const std::int32_t expected[5] = {1, 0, 0, 0, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(profiles[0].nameCodes[i], expected[i]);
}

TEST_F(ProfileScreensTest, ClickingAnEmptySlotStartsTypingUntilANameIsStored)
{
    // A click on an empty slot selects it and starts typing in that slot's name with
    // WAVE_Interface2.
    ClickName(4);
    EXPECT_EQ(usersList.selectedSlot, 4);
    EXPECT_EQ(usersList.editingName, 1);
    EXPECT_EQ(usersList.names[4].editing, 1);
    EXPECT_EQ(TakeSounds(), Sounds{"WAVE_Interface2"});

    // Escape, clicks, Left and Right do nothing while typing.
    usersList.Cancel();
    ClickName(1);
    usersList.Right();
    usersList.Left();
    EXPECT_EQ(gameFlow.gameState, GS_USERS);
    EXPECT_EQ(usersList.selectedSlot, 4);
    EXPECT_EQ(usersList.onDeleteIcon, 0);
    EXPECT_EQ(usersList.editingName, 1);

    // Up gives A. Four Confirms move the cursor to the last place and the fifth stores the name
    // into profiles[4], ending the typing.
    usersList.Up(); // A
    for (int i = 0; i < 4; ++i)
        usersList.Confirm();
    EXPECT_EQ(usersList.editingName, 1);
    usersList.Confirm();
    EXPECT_EQ(usersList.editingName, 0);
    EXPECT_EQ(usersList.names[4].editing, 0);
    EXPECT_EQ(profiles[4].nameCodes[0], 1);
    EXPECT_EQ(profileState.currentUser, 1) << "a new profile is not chosen by storing it";
    EXPECT_EQ(usersList.selectedSlot, 4);
}

TEST_F(ProfileScreensTest, ClickingANamedSlotChoosesItAndReturnsToTheMenu)
{
    // A click on a named slot makes it the current user and returns to the main menu. The caption
    // there shows code 15, the O of B, O, B.
    ClickName(1);
    EXPECT_EQ(profileState.currentUser, 1);
    EXPECT_EQ(gameFlow.gameState, GS_MAIN_MENU);
    EXPECT_EQ(mainMenu.userCaption.codes[1], 15) << "the menus show the chosen name";
}

TEST_F(ProfileScreensTest, AnEmptySlotHasNoDeleteIcon)
{
    // Slot 6 is empty, so a click on its icon changes nothing and plays no sound.
    ClickIcon(6);
    EXPECT_EQ(usersList.selectedSlot, 1);
    EXPECT_EQ(usersList.onDeleteIcon, 0);
    EXPECT_EQ(usersList.confirmState, ANSWER_NONE);
    EXPECT_TRUE(TakeSounds().empty());

    // Nor can the keyboard move onto it.
    usersList.selectedSlot = 6;
    usersList.Right();
    EXPECT_EQ(usersList.onDeleteIcon, 0);
    usersList.selectedSlot = 1;
    usersList.Right();
    EXPECT_EQ(usersList.onDeleteIcon, 1);
}

TEST_F(ProfileScreensTest, AClickOutsideTheAnswersRightAfterTheQuestionDeletes)
{
    // Clicking the icon of slot 1 asks the question with ANSWER_YES already chosen. A click
    // outside both answers then takes that answer: profile 1 is emptied and there is no current
    // user.
    ClickIcon(1);
    ASSERT_EQ(usersList.confirmState, ANSWER_YES);
    PointAt(0, 0);
    usersList.Click();
    EXPECT_EQ(usersList.confirmState, ANSWER_NONE);
    EXPECT_TRUE(IsNameEmpty(profiles[1].nameCodes));
    EXPECT_TRUE(usersList.names[1].IsEmpty());
    EXPECT_EQ(profileState.currentUser, -1);

    // Without a current user the list cannot be left with Escape.
    usersList.Cancel();
    EXPECT_EQ(gameFlow.gameState, GS_USERS);
}

TEST_F(ProfileScreensTest, AfterTheMousePassedOverNoAnOutsideClickCloses)
{
    // Hovering over No changes the answer to ANSWER_NO. The click outside then closes the question
    // without deleting and moves the selection off the icon.
    ClickIcon(1);
    const ScreenRect& no = usersList.question.noArea;
    MoveMouse(no.left, no.top);
    usersList.Update();
    EXPECT_EQ(usersList.confirmState, ANSWER_NO);
    PointAt(0, 0);
    usersList.Click();
    EXPECT_EQ(usersList.confirmState, ANSWER_NONE);
    EXPECT_EQ(usersList.onDeleteIcon, 0);
    EXPECT_FALSE(IsNameEmpty(profiles[1].nameCodes));
    EXPECT_EQ(profileState.currentUser, 1);
}

TEST_F(ProfileScreensTest, EnterAnswersTheQuestionAndLeftRightMoveBetweenAnswers)
{
    usersList.selectedSlot = 1;
    usersList.onDeleteIcon = 1;
    // Confirm on an icon asks the question with YES chosen. Up is ignored while asking, and each
    // Right or Left swaps the answer with WAVE_Interface2. Right then Confirm answers No and keeps
    // the profile.
    usersList.Confirm();
    ASSERT_EQ(usersList.confirmState, ANSWER_YES);
    usersList.Up(); // ignored while asking
    EXPECT_EQ(usersList.selectedSlot, 1);
    TakeSounds();
    usersList.Right();
    EXPECT_EQ(usersList.confirmState, ANSWER_NO);
    usersList.Left();
    EXPECT_EQ(usersList.confirmState, ANSWER_YES);
    EXPECT_EQ(TakeSounds(), (Sounds{"WAVE_Interface2", "WAVE_Interface2"}));
    usersList.Right();
    usersList.Confirm();
    EXPECT_EQ(usersList.confirmState, ANSWER_NONE);
    EXPECT_FALSE(IsNameEmpty(profiles[1].nameCodes));
}

struct MoveCase {
    int from;
    bool up;
    int to;
    bool sound;
};

// Slots run 0 to 7. A move past either end stays put without a sound, and every move lands on a
// name rather than an icon.
const MoveCase moveCases[] = {
    {0, true, 0, false},
    {7, false, 7, false},
    {3, true, 2, true},
    {3, false, 4, true},
};

TEST_F(ProfileScreensTest, UpAndDownMoveBetweenSlotsOntoTheNames)
{
    for (const MoveCase& c : moveCases) {
        usersList.selectedSlot = c.from;
        usersList.onDeleteIcon = 1;
        if (c.up)
            usersList.Up();
        else
            usersList.Down();
        EXPECT_EQ(usersList.selectedSlot, c.to);
        EXPECT_EQ(usersList.onDeleteIcon, 0);
        EXPECT_EQ(TakeSounds().size(), c.sound ? 1u : 0u) << c.from;
    }
}

TEST_F(ProfileScreensTest, TheSelectedSlotShowsItsMarkerAndOnlyNamedSlotsTheirIcons)
{
    // Slots 1 and 6 are named. Slot 1 is selected on its icon, so it draws the highlighted icon
    // and slot 6 the plain one. The six empty slots draw none, and the one marker goes to slot 1.
    const std::int32_t eve[5] = {5, 22, 5, 0, 0};
    CreateProfile(6, eve);
    usersList.selectedSlot = 1;
    usersList.onDeleteIcon = 1;
    frameClock.lastFrameTick = 5000;
    usersList.Update();
    const IDirect3DTexture8* marker = usersList.markerTexture.Get()->texture;
    const IDirect3DTexture8* icon = usersList.iconTexture.Get()->texture;
    const IDirect3DTexture8* highlighted = usersList.highlightedIconTexture.Get()->texture;
    int markers = 0, icons = 0, highlights = 0;
    for (const RecordedDraw& draw : TakeDraws()) {
        markers += draw.state.textures[0] == marker;
        icons += draw.state.textures[0] == icon;
        highlights += draw.state.textures[0] == highlighted;
    }
    EXPECT_EQ(markers, 1);
    EXPECT_EQ(icons, 1);
    EXPECT_EQ(highlights, 1);
    EXPECT_NE(usersList.deleteIcons[1].animStart, 0u);
    EXPECT_TRUE(usersList.iconTexture.Get()->transparent);
}

TEST_F(ProfileScreensTest, AnIconAnswersOnlyOverItsOpaqueTexels)
{
    const std::int32_t eve[5] = {5, 22, 5, 0, 0};
    CreateProfile(2, eve);
    const CGAnimatedBackPicture& icon = usersList.deleteIcons[2];
    // The icon is 31 pixels wide at 640 (531 to 562), so each of the 8 texels spans about 3.9
    // pixels. Offset 1 then falls in the transparent row 0 and offset 10 in the opaque row 2.
    MoveMouse(icon.left + 5, icon.top + 1); // the transparent top row
    usersList.Update();
    EXPECT_EQ(usersList.selectedSlot, 1);
    // Hovering the opaque part selects slot 2 and its icon together, with no sound.
    MoveMouse(icon.left + 5, icon.top + 10);
    usersList.Update();
    EXPECT_EQ(usersList.selectedSlot, 2);
    EXPECT_EQ(usersList.onDeleteIcon, 1);
    EXPECT_TRUE(TakeSounds().empty()) << "hovering plays no sound";
}

} // namespace
