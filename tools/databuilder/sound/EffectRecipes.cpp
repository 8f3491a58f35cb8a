/*
 * Gathers every recipe from the interface, hero and pickup families into one list, built once on
 * the first call. It also maps a sound name to its entry name.
 */
#include "tools/databuilder/sound/EffectRecipes.h"

#include <cctype>

const std::vector<EffectRecipe>& EffectRecipes()
{
    static const std::vector<EffectRecipe> all = [] {
        std::vector<EffectRecipe> recipes;
        for (auto family : {InterfaceEffects, HeroEffects, PickupEffects}) {
            for (const EffectRecipe& recipe : family())
                recipes.push_back(recipe);
        }
        return recipes;
    }();
    return all;
}

std::string SoundEntryName(std::string_view name)
{
    // "WAVE_jump" becomes "JUMP.OGG". The prefix test is case-sensitive.
    std::string entry(name.substr(name.starts_with("WAVE_") ? 5 : 0));
    for (char& c : entry)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return entry + ".OGG";
}
