// Binary meshes, as the object archive holds them.
#include "FuzzDevice.h"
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
    mesh.LoadBinaryBytes(data, size);
    UseMesh(mesh);
    return 0;
}
