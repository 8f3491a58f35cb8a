#include "tools/databuilder/scenery/SceneStyles.h"

int BoardSceneStyle(int board)
{
    if (board < 1 || board > kScenesPerDifficulty)
        return -1;
    return (board - 1) / (kScenesPerDifficulty / SCENE_STYLES);
}

const SceneLook& SceneStyleLook(int style)
{
    // The dome stands about 2200 units out; the fog ends beyond it so the
    // sky keeps its colours and only the far scenery hazes over.
    static const SceneLook looks[SCENE_STYLES] = {
        {0xF2C6A8, 1400.0f, 4200.0f, 0xB04A86B0}, // dawn: peach haze, blue-green sea
        {0xBFDFF2, 1500.0f, 4600.0f, 0xB02F7FC0}, // icebergs: clear pale sky
        {0xD9E6F0, 1300.0f, 4200.0f, 0xB0407CA8}, // village: soft overcast
        {0xC9D8E0, 1300.0f, 4000.0f, 0xB0356E96}, // shore: grey-blue
        {0x1C2F52, 1200.0f, 4400.0f, 0xC0183C6E}, // aurora: deep night blue
        {0x5A6470, 900.0f, 3200.0f, 0xC0304A5C},  // storm: slate
    };
    return looks[style >= 0 && style < SCENE_STYLES ? style : 0];
}
