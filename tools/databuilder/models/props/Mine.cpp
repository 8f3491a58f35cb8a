// The mine: a raft of lashed planks carrying a spiked sea mine with a red
// lamp in its back corner, so the hero has room to land in the middle and
// the danger shows from the camera.
#include "tools/databuilder/models/props/PropModels.h"
#include "tools/databuilder/models/props/PropShapes.h"
#include "tools/databuilder/models/props/SkinLayout.h"

#include "tools/databuilder/models/geometry/Shapes.h"

#include <cmath>

namespace {

constexpr float pi = 3.14159265f;

// A plank `length` long along x (or z when `acrossZ`), square-ish in section.
void AddPlank(MeshBuilder& mesh, const D3DXVECTOR3& centre, float length, float width, float thickness, bool acrossZ,
              int around, int patch)
{
    D3DXMATRIX lie, turn, at;
    D3DXMatrixRotationZ(&lie, -pi * 0.5f);
    D3DXMatrixRotationY(&turn, acrossZ ? pi * 0.5f : 0.0f);
    D3DXMatrixTranslation(&at, centre.x, centre.y, centre.z);
    const D3DXMATRIX place = lie * turn * at;
    const float half = length * 0.5f;
    // Along local y before lying down; x across is the thickness, z the width.
    AddLoft(mesh,
            {{{0, half, 0}, thickness * 0.5f, width * 0.5f, 0.85f},
             {{0, -half, 0}, thickness * 0.5f, width * 0.5f, 0.85f}},
            around, {SwatchArea(patch)}, &place);
}

} // namespace

PropModel MineModel()
{
    auto root = std::make_unique<ModelNode>("MINE.OBG", D3DXVECTOR3(0, 0, 0));
    MeshBuilder& mesh = root->mesh;
    for (int i = 0; i < 4; ++i)
        AddPlank(mesh, {0, 0.9f, -17.0f + 11.3f * static_cast<float>(i)}, 50.0f + (i % 2) * 3.0f, 10.6f, 2.6f, false, 8,
                 swatch::plank);
    for (float x : {-16.0f, 16.0f})
        AddPlank(mesh, {x, -1.6f, 0}, 46.0f, 5.0f, 2.6f, true, 4, swatch::plankDark);

    // The mine, its horns and its lamp.
    const D3DXVECTOR3 centre(12.5f, 9.0f, 12.5f);
    constexpr float radius = 7.5f;
    AddEllipsoid(mesh, centre, {radius, radius, radius}, {8, 5}, {SwatchArea(swatch::iron)});
    const D3DXVECTOR3 horns[] = {{1, 0, 0},  {-1, 0, 0},           {0, 0, 1},
                                 {0, 0, -1}, {0.6f, 0.75f, -0.3f}, {-0.6f, 0.75f, 0.3f}};
    for (const D3DXVECTOR3& direction : horns) {
        const D3DXVECTOR3 out = Normalized(direction);
        AddLathe(mesh, centre + out * (radius - 0.5f), centre + out * (radius + 3.2f), {{0, 1.0f}, {3.7f, 0}}, 4,
                 {SwatchArea(swatch::brass)});
    }
    AddEllipsoid(mesh, centre + D3DXVECTOR3(0, radius + 0.6f, 0), {1.3f, 1.1f, 1.3f}, {5, 3},
                 {SwatchArea(swatch::lamp)});
    return {"MINE.OBG", std::move(root), mineTriangleBudget};
}
