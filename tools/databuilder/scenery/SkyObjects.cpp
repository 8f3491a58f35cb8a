// Things of the sky that stand in front of the dome: the storm's low cloud
// banks and the curtains of the aurora.
#include "tools/databuilder/models/geometry/Shapes.h"
#include "tools/databuilder/scenery/SceneryModels.h"
#include "tools/databuilder/scenery/SceneryShapes.h"
#include "tools/databuilder/draw/Noise.h"

#include <cmath>

ModelNode StormCloud(const char* file, std::uint32_t seed)
{
    ModelNode root(file, {0, 0, 0});
    Random random(seed);
    // Billows along a flattened bank, biggest in the middle.
    for (int i = 0; i < 6; ++i) {
        const float along = (static_cast<float>(i) - 2.5f) / 2.5f;
        const float size = 1.0f - 0.45f * along * along;
        const D3DXVECTOR3 centre(along * 260 + random.Between(-30, 30), random.Between(-15, 25) * size,
                                 random.Between(-40, 40));
        const D3DXVECTOR3 radii(random.Between(110, 150) * size, random.Between(55, 80) * size,
                                random.Between(90, 120) * size);
        AddEllipsoid(root.mesh, centre, radii, {10, 5}, Surface{{0, 0, 1, 1}, Grey(200)});
    }
    return root;
}

ModelNode AuroraCurtain(const char* file)
{
    ModelNode root(file, {0, 0, 0});
    // A ribbon hanging in folds: its lower edge waves, the top stays high.
    root.mesh.AddGrid(
        28, 2,
        [](float u, float v) {
            const float x = (u - 0.5f) * 1500;
            const float fold = 110 * std::sin(u * 7.3f) + 50 * std::sin(u * 17.0f + 1.0f);
            const float bottom = 40 * std::sin(u * 11.0f + 0.5f);
            const float y = bottom + (1 - v) * 420;
            return D3DXVECTOR3(x, y, fold * (0.6f + 0.4f * v));
        },
        Surface{});
    return root;
}
