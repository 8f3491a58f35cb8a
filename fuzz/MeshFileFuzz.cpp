// Text meshes and text X files, read from a loose file whose name
// (MESH_FILE_NAME) picks the reader by its last letter, as the game does.
#include "FuzzDevice.h"
#include "FuzzSupport.h"
#include "MeshFuzz.h"
#include "QuietGame.h"

#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QuietGame();
    OpenFuzzDevice();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::string_view name = MESH_FILE_NAME;
    const std::string path = WriteScratchFile(std::string(name), data, size);
    CMesh mesh;
    // As the game does, what was read before a failure is used as it is.
    if (name.back() == 'x' || name.back() == 'X')
        mesh.LoadX(path);
    else
        mesh.LoadText(path);
    UseMesh(mesh);
    return 0;
}
