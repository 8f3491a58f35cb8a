#pragma once
// The hero's wife: her body tree with the ribbon bow ("kokarda") and bead
// necklace ("korale") that take her second texture, her animations and
// both skins.
#include "tools/databuilder/draw/Image.h"
#include "tools/databuilder/models/geometry/ModelTree.h"

#include <memory>

constexpr const char* wifeRootName = "WIFE.OBG";
constexpr const char* wifeBowName = "kokarda";
constexpr const char* wifeBeadsName = "korale";

std::unique_ptr<ModelNode> BuildWife();
Timeline WifeMotion();
Image WifeSkin();
Image WifeRibbon();
