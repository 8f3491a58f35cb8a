/*
 * Collects every prop skin into one list: the floe skins first, then the fish skins and the swatch
 * skins, moved in after them.
 */
#include "tools/databuilder/models/props/PropSkins.h"

#include "tools/databuilder/models/props/FishSkins.h"
#include "tools/databuilder/models/props/FloeSkins.h"
#include "tools/databuilder/models/props/SwatchSkins.h"

Pictures PropSkins()
{
    Pictures all = FloeSkins();
    for (Pictures family : {FishSkins(), SwatchSkins()})
        for (Picture& picture : family)
            all.push_back(std::move(picture));
    return all;
}
