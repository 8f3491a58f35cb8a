#include "tools/databuilder/models/props/FishModel.h"
#include "tools/databuilder/models/props/PropModels.h"

#include <cmath>

namespace {

// How big the load looks in the hero's hand against a fish on a floe.
constexpr float loadScale = 0.55f;

PropModel FishProp(const std::string& file, const FishBuild& build, const D3DXMATRIX& place)
{
    auto root = std::make_unique<ModelNode>(file, D3DXVECTOR3(0, 0, 0));
    AddFish(root->mesh, build, {0, 0, 1, 1}, place);
    return {file, std::move(root), itemTriangleBudget};
}

} // namespace

std::vector<PropModel> FishModels()
{
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    std::vector<PropModel> models;
    for (int number = 1; number <= 5; ++number)
        models.push_back(FishProp("FISH" + std::to_string(number) + ".OBG", FishBuildOf(number), identity));
    models.push_back(FishProp("MARLIN.OBG", MarlinBuild(), identity));
    // The load hangs head down from where the hero's hand holds its tail
    // (the model's origin is placed at his frame "SLOT1").
    D3DXMATRIX scale, hang, drop;
    D3DXMatrixScaling(&scale, loadScale, loadScale, loadScale);
    D3DXMatrixRotationZ(&hang, -1.5707963f);
    D3DXMatrixTranslation(&drop, 0, -FishBuildOf(1).length * 0.5f * loadScale, 0);
    models.push_back(FishProp("SLOTFISH1.OBG", FishBuildOf(1), scale * hang * drop));
    return models;
}
