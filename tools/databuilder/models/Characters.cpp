/*
 * Assembles the character data: meshes for the hero, the wife and each enemy look, all encoded
 * with one shared material, plus their DDS skins. Each enemy look is paired with the clips at the
 * same index of AllEnemyClips, so the two lists must stay in the same order. CharacterModels lists
 * the meshes hero first, then wife, then enemies, and the skins in the same order.
 */
#include "tools/databuilder/models/Characters.h"

#include "tools/databuilder/models/CharacterClips.h"
#include "tools/databuilder/models/Creature.h"
#include "tools/databuilder/models/HeroModel.h"
#include "tools/databuilder/models/WifeModel.h"
#include "tools/databuilder/models/skins/Materials.h"

namespace {

// Skins carry the lighting's colour: a bright material leaves them as drawn.
constexpr ModelMaterial skinMaterial{0xB4B4B4, 0xE6E6E6, 0x404040};

// Every skin is written as a 32-bit DDS with alpha.
Picture Skin(const std::string& name, Image image) { return {name, std::move(image), PictureFormat::DdsArgb}; }

} // namespace

FolderFileEntry HeroMesh()
{
    return {heroRootName, EncodeModel(*BuildHero(), HeroMotion(), heroFrameCount, skinMaterial)};
}

Pictures HeroSkins()
{
    Pictures skins;
    skins.push_back(Skin("HERO_SKIN.DDS", HeroSkin()));
    return skins;
}

FolderFileEntry WifeMesh()
{
    return {wifeRootName, EncodeModel(*BuildWife(), WifeMotion(), wifeFrameCount, skinMaterial)};
}

Pictures WifeSkins()
{
    Pictures skins;
    skins.push_back(Skin("WIFE_SKIN.DDS", WifeSkin()));
    skins.push_back(Skin("WIFE_RIBBON.DDS", WifeRibbon()));
    return skins;
}

std::vector<FolderFileEntry> EnemyMeshes()
{
    std::vector<FolderFileEntry> meshes;
    const std::vector<CreatureLook> looks = EnemyLooks();
    for (std::size_t i = 0; i < looks.size(); ++i) {
        // Assumes AllEnemyClips has at least as many entries as EnemyLooks.
        const EnemyClips& clips = AllEnemyClips()[i];
        meshes.push_back({clips.name + ".OBG", EncodeModel(*BuildCreature(looks[i]), CreatureMotion(looks[i], clips),
                                                           clips.FrameCount(), skinMaterial)});
    }
    return meshes;
}

Pictures EnemySkins()
{
    Pictures skins;
    for (const CreatureLook& look : EnemyLooks()) {
        Image skin = CreatureSkin(look.colours);
        // The frozen variant is made before the skin is moved into the list, so each look's frozen
        // file comes just before its plain skin.
        skins.push_back(Skin(look.name + "_FROZEN.DDS", Frozen(skin, look.colours.seed)));
        skins.push_back(Skin(look.name + "_SKIN.DDS", std::move(skin)));
    }
    return skins;
}

CharacterSet CharacterModels()
{
    CharacterSet set;
    set.meshes.push_back(HeroMesh());
    set.meshes.push_back(WifeMesh());
    for (FolderFileEntry& mesh : EnemyMeshes())
        set.meshes.push_back(std::move(mesh));
    for (Pictures part : {HeroSkins(), WifeSkins(), EnemySkins()})
        for (Picture& skin : part)
            set.skins.push_back(std::move(skin));
    return set;
}
