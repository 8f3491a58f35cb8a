// The land far off: a low shore of snowy cliffs and, behind it, a range of
// hills. Both stand on arcs round their origin, so that wherever the camera
// looks they keep their distance and stay inside the sky dome.
#include "tools/databuilder/scenery/SceneryModels.h"
#include "tools/databuilder/scenery/SceneryShapes.h"

#include <cmath>
#include <vector>

namespace {

struct ProfileStep {
    float out, y; // beyond the arc's radius, and height
    float rough;  // how much noise moves the point out and up
};

// A strip along the arc through these steps (sea side first), the texture
// repeating `repeats` times along it.
void AddArc(MeshBuilder& mesh, float radius, float span, int columns, const std::vector<ProfileStep>& steps,
            float repeats, std::uint32_t seed, const std::function<float(float u)>& height)
{
    mesh.AddGrid(
        columns, static_cast<int>(steps.size()) - 1,
        [=](float u, float v) {
            const float f = v * static_cast<float>(steps.size() - 1);
            const std::size_t i = std::min(static_cast<std::size_t>(f), steps.size() - 2);
            const float t = f - static_cast<float>(i);
            const ProfileStep& a = steps[i];
            const ProfileStep& b = steps[i + 1];
            const float rough = a.rough + (b.rough - a.rough) * t;
            const float noise = Rough(u * 0.37f, v * 0.37f, 23, 3, seed);
            const float out = a.out + (b.out - a.out) * t + noise * rough;
            const float y = (a.y + (b.y - a.y) * t) * height(u) + noise * rough * 0.4f;
            const float angle = (u - 0.5f) * span;
            return D3DXVECTOR3((radius + out) * std::sin(angle), y, (radius + out) * std::cos(angle));
        },
        Surface{{0, 0, repeats, 1}, Grey(220)});
}

} // namespace

ModelNode Shore(const char* file)
{
    ModelNode root(file, {0, 0, 0});
    // Foot, cliff, cliff top, then the flat land the igloos stand on.
    AddArc(root.mesh, kShoreRadius, kShoreSpan, 44,
           {{-50, -45, 0},
            {0, 8, 20},
            {10, 48, 26},
            {24, kShoreTop - 4, 12},
            {60, kShoreTop, 2},
            {kShoreDepth, kShoreTop + 6, 20},
            {kShoreDepth + 160, 20, 30}},
           14, 41, [](float) { return 1.0f; });
    return root;
}

ModelNode Hills(const char* file)
{
    ModelNode root(file, {0, 0, 0});
    // The ridge rises and falls in peaks along the range.
    const auto ridge = [](float u) {
        const float peaks = 0.5f + 0.5f * Rough(u, 0.5f, 7, 3, 17);
        const float ends = std::sin(u * 3.14159265f);
        return (0.45f + 0.85f * peaks * peaks) * (0.4f + 0.6f * ends);
    };
    AddArc(root.mesh, kHillsRadius, kHillsSpan, 40,
           {{-60, -40, 0}, {90, 110, 40}, {230, 330, 60}, {300, 420, 40}, {420, 160, 40}}, 7, 29, ridge);
    return root;
}
