/*
 * Unloads one class's meshes, models and textures, keeping any still named by a definition of a
 * class that stays loaded. Classes 1 to 5 never count as staying, so their names protect nothing.
 * Models go through the registered callback; textures are removed from textureMap directly.
 */
#include "resources/ClassUnloading.h"

#include "resources/ObjectDefinitions.h"
#include "resources/TextureSet.h"

namespace {

ModelUnloader modelUnloader = nullptr;

// When unloading class 7, class 3 does not stay, while classes 0 and 9 do.
bool StaysLoaded(int classId, int unloading) { return classId != unloading && (classId < 1 || classId > 5); }

// Whether a definition of a class that stays loaded names this resource in
// one of the given columns.
bool KeptElsewhere(const std::string& resource, int unloading,
                   std::initializer_list<std::string ObjectDefinition::*> columns)
{
    for (const ObjectDefinition& definition : objectDefinitions) {
        if (!StaysLoaded(definition.classId, unloading))
            continue;
        for (auto column : columns) {
            // Reads the chosen member through a pointer-to-member, so one loop serves the mesh and
            // texture columns.
            if (definition.*column == resource)
                return true;
        }
    }
    return false;
}

} // namespace

void SetModelUnloader(ModelUnloader unloader) { modelUnloader = unloader; }

void UnloadClass(int classId)
{
    for (const ObjectDefinition& definition : objectDefinitions) {
        if (definition.classId != classId)
            continue;
        // A mesh is checked only against the mesh column; without a registered callback meshes are
        // left alone.
        if (modelUnloader && !KeptElsewhere(definition.meshFile, classId, {&ObjectDefinition::meshFile}))
            modelUnloader(definition.meshFile);
        for (const std::string* texture : {&definition.texture1, &definition.texture2}) {
            if (!KeptElsewhere(*texture, classId, {&ObjectDefinition::texture1, &ObjectDefinition::texture2}))
                textureMap.Remove(*texture);
        }
    }
}
