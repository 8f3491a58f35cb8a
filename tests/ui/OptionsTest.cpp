// The options screen: stepping the rows within their limits with the
// volumes heard at once, the three buttons with the setup record, and the
// keys that move between rows and buttons.
#include "ScreenTestSupport.h"

#include "state/DisplaySetup.h"
#include "state/GameState.h"
#include "audio/Music.h"
#include "audio/Sound.h"
#include "gfx/DetailLevel.h"
#include "gfx/RenderGlobals.h"
#include "ui/Screens.h"

namespace {

using Sounds = std::vector<std::string>;

// The refresh rate is the third field; every mode shares the X8R8G8B8 format.
D3DDISPLAYMODE Mode(UINT width, UINT height, UINT rate) { return {width, height, rate, D3DFMT_X8R8G8B8}; }

class OptionsTest : public ScreenTest {
protected:
    // Three display modes give the mode row the range 0 to 2. KeepSetupCopy runs before
    // FillFromSetup, so Cancel can later restore music step 5 and sound step 3. The sounds from
    // entering are discarded, so each test hears only its own.
    void SetUp() override
    {
        ScreenTest::SetUp();
        AddScreenTextures();
        renderDisplay.displayModes = {Mode(640, 480, 60), Mode(800, 600, 60), Mode(1024, 768, 85)};
        renderDisplay.currentModeIndex = 0;
        options.Layout(342, 160);
        options.openedFromGame = 0;
        displaySetup = {0, 2, 5, 3};
        options.KeepSetupCopy();
        options.FillFromSetup();
        gameFlow.gameState = GS_OPTIONS;
        TakeSounds();
    }
    void TearDown() override
    {
        options.Release();
        // musicThread is shared by all tests, so its volume is put back to 0 after each one.
        musicThread.SetVolume(0);
        ScreenTest::TearDown();
    }

    void ClickArea(int row, int side)
    {
        const ScreenRect& area = options.arrowAreas[row][side];
        // A click on an arrow area also moves the selection onto that row, as the step test
        // checks.
        PointAt(area.left, area.bottom); // the bounds count
        options.Click();
    }

    void ClickButton(int button)
    {
        const Point spot = CentreOf(options.items[button]);
        PointAt(spot.x, spot.y);
        options.Click();
    }

    // The fixture uses its own CGOptions, not the global mainOptions or gameOptions.
    CGOptions options;
};

TEST_F(OptionsTest, EnteringFillsTheScreenFromTheSetupAndAppliesTheVolumes)
{
    EXPECT_EQ(options.editedMode, 0);
    EXPECT_EQ(options.detailSlider.value, 2);
    EXPECT_EQ(options.musicSlider.value, 5);
    EXPECT_EQ(options.soundSlider.value, 3);
    EXPECT_EQ(musicThread.Volume(), musicVolumeTable[5]);
    EXPECT_EQ(effectVolume, effectVolumeTable[3]);

    // The detail slider holds 0 to 2 and the volume sliders 0 to 10, so 7 becomes 2, -4 becomes 0
    // and 99 becomes 10.
    displaySetup = {1, 7, -4, 99}; // out of range: clamped to the sliders
    options.FillFromSetup();
    EXPECT_EQ(options.detailSlider.value, 2);
    EXPECT_EQ(options.musicSlider.value, 0);
    EXPECT_EQ(options.soundSlider.value, 10);
}

struct StepCase {
    int row;
    int start;
    int side; // 0 decrease, 1 increase
    int value;
    bool sound;
};

// The limits are: mode 0 to 2 (three modes), detail 0 to 2, music and sound 0 to 10. A step at a
// limit leaves the value and is silent, for example music 10 increased stays 10. Only a change
// plays WAVE_Interface1.
const StepCase stepCases[] = {
    {CGOptions::MODE_ROW, 0, 0, 0, false},    {CGOptions::MODE_ROW, 0, 1, 1, true},
    {CGOptions::MODE_ROW, 2, 1, 2, false},    {CGOptions::DETAIL_ROW, 2, 1, 2, false},
    {CGOptions::DETAIL_ROW, 1, 0, 0, true},   {CGOptions::MUSIC_ROW, 0, 0, 0, false},
    {CGOptions::MUSIC_ROW, 10, 1, 10, false}, {CGOptions::MUSIC_ROW, 4, 1, 5, true},
    {CGOptions::SOUND_ROW, 0, 0, 0, false},   {CGOptions::SOUND_ROW, 9, 1, 10, true},
};

// A reference is returned, so one call both sets a row's start value and reads its result. Any row
// other than the first three is taken as SOUND_ROW.
int& ValueOf(CGOptions& options, int row)
{
    switch (row) {
    case CGOptions::MODE_ROW: return options.editedMode;
    case CGOptions::DETAIL_ROW: return options.detailSlider.value;
    case CGOptions::MUSIC_ROW: return options.musicSlider.value;
    default: return options.soundSlider.value;
    }
}

TEST_F(OptionsTest, ArrowAreasStepTheirRowWithinItsLimits)
{
    for (const StepCase& c : stepCases) {
        ValueOf(options, c.row) = c.start;
        // The selection starts on OK_BUTTON, so the later check proves that the click moved it.
        // Both volumes are set away from their table values first, so each check sees a volume
        // applied by this click.
        options.selectedEntry = CGOptions::OK_BUTTON;
        musicThread.SetVolume(-1);
        effectVolume = 1;
        ClickArea(c.row, c.side);
        const std::string name = "row " + std::to_string(c.row) + " from " + std::to_string(c.start);
        EXPECT_EQ(options.selectedEntry, c.row) << name;
        EXPECT_EQ(ValueOf(options, c.row), c.value) << name;
        EXPECT_EQ(TakeSounds(), c.sound ? Sounds{"WAVE_Interface1"} : Sounds{}) << name;
        // The volume rows apply their value again even when it did not move.
        if (c.row == CGOptions::MUSIC_ROW) {
            EXPECT_EQ(musicThread.Volume(), musicVolumeTable[c.value]) << name;
        }
        if (c.row == CGOptions::SOUND_ROW) {
            EXPECT_EQ(effectVolume, effectVolumeTable[c.value]) << name;
        }
    }
    // Stepping touches neither the setup nor the running detail level.
    EXPECT_EQ(displaySetup.detailLevel, 2);
    EXPECT_EQ(detailLevel, 1);
}

TEST_F(OptionsTest, ARowClickedOutsideItsArrowsDoesNothing)
{
    // A click in the middle of a row, outside its arrows, leaves both the selection (still
    // MODE_ROW from entering) and the value alone.
    const Point middle = CentreOf(options.items[CGOptions::MUSIC_ROW]);
    PointAt(middle.x, middle.y);
    options.Click();
    EXPECT_EQ(options.selectedEntry, CGOptions::MODE_ROW);
    EXPECT_EQ(options.musicSlider.value, 5);
    EXPECT_TRUE(TakeSounds().empty());

    // Hovering does highlight it.
    MoveMouse(middle.x, middle.y);
    options.Update();
    EXPECT_EQ(options.selectedEntry, CGOptions::MUSIC_ROW);
    EXPECT_EQ(TakeSounds(), Sounds{"WAVE_Interface1"});
}

TEST_F(OptionsTest, CancelPutsBackTheVolumesOfWhenTheScreenOpened)
{
    // Two Right presses take music from 5 to 7 and one Left takes sound from 3 to 2, each applied
    // at once. Cancel restores 5 and 3 from the kept copy. It also sets the running detail level
    // to the setup's 2 and returns to GS_MAIN_MENU because openedFromGame is 0.
    options.selectedEntry = CGOptions::MUSIC_ROW;
    options.Right();
    options.Right();
    options.selectedEntry = CGOptions::SOUND_ROW;
    options.Left();
    EXPECT_EQ(musicThread.Volume(), musicVolumeTable[7]);
    EXPECT_EQ(effectVolume, effectVolumeTable[2]);
    options.Cancel();
    EXPECT_EQ(musicThread.Volume(), musicVolumeTable[5]);
    EXPECT_EQ(effectVolume, effectVolumeTable[3]);
    EXPECT_EQ(displaySetup.musicVolumeStep, 5);
    EXPECT_EQ(displaySetup.soundVolumeStep, 3);
    EXPECT_EQ(detailLevel, 2);
    EXPECT_EQ(gameFlow.gameState, GS_MAIN_MENU);
    EXPECT_EQ(renderDisplay.renderStatus & RS_MODE_CHANGE, 0u);
}

TEST_F(OptionsTest, DefaultsResetTheSlidersButNotTheModeAndStayOpen)
{
    // Defaults sets detail 1 and both volumes to 8, applies them and writes them into
    // displaySetup. It writes editedMode 2 as modeIndex too, yet requests no mode change and
    // leaves the screen open.
    options.editedMode = 2;
    options.detailSlider.value = 0;
    ClickButton(CGOptions::DEFAULTS_BUTTON);
    EXPECT_EQ(options.detailSlider.value, 1);
    EXPECT_EQ(options.musicSlider.value, 8);
    EXPECT_EQ(options.soundSlider.value, 8);
    EXPECT_EQ(options.editedMode, 2);
    EXPECT_EQ(displaySetup.modeIndex, 2);
    EXPECT_EQ(displaySetup.detailLevel, 1);
    EXPECT_EQ(displaySetup.musicVolumeStep, 8);
    EXPECT_EQ(displaySetup.soundVolumeStep, 8);
    EXPECT_EQ(musicThread.Volume(), musicVolumeTable[8]);
    EXPECT_EQ(effectVolume, effectVolumeTable[8]);
    EXPECT_EQ(gameFlow.gameState, GS_OPTIONS);
    EXPECT_EQ(renderDisplay.renderStatus & RS_MODE_CHANGE, 0u);
    EXPECT_EQ(TakeSounds(), Sounds{"WAVE_Interface2"});
}

TEST_F(OptionsTest, OkRequestsAModeChangeOnlyForAnotherMode)
{
    options.detailSlider.value = 0;
    options.selectedEntry = CGOptions::OK_BUTTON;
    // Mode 0 is the current mode, so OK writes the detail level to the setup and the running level
    // without setting RS_MODE_CHANGE. It then returns to the main menu.
    options.Confirm();
    EXPECT_EQ(displaySetup.detailLevel, 0);
    EXPECT_EQ(detailLevel, 0);
    EXPECT_EQ(renderDisplay.renderStatus & RS_MODE_CHANGE, 0u);
    EXPECT_EQ(gameFlow.gameState, GS_MAIN_MENU);

    // Opened from the game and with mode 1 chosen, OK sets RS_MODE_CHANGE and returns to
    // GS_GAME_MENU.
    gameFlow.gameState = GS_GAME_OPTIONS;
    options.openedFromGame = 1;
    options.editedMode = 1;
    ClickButton(CGOptions::OK_BUTTON);
    EXPECT_EQ(displaySetup.modeIndex, 1);
    EXPECT_NE(renderDisplay.renderStatus & RS_MODE_CHANGE, 0u);
    EXPECT_EQ(gameFlow.gameState, GS_GAME_MENU);
}

struct KeyCase {
    int from;
    char key; // U, D, L, R
    int to;
    bool sound;
};

// OK, DEFAULTS and CANCEL form the bottom row with DEFAULTS between them. Down on a button, Left
// from OK, Right from CANCEL and Up on MODE_ROW go nowhere and are silent. Up from any button
// leads to SOUND_ROW, and Down from SOUND_ROW leads to OK.
const KeyCase keyCases[] = {
    {CGOptions::OK_BUTTON, 'D', CGOptions::OK_BUTTON, false},
    {CGOptions::CANCEL_BUTTON, 'D', CGOptions::CANCEL_BUTTON, false},
    {CGOptions::OK_BUTTON, 'L', CGOptions::OK_BUTTON, false},
    {CGOptions::CANCEL_BUTTON, 'R', CGOptions::CANCEL_BUTTON, false},
    {CGOptions::OK_BUTTON, 'R', CGOptions::DEFAULTS_BUTTON, true},
    {CGOptions::CANCEL_BUTTON, 'L', CGOptions::DEFAULTS_BUTTON, true},
    {CGOptions::OK_BUTTON, 'U', CGOptions::SOUND_ROW, true},
    {CGOptions::DEFAULTS_BUTTON, 'U', CGOptions::SOUND_ROW, true},
    {CGOptions::CANCEL_BUTTON, 'U', CGOptions::SOUND_ROW, true},
    {CGOptions::SOUND_ROW, 'D', CGOptions::OK_BUTTON, true},
    {CGOptions::MODE_ROW, 'U', CGOptions::MODE_ROW, false},
    {CGOptions::DETAIL_ROW, 'U', CGOptions::MODE_ROW, true},
};

TEST_F(OptionsTest, KeysMoveBetweenRowsAndButtons)
{
    for (const KeyCase& c : keyCases) {
        options.selectedEntry = c.from;
        switch (c.key) {
        case 'U': options.Up(); break;
        case 'D': options.Down(); break;
        case 'L': options.Left(); break;
        default: options.Right(); break;
        }
        EXPECT_EQ(options.selectedEntry, c.to) << c.from << " " << c.key;
        EXPECT_EQ(TakeSounds().size(), c.sound ? 1u : 0u) << c.from << " " << c.key;
    }
}

TEST_F(OptionsTest, EnterOnARowDoesNothing)
{
    options.selectedEntry = CGOptions::DETAIL_ROW;
    options.Confirm();
    EXPECT_EQ(gameFlow.gameState, GS_OPTIONS);
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(OptionsTest, TheScreenDrawsTheEditedModeAndTheKnobs)
{
    // Update clamps editedMode to the last of the three modes, index 2.
    options.editedMode = 7; // beyond the list: shown as the last mode
    options.Update();
    EXPECT_EQ(options.editedMode, 2);
    std::vector<std::string> drawn = DrawnTextureNames();
    const auto count = [&drawn](const std::string& name) { return std::count(drawn.begin(), drawn.end(), name); };
    // There are seven items: four rows and three buttons. The selected mode row uses OPTIONS2.DDS
    // and the other six OPTIONS.DDS. Detail, music and sound each draw one slider.
    EXPECT_EQ(count("OPTIONS2.DDS"), 1); // the selected mode row
    EXPECT_EQ(count("OPTIONS.DDS"), 6);
    EXPECT_EQ(count("SLIDER.DDS"), 3);
    EXPECT_EQ(count("12.DDS"), 1); // the x of "1024 x 768 85H"
    EXPECT_EQ(count("13.DDS"), 1);
}

} // namespace
