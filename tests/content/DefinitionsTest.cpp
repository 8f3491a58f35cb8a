// The object-definition text names everything the game makes by name, reads
// cleanly with the game's parser, and leaves the cache to the game.
#include "ContentData.h"

#include "support/TempDir.h"
#include "tools/databuilder/DataFolder.h"
#include "tools/databuilder/Pictures.h"
#include "tools/databuilder/models/props/PropSkins.h"

#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "resources/DefinitionText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

class Definitions : public testing::Test {
protected:
    void SetUp() override
    {
        objectDefinitions.clear();
        SetMessageBoxHandler([this](const std::string& text, const std::string&) { boxes.push_back(text); });
        parsed = ParseDefinitions((BuiltFolder() / "ObjectsInfo/ObjectsInfo.txt").string());
    }
    void TearDown() override
    {
        SetMessageBoxHandler({});
        objectDefinitions.clear();
    }

    bool parsed = false;
    std::vector<std::string> boxes;
};

TEST_F(Definitions, ParseWithoutAnError)
{
    EXPECT_TRUE(parsed);
    EXPECT_TRUE(boxes.empty());
    EXPECT_GT(objectDefinitions.size(), 50u);
}

struct Named {
    const char* name;
    int classId;
};

// The names the gameplay, the water and the sounds ask for, with the class
// each needs (models of levels 1..5 are unloaded between boards, the rest
// stay; effects are loaded by their file; sounds are class 200).
const Named named[] = {
    {"Heroe", 6},
    {"Wife", 6},
    {"SlotFish1", 6},
    {"WATER", 6},
    {"Fish1", 6},
    {"Fish2", 6},
    {"Fish3", 6},
    {"Fish4", 6},
    {"Fish5", 6},
    {"Marlin", 6},
    {"AddLifeBonus", 6},
    {"VikingHelmetBonus", 6},
    {"SuperHeroeBonus", 6},
    {"SnowStormBonus", 6},
    {"FastMoveBonus", 6},
    {"MoreFishesBonus", 6},
    {"SmallDiamondBonus", 6},
    {"LargeDiamondBonus", 6},
    {"Mine", 1},
    {"L1_ENEMY1", 2},
    {"L2_ENEMY1", 2},
    {"L3_ENEMY1", 2},
    {"L1_ENEMY2", 2},
    {"L3_ENEMY2", 2},
    {"L4_ENEMY2", 2},
    {"L5_ENEMY2", 2},
    {"P_WYBUCH", 0},
    {"P_PLUSK", 0},
    {"P_POWERUP_VH", 0},
    {"P_POWERUP_SH", 0},
    {"P_POWERUP_SS", 0},
    {"P_POWERUP_AL", 0},
    {"P_POWERUP_FM", 0},
    {"P_POWERUP_MF", 0},
    {"P_SMALLDIAMOND", 0},
    {"P_LARGEDIAMOND", 0},
    {"WAVE_Interface1", 200},
    {"WAVE_Interface2", 200},
    {"WAVE_Interface3", 200},
    {"WAVE_TimeOver", 200},
    {"WAVE_DeadEnemy", 200},
    {"WAVE_Explosion", 200},
    {"WAVE_HeroeBJump", 200},
    {"WAVE_HeroeDeath", 200},
    {"WAVE_HeroeEnter", 200},
    {"WAVE_HeroeJump", 200},
    {"WAVE_LevelComplete", 200},
    {"WAVE_PutFish", 200},
    {"WAVE_TakeBonus", 200},
    {"WAVE_TakeBonus_AL", 200},
    {"WAVE_TakeBonus_FM", 200},
    {"WAVE_TakeBonus_LD", 200},
    {"WAVE_TakeBonus_MF", 200},
    {"WAVE_TakeBonus_SD", 200},
    {"WAVE_TakeBonus_SH", 200},
    {"WAVE_TakeBonus_SS", 200},
    {"WAVE_TakeBonus_VH", 200},
    {"WAVE_TakeFish", 200},
    {"WAVE_TakeMarlin", 200},
};

TEST_F(Definitions, NameEverythingTheGameMakesByName)
{
    for (const Named& n : named) {
        const ObjectDefinition* d = LookUpDefinition(n.name);
        ASSERT_NE(d, nullptr) << n.name;
        EXPECT_EQ(d->classId, n.classId) << n.name;
        EXPECT_EQ(FindDefinition(n.name), static_cast<int>(d - objectDefinitions.data())) << n.name << " twice";
    }
}

TEST_F(Definitions, GiveEachOfTheTwentyThreeSoundsItsOwnOggEntry)
{
    std::set<std::string> entries;
    int sounds = 0;
    for (const ObjectDefinition& d : objectDefinitions) {
        if (d.classId != CLASS_ID_WAVE)
            continue;
        ++sounds;
        EXPECT_EQ(d.name.rfind("WAVE_", 0), 0u) << d.name;
        EXPECT_TRUE(d.meshFile.ends_with(".OGG")) << d.meshFile;
        EXPECT_GT(d.scale, 0.0f);
        EXPECT_LE(d.scale, 1.0f);
        EXPECT_TRUE(entries.insert(d.meshFile).second) << d.meshFile << " used twice";
    }
    EXPECT_EQ(sounds, 23);
}

// Models find their textures by name through the texture archives, where
// the interface pictures also live: a skin named like one ("HEROE.DDS" is
// the HUD portrait) would dress the model in it. Every texture a model
// names is a skin of its own, never one of the interface's pictures.
TEST_F(Definitions, ModelTexturesNeverTakeAnInterfacePicturesName)
{
    Font font;
    std::string error;
    ASSERT_TRUE(font.Load(fontPath, error)) << error;
    // Every picture but the models' own skins, which are drawn with them.
    std::set<std::string> interface;
    for (const Picture& picture : AllPictures(font))
        interface.insert(picture.name);
    for (const Picture& skin : PropSkins())
        interface.erase(skin.name);
    for (const ObjectDefinition& d : objectDefinitions)
        for (const std::string& texture : {d.texture1, d.texture2})
            EXPECT_EQ(interface.count(texture), 0u) << d.name << " uses " << texture;
}

// The game reads its binary cache in preference to the text, so a cache
// from an earlier build would hide the new definitions.
TEST(DefinitionCache, WritingTheDefinitionsRemovesAStaleCache)
{
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "ObjectsInfo");
    std::ofstream(dir.Path() / "ObjectsInfo/ObjectsInfo.oi") << "stale";
    std::string error;
    ASSERT_TRUE(WriteObjectsInfo(dir.Path().string(), error)) << error;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "ObjectsInfo/ObjectsInfo.oi"));
    std::string text, built;
    EXPECT_TRUE(ReadWholeFile((dir.Path() / "ObjectsInfo/ObjectsInfo.txt").string(), text));
    EXPECT_TRUE(ReadWholeFile((BuiltFolder() / "ObjectsInfo/ObjectsInfo.txt").string(), built));
    EXPECT_EQ(text, built);
}

} // namespace
