// Icebergs and the loose ice drifting round the board: lumpy, a little
// elongated, snow on top and blue ice below, their feet under water.
#include "tools/databuilder/scenery/SceneryModels.h"
#include "tools/databuilder/scenery/SceneryShapes.h"

#include <cmath>
#include <vector>

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kUnderWater = -30.0f;
// Ice lit by the one light: a little below white so the snow does not burn out.
const Surface ice{{0, 0, 1, 1}, Grey(214)};

struct Ring {
    float y, radius; // radius as a fraction of the berg's
};

// A body of rings from the top down, each ring roughened round by the
// same noise so the cliffs run straight down, with some of its own; the
// upper rings lean aside so the peaks stand off centre.
void AddBerg(MeshBuilder& mesh, const std::vector<Ring>& rings, const D3DXVECTOR3& centre, float radius, float stretch,
             std::uint32_t seed, int around, float rough = 0.3f, float lean = 0.25f)
{
    const float top = rings.front().y;
    mesh.AddGrid(
        around, static_cast<int>(rings.size()) - 1,
        [&](float u, float v) {
            const float f = v * static_cast<float>(rings.size() - 1);
            const std::size_t i = std::min(static_cast<std::size_t>(f), rings.size() - 2);
            const float t = f - static_cast<float>(i);
            const float y = rings[i].y + (rings[i + 1].y - rings[i].y) * t;
            const float fraction = rings[i].radius + (rings[i + 1].radius - rings[i].radius) * t;
            // Sharp-edged lumps: the noise folded so its ridges turn to edges.
            const float ridge = 1 - std::fabs(Rough(u, 0.3f, 7, 3, seed));
            const float wall = 1 + rough * (ridge - 0.5f) + 0.12f * Rough(u, v * 3, 11, 2, seed + 1);
            const float r = radius * fraction * wall;
            const float angle = u * kTwoPi;
            const float aside = top > 0 ? lean * radius * std::max(0.0f, y) / top : 0;
            return D3DXVECTOR3(centre.x + r * stretch * std::cos(angle) + aside, centre.y + y,
                               centre.z + r * std::sin(angle) + aside * 0.4f);
        },
        ice);
}

// Rings of a peak: steep sides falling to a broad foot.
std::vector<Ring> Peak(float height)
{
    return {
        {height, 0}, {height * 0.86f, 0.22f}, {height * 0.66f, 0.45f}, {height * 0.42f, 0.66f}, {height * 0.2f, 0.84f},
        {0, 0.97f},  {kUnderWater, 1.05f}};
}

} // namespace

ModelNode PeakedIceberg(const char* file, std::uint32_t seed)
{
    ModelNode root(file, {0, 0, 0});
    AddBerg(root.mesh, Peak(280), {0, 0, 0}, 170, 1.3f, seed, 16);
    // A lower shoulder beside the peak breaks the cone.
    AddBerg(root.mesh, Peak(150), {120, 0, 40}, 110, 1.2f, seed + 5, 12, 0.3f, -0.2f);
    return root;
}

ModelNode TabularIceberg(const char* file, std::uint32_t seed)
{
    ModelNode root(file, {0, 0, 0});
    const float h = 110;
    AddBerg(
        root.mesh,
        {{h + 4, 0}, {h + 3, 0.6f}, {h, 0.9f}, {h - 14, 0.98f}, {h * 0.45f, 1.0f}, {0, 1.03f}, {kUnderWater, 1.08f}},
        {0, 0, 0}, 240, 1.7f, seed, 22, 0.25f, 0);
    return root;
}

ModelNode TwinIceberg(const char* file, std::uint32_t seed)
{
    ModelNode root(file, {0, 0, 0});
    AddBerg(root.mesh, Peak(220), {-90, 0, 0}, 140, 1.1f, seed, 14);
    AddBerg(root.mesh, Peak(180), {110, 0, 30}, 130, 1.1f, seed + 3, 14, 0.3f, -0.3f);
    return root;
}

ModelNode DriftIce(const char* file, std::uint32_t seed)
{
    ModelNode root(file, {0, 0, 0});
    AddBerg(root.mesh, {{9, 0}, {9, 0.75f}, {5, 1.0f}, {-8, 0.92f}, {-9, 0}}, {0, 0, 0}, 40, 1.25f, seed, 14, 0.6f, 0);
    return root;
}
