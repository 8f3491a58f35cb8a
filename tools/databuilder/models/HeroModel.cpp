#include "tools/databuilder/models/HeroModel.h"

#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/models/Person.h"
#include "tools/databuilder/models/skins/PersonSkin.h"

std::unique_ptr<ModelNode> BuildHero()
{
    std::unique_ptr<ModelNode> hero = BuildPerson({heroRootName, 2.8f, 1.0f, 5.6f, 1.0f});
    // The slot is an empty frame: the game hides it and shows the fish at
    // its place, in front of his chest, where it follows his body.
    hero->Find(joint::torso)->Add(heroSlotName, {0, 5.5f, -7.5f});
    return hero;
}

Image HeroSkin()
{
    PersonColours colours;
    colours.parka = Hex(0xD8502A);
    colours.trim = palette::gold;
    colours.trimAccent = Hex(0x1E6FB8);
    colours.fur = Hex(0xD9C7A8);
    colours.furTip = Hex(0xFFF8EC);
    colours.leather = Hex(0x6E4228);
    colours.trousers = Hex(0x34405E);
    colours.skin = palette::skin;
    colours.cheeks = Hex(0xFF6F61);
    colours.mouth = Hex(0x7A2E22);
    colours.seed = 11;
    return PersonSkin(colours);
}
