// Every definition of the built folder makes its thing through the game's
// own loaders, run in the built folder as the game runs in its own: a model
// with triangles and the textures it names, the effect it carries, or the
// particle effect it stands for. One case per definition, so a failure names
// what is missing.
#include "ContentData.h"

#include "render/WorldReset.h"
#include "render/particles/EffectPrototypes.h"
#include "support/CaseName.h"
#include "support/RecordingDevice.h"
#include "tools/databuilder/ObjectsInfo.h"

#include "platform/PlatformState.h"
#include "resources/Archives.h"
#include "resources/DefinitionText.h"
#include "resources/Effects.h"
#include "resources/ResourceState.h"
#include "resources/Texture.h"
#include "scene/Model.h"
#include "scene/ModelInstance.h"
#include "scene/Object.h"
#include "scene/ObjectWithDynamic.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

constexpr const char* noTexture = "NONE";

std::vector<std::string> ThingNames()
{
    std::vector<std::string> names;
    for (const ObjectDefinition& definition : GameDefinitions())
        if (definition.classId != CLASS_ID_WAVE)
            names.push_back(definition.name);
    return names;
}

bool IsEffectFile(const std::string& file) { return file.size() > 4 && file.compare(file.size() - 4, 4, ".PAR") == 0; }

int Triangles(const CModel& node)
{
    int count = node.faceCount;
    for (const auto& child : node.children)
        count += Triangles(*child);
    return count;
}

class Things : public testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite()
    {
        ResetPlatformState();
        ResetResourceState();
        saved = std::filesystem::current_path();
        // Other tests of this program keep a device of their own in `device`.
        savedDevice = device;
        std::filesystem::current_path(BuiltFolder());
        std::strncpy(startDirectory, BuiltFolder().c_str(), sizeof startDirectory - 1);
        opened = recording.Open();
        OpenRenderArchives();
        ConnectParticleEffects();
        objectDefinitions.clear();
        parsed = ParseDefinitions(definitionTextPath);
    }

    static void TearDownTestSuite()
    {
        ResetWorldState();
        CloseRenderArchives();
        recording.Close();
        device = savedDevice;
        objectDefinitions.clear();
        std::filesystem::current_path(saved);
    }

    void SetUp() override
    {
        ASSERT_TRUE(opened);
        ASSERT_TRUE(parsed);
        definition = LookUpDefinition(GetParam());
        ASSERT_NE(definition, nullptr);
    }

    // The texture of an instance slot was found and made.
    static void ExpectLoaded(const CGTexture* texture, const std::string& name)
    {
        ASSERT_NE(texture, nullptr) << name;
        EXPECT_EQ(texture->name, name) << "no texture " << name;
        EXPECT_NE(texture->texture, nullptr) << name;
    }

    const ObjectDefinition* definition = nullptr;
    static inline RecordingRenderDevice recording;
    static inline std::filesystem::path saved;
    static inline IDirect3DDevice8* savedDevice = nullptr;
    static inline bool opened = false, parsed = false;
};

TEST_P(Things, AreMadeByTheGamesLoaders)
{
    if (IsEffectFile(definition->meshFile)) {
        std::unique_ptr<CGDynamicObject> effect(CreateEffect(definition->name));
        EXPECT_NE(effect, nullptr) << "no effect file " << definition->meshFile;
        if (effect)
            effect->Release();
        return;
    }
    std::unique_ptr<CGObject> object = CreateObject(definition->name);
    ASSERT_NE(object, nullptr);
    ASSERT_NE(object->instance, nullptr);
    ASSERT_NE(object->instance->model, nullptr);
    EXPECT_GT(Triangles(*object->instance->model), 0) << "no mesh " << definition->meshFile;
    if (definition->texture1 != noTexture)
        ExpectLoaded(object->instance->textures[0], definition->texture1);
    if (definition->classId >= 100 && definition->classId <= 102) {
        const auto* carrier = dynamic_cast<CGObjectWithDynamic*>(object.get());
        ASSERT_NE(carrier, nullptr);
        EXPECT_NE(carrier->dynamic, nullptr) << "no effect " << definition->texture2;
    } else if (definition->texture2 != noTexture) {
        ExpectLoaded(object->instance->textures[1], definition->texture2);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDefinition, Things, testing::ValuesIn(ThingNames()), CaseName());

} // namespace
