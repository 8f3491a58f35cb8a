// The five fish, the marlin, the fish the hero carries and the pair of the
// MoreFishes bonus. A fish is a body lofted from snout to tail with a
// sideways swing, a forked or square tail, and fins on the back and belly,
// each kind with its own build so the five read apart on the board.
#include "tools/databuilder/models/props/FishModel.h"

#include "tools/databuilder/models/geometry/Shapes.h"
#include "tools/databuilder/models/props/PropShapes.h"
#include "tools/databuilder/models/props/SkinLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float pi = 3.14159265f;

// Depth of the body at t (0 snout .. 1 tail root) as a share of the most.
float Profile(const FishBuild& fish, float t)
{
    const float rise = t < fish.peakAt ? 0.5f * t / fish.peakAt : 0.5f + 0.5f * (t - fish.peakAt) / (1 - fish.peakAt);
    return std::max(0.14f, std::pow(std::sin(pi * rise), fish.bluntness));
}

// A thin fin stacked from `rootY` to `tipY` through sections whose front
// and back edges (x) are given per step 0..1.
template <typename Edges>
void AddFin(MeshBuilder& mesh, float rootY, float tipY, int steps, float thickness, const Edges& edges,
            const UvRect& area, const D3DXMATRIX& place)
{
    std::vector<Section> sections;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        float front = 0, back = 0;
        edges(t, front, back);
        sections.push_back(
            {{(front + back) * 0.5f, rootY + (tipY - rootY) * t, 0}, std::max(0.2f, (front - back) * 0.5f), thickness});
    }
    AddLoft(mesh, sections, 4, {area}, &place);
}

} // namespace

void AddFish(MeshBuilder& mesh, const FishBuild& fish, const UvRect& skin, const D3DXMATRIX& place, bool lean)
{
    const float half = fish.length * 0.5f;
    const UvRect bodyArea = Within(skin, fishBodyArea), finArea = Within(skin, fishFinArea);

    // The body swings sideways as if caught mid-stroke.
    const auto swing = [&](float t) { return fish.swing * std::sin(pi * 1.6f * t) * t; };
    const auto shifted = [&](float t) {
        D3DXMATRIX shift;
        D3DXMatrixTranslation(&shift, 0, 0, swing(t));
        return shift * place;
    };

    // The body along local y (snout up), turned to lie along x, snout to +x.
    std::vector<Section> body;
    const std::vector<float> stations = lean ? std::vector<float>{0.05f, 0.25f, 0.5f, 0.75f, 0.93f}
                                             : std::vector<float>{0.03f, 0.12f, 0.26f, 0.42f, 0.6f, 0.78f, 0.93f};
    for (float t : stations) {
        const float share = Profile(fish, t);
        body.push_back({{0, half - fish.length * t, swing(t)},
                        fish.depth * 0.5f * share,
                        fish.width * 0.5f * std::max(0.3f, share)});
    }
    D3DXMATRIX lie;
    D3DXMatrixRotationZ(&lie, -pi * 0.5f);
    const D3DXMATRIX turned = lie * place;
    AddLoft(mesh, body, lean ? 6 : 8, {bodyArea}, &turned);

    // Tail: two lobes about a notch as deep as the fork asks.
    const float root = -half + fish.length * 0.06f;
    AddFin(
        mesh, fish.tailSpan * 0.5f, -fish.tailSpan * 0.5f, lean ? 2 : 4, 0.35f,
        [&](float t, float& front, float& back) {
            const float h = std::fabs(2 * t - 1);
            back = root - fish.tailLength * (1 - fish.fork + fish.fork * std::pow(h, 1.2f)) - fish.length * 0.06f;
            front = root - fish.tailLength * 0.75f * h * h;
        },
        finArea, shifted(1.0f));

    // Fins along the back and under the belly, swept back.
    const float top = fish.depth * 0.5f;
    const auto swept = [&](float start, float end, float sweep) {
        return [=](float t, float& front, float& back) {
            front = half - fish.length * start - sweep * t;
            back = front - std::max(0.4f, fish.length * (end - start) * (1 - t));
        };
    };
    const float dorsalAt = Profile(fish, (fish.dorsalStart + fish.dorsalEnd) * 0.5f);
    AddFin(mesh, top * dorsalAt - 0.6f, top * dorsalAt + fish.dorsalHeight, lean ? 2 : 3, 0.3f,
           swept(fish.dorsalStart, fish.dorsalEnd, fish.dorsalHeight * 0.8f), finArea,
           shifted((fish.dorsalStart + fish.dorsalEnd) * 0.5f));
    if (lean)
        return;
    const float bellyAt = Profile(fish, 0.66f);
    AddFin(mesh, -top * bellyAt + 0.6f, -top * bellyAt - fish.dorsalHeight * 0.45f, 2, 0.3f,
           swept(0.58f, 0.76f, fish.dorsalHeight * 0.4f), finArea, shifted(0.66f));

    if (fish.bill > 0) {
        const D3DXVECTOR3 base = TransformPoint({half - 1.0f, -fish.depth * 0.05f, 0}, place);
        const D3DXVECTOR3 tip = TransformPoint({half + fish.bill, -fish.depth * 0.08f, 0}, place);
        AddLathe(mesh, base, tip, {{0, fish.depth * 0.09f}, {fish.bill + 1.0f, 0}}, 6, {finArea});
    }
}

const FishBuild& FishBuildOf(int number)
{
    // length, depth, width, peak, bluntness, swing, tail span, tail length,
    // fork, dorsal start, end, height, bill
    static const FishBuild builds[] = {
        {24, 7.0f, 3.6f, 0.38f, 0.7f, 1.2f, 8.5f, 5.5f, 0.85f, 0.38f, 0.55f, 2.4f, 0},  // slender herring
        {22, 10.5f, 4.2f, 0.42f, 0.6f, 1.0f, 9.0f, 4.5f, 0.35f, 0.22f, 0.62f, 3.8f, 0}, // deep, spiny perch
        {25, 8.5f, 4.4f, 0.45f, 0.65f, 1.4f, 9.0f, 5.0f, 0.45f, 0.34f, 0.52f, 2.8f, 0}, // char
        {28, 8.0f, 4.6f, 0.4f, 0.75f, 1.6f, 9.5f, 5.5f, 0.2f, 0.36f, 0.5f, 2.6f, 0},    // long salmon
        {24, 9.5f, 5.8f, 0.3f, 0.5f, 1.0f, 8.5f, 4.0f, 0.0f, 0.25f, 0.7f, 2.4f, 0},     // heavy-headed cod
    };
    return builds[(number - 1 + 5) % 5];
}

const FishBuild& MarlinBuild()
{
    static const FishBuild marlin{38, 9.0f, 4.4f, 0.34f, 0.8f, 1.6f, 16.0f, 8.0f, 0.95f, 0.14f, 0.62f, 8.5f, 11.0f};
    return marlin;
}
