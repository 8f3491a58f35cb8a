// The floes: a slab of old ice under snow with a ragged outline, and the
// round pancake ice of the moving floes with its raised rim. Both float with
// their top a little above the board's height (the hero stands at +1) and
// reach deep enough below to show through the water.
#include "tools/databuilder/models/props/PropModels.h"
#include "tools/databuilder/models/props/PropShapes.h"
#include "tools/databuilder/models/props/SkinLayout.h"

#include "tools/databuilder/draw/Noise.h"

#include <cmath>

namespace {

struct FloeShape {
    const char* file;
    int corners;
    float radius, ragged; // outline radius and how much it varies
    // Heights of the top: the middle, the inner ring, the rim.
    float middle, inner, rim;
    float innerAt; // the inner ring's share of the radius
    float lip;     // a raised rim this much above the top, or 0
    unsigned seed;
};

// One ring of the outline at `scale` of its radius and height `y`.
std::vector<D3DXVECTOR3> Ring(const FloeShape& shape, const std::vector<float>& radii, float scale, float y)
{
    std::vector<D3DXVECTOR3> ring;
    for (int i = 0; i < shape.corners; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(shape.corners);
        const float r = radii[static_cast<std::size_t>(i)] * scale;
        ring.push_back({r * std::cos(angle), y, r * std::sin(angle)});
    }
    return ring;
}

PropModel Floe(const FloeShape& shape)
{
    Random random(shape.seed);
    std::vector<float> radii;
    for (int i = 0; i < shape.corners; ++i)
        radii.push_back(shape.radius + random.Between(-shape.ragged, shape.ragged));

    auto root = std::make_unique<ModelNode>(shape.file, D3DXVECTOR3(0, 0, 0));
    MeshBuilder& mesh = root->mesh;
    // The top: rings about the middle, domed a little (so snow catches the
    // light, and so the surface knows its outside).
    const std::vector<D3DXVECTOR3> rim = Ring(shape, radii, 0.9f, shape.rim);
    AddBand(mesh, {Ring(shape, radii, 0.0f, shape.middle), Ring(shape, radii, shape.innerAt, shape.inner), rim},
            {floeTopArea});
    // The sides from the rim (over the lip, when there is one) down over
    // the waterline to the keel.
    std::vector<std::vector<D3DXVECTOR3>> sides{rim};
    if (shape.lip > 0)
        sides.push_back(Ring(shape, radii, 0.96f, shape.rim + shape.lip));
    for (const std::vector<D3DXVECTOR3>& ring :
         {Ring(shape, radii, 1.0f, shape.rim - 1.2f), Ring(shape, radii, 1.02f, -2.5f),
          Ring(shape, radii, 0.78f, -9.0f), Ring(shape, radii, 0.0f, -11.0f)})
        sides.push_back(ring);
    AddBand(mesh, sides, {floeSideArea});
    return {shape.file, std::move(root), floeTriangleBudget};
}

} // namespace

std::vector<PropModel> FloeModels()
{
    std::vector<PropModel> models;
    // Old ice: a ragged outline, a gentle dome of snow.
    models.push_back(Floe({"FLOE.OBG", 11, 27.0f, 3.0f, 2.4f, 2.1f, 1.6f, 0.55f, 0.0f, 7}));
    // Pancake ice: round, with a raised rim of slush.
    models.push_back(Floe({"MOVINGFLOE.OBG", 10, 26.5f, 0.8f, 1.9f, 1.8f, 1.6f, 0.6f, 1.2f, 11}));
    return models;
}
