#pragma once
// The animation slots the game plays on the hero and his wife: each model
// holds every frame of these ranges.
#include <vector>

struct CharacterClip {
    int slot;
    int first, last;
    const char* use;
};

inline const std::vector<CharacterClip>& HeroClips()
{
    static const std::vector<CharacterClip> clips{
        {1, 30, 44, "jump"},         {2, 0, 19, "marlin jump"},       {3, 60, 69, "fast jump"},
        {4, 730, 744, "bump"},       {5, 700, 719, "marlin bump"},    {6, 760, 769, "fast bump"},
        {7, 350, 382, "standing"},   {8, 550, 664, "level complete"}, {9, 80, 129, "killed"},
        {10, 390, 522, "time over"}, {11, 160, 228, "drowned"},
    };
    return clips;
}

inline const std::vector<CharacterClip>& WifeClips()
{
    static const std::vector<CharacterClip> clips{
        {0, 0, 0, "still"},     {1, 300, 370, "fidget"}, {2, 385, 455, "fidget late"},
        {3, 470, 512, "hurry"}, {4, 0, 124, "mourn"},    {5, 160, 274, "cheer"},
    };
    return clips;
}

constexpr int heroFrameCount = 770;
constexpr int wifeFrameCount = 513;
