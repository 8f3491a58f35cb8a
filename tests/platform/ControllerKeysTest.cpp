// Controller buttons and the left stick as key presses: which key each gives,
// one press per push of the stick, and keys held by several sources.
#include "platform/ControllerKeys.h"
#include "platform/WinTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One reported key change. Equality and PrintTo let whole vectors be compared with EXPECT_EQ and
// printed on failure as "down" or "up" followed by the key code.
struct Change {
    int key;
    bool down;
    bool operator==(const Change& other) const { return key == other.key && down == other.down; }
};

void PrintTo(const Change& c, std::ostream* out) { *out << (c.down ? "down " : "up ") << c.key; }

class ControllerKeysTest : public testing::Test {
protected:
    // Returns a callback that appends every change to changes, so the order of changes is kept
    // across successive calls.
    ControllerKeys::KeyChange Record()
    {
        return [this](int key, bool down) { changes.push_back({key, down}); };
    }
    // Swapping hands back everything recorded and leaves changes empty for the next check.
    std::vector<Change> Take()
    {
        std::vector<Change> taken;
        taken.swap(changes);
        return taken;
    }

    ControllerKeys keys;
    std::vector<Change> changes;
};

// name becomes the suffix of the instantiated test's name, so it must be a valid test name with no
// spaces.
struct ButtonCase {
    const char* name;
    PadButton button;
    int key;
};

class ButtonKeys : public ControllerKeysTest, public testing::WithParamInterface<ButtonCase> {};

} // namespace

TEST_P(ButtonKeys, PressAndReleaseGiveTheKeyDownAndUp)
{
    keys.Button(0, GetParam().button, true, Record());
    keys.Button(0, GetParam().button, false, Record());
    EXPECT_EQ(Take(), (std::vector<Change>{{GetParam().key, true}, {GetParam().key, false}}));
}

INSTANTIATE_TEST_SUITE_P(
    ControllerKeys, ButtonKeys,
    testing::Values(ButtonCase{"AIsEnter", PadButton::A, VK_RETURN}, ButtonCase{"BIsEscape", PadButton::B, VK_ESCAPE},
                    ButtonCase{"XIsSpace", PadButton::X, VK_SPACE}, ButtonCase{"YIsM", PadButton::Y, 'M'},
                    ButtonCase{"StartIsEscape", PadButton::Start, VK_ESCAPE}, ButtonCase{"PadUp", PadButton::Up, VK_UP},
                    ButtonCase{"PadDown", PadButton::Down, VK_DOWN}, ButtonCase{"PadLeft", PadButton::Left, VK_LEFT},
                    ButtonCase{"PadRight", PadButton::Right, VK_RIGHT}),
    [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

// The numbers place the press line above 16383 and at or below 17000, and the release line above
// 7000 and at or below 9000: 15000 and 9000 keep the key down, while 7000 lets it go.
TEST_F(ControllerKeysTest, AStickTremblingAtTheEdgeGivesOnePressPerPush)
{
    // Pushed down, wobbling across the press line, then back to the middle.
    for (int value : {4000, 17000, 15000, 17500, 9000, 20000})
        keys.Axis(0, PadAxis::Y, value, Record());
    EXPECT_EQ(Take(), (std::vector<Change>{{VK_DOWN, true}}));
    keys.Axis(0, PadAxis::Y, 7000, Record());
    EXPECT_EQ(Take(), (std::vector<Change>{{VK_DOWN, false}}));
    // Inside the dead zone nothing happens.
    for (int value : {-8000, 8000, -16383, 16383, 0})
        keys.Axis(0, PadAxis::Y, value, Record());
    // After the release even ±16383 stays silent, so a press needs the stick past that point on
    // either side.
    EXPECT_TRUE(Take().empty());
    // A second push is a second press.
    keys.Axis(0, PadAxis::Y, 32767, Record());
    EXPECT_EQ(Take(), (std::vector<Change>{{VK_DOWN, true}}));
}

TEST_F(ControllerKeysTest, FlickingTheStickAcrossReleasesOneSideAndPressesTheOther)
{
    // Going straight from full left to full right releases left before pressing right, in that
    // order; a negative Y reads as up.
    keys.Axis(0, PadAxis::X, -32768, Record());
    keys.Axis(0, PadAxis::X, 32767, Record());
    keys.Axis(0, PadAxis::Y, -20000, Record());
    EXPECT_EQ(Take(), (std::vector<Change>{{VK_LEFT, true}, {VK_LEFT, false}, {VK_RIGHT, true}, {VK_UP, true}}));
}

TEST_F(ControllerKeysTest, AKeyHeldBySeveralSourcesGoesUpWithTheLastOfThem)
{
    // A button on pad 0, the stick on pad 0 and a button on pad 1 all hold right, and only the
    // first of them reports a press.
    keys.Button(0, PadButton::Right, true, Record());
    keys.Axis(0, PadAxis::X, 30000, Record());
    keys.Button(1, PadButton::Right, true, Record());
    keys.Button(0, PadButton::Right, false, Record());
    keys.Axis(0, PadAxis::X, 0, Record());
    // Releasing two of the three holders gives nothing; the key goes up only when the last one
    // lets go.
    EXPECT_EQ(Take(), (std::vector<Change>{{VK_RIGHT, true}}));
    keys.Button(1, PadButton::Right, false, Record());
    EXPECT_EQ(Take(), (std::vector<Change>{{VK_RIGHT, false}}));
    // B and Start are both Escape.
    keys.Button(0, PadButton::B, true, Record());
    keys.Button(0, PadButton::Start, true, Record());
    keys.Button(0, PadButton::B, false, Record());
    EXPECT_EQ(Take(), (std::vector<Change>{{VK_ESCAPE, true}}));
}

TEST_F(ControllerKeysTest, AnUnpluggedControllerLetsGoOfOnlyWhatItHeld)
{
    // Pad 0 holds Return, and with its stick also Down; pad 1 holds Down as well.
    keys.Button(0, PadButton::A, true, Record());
    keys.Axis(0, PadAxis::Y, 30000, Record());
    keys.Button(1, PadButton::Down, true, Record());
    Take();
    keys.Remove(0, Record());
    // Down stays held by pad 1, so removing pad 0 reports only Return going up.
    EXPECT_EQ(Take(), (std::vector<Change>{{VK_RETURN, false}}));
    // Its stick starts again from the middle when it comes back.
    keys.Axis(0, PadAxis::Y, 10000, Record());
    EXPECT_TRUE(Take().empty());
    keys.Remove(1, Record());
    // Down goes up here, which shows that Remove(0) dropped pad 0's stick hold even though it
    // reported no change for it at the time.
    EXPECT_EQ(Take(), (std::vector<Change>{{VK_DOWN, false}}));
}
