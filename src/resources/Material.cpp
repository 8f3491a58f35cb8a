/*
 * Owns every material through materialList; DeleteAllMaterials destroys them from the last one
 * back.
 */
#include "resources/Material.h"

std::vector<std::unique_ptr<CGMaterial>> materialList;

void DeleteAllMaterials()
{
    while (!materialList.empty())
        materialList.pop_back();
}
