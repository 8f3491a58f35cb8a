// The text widgets: which glyph each cell shows, where the cells sit, the
// padded mode texts and the blinking cursor letter.
#include "ScreenTestSupport.h"

#include "gfx/RenderGlobals.h"
#include "resources/TextureSet.h"
#include "ui/widgets/EditText.h"
#include "ui/widgets/GraphModeText.h"
#include "ui/widgets/LongNumberText.h"
#include "ui/widgets/NumberText.h"

#include <cmath>

namespace {

// Every widget below is laid out at (kLeft, kTop) with cells kSize pixels square; DrawnCells turns
// a draw's left edge back into a cell number from these values.
constexpr int kLeft = 100;
constexpr int kTop = 40;
constexpr int kSize = 50; // cells 30 pixels apart

class WidgetTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Opaque glyph textures under the names the widgets look up, so TextureNameOf can name
        // each draw.
        AddScreenTextures();
    }

    // "cell:glyph" for every cell drawn since the last call; the glyph
    // without its ".DDS".
    std::vector<std::string> DrawnCells()
    {
        std::vector<std::string> cells;
        for (const RecordedDraw& draw : TakeDraws()) {
            const std::string name = TextureNameOf(draw);
            const float x = VerticesOf(draw)[0].x;
            // Cell = round((x − 100) / 30), so a draw whose left edge is at x = 190 is cell 3.
            const int cell = static_cast<int>(std::lround((x - kLeft) / (3 * kSize / 5)));
            // Cutting the last four characters removes ".DDS", so "7.DDS" becomes "7".
            cells.push_back(std::to_string(cell) + ":" + name.substr(0, name.size() - 4));
        }
        return cells;
    }
};

using Cells = std::vector<std::string>;

TEST_F(WidgetTest, CellsAreSquaresOverlappingByTwoFifths)
{
    CGLongNumberText number;
    // DrawPadded(0) fills all seven cells; each square is 50 pixels wide but only 30 apart, so
    // neighbours overlap by 20, two fifths of a cell.
    number.Layout(kLeft, kTop, kSize, 0xFF19FFFF);
    number.DrawPadded(0);
    const std::vector<RecordedDraw> draws = TakeDraws();
    ASSERT_EQ(draws.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        const std::vector<ScreenVertex> v = VerticesOf(draws[std::size_t(i)]);
        EXPECT_FLOAT_EQ(v[0].x, kLeft + 30 * i);
        EXPECT_FLOAT_EQ(v[0].y, kTop);
        EXPECT_FLOAT_EQ(v[3].x, kLeft + 30 * i + kSize);
        EXPECT_FLOAT_EQ(v[3].y, kTop + kSize);
        // The colour given to Layout reaches every vertex, with rhw 1 for screen-space vertices.
        EXPECT_EQ(v[0].colour, 0xFF19FFFFu);
        EXPECT_FLOAT_EQ(v[0].rhw, 1.0f);
    }
}

TEST_F(WidgetTest, GlyphsAreSharedThroughTheTextureMapAndFlaggedTransparent)
{
    CGEditText first;
    CGEditText second;
    first.Layout(kLeft, kTop, kSize, 0xFFFFFFFF);
    second.Layout(kLeft, kTop + 100, kSize, 0xFFFFFFFF);
    // After Layout, "A.DDS" is in the map and flagged transparent, although AddOpaqueTexture made
    // it opaque.
    const CGTexture* a = textureMap.Find("A.DDS");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transparent, 1);
    // Code 1 shows "A" in all five cells, so every draw of both widgets binds the device texture
    // of the single map entry.
    const std::int32_t codes[5] = {1, 1, 1, 1, 1};
    first.SetCodes(codes);
    second.SetCodes(codes);
    first.Draw();
    second.Draw();
    for (const RecordedDraw& draw : TakeDraws())
        EXPECT_EQ(draw.state.textures[0], a->texture);
    // Releasing a widget forgets its glyphs; the map keeps them.
    first.Release();
    // The map keeps the very same texture object after one widget is released.
    EXPECT_EQ(textureMap.Find("A.DDS"), a);
}

// One row per drawing mode: a label for the failure message, the call to make, and the expected
// "cell:glyph" list.
struct LongCase {
    const char* name;
    void (*draw)(CGLongNumberText&);
    Cells cells;
};

// Padded fills with zeros up to seven cells, left starts at cell 0, right ends at cell 6; eight
// digits keep the first seven when drawn left and the last seven when drawn right.
const LongCase longCases[] = {
    {"padded 1234", [](CGLongNumberText& t) { t.DrawPadded(1234); }, {"0:0", "1:0", "2:0", "3:1", "4:2", "5:3", "6:4"}},
    {"left 56", [](CGLongNumberText& t) { t.DrawLeft(56); }, {"0:5", "1:6"}},
    {"right 1234", [](CGLongNumberText& t) { t.DrawRight(1234); }, {"3:1", "4:2", "5:3", "6:4"}},
    // A minus sign has no glyph; digits beyond the seventh cell have no cell.
    {"padded -5", [](CGLongNumberText& t) { t.DrawPadded(-5); }, {"1:0", "2:0", "3:0", "4:0", "5:0", "6:5"}},
    {"right 12345678",
     [](CGLongNumberText& t) { t.DrawRight(12345678); },
     {"0:2", "1:3", "2:4", "3:5", "4:6", "5:7", "6:8"}},
    {"left 12345678",
     [](CGLongNumberText& t) { t.DrawLeft(12345678); },
     {"0:1", "1:2", "2:3", "3:4", "4:5", "5:6", "6:7"}},
};

TEST_F(WidgetTest, LongNumbersFillTheirSevenCells)
{
    CGLongNumberText number;
    number.Layout(kLeft, kTop, kSize, 0xFFFFFFFF);
    for (const LongCase& c : longCases) {
        c.draw(number);
        EXPECT_EQ(DrawnCells(), c.cells) << c.name;
    }
}

// The value, the symbol argument, and whether DrawRight or DrawLeft is called.
struct ShortCase {
    int value;
    int symbol;
    bool right;
    Cells cells;
};

// With a symbol the "11" glyph follows the digits; right-aligned, the symbol sits in cell 2 and is
// drawn before the digits, so order matters in the comparison.
const ShortCase shortCases[] = {
    {7, 1, false, {"0:7", "1:11"}},
    {42, 1, false, {"0:4", "1:2", "2:11"}},
    {7, 0, true, {"1:7"}},
    {7, 1, true, {"2:11", "1:7"}},
    {42, 1, true, {"2:11", "0:4", "1:2"}},
    // Outside 0..99: the characters without a glyph are left out.
    {123, 0, false, {"1:3"}},
    {-3, 1, false, {"1:11"}},
    {-3, 0, true, {}},
};

TEST_F(WidgetTest, ShortNumbersPlaceDigitsAndTheSymbol)
{
    CGNumberText number;
    number.Layout(kLeft, kTop, kSize, 0xFFFFFFFF);
    for (const ShortCase& c : shortCases) {
        if (c.right)
            number.DrawRight(c.value, c.symbol);
        else
            number.DrawLeft(c.value, c.symbol);
        EXPECT_EQ(DrawnCells(), c.cells) << c.value << (c.right ? " right" : " left");
    }
}

TEST_F(WidgetTest, ANameShowsTheGlyphOfEachCode)
{
    CGEditText name;
    name.Layout(kLeft, kTop, kSize, 0xFFFFFFFF);
    const std::int32_t codes[5] = {8, 1, 0, 0, 0};
    name.SetCodes(codes);
    name.Draw();
    // Code 0 shows the "_" glyph, and codes 1 to 26 show letters from "A" onward, so 8 is "H".
    EXPECT_EQ(DrawnCells(), (Cells{"0:H", "1:A", "2:_", "3:_", "4:_"}));
    // Codes outside 0..26 have no glyph.
    const std::int32_t odd[5] = {27, -1, 26, 0, 0};
    name.SetCodes(odd);
    name.Draw();
    // 27 and -1 draw nothing in cells 0 and 1, while 26 gives "Z".
    EXPECT_EQ(DrawnCells(), (Cells{"2:Z", "3:_", "4:_"}));
}

TEST(EditText, OnlyFiveBlanksAreEmpty)
{
    // IsEmpty must hold only for five zero codes; {1, -1} sums to zero but is not empty.
    struct Case {
        std::int32_t codes[5];
        bool empty;
    };
    // The third code pair once summed past the int range.
    const Case cases[] = {{{0, 0, 0, 0, 0}, true},
                          {{0, 0, 0, 0, 1}, false},
                          {{0x7FFFFFFF, 1, 0, 0, 0}, false},
                          {{1, -1, 0, 0, 0}, false}};
    for (const Case& c : cases) {
        CGEditText name;
        name.SetCodes(c.codes);
        EXPECT_EQ(name.IsEmpty(), c.empty) << c.codes[0] << " " << c.codes[1] << " ...";
    }
}

TEST_F(WidgetTest, TheCursorLetterBlinksAtTwoHertz)
{
    CGEditText name;
    name.Layout(kLeft, kTop, kSize, 0xFFFFFFFF);
    const std::int32_t codes[5] = {1, 2, 3, 4, 5};
    name.SetCodes(codes);
    // Editing with the cursor on cell 2 makes that cell's letter blink while the other four always
    // show.
    name.editing = 1;
    name.cursorPosition = 2;
    frameClock.lastFrameTick = 10250;
    name.Draw();
    // At tick 10250 the cursor letter is hidden and at 10251 it shows, so a blink edge lies
    // between them.
    EXPECT_EQ(DrawnCells(), (Cells{"0:A", "1:B", "3:D", "4:E"}));
    frameClock.lastFrameTick = 10251;
    name.Draw();
    EXPECT_EQ(DrawnCells(), (Cells{"0:A", "1:B", "2:C", "3:D", "4:E"}));

    int visible = 0;
    for (std::uint64_t t = 0; t < 500; ++t)
        visible += CGEditText::CursorVisibleAt(t) ? 1 : 0;
    // Over 500 consecutive ticks from 0, the letter shows on 249 of them.
    EXPECT_EQ(visible, 249);
}

struct ModeCase {
    int width, height, rate;
    const char* text;
};

// Format, expected output, and the padding each case checks.
const ModeCase modeCases[] = {
    {640, 480, 60, "640 x 480  60H"},    // 11 characters: blanks round the x and two before the rate
    {1024, 768, 85, "1024 x 768 85H"},   // 12: blanks round the x only
    {1280, 1024, 75, "1280x1024  75H"},  // 13: two blanks before the rate only
    {1280, 1024, 100, "1280x1024 100H"}, // 14 already
    {640, 480, 0, "  640 x 480  "},      // 7: two blanks each side and round the x
    {1024, 768, 0, "  1024 x 768  "},    // 8
    {1280, 1024, 0, " 1280 x 1024 "},    // 9: one blank each side
};

TEST(GraphModeText, ModesArePaddedSoTheColumnsStayPut)
{
    for (const ModeCase& c : modeCases)
        EXPECT_EQ(CGGraphModeText::Format(c.width, c.height, c.rate), c.text);
}

TEST_F(WidgetTest, AModeTextLeavesBlankCellsEmpty)
{
    CGGraphModeText mode;
    mode.Layout(kLeft, kTop, kSize, 0xFFFFFFFF);
    mode.Draw(640, 480, 60);
    // Blanks in "640 x 480  60H" get no draw, so cells 3, 5, 9 and 10 are missing; "x" draws "12"
    // and "H" draws "13".
    EXPECT_EQ(DrawnCells(), (Cells{"0:6", "1:4", "2:0", "4:12", "6:4", "7:8", "8:0", "11:6", "12:0", "13:13"}));
    // Fifteen characters: the last has no cell.
    mode.Draw(123456, 480, 60);
    // Only thirteen glyphs are drawn when the formatted text is longer than the widget's fourteen
    // cells.
    EXPECT_EQ(DrawnCells().size(), 13u);
}

TEST_F(WidgetTest, SuspendAndResumeRemakeTheCells)
{
    CGNumberText number;
    number.Layout(kLeft, kTop, kSize, 0xFFFFFFFF);
    // While suspended, DrawLeft records no draw; after Resume the same call draws "5" in cell 0
    // again.
    EXPECT_TRUE(number.Suspend());
    number.DrawLeft(5, 0);
    EXPECT_TRUE(TakeDraws().empty());
    EXPECT_TRUE(number.Resume());
    number.DrawLeft(5, 0);
    EXPECT_EQ(DrawnCells(), (Cells{"0:5"}));
}

} // namespace
