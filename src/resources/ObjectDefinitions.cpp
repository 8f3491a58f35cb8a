/*
 * Holds the global definition table and its lookups. classKeywords maps class keywords to ids and
 * back, and names are found by a linear case-insensitive scan. LoadObjectDefinitions fills the
 * table from the text file or, when there is no text file, from the binary cache.
 */
#include "resources/ObjectDefinitions.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "resources/DefinitionCache.h"
#include "resources/DefinitionText.h"
#include "resources/TextCase.h"

#include <array>
#include <utility>

std::vector<ObjectDefinition> objectDefinitions;

namespace {

// Keywords 1..6 stand for their own numbers; any unlisted word, "CLASS_ID_0" included, reads as
// CLASS_ID_OTHER.
constexpr std::array<std::pair<const char*, int>, 10> classKeywords{{
    {"CLASS_ID_1", 1},
    {"CLASS_ID_2", 2},
    {"CLASS_ID_3", 3},
    {"CLASS_ID_4", 4},
    {"CLASS_ID_5", 5},
    {"CLASS_ID_6", 6},
    {"CLASS_ID_ACTIVEPARTICLE_0", CLASS_ID_ACTIVEPARTICLE_0},
    {"CLASS_ID_ACTIVEPARTICLE_1", CLASS_ID_ACTIVEPARTICLE_1},
    {"CLASS_ID_ACTIVEPARTICLE_2", CLASS_ID_ACTIVEPARTICLE_2},
    {"CLASS_ID_WAVE", CLASS_ID_WAVE},
}};

} // namespace

int ClassIdFromKeyword(std::string_view keyword)
{
    for (const auto& [word, classId] : classKeywords) {
        if (EqualIgnoringCase(keyword, word))
            return classId;
    }
    return CLASS_ID_OTHER;
}

std::string KeywordFromClassId(int classId)
{
    for (const auto& [word, id] : classKeywords) {
        if (id == classId)
            return word;
    }
    // "CLASS_ID_0" is not in the table but reads back as 0 by the fallback, so it round-trips; an
    // id such as 7 gives an empty string.
    return classId == CLASS_ID_OTHER ? "CLASS_ID_0" : "";
}

int FindDefinition(std::string_view name)
{
    // The first match wins, so a later definition with the same name is never found.
    for (std::size_t i = 0; i < objectDefinitions.size(); ++i) {
        if (EqualIgnoringCase(objectDefinitions[i].name, name))
            return static_cast<int>(i);
    }
    return -1;
}

const ObjectDefinition* LookUpDefinition(std::string_view name)
{
    const int index = FindDefinition(name);
    // As a pointer into the vector, it may be invalidated when objectDefinitions grows or is
    // cleared.
    return index < 0 ? nullptr : &objectDefinitions[static_cast<std::size_t>(index)];
}

int GetDefinitionClass(std::string_view name)
{
    const ObjectDefinition* definition = LookUpDefinition(name);
    // An unknown name and a definition of class 0 both give 0.
    return definition ? definition->classId : CLASS_ID_OTHER;
}

void LoadObjectDefinitions()
{
    // The text is what the definitions are written in; the cache mirrors the
    // last text read without errors, and stands in only when there is none.
    if (FileExists(definitionTextPath)) {
        if (ParseDefinitions(definitionTextPath))
            RefreshDefinitionCache(definitionCachePath);
        // When a text file exists, the cache is never read, even if the text is invalid and gives
        // fewer definitions.
        return;
    }
    // ReadDefinitionCache fails only when it cannot open the file, so a damaged cache is not
    // logged here.
    if (!ReadDefinitionCache(definitionCachePath))
        Log(LogLevel::Error, "definitions", "neither \"%s\" nor \"%s\" can be read: nothing can be made",
            ResolvePath(definitionTextPath).c_str(), ResolvePath(definitionCachePath).c_str());
}
