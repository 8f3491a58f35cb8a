#pragma once
// The hero: his body tree, his animations and his skin.
#include "tools/databuilder/draw/Image.h"
#include "tools/databuilder/models/geometry/ModelTree.h"

#include <memory>

constexpr const char* heroRootName = "HERO.OBG";
// Where the carried fish is shown: held in front of his chest.
constexpr const char* heroSlotName = "SLOT1";

std::unique_ptr<ModelNode> BuildHero();
Timeline HeroMotion();
Image HeroSkin();
