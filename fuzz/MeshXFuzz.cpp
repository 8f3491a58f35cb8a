// Text X files, read from a loose file.
#include "FuzzDevice.h"
#include "FuzzSupport.h"
#include "MeshFuzz.h"
#include "QuietGame.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QuietGame();
    OpenFuzzDevice();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CMesh mesh;
    // As the game does, what was read before a failure is used as it is.
    mesh.LoadX(WriteScratchFile("MESH.x", data, size));
    UseMesh(mesh);
    return 0;
}
