/*
 * Points each test at the built folder, opens a recording device and both archives, parses the
 * definitions, and in TearDown empties the tables again and restores the previous working folder.
 */
#include "BuiltWorld.h"

#include "ContentData.h"

#include "platform/PlatformState.h"
#include "render/WorldReset.h"
#include "render/particles/EffectPrototypes.h"
#include "gfx/DetailLevel.h"
#include "resources/Archives.h"
#include "resources/DefinitionText.h"

#include <cstring>

void BuiltWorld::SetUp()
{
    ResetPlatformState();
    ResetRenderGlobals();
    ResetWorldState();
    detailLevel = 2;
    // Saved before the switch so that TearDown can put the previous working folder back.
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(BuiltFolder());
    std::strncpy(startDirectory, BuiltFolder().c_str(), sizeof startDirectory - 1);
    // A device that fails to open ends SetUp here, before anything is connected or opened.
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
    ResetWorldState();
    recording_.Close();
    std::filesystem::current_path(previousFolder_);
    ResetRenderGlobals();
    ResetPlatformState();
}
