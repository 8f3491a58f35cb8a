/*
 * Closes the four archives, clears the object definitions, and removes the wave maker and the
 * effect hooks.
 */
#include "resources/ResourceState.h"

#include "resources/Archives.h"
#include "resources/Effects.h"
#include "resources/ObjectDefinitions.h"
#include "resources/Waves.h"

void ResetResourceState()
{
    for (CGFolderFile* archive : {&objectArchive, &textureArchive, &levelTextureArchive, &soundArchive}) {
        archive->Close();
        archive->keepData = 1;
    }
    objectDefinitions.clear();
    SetWaveMaker(nullptr);
    SetEffectHooks({});
}
