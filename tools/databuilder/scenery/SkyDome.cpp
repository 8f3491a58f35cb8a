#include "tools/databuilder/scenery/SceneryModels.h"

#include <cmath>

namespace {

constexpr float kHalfPi = 1.5707963f;
// The texture row of the horizon (the sky pictures share it).
constexpr float kHorizonV = 0.9f;

} // namespace

ModelNode SkyDome(const char* file)
{
    ModelNode root(file, {0, 0, 0});
    // Rings bunch up low: the camera looks at the few degrees above the
    // horizon, where the sky needs its light and the fog its vertices.
    root.mesh.AddGrid(
        20, 16,
        [](float u, float v) {
            const float angle = u * 2 * 3.14159265f;
            float elevation;
            if (v < kHorizonV) {
                const float a = (kHorizonV - v) / kHorizonV;
                elevation = kHalfPi * a * a;
            } else {
                elevation = -kHalfPi * (v - kHorizonV) / (1 - kHorizonV);
            }
            const float across = kDomeRadius * std::cos(elevation);
            // u = 0.5 straight ahead (+z, beyond the board).
            return D3DXVECTOR3(-across * std::sin(angle), kDomeHeight * std::sin(elevation), -across * std::cos(angle));
        },
        Surface{});
    return root;
}
