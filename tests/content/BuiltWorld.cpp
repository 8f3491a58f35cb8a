#include "BuiltWorld.h"

#include "ContentData.h"

#include "platform/PlatformState.h"
#include "render/BackgroundObjects.h"
#include "render/device/DetailLevel.h"
#include "render/device/DrawLists.h"
#include "render/particles/EffectPrototypes.h"
#include "render/particles/FreeEffects.h"
#include "resources/Archives.h"
#include "resources/DefinitionText.h"
#include "resources/ResourceState.h"
#include "scene/DynamicLink.h"
#include "scene/SceneMaps.h"

#include <cstring>

namespace {

void ResetWorld()
{
    ClearBackgroundObjects();
    DeleteFreeDynamics();
    effectPrototypes.Clear();
    // Models and meshes before the textures and materials they point at.
    DeleteAllModelsAndMeshes();
    ResetResourceState();
    ClearFrameLists();
    SetDynamicObjectHooks({});
}

} // namespace

void BuiltWorld::SetUp()
{
    ResetPlatformState();
    ResetRenderGlobals();
    ResetWorld();
    detailLevel = 2;
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(BuiltFolder());
    std::strncpy(startDirectory, BuiltFolder().c_str(), sizeof startDirectory - 1);
    ASSERT_TRUE(recording_.Open());
    ConnectParticleEffects();
    objectArchive.keepData = 0;
    objectArchive.Open(objectArchivePath);
    textureArchive.keepData = 1;
    textureArchive.Open(textureArchivePath);
    ASSERT_TRUE(ParseDefinitions((BuiltFolder() / "ObjectsInfo/ObjectsInfo.txt").string()));
}

void BuiltWorld::TearDown()
{
    ResetWorld();
    recording_.Close();
    std::filesystem::current_path(previousFolder_);
    ResetRenderGlobals();
    ResetPlatformState();
}
