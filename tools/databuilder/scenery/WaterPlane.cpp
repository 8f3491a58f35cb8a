#include "tools/databuilder/scenery/SceneryModels.h"

#include <cmath>

namespace {

// Out to the dome wherever the camera stands, from x 384, z 768.
constexpr float kHalfWidth = 2900.0f;
// The pictures tile every this many units.
constexpr float kTile = 192.0f;
// The surface falls away a little towards the dome, as the sea does over
// the horizon; it also tells the builder which side is up.
constexpr float kFall = 4.0e-6f;

// Lines closer together near the middle, where the board lies: the fog and
// the light are worked out per vertex.
float Spread(float s)
{
    const float t = s * 2 - 1;
    return kHalfWidth * (t < 0 ? -1.0f : 1.0f) * std::pow(std::fabs(t), 1.4f);
}

} // namespace

ModelNode WaterPlane(const char* file)
{
    ModelNode root(file, {0, 0, 0});
    const float tiles = 2 * kHalfWidth / kTile;
    root.mesh.AddGrid(
        18, 18,
        [](float u, float v) {
            const float x = Spread(u), z = Spread(v);
            return D3DXVECTOR3(x, -kFall * (x * x + z * z), z);
        },
        Surface{{0, 0, tiles, tiles}});
    return root;
}
