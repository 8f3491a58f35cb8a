#pragma once
// The object definitions: one table, in file order, that names for every
// thing of the world (scene objects, particle effects, sounds) its mesh or
// data file, two textures, a scale and a class id. Names, files and textures
// are stored in upper case; lookups by name ignore letter case.
#include <string>
#include <string_view>
#include <vector>

struct ObjectDefinition {
    std::string name;     // lookup key
    std::string meshFile; // mesh, particle-definition file, or sound entry (class 200)
    float scale = 1.0f;   // model scale, or the volume 0..1 of a sound
    std::string texture1;
    std::string texture2; // for classes 100..102: the definition of the attached effect
    int transparent = 0;  // nonzero: drawn in the blended pass
    int classId = 0;
    std::string extraText; // kept as written and cached; nothing else reads it
    int extraNumber = 0;   // likewise

    bool operator==(const ObjectDefinition&) const = default;
};

// Class ids. Classes 1..5 are unloaded between levels; the others stay.
constexpr int CLASS_ID_OTHER = 0;
constexpr int CLASS_ID_ACTIVEPARTICLE_0 = 100; // effect at every detail level
constexpr int CLASS_ID_ACTIVEPARTICLE_1 = 101; // effect at detail levels 1 and 2
constexpr int CLASS_ID_ACTIVEPARTICLE_2 = 102; // effect at detail level 2
constexpr int CLASS_ID_WAVE = 200;             // a sound

inline constexpr const char* definitionTextPath = ".\\ObjectsInfo\\ObjectsInfo.txt";
inline constexpr const char* definitionCachePath = ".\\ObjectsInfo\\ObjectsInfo.oi";

extern std::vector<ObjectDefinition> objectDefinitions;

// The class id of a column-7 keyword, compared ignoring case; 0 for any
// other word.
int ClassIdFromKeyword(std::string_view keyword);
// The keyword that gives back `classId` when read; empty for an id that no
// keyword stands for (any word not in the table reads as 0).
std::string KeywordFromClassId(int classId);

// Index of the first definition whose name equals `name` ignoring case, or -1.
int FindDefinition(std::string_view name);
// That definition, or null.
const ObjectDefinition* LookUpDefinition(std::string_view name);
// Its class id, or 0.
int GetDefinitionClass(std::string_view name);

// Start-up: the text file when there is one, the cache made again from it
// when it no longer holds the same definitions; a text with an invalid line
// gives the definitions before it and leaves the cache alone. Without a text
// file, the cache.
void LoadObjectDefinitions();
