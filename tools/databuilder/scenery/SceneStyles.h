#pragma once
// The six looks of the background scenes. Board N (1..36) of every
// difficulty shows style (N - 1) / 6, so the set walks from a calm dawn to
// the storm of the finale; the boards pick fog and water that fit it.
#include <cstdint>

enum SceneStyle {
    SCENE_DAWN,     // dawn on open sea
    SCENE_ICEBERGS, // a field of icebergs under a clear sky
    SCENE_VILLAGE,  // an igloo village on the shore ice
    SCENE_SHORE,    // a distant shore with hills
    SCENE_AURORA,   // night with the aurora
    SCENE_STORM,    // the storm of the finale
    SCENE_STYLES
};

constexpr int kScenesPerDifficulty = 36;

// The style of board `board` (1..36); -1 for a board outside that range.
int BoardSceneStyle(int board);

// The air and sea of a style: the sky dome's horizon is painted in the fog
// colour, so fog of this colour blends the scenery into the sky.
struct SceneLook {
    std::uint32_t fogRgb;              // 0xRRGGBB
    float fogStart, fogEnd; // world units
    std::uint32_t waterArgb;
};
const SceneLook& SceneStyleLook(int style);
