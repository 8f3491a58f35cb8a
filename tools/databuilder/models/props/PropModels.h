#pragma once
// The props of the boards: floes, the mine, the fish, the marlin, the load
// the hero carries and the bonus items. They stand still: the gameplay
// turns, bobs, sinks and drifts them whole, and plays no animation on them,
// so each is one node with no keys.
#include "tools/databuilder/models/geometry/ModelTree.h"

#include <memory>
#include <string>
#include <vector>

struct PropModel {
    std::string file; // the mesh file the object definitions name, also its root's name
    std::unique_ptr<ModelNode> root;
    int triangleBudget;
};

// Triangles a prop may have: a full board must stay fast on a software
// rasteriser (144 floes, a dozen items).
constexpr int floeTriangleBudget = 120;
constexpr int mineTriangleBudget = 300; // a raft and its mine
constexpr int itemTriangleBudget = 250; // fish, marlin, bonuses

std::vector<PropModel> PropModels();

// The material every prop gives the device: the light and the skin set
// the colour, the ambient part keeps the shaded side readable.
ModelMaterial PropMaterial();

// Builders of one family each.
std::vector<PropModel> FloeModels();
std::vector<PropModel> FishModels();
std::vector<PropModel> BonusModels();
PropModel MineModel();
