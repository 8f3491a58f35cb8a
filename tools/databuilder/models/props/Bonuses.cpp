// The bonus items, each the 3D form of its icon on the interface: a heart
// with a plus for the extra life, the horned helmet, the hourglass that
// stops the clock, a snowflake that freezes the enemies, the lightning bolt
// of the fast moves, two fish for the doubled load, and the two diamonds.
// All stand upright about the origin, which bobs a little over the floe.
#include "tools/databuilder/models/props/FishModel.h"
#include "tools/databuilder/models/props/FishSkins.h"
#include "tools/databuilder/models/props/PropModels.h"
#include "tools/databuilder/models/props/PropShapes.h"
#include "tools/databuilder/models/props/SkinLayout.h"

#include "tools/databuilder/models/geometry/Shapes.h"

#include <cmath>

namespace {

constexpr float pi = 3.14159265f;

Surface Patch(int index) { return {SwatchArea(index)}; }

std::unique_ptr<ModelNode> Root(const std::string& file)
{
    return std::make_unique<ModelNode>(file, D3DXVECTOR3(0, 0, 0));
}

PropModel Heart()
{
    auto root = Root("ADDLIFE.OBG");
    std::vector<D3DXVECTOR3> heart;
    for (int i = 0; i < 18; ++i) {
        const float t = 2 * pi * static_cast<float>(i) / 18;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        heart.push_back({x * 0.62f, y * 0.62f + 2.0f, 0});
    }
    AddSlab(root->mesh, heart, {0, 0.5f, 0}, 6.0f, {Patch(swatch::heartRed), Patch(swatch::heartRed), 1.6f, 0.8f});
    // The plus stands out of both faces.
    const float a = 1.3f, b = 4.2f;
    const std::vector<D3DXVECTOR3> plus{{-a, b, 0}, {a, b, 0},   {a, a, 0},   {b, a, 0},   {b, -a, 0}, {a, -a, 0},
                                        {a, -b, 0}, {-a, -b, 0}, {-a, -a, 0}, {-b, -a, 0}, {-b, a, 0}, {-a, a, 0}};
    D3DXMATRIX up;
    D3DXMatrixTranslation(&up, 0, 1.5f, 0);
    AddSlab(root->mesh, plus, {0, 0, 0}, 7.8f, {Patch(swatch::heartWhite), Patch(swatch::heartWhite), 0, 0.3f}, &up);
    return {"ADDLIFE.OBG", std::move(root), itemTriangleBudget};
}

PropModel Helmet()
{
    auto root = Root("VIKINGHELMET.OBG");
    MeshBuilder mesh;
    // The dome, closed underneath by a shallow inner cap.
    std::vector<ProfilePoint> dome;
    for (int i = 0; i <= 4; ++i) {
        const float a = 0.5f * pi * static_cast<float>(i) / 4;
        dome.push_back({8.5f * (1 - std::cos(a)), 8.2f * std::sin(a)});
    }
    dome.push_back({8.9f, 0});
    AddLathe(mesh, {0, 7.5f, 0}, {0, -2, 0}, dome, 10, Patch(swatch::steel));
    // The gold band round the rim.
    AddLathe(mesh, {0, 0.9f, 0}, {0, -2, 0}, {{0, 8.2f}, {0.3f, 8.9f}, {2.3f, 8.9f}, {2.7f, 8.1f}}, 10,
             Patch(swatch::goldBand));
    // The nose guard in front.
    const std::vector<D3DXVECTOR3> guard{{-1.2f, 3, 0}, {1.2f, 3, 0}, {0.9f, -3.8f, 0}, {-0.9f, -3.8f, 0}};
    D3DXMATRIX front;
    D3DXMatrixTranslation(&front, 0, 0, -8.6f);
    AddSlab(mesh, guard, {0, -0.4f, 0}, 1.2f, {Patch(swatch::goldBand), Patch(swatch::goldBand), 0, 0.2f}, &front);
    // Two horns curving out and up.
    for (float side : {-1.0f, 1.0f}) {
        const std::vector<D3DXVECTOR3> horn = Curve({side * 6.5f, 3.5f, 0}, {side * 14.0f, 3.0f, 0},
                                                    {side * 13.0f, 12.0f, 0}, 4);
        AddTube(mesh, horn, {2.4f, 2.1f, 1.6f, 0.9f, 0.0f}, 5, Patch(swatch::horn));
    }
    // Horns and all centred on the origin.
    D3DXMATRIX down;
    D3DXMatrixTranslation(&down, 0, -4.5f, 0);
    root->mesh.Append(mesh, down);
    return {"VIKINGHELMET.OBG", std::move(root), itemTriangleBudget};
}

PropModel Hourglass()
{
    auto root = Root("SUPERHERO.OBG");
    MeshBuilder& mesh = root->mesh;
    for (float y : {10.0f, -8.0f})
        AddLathe(mesh, {0, y, 0}, {0, y - 2.2f, 0}, {{0, 0}, {0, 6.2f}, {2.2f, 6.2f}, {2.2f, 0}}, 8,
                 Patch(swatch::frameGold));
    // The glass: an empty upper bulb, the lower one half full of sand.
    AddLathe(mesh, {0, 8, 0}, {0, -8, 0}, {{0, 0}, {0.6f, 4.6f}, {3.0f, 5.2f}, {6.0f, 3.2f}, {8.0f, 0.9f}}, 8,
             Patch(swatch::glass));
    AddLathe(mesh, {0, 8, 0}, {0, -8, 0}, {{8.0f, 0.9f}, {10.5f, 3.6f}, {12.0f, 4.9f}}, 8, Patch(swatch::glass));
    AddLathe(mesh, {0, 8, 0}, {0, -8, 0}, {{12.0f, 4.9f}, {13.6f, 5.2f}, {15.4f, 4.6f}, {16.0f, 0}}, 8,
             Patch(swatch::sand));
    // Three wooden posts between the caps.
    for (int i = 0; i < 3; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / 3 + pi / 6;
        const D3DXVECTOR3 foot(5.4f * std::cos(a), -8.0f, 5.4f * std::sin(a));
        AddLathe(mesh, foot, foot + D3DXVECTOR3(0, 16.0f, 0), {{0, 0.7f}, {16.0f, 0.7f}}, 4, Patch(swatch::frameWood));
    }
    return {"SUPERHERO.OBG", std::move(root), itemTriangleBudget};
}

// A flat crystal arm along local y from end to end, `width` across at its
// middle, placed by `place`.
void AddArm(MeshBuilder& mesh, float reach, float width, const D3DXMATRIX& place, const Surface& surface)
{
    AddLoft(mesh,
            {{{0, reach, 0}, width * 0.25f, 0.5f}, {{0, 0, 0}, width, 1.0f}, {{0, -reach, 0}, width * 0.25f, 0.5f}}, 4,
            surface, &place);
}

// A branch from the root at the origin out along local y, tapering.
void AddBranch(MeshBuilder& mesh, float length, float width, const D3DXMATRIX& place, const Surface& surface)
{
    AddLoft(mesh, {{{0, length, 0}, width * 0.3f, 0.4f}, {{0, 0, 0}, width, 0.7f}}, 3, surface, &place);
}

PropModel Snowflake()
{
    auto root = Root("SNOWSTORM.OBG");
    MeshBuilder& mesh = root->mesh;
    constexpr float reach = 11.5f;
    for (int i = 0; i < 3; ++i) {
        D3DXMATRIX turn;
        D3DXMatrixRotationZ(&turn, pi * static_cast<float>(i) / 3);
        AddArm(mesh, reach, 1.6f, turn, Patch(swatch::crystal));
    }
    // Two branches on each arm, pointing out at 60 degrees.
    for (int arm = 0; arm < 6; ++arm) {
        for (float side : {-1.0f, 1.0f}) {
            D3DXMATRIX tilt, along, turn;
            D3DXMatrixRotationZ(&tilt, side * pi / 3);
            D3DXMatrixTranslation(&along, 0, reach * 0.55f, 0);
            D3DXMatrixRotationZ(&turn, pi * static_cast<float>(arm) / 3);
            AddBranch(mesh, 4.5f, 0.9f, tilt * along * turn, Patch(swatch::crystal));
        }
    }
    AddLathe(mesh, {0, 0, -1.4f}, {0, 0, 1.4f}, {{0, 0}, {0, 3.4f}, {2.8f, 3.4f}, {2.8f, 0}}, 6,
             Patch(swatch::crystalCore));
    return {"SNOWSTORM.OBG", std::move(root), itemTriangleBudget};
}

PropModel Bolt()
{
    auto root = Root("FASTMOVE.OBG");
    // The bolt of the icon: (u, v) across its square, v downwards.
    const float icon[][2] = {{0.66f, 0.04f}, {0.3f, 0.56f}, {0.52f, 0.56f}, {0.4f, 0.96f},
                             {0.82f, 0.4f},  {0.58f, 0.4f}, {0.74f, 0.04f}};
    std::vector<D3DXVECTOR3> outline;
    for (const auto& p : icon)
        outline.push_back({(p[0] - 0.56f) * 24.0f, (0.5f - p[1]) * 26.0f, 0});
    AddSlab(root->mesh, outline, {(0.55f - 0.56f) * 24.0f, (0.5f - 0.48f) * 26.0f, 0}, 4.0f,
            {Patch(swatch::bolt), Patch(swatch::boltEdge), 0, 0.4f});
    return {"FASTMOVE.OBG", std::move(root), itemTriangleBudget};
}

PropModel FishPair()
{
    auto root = Root("MOREFISH.OBG");
    // The two fish of the icon, one above the other, heading up and on.
    for (int which = 0; which < 2; ++which) {
        const float side = which == 0 ? 1.0f : -1.0f;
        D3DXMATRIX scale, tilt, shift;
        D3DXMatrixScaling(&scale, 0.72f, 0.72f, 0.72f);
        D3DXMatrixRotationZ(&tilt, 0.35f);
        D3DXMatrixTranslation(&shift, -side * 1.5f, side * 4.0f, side * 2.5f);
        AddFish(root->mesh, FishBuildOf(which + 1), MoreFishHalf(which, {0, 0, 1, 1}), scale * tilt * shift, true);
    }
    return {"MOREFISH.OBG", std::move(root), itemTriangleBudget};
}

// A brilliant: the table on top, the crown down to the girdle, the
// pavilion to a point. Each facet is flat, so the stone sparkles as it turns.
PropModel Gem(const std::string& file, int sides, float radius, int body, int table)
{
    auto root = Root(file);
    const float crown = radius * 0.38f, pavilion = radius * 0.85f, tableRadius = radius * 0.56f;
    const D3DXVECTOR3 inside(0, 0, 0);
    std::vector<D3DXVECTOR3> girdle, top;
    for (int i = 0; i < sides; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / static_cast<float>(sides);
        const float b = a + pi / static_cast<float>(sides);
        girdle.push_back({radius * std::cos(a), 0, radius * std::sin(a)});
        top.push_back({tableRadius * std::cos(b), crown, tableRadius * std::sin(b)});
    }
    MeshBuilder& mesh = root->mesh;
    AddFacet(mesh, top, inside, Patch(table));
    const D3DXVECTOR3 point(0, -pavilion, 0);
    for (int i = 0; i < sides; ++i) {
        const std::size_t k = static_cast<std::size_t>(i), next = static_cast<std::size_t>((i + 1) % sides);
        AddFacet(mesh, {girdle[k], girdle[next], top[k]}, inside, Patch(body));
        AddFacet(mesh, {top[k], girdle[next], top[next]}, inside, Patch(body));
        AddFacet(mesh, {girdle[k], point, girdle[next]}, inside, Patch(body));
    }
    return {file, std::move(root), itemTriangleBudget};
}

} // namespace

std::vector<PropModel> BonusModels()
{
    std::vector<PropModel> models;
    models.push_back(Heart());
    models.push_back(Helmet());
    models.push_back(Hourglass());
    models.push_back(Snowflake());
    models.push_back(Bolt());
    models.push_back(FishPair());
    models.push_back(Gem("SMALLDIAMOND.OBG", 8, 6.5f, swatch::gemCyan, swatch::gemCyanTable));
    models.push_back(Gem("LARGEDIAMOND.OBG", 12, 10.0f, swatch::gemRose, swatch::gemRoseTable));
    return models;
}
