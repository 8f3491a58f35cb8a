#include "tools/databuilder/boards/SceneLook.h"

#include <algorithm>
#include <cmath>

namespace {

struct Look {
    int water[4]; // A, R, G, B
    int fog[3];
    float fogStart, fogEnd;
};

// One look per scene style; the boards of a style drift from its first look
// towards its second, so no two boards look quite alike.
struct StyleLooks {
    Look first, last;
};

constexpr StyleLooks kLooks[] = {
    // Dawn on open sea: peach mist over clear green-blue water.
    {{{190, 60, 120, 150}, {236, 200, 180}, 650, 1500}, {{190, 70, 125, 160}, {240, 214, 196}, 700, 1600}},
    // Iceberg field: cold bright haze, deep turquoise water.
    {{{200, 30, 110, 140}, {205, 228, 238}, 600, 1500}, {{200, 26, 100, 136}, {214, 232, 244}, 620, 1550}},
    // Igloo village: soft white-blue day, calm blue water.
    {{{200, 40, 90, 140}, {218, 226, 240}, 650, 1550}, {{200, 46, 96, 150}, {226, 232, 244}, 680, 1600}},
    // Distant shore with hills: grey-green distance, darker sea.
    {{{205, 34, 82, 110}, {170, 190, 198}, 600, 1450}, {{205, 30, 76, 104}, {160, 182, 192}, 580, 1400}},
    // Night with aurora: deep blue night with a green cast.
    {{{210, 12, 38, 70}, {18, 42, 60}, 520, 1350}, {{210, 14, 46, 76}, {22, 56, 66}, 540, 1380}},
    // Storm: heavy grey, short sight, slate water.
    {{{215, 30, 48, 62}, {74, 80, 92}, 420, 1150}, {{215, 24, 40, 54}, {60, 66, 78}, 380, 1050}},
};

int Blend(int from, int to, float t) { return static_cast<int>(std::lround(from + (to - from) * t)); }

} // namespace

void ApplySceneLook(BoardDescription& board, int number)
{
    const int style = std::clamp((number - 1) / 6, 0, 5);
    const float t = static_cast<float>((number - 1) % 6) / 5.0f;
    const Look& a = kLooks[style].first;
    const Look& b = kLooks[style].last;
    for (int i = 0; i < 4; ++i)
        board.waterColor[i] = Blend(a.water[i], b.water[i], t);
    for (int i = 0; i < 3; ++i)
        board.fogColor[i] = Blend(a.fog[i], b.fog[i], t);
    board.fogStart = static_cast<float>(Blend(static_cast<int>(a.fogStart), static_cast<int>(b.fogStart), t));
    board.fogEnd = static_cast<float>(Blend(static_cast<int>(a.fogEnd), static_cast<int>(b.fogEnd), t));
    board.waterLevel = -9.0f;
}
