/*
 * Checks two resource pieces. First, a default CGMaterial is grey, and DeleteAllMaterials empties
 * the global list. Second, UnloadClass frees the models and textures named by one object class's
 * definitions. The unload fixture fills objectDefinitions with four rows in classes 1, 2 and 6,
 * registers six textures in textureMap, and installs a model unloader that records mesh file
 * names. Each test then reads what was freed from unloadedModels and from the keys left in the
 * map.
 */
#include "ResourceTest.h"

#include "resources/ClassUnloading.h"
#include "resources/Material.h"
#include "resources/ObjectDefinitions.h"
#include "resources/TextureSet.h"

#include <algorithm>
#include <vector>

namespace {

TEST(MaterialTest, NewMaterialIsGreyAndTheListIsEmptiedWhole)
{
    const CGMaterial material;
    EXPECT_EQ(material.diffuse, 0x808080u);
    EXPECT_EQ(material.ambient, 0x808080u);
    EXPECT_EQ(material.specular, 0x808080u);
    materialList.push_back(std::make_unique<CGMaterial>());
    materialList.push_back(std::make_unique<CGMaterial>());
    DeleteAllMaterials();
    EXPECT_TRUE(materialList.empty());
}

class UnloadClassTest : public ResourceTest {
protected:
    void SetUp() override
    {
        ResourceTest::SetUp();
        // unloadedModels is static, so it must be cleared here, or records from earlier tests
        // would carry over.
        unloadedModels.clear();
        objectDefinitions = {
            {"PLATFORM", "PLATFORM.XG", 1, "ICE.DDS", "ICE2.DDS", 0, 1, "e", 0},
            {"FISH", "FISH.XG", 1, "FISH.DDS", "SHARED.DDS", 0, 2, "e", 0},
            {"WATER", "WATER.X", 1, "WATER.DDS", "SHARED.DDS", 0, 6, "e", 0},
            {"DECOR", "WATER.X", 1, "DECOR.DDS", "NONE", 0, 1, "e", 0},
        };
        // Registers one texture for every texture name the definitions use except NONE, so
        // textureMap starts with exactly six entries.
        for (const char* name : {"ICE.DDS", "ICE2.DDS", "FISH.DDS", "SHARED.DDS", "WATER.DDS", "DECOR.DDS"}) {
            auto* texture = new CGTexture;
            texture->name = name;
            textureMap.Set(name, texture);
        }
        SetModelUnloader([](const std::string& meshFile) { unloadedModels.push_back(meshFile); });
    }

    std::vector<std::string> TextureNames() const
    {
        std::vector<std::string> names;
        // Keys come out in the map's iteration order, which is plain byte order, so the expected
        // vectors are sorted.
        for (const auto& entry : textureMap)
            names.push_back(entry.first);
        return names;
    }

    static inline std::vector<std::string> unloadedModels;
};

TEST_F(UnloadClassTest, RemovesTheMeshesModelsAndTexturesOfOneClass)
{
    UnloadClass(1);
    // Class 1 holds PLATFORM and DECOR. Only PLATFORM.XG is unloaded because DECOR's WATER.X is
    // also the class-6 WATER mesh. ICE, ICE2 and DECOR textures go, while SHARED.DDS and WATER.DDS
    // stay for class 2 and class 6.
    EXPECT_EQ(unloadedModels, std::vector<std::string>{"PLATFORM.XG"});
    EXPECT_EQ(TextureNames(), (std::vector<std::string>{"FISH.DDS", "SHARED.DDS", "WATER.DDS"}));
}

// Class 6 stays loaded across levels; what it shares must stay too, or its
// objects would point at freed textures and models.
TEST_F(UnloadClassTest, KeepsWhatAClassThatStaysLoadedAlsoUses)
{
    UnloadClass(2);
    EXPECT_EQ(unloadedModels, std::vector<std::string>{"FISH.XG"});
    EXPECT_EQ(textureMap.Find("FISH.DDS"), nullptr);
    EXPECT_NE(textureMap.Find("SHARED.DDS"), nullptr);
    UnloadClass(1);
    // DECOR in class 1 uses WATER.X, the mesh of class-6 WATER, so that model is never handed to
    // the unloader.
    EXPECT_EQ(std::count(unloadedModels.begin(), unloadedModels.end(), "WATER.X"), 0);
}

TEST_F(UnloadClassTest, ClassWithoutDefinitionsChangesNothing)
{
    UnloadClass(3);
    EXPECT_TRUE(unloadedModels.empty());
    // No definition has class 3, so all six textures remain registered.
    EXPECT_EQ(textureMap.Size(), 6u);
}

TEST_F(UnloadClassTest, WithoutSceneCodeOnlyTexturesAreFreed)
{
    // With no unloader registered, models are left alone, but textures are still removed from the
    // map.
    SetModelUnloader(nullptr);
    UnloadClass(1);
    EXPECT_EQ(textureMap.Find("ICE.DDS"), nullptr);
    EXPECT_TRUE(unloadedModels.empty());
}

} // namespace
