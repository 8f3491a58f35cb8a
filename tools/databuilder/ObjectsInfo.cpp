#include "tools/databuilder/ObjectsInfo.h"
#include "tools/databuilder/effects/Effects.h"
#include "tools/databuilder/scenery/SceneryContent.h"
#include "tools/databuilder/sound/EffectRecipes.h"

namespace {

constexpr const char* noTexture = "NONE"; // a placeholder word: no such texture exists

// Model textures must not share a name with the interface pictures in the
// texture archive (the HUD's "HEROE.DDS" is the portrait, not the skin).
ObjectDefinition Model(const char* name, const char* mesh, const char* texture1, const char* texture2, int classId,
                       int transparent = 0, float scale = 1.0f)
{
    return {name, mesh, scale, texture1, texture2, transparent, classId, "-", 0};
}

ObjectDefinition Effect(const std::string& name)
{
    return {name, EffectFileName(name), 1.0f, noTexture, noTexture, 0, CLASS_ID_OTHER, "-", 0};
}

} // namespace

std::vector<ObjectDefinition> GameDefinitions()
{
    std::vector<ObjectDefinition> table;
    // Floes and mines, named by the boards (unloaded between levels).
    table.push_back(Model("Floe", "FLOE.OBG", "FLOE_SKIN.DDS", noTexture, 1));
    table.push_back(Model("MovingFloe", "MOVINGFLOE.OBG", "MOVINGFLOE_SKIN.DDS", noTexture, 1));
    table.push_back(Model("Mine", "MINE.OBG", "MINE_SKIN.DDS", noTexture, 1));

    // Enemies: the second texture is their frozen look.
    for (const char* enemy :
         {"L1_ENEMY1", "L2_ENEMY1", "L3_ENEMY1", "L1_ENEMY2", "L3_ENEMY2", "L4_ENEMY2", "L5_ENEMY2"}) {
        const std::string base(enemy);
        table.push_back({base, base + ".OBG", 1.0f, base + "_SKIN.DDS", base + "_FROZEN.DDS", 0, 2, "-", 0});
    }

    // Fish, the marlin and the bonuses stay loaded for the whole game.
    for (int number = 1; number <= 5; ++number) {
        const std::string n = std::to_string(number);
        table.push_back({"Fish" + n, "FISH" + n + ".OBG", 1.0f, "FISH" + n + "_SKIN.DDS", noTexture, 0, 6, "-", 0});
    }
    table.push_back(Model("Marlin", "MARLIN.OBG", "MARLIN_SKIN.DDS", noTexture, 6));
    table.push_back(Model("AddLifeBonus", "ADDLIFE.OBG", "ADDLIFE_SKIN.DDS", noTexture, 6));
    table.push_back(Model("VikingHelmetBonus", "VIKINGHELMET.OBG", "VIKINGHELMET_SKIN.DDS", noTexture, 6));
    table.push_back(Model("SuperHeroeBonus", "SUPERHERO.OBG", "SUPERHERO_SKIN.DDS", noTexture, 6));
    table.push_back(Model("SnowStormBonus", "SNOWSTORM.OBG", "SNOWSTORM_SKIN.DDS", noTexture, 6));
    table.push_back(Model("FastMoveBonus", "FASTMOVE.OBG", "FASTMOVE_SKIN.DDS", noTexture, 6));
    table.push_back(Model("MoreFishesBonus", "MOREFISH.OBG", "MOREFISH_SKIN.DDS", noTexture, 6));
    table.push_back(Model("SmallDiamondBonus", "SMALLDIAMOND.OBG", "DIAMOND_SKIN.DDS", noTexture, 6, 1));
    table.push_back(Model("LargeDiamondBonus", "LARGEDIAMOND.OBG", "DIAMOND_SKIN.DDS", noTexture, 6, 1));

    // The hero, the load he carries, his wife (her second texture dresses
    // her ribbon and beads) and the water plane.
    table.push_back(Model("Heroe", "HERO.OBG", "HERO_SKIN.DDS", noTexture, 6));
    table.push_back(Model("SlotFish1", "SLOTFISH1.OBG", "FISH1_SKIN.DDS", noTexture, 6));
    table.push_back(Model("Wife", "WIFE.OBG", "WIFE_SKIN.DDS", "WIFE_RIBBON.DDS", 6));
    table.push_back(Model("WATER", "WATER.OBG", noTexture, noTexture, 6));

    // Particle effects: explosions, splashes, bonus sparkles and the
    // scenery's smoke, snow and mist; then the scenery itself.
    for (const NamedEffect& effect : AllEffects())
        table.push_back(Effect(effect.name));
    for (ObjectDefinition& scenery : SceneryDefinitions())
        table.push_back(std::move(scenery));

    // Sounds, each with the volume its recipe gives it.
    for (const EffectRecipe& sound : EffectRecipes())
        table.push_back(
            {sound.name, SoundEntryName(sound.name), sound.volume, noTexture, noTexture, 0, CLASS_ID_WAVE, "-", 0});
    return table;
}
