// The binary cache of the object definitions.
#include "FuzzSupport.h"
#include "resources/DefinitionCache.h"
#include "resources/ObjectDefinitions.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Cleared first so that definitions left by the previous input are not looked up again.
    objectDefinitions.clear();
    const std::string path = WriteScratchFile("ObjectsInfo.oi", data, size);
    // Names are looked up only when the cache was accepted.
    if (ReadDefinitionCache(path))
        for (const ObjectDefinition& definition : objectDefinitions)
            GetDefinitionClass(definition.name);
    return 0;
}
