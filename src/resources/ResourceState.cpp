/*
 * Closes the four archives, empties the definition, texture and material tables, then clears each
 * registered hook.
 */
#include "resources/ResourceState.h"

#include "resources/Archives.h"
#include "resources/ClassUnloading.h"
#include "resources/Effects.h"
#include "resources/Material.h"
#include "resources/ObjectDefinitions.h"
#include "resources/TextureHost.h"
#include "resources/TextureSet.h"
#include "resources/Waves.h"

void ResetResourceState()
{
    for (CGFolderFile* archive : {&objectArchive, &textureArchive, &levelTextureArchive, &soundArchive}) {
        archive->Close();
        // keepData is set back to 1 separately because Close leaves it as it was.
        archive->keepData = 1;
    }
    objectDefinitions.clear();
    textureMap.Clear();
    DeleteAllMaterials();
    SetWaveMaker(nullptr);
    SetEffectHooks({});
    // Passing {} sets every effect hook to null, so each effect call returns null until they are
    // registered again.
    SetModelUnloader(nullptr);
    SetTextureHost({});
}
