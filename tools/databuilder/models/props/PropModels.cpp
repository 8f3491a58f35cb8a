/*
 * Gathers every prop model into one list: the floes first, then the mine, then the fish and the
 * bonus models, in that order.
 */
#include "tools/databuilder/models/props/PropModels.h"

ModelMaterial PropMaterial() { return {0x505050, 0xFFFFFF, 0x404040}; }

std::vector<PropModel> PropModels()
{
    std::vector<PropModel> models = FloeModels();
    models.push_back(MineModel());
    for (auto family : {FishModels, BonusModels})
        for (PropModel& model : family())
            models.push_back(std::move(model));
    return models;
}
