/*
 * Paints a two-panel PNG chart of play results: win share per board on top, and mean level time
 * used against each board's time limit below. Boards 1..36 sit in equal columns along x, and each
 * panel maps a 0..1 share onto its height. Axes draws grids, labels and titles first. Series then
 * draws each difficulty's lines and markers over them, with a dashed pass bar and a legend. The
 * font must load before anything is drawn, and the encoded image is written atomically.
 */
#include "tools/boardcheck/PlayPlot.h"
#include "platform/Files.h"
#include "tools/databuilder/draw/Font.h"
#include "tools/databuilder/draw/Layers.h"
#include "tools/databuilder/draw/Shapes.h"
#include "tools/databuilder/encode/PictureWriters.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 820;
constexpr float kLeft = 90, kRight = 1240;
// Top and bottom of the two panels: wins, then the time used.
constexpr float kPanels[2][2] = {{70, 370}, {460, 760}};
constexpr int kBoards = 36;

const Colour kInk = Hex(0x1E2A38);
const Colour kGrid = Hex(0xC9D6E3);
const Colour kSeriesColours[] = {Hex(0x3A9A5B), Hex(0x2F6FC0), Hex(0xD0542C)};

// Centres board n in the n-th of 36 equal columns: board 1 lands at about x 106.0 and board 36 at
// about 1224.0.
float BoardX(int number) { return kLeft + (kRight - kLeft) * (static_cast<float>(number) - 0.5f) / kBoards; }

// The seconds at the top of the time panel: the longest time limit,
// rounded up to a whole minute.
double TopSeconds(const std::vector<PlotSeries>& series)
{
    int longest = 60;
    for (const PlotSeries& one : series)
        for (const BoardPlayResult& board : one.boards)
            longest = std::max(longest, board.timeLimit);
    // Integer division rounds up to a whole minute, with 60 s as the floor. A longest limit of 150
    // gives (209 / 60) * 60 = 180.
    return (longest + 59) / 60 * 60.0;
}

// A share 0..1 in a panel, 1 at its top.
float ShareY(int panel, double share)
{
    const double clamped = std::clamp(share, 0.0, 1.0);
    // Out-of-range shares are pinned to the panel edge. For example, share 0.8 in panel 0 gives
    // 370 − 0.8 × 300 = 130.
    return kPanels[panel][1] - static_cast<float>(clamped) * (kPanels[panel][1] - kPanels[panel][0]);
}

void Line(Image& image, float x0, float y0, float x1, float y1, float width, Colour colour)
{
    FillShape(image, Capsule({x0, y0}, {x1, y1}, width / 2), Solid(colour));
}

void Text(Image& image, const Font& font, const std::string& text, float x, float baseline, float size, Align align,
          Colour colour = kInk)
{
    TextSpec style{text, size};
    const TextBounds ink = font.Measure(style);
    const float width = ink.right - ink.left;
    // Alignment uses the measured ink width, and subtracting ink.left below puts the first inked
    // pixel exactly at `start`.
    const float start = align == Align::Left ? x : align == Align::Centre ? x - width / 2 : x - width;
    Fill(image, font.TextField(image.Width(), image.Height(), {style, start - ink.left, baseline}, 2), Solid(colour));
}

// A title over a panel, made smaller until it fits across it.
void Title(Image& image, const Font& font, const std::string& title, float baseline)
{
    float size = 16;
    // The size shrinks in half-point steps but stops at 9, so a very long title may still overrun
    // the panel.
    while (size > 9 && font.Measure({title, size}).right > kRight - kLeft)
        size -= 0.5f;
    Text(image, font, title, kLeft, baseline, size, Align::Left);
}

// `topSeconds` 0: a panel of percentages, else of seconds up to it.
void Axes(Image& image, const Font& font, int panel, const std::string& title, double topSeconds = 0)
{
    const float top = kPanels[panel][0], bottom = kPanels[panel][1];
    for (int quarter = 0; quarter <= 4; ++quarter) {
        const float y = ShareY(panel, quarter / 4.0);
        Line(image, kLeft, y, kRight, y, 1, kGrid);
        // Five grid lines at quarter steps; with topSeconds 180 the labels read 0, 45, 90, 135 and
        // 180 s, otherwise 0 to 100 %.
        const std::string label = topSeconds > 0 ? std::to_string(static_cast<int>(topSeconds * quarter / 4)) + " s"
                                                 : std::to_string(25 * quarter) + " %";
        Text(image, font, label, kLeft - 10, y + 5, 12, Align::Right);
    }
    // The six background scenes, six boards each.
    for (int scene = 0; scene <= 6; ++scene) {
        const float x = kLeft + (kRight - kLeft) * static_cast<float>(scene) / 6;
        // Seven vertical lines split the 36 columns into six groups; the two outer ones are drawn
        // thicker in ink.
        Line(image, x, top, x, bottom, scene % 6 == 0 ? 2 : 1, scene % 6 == 0 ? kInk : kGrid);
    }
    for (int number = 1; number <= kBoards; ++number)
        if (number == 1 || number % 6 == 0)
            Text(image, font, std::to_string(number), BoardX(number), bottom + 20, 12, Align::Centre);
    Line(image, kLeft, bottom, kRight, bottom, 2, kInk);
    Title(image, font, title, top - 14);
}

// One series in one panel: a line through the boards that have a value,
// a dot on each, a diamond on the scripted ones. In the time panel
// (`topSeconds` > 0) the seconds used, over a thin line of the limits.
void Series(Image& image, int panel, const PlotSeries& series, Colour colour, double topSeconds)
{
    const bool timePanel = topSeconds > 0;
    if (timePanel) {
        float lastX = -1, lastY = 0;
        for (const BoardPlayResult& board : series.boards) {
            // The thin limit line skips scripted boards and numbers outside 1..36, and joins the
            // remaining boards in vector order.
            if (board.number < 1 || board.number > kBoards || board.scripted)
                continue;
            const float x = BoardX(board.number), y = ShareY(panel, board.timeLimit / topSeconds);
            // lastX of −1 means no point yet, so the first drawn board starts the line without a
            // segment.
            if (lastX >= 0)
                Line(image, lastX, lastY, x, y, 1, WithAlpha(colour, 0.6f));
            lastX = x;
            lastY = y;
        }
    }
    float lastX = -1, lastY = 0;
    for (const BoardPlayResult& board : series.boards) {
        // In the time panel, boards with no passes are skipped because their meanTimeUsed was
        // never set. Skipped boards are bridged by the line rather than breaking it.
        if (board.number < 1 || board.number > kBoards || (timePanel && (board.scripted || board.passed == 0)))
            continue;
        const double share = timePanel ? board.meanTimeUsed / topSeconds : board.WinRate();
        const float x = BoardX(board.number), y = ShareY(panel, share);
        if (lastX >= 0)
            Line(image, lastX, lastY, x, y, 2.5f, WithAlpha(colour, 0.8f));
        if (board.scripted)
            FillShape(image, Turned(RoundedBox(x - 5, y - 5, x + 5, y + 5, 1), x, y, pi / 4), Solid(colour));
        else
            FillShape(image, Circle(x, y, 4.5f), Solid(colour));
        lastX = x;
        lastY = y;
    }
}

} // namespace

bool WritePlayPlot(const std::string& path, const std::vector<PlotSeries>& series, std::string& error)
{
    Font font;
    if (!font.Load(fontPath, error))
        return false;
    Image image(kWidth, kHeight, Hex(0xF7FAFD));
    // The title's seed count is read from the first board of the first series alone, and shows 0
    // when there is none.
    const int seeds = series.empty() || series[0].boards.empty() ? 0 : series[0].boards[0].seeds;
    Axes(image, font, 0,
         "Seeds won in time by the autoplayer, of " + std::to_string(seeds) +
             " a board (diamonds: scripted boards played out)");
    const double topSeconds = TopSeconds(series);
    Axes(image, font, 1, "Level time used on the won seeds (thin lines: each board's time limit)", topSeconds);
    // The bar a board must clear.
    const float pass = ShareY(0, kPassPercent / 100.0);
    // Dashes 8 px long every 16 px, with the last one cut off at kRight.
    for (float x = kLeft; x < kRight; x += 16)
        Line(image, x, pass, std::min(kRight, x + 8), pass, 1.5f, Hex(0x8A2020));
    Text(image, font, "pass " + std::to_string(kPassPercent) + " %", kRight - 6, pass + 18, 12, Align::Right,
         Hex(0x8A2020));

    float legendX = kLeft;
    for (std::size_t i = 0; i < series.size(); ++i) {
        // Colours cycle through three, so a fourth series reuses the first colour.
        const Colour colour = kSeriesColours[i % 3];
        Series(image, 0, series[i], colour, 0);
        Series(image, 1, series[i], colour, topSeconds);
        FillShape(image, Circle(legendX + 6, kHeight - 24, 6), Solid(colour));
        Text(image, font, series[i].label, legendX + 18, kHeight - 18, 14, Align::Left);
        // Each legend entry advances by its label's width plus 40 px, so entries never overlap.
        legendX += 40 + font.Measure({series[i].label, 14}).right;
    }
    Text(image, font, "board", kRight, kHeight - 18, 14, Align::Right);

    const std::string png = EncodePng(image, false);
    if (!WriteFileAtomically(path, png.data(), png.size())) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}
