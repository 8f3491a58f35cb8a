// Particle-definition files.
#include "QuietGame.h"
#include "render/particles/EffectFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QuietGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EffectFile file;
    // Parsed straight from the bytes with no scratch file; the result is discarded.
    ReadEffectFile(data, size, file);
    return 0;
}
