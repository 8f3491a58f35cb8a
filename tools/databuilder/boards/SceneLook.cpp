#include "tools/databuilder/boards/SceneLook.h"
#include "tools/databuilder/scenery/SceneStyles.h"

#include <algorithm>
#include <cmath>

namespace {

// One water colour (A, R, G, B) at each end of a style's six boards; the
// boards between drift from the first to the last, so no two look quite
// alike.
struct StyleWater {
    int first[4], last[4];
};

constexpr StyleWater kWater[SCENE_STYLES] = {
    {{190, 60, 120, 150}, {190, 70, 125, 160}}, // dawn: clear green-blue
    {{200, 30, 110, 140}, {200, 26, 100, 136}}, // icebergs: deep turquoise
    {{200, 40, 90, 140}, {200, 46, 96, 150}},   // igloo village: calm blue
    {{205, 34, 82, 110}, {205, 30, 76, 104}},   // distant shore: darker sea
    {{210, 12, 38, 70}, {210, 14, 46, 76}},     // night with aurora
    {{215, 30, 48, 62}, {215, 24, 40, 54}},     // storm: slate
};

int Blend(int from, int to, float t) { return static_cast<int>(std::lround(from + (to - from) * t)); }

} // namespace

void ApplySceneLook(BoardDescription& board, int number)
{
    const int style = std::clamp(BoardSceneStyle(number), 0, SCENE_STYLES - 1);
    const float t = static_cast<float>((number - 1) % 6) / 5.0f;
    const StyleWater& water = kWater[style];
    for (int i = 0; i < 4; ++i)
        board.waterColor[i] = Blend(water.first[i], water.last[i], t);
    // The fog is the scene's own: its colour is the one the sky is painted
    // in at the horizon, and it ends beyond the dome, so the sky and the far
    // scenery show through it instead of one flat colour.
    const SceneLook& look = SceneStyleLook(style);
    board.fogColor[0] = static_cast<int>(look.fogRgb >> 16 & 0xFF);
    board.fogColor[1] = static_cast<int>(look.fogRgb >> 8 & 0xFF);
    board.fogColor[2] = static_cast<int>(look.fogRgb & 0xFF);
    board.fogStart = look.fogStart;
    board.fogEnd = look.fogEnd;
    board.waterLevel = -9.0f;
}
