// The object-definition text, and the cache written from what it gave and
// read back.
#include "FuzzSupport.h"
#include "QuietGame.h"
#include "resources/DefinitionCache.h"
#include "resources/DefinitionText.h"
#include "resources/ObjectDefinitions.h"

#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QuietGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    objectDefinitions.clear();
    const std::string path = WriteScratchFile("ObjectsInfo.txt", data, size);
    if (!ParseDefinitions(path))
        return 0;
    const std::vector<ObjectDefinition> parsed = objectDefinitions;
    for (const ObjectDefinition& definition : parsed)
        LookUpDefinition(definition.name);
    const std::string cache = ScratchFolder() + "/ObjectsInfo.oi";
    if (!WriteDefinitionCache(cache, parsed))
        return 0;
    objectDefinitions.clear();
    // What the text gave must come back from its cache unchanged.
    if (!ReadDefinitionCache(cache) || objectDefinitions != parsed)
        std::abort();
    return 0;
}
